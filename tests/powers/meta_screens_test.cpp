/*
 * Plays the settings, year length, offline earnings, pick-up and news line screens inside a
 * running game, by tapping nodes by path and then reading their texts, the toasts and the world. A
 * test first starts or launches the game, often after shaping the fresh world in a callback, and
 * lets game time pass with waits. Expected figures come mostly from the loaded tables, so the
 * tests follow changes to the data. The world and the time manager are shared state that both the
 * screens and the checks read, so a value needed for comparison has to be taken before the tap
 * that changes it.
 */
#include <fmt/format.h>

#include "engine/widgets/text.h"
#include "services/network/call_server.h"
#include "services/sdk_doubles.h"
#include "support/game_test.h"
#include "world/save/data_manager.h"
#include "world/time/stamp.h"
#include "world/time/time_manage.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;
using Resource = C_Enume::prop_item;

class SettingsScreen : public GameTest {};

TEST_F(SettingsScreen, ItsSwitchesOutlastARestart) {
  Start();
  Tap("btn_setting");
  EXPECT_EQ(TextOf("SettingPanel/qqT"), "QQ群:暂未开通");
  EXPECT_FALSE(IsShown("SettingPanel/qqT/Btn"));
  EXPECT_FALSE(IsShown("SettingPanel/wxT/Btn"));
  // Three taps go off, on, off. The odd count leaves saving off, which is the state the relaunch
  // below must bring back.
  Tap("SettingPanel/btn_Save");
  Tap("SettingPanel/btn_Save");
  Tap("SettingPanel/btn_Save");
  EXPECT_THAT(Toasts(), ElementsAre("自动保存 已关闭", "自动保存 已开启", "自动保存 已关闭"));
  Tap("SettingPanel/MusicOff");
  Tap("SettingPanel/Btn_BGSound");

  Launch();
  Tap("btn_setting");
  EXPECT_FALSE(world().amSave);
  EXPECT_TRUE(IsShown("SettingPanel/btn_Save/On"));
  EXPECT_TRUE(IsShown("SettingPanel/MusicOn"));
  // The sound switch was never tapped, so this shows that turning the music off left it alone.
  EXPECT_TRUE(IsShown("SettingPanel/SoundOff"));
  EXPECT_EQ(TextOf("SettingPanel/bg_sound_t"), "2/3");
}

TEST_F(SettingsScreen, ReloadingGoesBackToTheSaveAndReplayingDeletesIt) {
  Start();
  RunYears(20);
  Tap("btn_setting");
  Tap("SettingPanel/Btn_Restart");
  // Declining must leave the running game in place, or the reload button on the next line could
  // not be tapped.
  Tap("TwoPanel/NoBtn");
  Tap("SettingPanel/Btn_Reload");
  Tap("TwoPanel/YesBtn");
  AwaitMainScene();
  // Twenty years have run, yet the clock reads year 1: reloading takes the stored save and does
  // not write the running world over it first.
  EXPECT_EQ(TextOf("TopPanel/timeT"), "1年");

  Tap("btn_setting");
  Tap("SettingPanel/Btn_Restart");
  Tap("TwoPanel/YesBtn");
  AwaitMainScene();
  EXPECT_TRUE(IsShown("CreatNamePanel"));
  EXPECT_FALSE(DataManager::Instance().StoredText(0));
}

class PaceScreen : public GameTest {};

TEST_F(PaceScreen, TheClockOpensItAndItsChoicesSetTheLengthOfAYear) {
  Start([](D_Main& fresh) { fresh.LockingRoad = {C_Enume::road_item::时间之道}; });
  const C_speed_item& fast = Tables().speedItem.at(C_Enume::SpeedType::加速);
  TapAt(At("Clock/Model").CanvasBounds().Centre());
  Wait(0.3f);
  Tap("SpeedSettingsPanel/Btn_js");
  EXPECT_EQ(TimeManage::nInstace->updateTime, fast.ord_time);
  // Set up just before the advert tap, and the match is exact, so one event and no other may come
  // from that tap.
  SdkDoubles sdks;
  Tap("SpeedSettingsPanel/Btn_AD");
  EXPECT_THAT(sdks.Take(), ElementsAre("event 1010"));
  EXPECT_EQ(TimeManage::nInstace->updateTime, fast.ads_time);
  EXPECT_EQ(TextOf("SpeedSettingsPanel/timeTips"),
            fmt::format("加速:{}秒/年 广告后:{}秒/年 (加速中)", fast.ord_time, fast.ads_time));
  // The advert can't be taken a second time while its faster pace is running.
  EXPECT_FALSE(IsShown("SpeedSettingsPanel/Btn_AD"));
  Tap("SpeedSettingsPanel/Btn_zc");
  EXPECT_EQ(world().speed, C_Enume::SpeedType::正常);
}

class OfflineEarnings : public GameTest {
 protected:
  void ComeBackAfter(std::chrono::seconds away) {
    // Moves the stored leaving time back instead of waiting. The length arrives in seconds, so
    // 1000h becomes 3,600,000 and 7min becomes 420.
    Start([away](D_Main& fresh) { fresh.offline = WriteStamp(WallClockNow() - away); });
  }

  // What a tap on the button adds to each stock, as a multiple of what the screen lists.
  void ExpectClaim(std::string_view button, int times) {
    // The text and a copy of the stocks are taken before the tap, because the tap closes the offer
    // and changes the stocks.
    const std::string body = TextOf("OfflinePanel/bodyT");
    const IntMap before = world().attribute;
    Tap(button);
    for (const int resource : {Resource::本源, Resource::灵元, Resource::灵魂}) {
      const std::string label = C_Enume::ResourceName(resource) + ": ";
      // Reads the number that follows the label; stoi stops at the first character that is not a
      // digit, so the lines after it do no harm. The label has to be present in the text.
      const int listed = std::stoi(body.substr(body.find(label) + label.size()));
      // Without this, a listed 0 would satisfy the next check for whatever multiple is given.
      EXPECT_GT(listed, 0);
      EXPECT_EQ(world().GetAttribute(resource) - before.at(resource), listed * times) << label;
    }
    EXPECT_EQ(TextOf("DownPanel/ly/valueT"), std::to_string(world().GetAttribute(Resource::灵元)));
    EXPECT_FALSE(TimeManage::nInstace->suspend);
  }
};

TEST_F(OfflineEarnings, AreCappedAndCannotBeThrownAwayByAStrayTap) {
  ComeBackAfter(1000h);
  EXPECT_THAT(TextOf("OfflinePanel/bodyT"),
              testing::StartsWith(fmt::format("离线时长: {}.00小时\n\n本源: ", world().MasterGrade().max_off)));
  // A tap outside the button must not close the panel. If it did, the claim that follows would
  // find no text to read.
  TapAt({20, 1800});
  ExpectClaim("OfflinePanel/Btn", 1);
  EXPECT_THAT(Toasts(), ElementsAre("获得离线收益"));
}

TEST_F(OfflineEarnings, NeedATenthOfAnHourAndTheAdvertMultipliesThem) {
  // Five minutes are about 0.083 hours, under the tenth that is needed; seven minutes are about
  // 0.117 and pass.
  ComeBackAfter(5min);
  EXPECT_FALSE(IsShown("OfflinePanel"));
  ComeBackAfter(7min);
  const int times = static_cast<int>(Tables().other.at(C_Enume::otherType::离线收益广告倍数));
  ExpectClaim("OfflinePanel/AD_Btn", times);
  EXPECT_THAT(Toasts(), ElementsAre(fmt::format("获得离线收益  *{}", times), "成功获取奖励!"));
}

class PickUps : public GameTest {};

TEST_F(PickUps, ACaughtOneTakesItsJumpWithIt) {
  Start();
  const C_asset_kind& kind = Tables().assetKind.at(2);
  WaitUntil([] { return IsShown("SkyPickUp/Btn"); }, static_cast<float>(kind.cold_time) + 1);
  Node& button = At("SkyPickUp/Btn");
  // Waits until the moving button is near the middle, where a tap can reach it.
  WaitUntil([&] { return std::abs(button.position.x) < 100; });
  Tap(button);
  EXPECT_THAT(Toasts(), ElementsAre(testing::StartsWith("收获 ")));
  const Vec3 caughtAt = button.position;
  Wait(1);
  // The reference is still used after the catch, so the node is hidden and kept, not destroyed.
  EXPECT_FALSE(button.IsShown());
  EXPECT_EQ(button.position, caughtAt);
}

TEST_F(PickUps, OnTheMapOneComesOnlyWhileTheWorldIsShownAndLeavesAgain) {
  Start();
  const C_asset_kind& kind = Tables().assetKind.at(1);
  Wait(static_cast<float>(kind.cold_time));
  ChangeView();
  // A full cooling time has already passed in the other view. Had it counted, the pick-up would be
  // here at once; instead the count starts at the change of view. With a cooling time of 10,
  // nothing shows after 7 seconds and it shows after 10.
  Wait(static_cast<float>(kind.cold_time) - 3);
  EXPECT_FALSE(IsShown("PickUps/Btn"));
  Wait(3);
  EXPECT_TRUE(At("panelUI/C0").CanvasBounds().Contains(At("PickUps/Btn").CanvasBounds().Centre()));
  Wait(static_cast<float>(kind.keep_time));
  EXPECT_FALSE(IsShown("PickUps/Btn"));
}

class Ticker : public GameTest {
 protected:
  static void AddLine(D_Main& world, const std::string& name) {
    D_Npc being;
    being.name = name;
    world.AddMail(C_Enume::CourseType::制作法宝, being, "剑");
  }
};

TEST_F(Ticker, LinesTakeTheirTurnsInThreeSlotsWithoutStoppingTheClock) {
  Start();
  EXPECT_THAT(Texts("MailPanel"), IsEmpty());
  // Five lines meet three slots, so two must wait. The name with a tag in it has to come out
  // unchanged.
  for (const char* name : {"甲", "乙", "<b>丙", "丁", "戊"}) AddLine(world(), name);
  Wait(8.8f);
  EXPECT_THAT(Texts("MailPanel"), ElementsAre("甲 制作了法宝剑", "乙 制作了法宝剑", "<b>丙 制作了法宝剑"));
  Wait(0.5f);
  EXPECT_THAT(Texts("MailPanel"), ElementsAre("丁 制作了法宝剑", "戊 制作了法宝剑"));
  EXPECT_GT(world().nTime, 5);
  Wait(9);
  EXPECT_THAT(Texts("MailPanel"), IsEmpty());
}

TEST_F(Ticker, ALineThatASlotShowsIsNotShownAgainBesideIt) {
  Start();
  for (const char* name : {"甲", "甲", "乙", "甲"}) AddLine(world(), name);
  Wait(1.5f);
  EXPECT_THAT(Texts("MailPanel"), ElementsAre("甲 制作了法宝剑", "乙 制作了法宝剑"));
  // The repeats are dropped from the queue, not held back until the slot is free.
  EXPECT_THAT(world().mail, IsEmpty());
  Wait(9);
  // Once the slot has emptied the same words may appear again: a line is compared with those on
  // show, not with those shown before.
  AddLine(world(), "甲");
  Wait(1.5f);
  EXPECT_THAT(Texts("MailPanel"), ElementsAre("甲 制作了法宝剑"));
}

TEST_F(Ticker, ALongLineScrollsToItsEndBeforeItLeaves) {
  Start();
  AddLine(world(), "太虚无极混元道君太虚无极混元道君太虚无极混元道君太虚无极混元道君");
  const auto& line = At("MailPanel/Line").Get<Text>();
  Wait(2);
  // The scroll is optional, so equality with 0 also requires that it is set: the line is ready to
  // scroll but still rests at its start.
  EXPECT_EQ(line.scroll, 0);
  Wait(5);
  EXPECT_GT(line.scroll, 0);
  EXPECT_FLOAT_EQ(line.scroll.value_or(0) + line.node().Width(), line.PreferredWidth().value_or(0));
}

}  // namespace
}  // namespace quillon
