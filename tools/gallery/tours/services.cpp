/*
 * Shows the screens that depend on outside services: the agreement, a rewarded offer, cloud saves,
 * and the game list, version and update panels. The server panels are fed a reply written here, so
 * their content does not depend on what a server sends.
 */
#include "gallery/gallery.h"
#include "services/network/call_server.h"
#include "world/world_view.h"

namespace quillon {
namespace {

const Tour agreement("agreement", [](Visit& game) {
  // Has to be cleared before Launch for the question to appear.
  game.agreed = false;
  game.Launch();
  game.Shoot("asked");
});

const Tour offer("offer", [](Visit& game) {
  game.Start();
  View().ShowAdBtn();
  game.Tap("adBtn");
  game.Shoot("drawn");
  game.Tap("AD_TipsPanel/YesBtn");
  game.Shoot("granted");
});

const Tour cloud("cloud", [](Visit& game) {
  game.Start();
  game.Tap("btn_setting");
  game.Tap("Btn_Cloud");
  game.Shoot("sheet");
  // With no frame after the press, since the reply would arrive in it.
  const Vec2 upload = Player::At("CloudPanel/Btn_Up").CanvasBounds().Centre();
  Stage::Current().input.PointerDown(upload);
  Stage::Current().input.PointerUp(upload);
  if (!Player::IsShown("CloudPanel/waitPanel")) Fail("The upload shows no wait overlay");
  game.Shoot("waiting", 0);
  game.Wait(3);
  const std::string label = Player::TextOf("CloudPanel/upT");
  // Keeps what follows the first colon, so a label ending in \":4821\" yields 4821. Without a
  // colon, npos + 1 wraps to 0 and the whole label is typed.
  game.Type("cloudInput", label.substr(label.find(':') + 1));
  game.Tap("CloudPanel/Btn_Down");
  game.Shoot("downloaded", 0.5f);
});

const Tour serverPanels("server-panels", [](Visit& game) {
  game.Start();
  CallServer& server = CallServer::Instance();
  server.ParseData(R"({"10002": {"rcmlist": [
    {"id": 1, "name": "山海行记", "icon": "", "desc1": "徒步走遍群山", "desc2": "单机 · 漫游", "url": ""},
    {"id": 2, "name": "四时田园的悠长岁月与炊烟", "icon": "", "desc1": "春种秋收", "desc2": "经营", "url": ""}]}})");
  server.InitUI();
  server.ShowGameList();
  game.Shoot("games");
  game.Tap("GameListPanel/Btn_Close");
  server.ShowVersion();
  game.Shoot("version");
  game.Tap("VersionPanel/Btn_Close");
  server.ShowForceUpd();
  game.Shoot("update");
});

}  // namespace
}  // namespace quillon
