#include "powers/services/server_panels.h"

#include "engine/core/markup.h"
#include "engine/render/picture.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "services/host/host_bridges.h"
#include "services/network/network_tool.h"
#include "ui/kit/children.h"

namespace quillon {
namespace {

constexpr size_t kMostIconBytes = size_t{1} << 20;
constexpr int kLargestIcon = 2048;
constexpr float kIconGap = 24;

}  // namespace

void ItemBtnControy::Describe(Fields& fields) {
  fields.Action("ClickDown", [this] { ClickDown(); });
}

void ItemBtnControy::InitUI(std::string_view name, std::string_view desc1, std::string_view desc2,
                            const std::string& iconUrl, std::string downUrl) {
  node().SetActive(true);
  SetText(node(), "NameT", Plain(name));
  SetText(node(), "descT1", Plain(desc1));
  // The second line names the kind of game, on a pill of its own as the kind of a found world stands.
  SetText(node(), "descT2/Text", Plain(desc2));
  SetActive(node(), "descT2", !desc2.empty());
  _down_url = std::move(downUrl);
  // Until its own picture comes the entry shows none: one stand-in down every row would tell the games apart by
  // nothing.
  ShowIcon(false);
  LoadIcon(iconUrl);
}

void ItemBtnControy::ClickDown() const { SystemTool::OpenUrl(_down_url); }

// The texts stand beside the picture, or where it would be.
void ItemBtnControy::ShowIcon(bool shown) const {
  Node& icon = node().Child("Icon");
  icon.SetActive(shown);
  const float left = icon.position.x + (shown ? icon.Width() + kIconGap : 0);
  for (const char* text : {"NameT", "descT1", "descT2"}) node().Child(text).position.x = left;
}

// Whatever goes wrong, the entry keeps the picture that it was built with.
void ItemBtnControy::LoadIcon(const std::string& url) {
  NetworkTool::Send(*this, {.url = url, .maxReplyBytes = kMostIconBytes}, [this, url](const HttpReply& reply) {
    if (!reply.error.empty() || reply.status != HttpReply::kOk) return;
    try {
      Picture icon = Picture::Decode(reply.body);
      if (std::max(icon.Width(), icon.Height()) > kLargestIcon) Fail("it is too large");
      SetSprite(node(), "Icon", &KeepAsSprite(url, std::move(icon)));
      ShowIcon(true);
    } catch (const std::exception& error) {
      LogInfo("A recommended game's icon is not shown: {}", error.what());
    }
  });
}

void GameListControy::Describe(Fields& fields) {
  fields.Reference("tsTxt", tsTxt);
  fields.Reference("listParent", listParent);
  fields.Action("CloseBtn", [this] { CloseBtn(); });
}

void GameListControy::ShowOBJ() {
  node().SetActive(true);
  if (std::exchange(_init, true)) return;
  const std::vector<RecomData>& games = CallServer::Instance().RcmList();
  tsTxt->SetActive(games.empty());
  int index = 0;
  for (const RecomData& game : games) {
    auto& entry = TransformEx::GetChildEx(*listParent, index++, 0).Get<ItemBtnControy>();
    entry.InitUI(game.Name(), game.Desc1(), game.Desc2(), game.Icon(), game.Url());
  }
}

void VersionControy::Describe(Fields& fields) {
  fields.Reference("vT1", vT1);
  fields.Reference("vT2", vT2);
  fields.Action("downBtn", downBtn);
  fields.Action("CloseOBJ", [this] { CloseOBJ(); });
}

void VersionControy::ShowOBJ() const {
  node().SetActive(true);
  const CallServer& server = CallServer::Instance();
  vT1->SetText("当前版本:" + server.VerNow());
  vT2->SetText("最新版本:" + Plain(server.VerNew()));
  // With the newest version there is nothing to download.
  const bool newest = server.VerNew().empty() || server.VerNew() == server.VerNow();
  SetActive(node(), "Btn", !newest);
  SetActive(node(), "Newest", newest);
}

void VersionControy::downBtn() { SystemTool::OpenUrl(CallServer::Instance().UpdUrl()); }

void GameServerPanel::Describe(Fields& fields) {
  fields.Reference("gameListPanel", gameListPanel);
  fields.Reference("versionPanel", versionPanel);
  fields.Reference("forceUpdate", forceUpdate);
  fields.Action("ForceDown", ForceDown);
  fields.Action("CloseForceUpdate", [this] { CloseForceUpdate(); });
}

}  // namespace quillon
