/*
 * Keeps one flag that decides whether messages are printed or sent. Opening, closing and the
 * stored preference go through SetOpen, so the flag and the panel's visibility change together.
 */
#include "ui/debug/debug_control.h"

#include "engine/core/markup.h"
#include "engine/platform/preferences.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "foundation/game_config.h"
#include "foundation/toolkit/install_codes.h"
#include "services/network/network_tool.h"

namespace quillon {

void DebugControl::Print(std::string_view message) {
  // Appends to the text already shown, so earlier messages stay on the label.
  if (_debug_flag) PrintText->SetText(PrintText->GetText() + Plain(message));
}

void DebugControl::Send(std::string_view info) {
  if (!_debug_flag) return;
  // The message and device code are escaped because a character such as & would otherwise end the
  // value early in the query.
  NetworkTool::AsyncGet(*this,
                        fmt::format("{}?plat_id={}&game_id={}&debug_msg={}&user_key={}", DebugUrl, GameConfig::PlatID,
                                    GameConfig::GameID, EscapeUrl(info), EscapeUrl(DeviceTool::UniqueCode())));
}

void DebugControl::Describe(Fields& fields) {
  fields.Value("DebugUrl", DebugUrl);
  fields.Reference("PrintText", PrintText);
  fields.Reference("PrintPanel", PrintPanel);
  fields.Action("Open", [this] { Open(); });
  fields.Action("Close", [this] { Close(); });
  fields.Action("Change", [this] { Change(); });
}

void DebugControl::OnCreate() {
  Instance = this;
  // `PrintPanel` has to be bound by now, since SetOpen uses it even when the panel stays closed.
  SetOpen(Preferences::GetInt("DebugFlag") != 0);
}

void DebugControl::SetOpen(bool open) {
  _debug_flag = open;
  PrintPanel->SetActive(open);
}

}  // namespace quillon
