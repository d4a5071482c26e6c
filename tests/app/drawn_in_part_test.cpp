// On the real screens, drawn as a window on a software renderer draws them: a frame that changed in a few places is
// drawn only there, over the last one, and must show what the same frame drawn whole shows.
#include "driver/late_world.h"
#include "engine/platform/window.h"
#include "engine/scene/stage.h"
#include "support/game_test.h"

namespace quillon {
namespace {

class DrawnInPart : private Window, public GameTest {
 protected:
  // Straight into the window's framebuffer, or into a canvas of our own that is then shown whole, as on a GPU.
  explicit DrawnInPart(bool inPlace = true) : Window({.offscreen = true, .drawsInPlace = inPlace}) {}

  void Step(float seconds) override {
    Stage::Current().stepsSlowMotion = true;
    GameTest::Step(seconds);
    Draw(Stage::Current(), false);
  }

  // The parts of frames drawn so far over a copy of what lies beneath their last quads.
  uint64_t Lidded() const { return Counted().lidded; }

  // Plays on for a while, and compares each frame drawn in part with the same drawn whole.
  void ExpectEachFrameAsWhole(std::string_view screen) {
    constexpr int kFrames = 40;
    int inPart = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      const Painter::Tally before = Counted();
      Step(kFrame);
      if (Counted().drawn == before.drawn || Counted().drawnWhole != before.drawnWhole) continue;
      ++inPart;
      const Picture shown = Shown(Stage::Current());
      ASSERT_TRUE(std::ranges::equal(shown.Bytes(), Capture(Stage::Current()).Bytes()))
          << screen << ", frame " << frame;
    }
    EXPECT_GT(inPart, kFrames / 4) << screen;
  }

  // The map of a late world, and then the sheet of its beings over it.
  void ExpectTheMapAndASheetOverItAsWhole() {
    Start([](D_Main& fresh) { FillLateWorld(fresh, 200); });
    ChangeView();
    ExpectEachFrameAsWhole("the map");
    Tap("btn_npc");
    Wait(0.5f);
    ExpectEachFrameAsWhole("the beings");
  }
};

TEST_F(DrawnInPart, TheUniverseAndADialogOverItLookAsDrawnWhole) {
  Start([](D_Main& fresh) { FillLateWorld(fresh, 200); });
  Wait(2);
  ExpectEachFrameAsWhole("the universe");
  Tap("Btn_att");
  Wait(0.5f);
  ExpectEachFrameAsWhole("the dialog of the fighting strength");
}

TEST_F(DrawnInPart, ASheetOverTheUniverseLooksAsDrawnWhole) {
  Start([](D_Main& fresh) { FillLateWorld(fresh, 200); });
  Tap("btn_road");
  Wait(0.5f);
  ExpectEachFrameAsWhole("the roads");
}

TEST_F(DrawnInPart, TheMapAndASheetOverItLookAsDrawnWhole) { ExpectTheMapAndASheetOverItAsWhole(); }

class DrawnInPartOnACanvas : public DrawnInPart {
 protected:
  DrawnInPartOnACanvas() : DrawnInPart(false) {}
};

TEST_F(DrawnInPartOnACanvas, TheMapAndASheetOverItLookAsDrawnWhole) { ExpectTheMapAndASheetOverItAsWhole(); }

TEST_F(DrawnInPart, TheGuidesFirstStepLooksAsDrawnWhole) {
  Start([](D_Main& fresh) { fresh.guide = 0; });
  Wait(2);
  const uint64_t lidded = Lidded();
  ExpectEachFrameAsWhole("the guide's first step");
  // Between the globe's steps, the hand and the ring round 「进入世界」 are drawn over a copy of what lies beneath
  // them.
  EXPECT_GT(Lidded(), lidded + 10);
}

}  // namespace
}  // namespace quillon
