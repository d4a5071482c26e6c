/*
 * Plays the start of the game by taps, from naming the world to the offline earnings, and checks
 * that the tutorials can be entered, left and resumed at any step. The world's `guide` tells how
 * many of the four are done, and the key of a tutorial is one higher than the `guide` at which it
 * starts. The tests follow the pointing hand and compare the names of the nodes it leads to, so a
 * change in the order of the tutorials or in a button's name shows up here.
 */
#include "engine/scene/stage.h"
#include "support/game_test.h"
#include "ui/guide/guide_control.h"
#include "world/save/data_manager.h"
#include "world/time/stamp.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;

class FirstVisit : public GameTest {
 protected:
  static bool IsGuided() { return IsShown("GuideControl/BgImg"); }

  // Taps wherever the hand points, and returns the name of what was there.
  std::string TapAsShown() {
    WaitUntil([] { return IsShown("AnimaImg"); }, 5);
    Wait(0.2f);
    const Vec2 point = At("AnimaImg").CanvasBounds().Centre();
    // Asks the input what a tap at the hand's centre would reach, so a button covered by something
    // else shows up as a wrong name.
    const Node* target = Stage::Current().input.HitTest(point);
    TapAt(point);
    return target->Name();
  }
  // Ends when the guide's backdrop is gone. The limit of 20 taps, twice the longest run expected
  // here, turns a tutorial that never ends into a failed comparison instead of a hang.
  std::vector<std::string> FollowTheTutorials() {
    std::vector<std::string> taps;
    while (IsGuided() && taps.size() < 20) taps.push_back(TapAsShown());
    return taps;
  }
};

TEST_F(FirstVisit, FromTheOpeningToTheOfflineEarningsByTapsAlone) {
  Launch();
  WaitUntil([] { return IsShown("mzPanel"); });
  Type("mzPanel/InputField", "青冥界");
  Tap("mzPanel/Btn");
  EXPECT_FALSE(CanTap(At("btn_setting")));
  // By tutorial: Btn_sj is the first, the next four taps are the second, "ly" and Btn_Close the
  // third, and the last three create the being.
  EXPECT_THAT(FollowTheTutorials(), ElementsAre("Btn_sj", "btn_dao", "addBtn", "Btn", "Btn_Close", "ly", "Btn_Close",
                                                "Btn_NPC", "Btn", "Btn"));
  EXPECT_EQ(world().guide, 4);
  EXPECT_TRUE(GuideControl::IsFinish("4"));
  EXPECT_GT(world().LockID, 0);
  ASSERT_EQ(world().npcList.size(), 1);
  Wait(5);
  EXPECT_THAT(TextOf("FunTipsPanel"), HasSubstr("开发大陆"));

  WaitUntil([] { return IsShown("PickUps/Btn"); }, 120);
  Toasts();
  Tap("PickUps/Btn");
  EXPECT_THAT(Toasts(), ElementsAre(testing::StartsWith("收获 ")));

  // The corner of C0 stands for the whole map: if the drag moved the map, it lies elsewhere
  // afterwards.
  const Vec2 before = At("panelUI/C0").CanvasBounds().min;
  Drag({700, 700}, {500, 900});
  EXPECT_NE(At("panelUI/C0").CanvasBounds().min, before);
  EXPECT_FALSE(IsShown("FunTipsPanel/Banner"));
  Tap("panelUI/C1/Btn_Unlock");
  EXPECT_THAT(Toasts(), Contains("大陆开发中！"));
  EXPECT_EQ(world().guide, 5);

  // A lone being seldom makes the news, so here whatever befalls it does.
  ConfManager& tables = ConfManager::Instance();
  tables.figureLucky.Edit(C_Enume::Figure_lucky::普通).chance = 10'000;
  for (const int event : tables.eventItem.Keys()) tables.eventItem.Edit(event).Mail = 1;
  WaitUntil([] { return !Texts("MailPanel").empty(); }, 300);
  EXPECT_THAT(TextOf("MailPanel"), HasSubstr(world().npcList.begin()->name));

  // Read before saving. The hour away must be paid as earnings and not played as years, so the
  // relaunched world is only one year further.
  const int savedYear = world().nTime;
  Tap("btn_save");
  Quit();
  clock.Advance(1h);
  Launch();
  EXPECT_THAT(TextOf("OfflinePanel/bodyT"), HasSubstr("1.00小时"));
  Tap("OfflinePanel/Btn");
  EXPECT_EQ(TextOf("TopPanel/nameT"), "青冥界");
  EXPECT_EQ(world().nTime, savedYear + 1);
  EXPECT_FALSE(IsGuided());
}

// The four tutorials take 1, 4, 2 and 3 taps, so a start at 0, 1, 2 or 3 leaves 10, 9, 5 or 3. A
// road already under research saves two taps of the second, which makes 9 into 7, and a world
// without attributes saves one of the last, which makes 3 into 2.
TEST_F(FirstVisit, TheTutorialsCanBeFinishedFromAnySave) {
  struct Case {
    int guide;
    int road;  // under research
    bool penniless;
    size_t taps;
  };
  // A world that was left in the middle takes up the next tutorial, in the view that it needs.
  for (const Case& each : {Case{0, 0, false, 10}, Case{1, 0, false, 9}, Case{1, 1, false, 7}, Case{2, 1, false, 5},
                           Case{3, 1, false, 3}, Case{3, 1, true, 2}, Case{4, 1, false, 0}}) {
    // The number of taps differs in every case, so it is enough to identify the one that failed.
    SCOPED_TRACE(each.taps);
    Start([&](D_Main& saved) {
      saved.guide = each.guide;
      saved.LockID = each.road;
      if (each.penniless) saved.attribute.clear();
    });
    EXPECT_EQ(FollowTheTutorials().size(), each.taps);
    EXPECT_EQ(world().guide, 4);
  }
}

TEST_F(FirstVisit, TheTutorialYieldsToTheOfflineScreenAndFollowsAPlayerWhoStrays) {
  Start([](D_Main& saved) {
    saved.guide = 1;
    saved.offline = WriteStamp(WallClockNow() - 1h);
  });
  EXPECT_FALSE(IsShown("AnimaImg"));
  Tap("OfflinePanel/Btn");
  EXPECT_EQ(TapAsShown(), "btn_dao");
  // Closing the panel too early must bring the hand back to the button that opens it.
  Tap("RoadPanel/Btn_Close");
  EXPECT_EQ(TapAsShown(), "btn_dao");
  EXPECT_EQ(TapAsShown(), "addBtn");
  // The player picks a road unprompted and then taps elsewhere instead of on Btn_Close. The hand
  // must already be at "ly", the first tap of the next tutorial.
  Tap("qtScroll/item[1]/Btn");
  Wait(0.2f);
  TapAt({10, 1000});
  EXPECT_EQ(TapAsShown(), "ly");
}

TEST_F(FirstVisit, EachTutorialStartsFromTheSavedStep) {
  for (const auto& [guide, first] : {std::pair{1, "btn_dao"}, {2, "ly"}, {3, "Btn_NPC"}}) {
    Start([&](D_Main& saved) { saved.guide = guide; });
    EXPECT_EQ(TapAsShown(), first) << guide;
  }
  // Finishes the tutorial that the last round, with `guide` at 3, has begun.
  FollowTheTutorials();
  EXPECT_EQ(world().guide, 4);
}

TEST_F(FirstVisit, TutorialsThatTheSceneLacksEndTheSequence) {
  Start();
  for (const char* item : {"EnterWorld", "Road", "Resources", "CreateBeing"}) {
    // With its key blank, the item can no longer be found by the number of its tutorial.
    GuideControl::Instance->node().Child(item).Get<GuideItem>().Key = "";
  }
  for (const char* key : {"1", "2", "3", "4"}) ExpectError(fmt::format("没有找到对应的引导。请检查!{}", key));
  // Each tutorial not found logs its error and counts as done, so `guide` still gets from 0 to 4
  // and the player is not held up.
  world().guide = 0;
  ChangeView();
  ChangeView();
  EXPECT_EQ(world().guide, 4);
  EXPECT_FALSE(IsGuided());
}

TEST_F(FirstVisit, ATutorialStartedAgainCountsOneTapOnce) {
  Start();
  int ends = 0;
  GuideControl::Instance->StartGuide("3", [&] { ++ends; });
  // The second start replaces the first: the taps are asked for once, and only one of the two
  // callbacks runs.
  GuideControl::Instance->StartGuide("3", [&] { ++ends; });
  EXPECT_THAT(FollowTheTutorials(), ElementsAre("ly", "Btn_Close"));
  // The same button once more, now that the tutorial is over, must neither bring back the hand nor
  // count another end.
  Tap("DownPanel/ly");
  EXPECT_FALSE(IsShown("AnimaImg"));
  EXPECT_EQ(ends, 1);

  ExpectError("没有找到对应的引导。请检查!9");
  // An unknown key still calls back, and at once, so whoever waits for the end of a tutorial is
  // not left waiting.
  GuideControl::Instance->StartGuide("9", [&] { ++ends; });
  EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace quillon
