/*
 * Sets up the channel services in a fixed order: dispatcher, start counter, agreement. The
 * configuration is looked up by the channel's number, and what may only follow the agreement is
 * handed to AgrtControl as a callback.
 */
#include "services/channel/sdk_control.h"

#include "engine/platform/resources.h"
#include "engine/scene/fields.h"
#include "foundation/codec/data_tool.h"
#include "foundation/game_config.h"
#include "services/channel/agrt_control.h"
#include "services/channel/chnl_control.h"
#include "services/channel/stat_control.h"

namespace quillon {

SdkControl::SdkControl()
    : PrivacyUrl(Settings::Current().HelpUrl("/a81.html")), ServiceUrl(Settings::Current().HelpUrl("/a82.html")) {}

void SdkControl::Describe(Fields& fields) {
  fields.Value("ChnlAsset", ChnlAsset);
  fields.Value("PrivacyUrl", PrivacyUrl);
  fields.Value("ServiceUrl", ServiceUrl);
}

void SdkControl::CheckCmnt() {
  constexpr int kStartThatAsks = 3;
  // Tested for equality, so the fourth and later starts do not ask again.
  if (StatControl::Instance->StartCnt() == kStartThatAsks) ChnlControl::Instance().CallCmnt();
}

void SdkControl::OnStart() {
  // A missing resource is read as empty text, and text that does not parse becomes a null value.
  const JsonValue channels = ParseJson(ReadResource(ChnlAsset).value_or("")).value_or(nullptr);
  const JsonObject* channel = DataTool::FindObject(channels.if_object(), std::to_string(GameConfig::ChnlID));
  // Without its channel the game has no handlers, but must still ask for the agreement.
  if (!channel) LogError("The resource {} has no channel {}", ChnlAsset, GameConfig::ChnlID);
  node().Add<ChnlControl>().Init(channel ? *channel : JsonObject());
  node().Add<StatControl>();
  const auto agreed = [] {
    ChnlControl::Instance().CallFcm();
    CheckCmnt();
  };
  // Added last, because Init runs `agreed` at once if the agreement was accepted earlier, and that
  // needs both the dispatcher and the start count.
  node().Add<AgrtControl>().Init(agreed, PrivacyUrl, ServiceUrl);
}

}  // namespace quillon
