/*
 * Checks the shared interface kit inside a running game: panels, buttons, toasts, dialogs,
 * banners, dropdowns and sound. Much of it is about order in time, such as what waits in a queue,
 * what replaces what and when the game clock may go on. Waits are therefore chosen to fall just
 * before or after a change, and altering one can change what a test proves.
 */
#include "engine/platform/audio.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/dropdown.h"
#include "support/game_test.h"
#include "ui/kit/children.h"
#include "ui/kit/sound_control.h"
#include "ui/messages/fun_tips_panel.h"
#include "ui/messages/tips_control.h"
#include "ui/messages/tips_panel.h"

namespace quillon {
namespace {

class Kit : public GameTest {
 protected:
  Kit() { Start(); }

  static Node& AddToScene(std::string_view xml) {
    Stage& stage = Stage::Current();
    // The include comes first so that the use="..." templates in the given markup can be found.
    return stage.InstantiateText(fmt::format(R"(<Include file="kit.xml"/>{})", xml), stage.Root().Child("Panels"));
  }

  bool ClockRuns() {
    const int year = world().nTime;
    // At normal speed a year takes about a second, so 1.1 seconds are enough to see one pass.
    // Calling this also moves the game on by that time.
    Wait(1.1f);
    return world().nTime > year;
  }
};

TEST_F(Kit, APanelHoldsTheClockUntilItIsClosedAndCallsBackOnce) {
  auto& form = AddToScene(R"(<FormControl name="Form" use="sheet" title="" active="false"/>)").Get<FormControl>();
  int closed = 0;
  form.Open({}, [&closed] { ++closed; });
  EXPECT_FALSE(ClockRuns());
  EXPECT_FALSE(CanTap(At("Btn_sj")));
  // Hiding is not closing: the clock stays held and the callback does not run yet.
  form.Hide();
  EXPECT_FALSE(ClockRuns());

  form.Show();
  // Clears the previous effect, so that "click" can only come from the tap below.
  AudioSource::Effects().Stop();
  Tap("Form/Btn_Close");
  EXPECT_EQ(AudioSource::Effects().Clip(), "click");
  EXPECT_TRUE(ClockRuns());
  // The panel is closed already, so this second close must not call back again.
  form.Close();
  EXPECT_EQ(closed, 1);
}

TEST_F(Kit, AButtonMayRebindItselfWhileItsCallbackRuns) {
  Node& button = AddToScene(R"(<Button name="Again" use="button" anchor="center"/>)");
  std::vector<std::string> heard;
  // Rebinding replaces the callback that is still running. The word has 40 characters, too long
  // for the usual in-place string buffer, so reading it after the rebinding would touch freed
  // memory if the running callback were destroyed early.
  BindButton(button, ".", [&, word = std::string(40, 'a')] {
    BindButton(button, ".", [&heard] { heard.emplace_back("b"); });
    heard.push_back(word);
  });
  Tap("Again");
  Tap("Again");
  EXPECT_THAT(heard, ElementsAre(std::string(40, 'a'), "b"));
}

TEST_F(Kit, AToastIsDroppedOnlyWhileItIsTheNewestAndUnfinished) {
  for (const char* text : {"甲", "甲", "乙", "甲"}) Toast(text);
  // The second 甲 repeats the newest toast and is dropped; the last one follows 乙 and is kept.
  EXPECT_THAT(Toasts(), ElementsAre("甲", "乙", "甲"));
  Wait(0.2f);
  EXPECT_THAT(Texts("TipsControl"), ElementsAre("甲"));
  Wait(6);
  EXPECT_THAT(Texts("TipsControl"), IsEmpty());
  Toast("甲");
  EXPECT_THAT(Toasts(), ElementsAre("甲"));
}

TEST_F(Kit, DialogsComeInTurnWhetherAnsweredOrCancelledAndTheLastLetsTheClockRun) {
  std::vector<std::string> confirmed;
  AskToConfirm("一", "", [&] { confirmed.emplace_back("一"); });
  AskToConfirm("二", "", [&] {
    confirmed.emplace_back("二");
    AskToConfirm("三", "", {});
  });
  Tap("TwoPanel/NoBtn");
  EXPECT_EQ(TextOf("TwoPanel/Title"), "二");
  Tap("TwoPanel/YesBtn");
  EXPECT_EQ(TextOf("TwoPanel/Title"), "三");
  Tap("TwoPanel/YesBtn");
  EXPECT_THAT(confirmed, ElementsAre("二"));

  ExpectError("broken");
  // A callback that fails must not break the queue: 五 still comes up and holds the clock until it
  // is closed.
  ShowNotice("四", "", [] { Fail("broken"); });
  ShowNotice("五", "");
  Tap("OnePanel/CloseBtn");
  EXPECT_FALSE(ClockRuns());
  Tap("OnePanel/CloseBtn");
  EXPECT_TRUE(ClockRuns());
}

TEST_F(Kit, ASecondBannerReplacesTheFirstAndGetsTheFullTime) {
  FunTipsPanel::nInstace->ShowTips("天演");
  Wait(3);
  FunTipsPanel::nInstace->ShowTips("天眼");
  // An empty text must leave the banner as it is. 天眼 is then still there after 3.5 seconds and
  // gone after 4. On the first banner's timer it would have ended one second in.
  FunTipsPanel::nInstace->ShowTips("");
  Wait(3.5f);
  EXPECT_THAT(Texts("FunTipsPanel"), ElementsAre("天眼"));
  Wait(0.5f);
  EXPECT_THAT(Texts("FunTipsPanel"), IsEmpty());
}

// A banner that stays until the player acts gives way to one that passes, and comes back after it, until a press.
TEST_F(Kit, AStandingBannerComesBackAfterOneThatPassesOverIt) {
  const Vec2 nothing{150, 60};  // the world's name on the top bar
  for (const bool pressedMeanwhile : {false, true}) {
    FunTipsPanel::nInstace->ShowUntilPressed("拖动地图");
    Wait(1);
    FunTipsPanel::nInstace->ShowTips("天眼");
    // A press while the passing banner is up also dismisses the standing one beneath, so nothing
    // comes back.
    if (pressedMeanwhile) TapAt(nothing);
    Wait(4.5f);
    if (pressedMeanwhile) {
      EXPECT_THAT(Texts("FunTipsPanel"), IsEmpty());
      continue;
    }
    EXPECT_THAT(Texts("FunTipsPanel"), ElementsAre("拖动地图"));
    Wait(10);
    EXPECT_THAT(Texts("FunTipsPanel"), ElementsAre("拖动地图"));
    TapAt(nothing);
    Wait(0.1f);
    EXPECT_THAT(Texts("FunTipsPanel"), IsEmpty());
    Wait(5);
    EXPECT_THAT(Texts("FunTipsPanel"), IsEmpty());
  }
}

TEST_F(Kit, TheBannerStandsClearOfAnOpenSheet) {
  // A notice of two lines, and a sheet with its name plaque.
  FunTipsPanel::nInstace->ShowTips(Tables().funcItem[C_Enume::Func_Item::天演].tips);
  Wait(0.5f);
  const Rect shown = At("FunTipsPanel/Banner").CanvasBounds();
  Tap("btn_road");
  Wait(0.5f);
  const Rect banner = At("FunTipsPanel/Banner").CanvasBounds();
  EXPECT_GT(banner.Size().y, 2 * 38);
  // The plaque is checked apart from its sheet, since clearing one does not prove that the other
  // is clear.
  for (const char* sheet : {"RoadPanel", "RoadPanel/Title"}) {
    EXPECT_TRUE(banner.Intersection(At(sheet).CanvasBounds()).Empty()) << sheet;
  }
  EXPECT_LE(banner.max.y, Stage::Current().CanvasSize().y);
  Tap("RoadPanel/Btn_Close");
  Wait(0.1f);
  EXPECT_EQ(At("FunTipsPanel/Banner").CanvasBounds().min.y, shown.min.y);
}

TEST_F(Kit, ADropdownScrollsToAnOptionAndClosesOnATapOutside) {
  auto& dropdown = AddToScene(R"(<Dropdown name="Choice" use="dropdown" at="100 600"/>)").Get<Dropdown>();
  dropdown.SetOptions({"金", "木", "水", "火", "土", "风", "雷", "冰"});
  Tap("Choice");
  Tap("Choice/item:冰");
  EXPECT_EQ(TextOf("Choice"), "冰");
  Tap("Choice");
  TapAt({900, 100});
  EXPECT_FALSE(IsShown("Choice/List"));
  // 冰 is the last of eight options, index 7, and the tap outside closes the list without changing
  // the choice.
  EXPECT_EQ(dropdown.Value(), 7);
}

TEST_F(Kit, TracksGoRoundAndAnUnknownClipIsLoggedAndSilent) {
  std::vector<std::string> tracks;
  for (int i = 0; i < 4; ++i) {
    tracks.push_back(AudioSource::Music().Clip());
    SoundControl::nInstace->SetSound();
  }
  EXPECT_THAT(tracks, ElementsAre("bg0", "bg1", "bg2", "bg0"));

  ExpectError("输入名字有错，请检查:gong");
  SoundControl::nInstace->PlaySoundEffect("gong");
  EXPECT_EQ(AudioSource::Effects().Clip(), "");
}

}  // namespace
}  // namespace quillon
