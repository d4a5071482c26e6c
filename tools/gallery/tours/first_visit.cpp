/*
 * Shows what a newcomer meets: loading and its failure, the opening story with naming and guided
 * taps, the settings sheets, and the news ticker in both views. Some states are played through,
 * while others, such as the failure notice and the offline report, are set directly on scene
 * objects because nothing in the tour would bring them about.
 */
#include "engine/scene/stage.h"
#include "engine/widgets/text.h"
#include "gallery/gallery.h"
#include "powers/bonuses/offline_panel.h"
#include "powers/bonuses/res_panel.h"
#include "powers/settings/speed_settings_panel.h"
#include "world/world_view.h"

namespace quillon {
namespace {

// Looks the component up in the scene that is current at the call, so call it after the scene has
// loaded and use the reference before another one replaces it.
template <class T>
T& InScene(std::string_view path) {
  return Stage::Current().Root().Get<T>(path);
}

const Tour loading("loading", [](Visit& game) {
  game.Start();
  Stage::Current().LoadScene(0);
  game.Shoot("dots", 1);
  InScene<Text>("#Failure/Cause").SetText("无法读取 Config/road_item.json");
  Player::At("LoadingText").SetActive(false);
  Player::At("Painting").Child("Failure").SetActive(true);
  game.Shoot("failure");
});

const Tour opening("opening", [](Visit& game) {
  game.Launch();
  game.Shoot("typing", 4);
  game.WaitUntil([] { return Player::IsShown("mzPanel"); });
  game.Shoot("naming", 1.2f);
  game.Type("mzPanel/InputField", "太虚无极混元仙界");
  game.Tap("mzPanel/Btn");
  // The guide decides how many steps there are: the loop ends when its background is gone. Each
  // round waits for the pointer image and taps its centre, and the padded number keeps the shots
  // in order, as in tutorial-01 and tutorial-02.
  for (int step = 1; Player::IsShown("GuideControl/BgImg"); ++step) {
    game.WaitUntil([] { return Player::IsShown("AnimaImg"); });
    game.Shoot(fmt::format("tutorial-{:02}", step), 1);
    game.TapAt(Player::At("AnimaImg").CanvasBounds().Centre());
  }
  game.Shoot("taught");
});

const Tour settings("settings", [](Visit& game) {
  game.Start();
  game.Tap("btn_setting");
  game.Tap("SettingPanel/SoundOff");
  game.Shoot("sheet");
  game.Tap("SettingPanel/Btn_Close");

  InScene<SpeedSettingsPanel>("#SpeedSettingsPanel").InitUI();
  game.Shoot("pace");
  game.Tap("SpeedSettingsPanel/Btn_js");
  game.Tap("SpeedSettingsPanel/Btn_AD");
  game.Shoot("pace-sped-up");
  game.Tap("SpeedSettingsPanel/Btn_Close");

  InScene<OfflinePanel>("#OfflinePanel").InitUI(1, 1.5f);
  game.Shoot("offline");
  game.Tap("OfflinePanel/Btn");
});

const Tour ticker("ticker", [](Visit& game) {
  game.Start([](D_Main& world) {
    using C_Enume::CourseType;
    world.mail.emplace_back(CourseType::境界突破, "闻溪照", 12845, "问虚境");
    world.mail.emplace_back(CourseType::老死, "商重岳", 12846, "");
    // emplace_back returns the new entry, so the treasure's name is attached to this item alone.
    world.mail.emplace_back(CourseType::抢夺灵宝, "太虚无极混元道君", 12847, "九天十地不灭魔尊")
        .data.emplace_back("周天星斗照夜宝镜");
  });
  InScene<ResPanel>("#SkyPickUp").Show_Btn();
  game.Shoot("arrived", 2.4f);
  game.Shoot("long-line-read", 4.4f);
  game.ChangeView();
  InScene<ResPanel>("#PickUps").Show_Btn();
  game.world().mail.emplace_back(C_Enume::CourseType::创建势力, "岑鹤汀", 12848, "栖云宗");
  View().GetMailItem();
  game.Shoot("on-the-map", 1.5f);
});

}  // namespace
}  // namespace quillon
