/*
 * Plays the animation behaviours on a bare stage and compares node positions, scales, tints and
 * visibility with values worked out by hand. Nodes are built from short XML texts, which works
 * because the fixture registers the behaviours first. Nothing moves by itself: time passes only
 * through Stage::Step, directly or through Wait. Errors logged on the way fail a test unless it
 * announces them.
 */
#include <gmock/gmock.h>

#include <array>
#include <cmath>

#include "engine/scene/space.h"
#include "engine/scene/stage.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/logged_errors.h"
#include "ui/animation/animal_item.h"
#include "ui/animation/animal_panel.h"
#include "ui/animation/animal_text.h"
#include "ui/animation/animations.h"
#include "ui/animation/panel_tweens.h"
#include "ui/animation/spins.h"
#include "ui/animation/text_effects.h"

namespace quillon {
namespace {

class AnimationTest : public testing::Test {
 protected:
  AnimationTest() { RegisterAnimations(stage.registry); }

  Node& Make(std::string_view xml) { return stage.InstantiateText(xml, stage.Root()); }
  void Wait(float seconds) {
    // Rounds to whole frames, since a float quotient just under a whole number would otherwise
    // lose one.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) stage.Step(kFrame);
  }

  static constexpr float kFrame = 0.05f;

  Stage stage;
};

TEST_F(AnimationTest, AnEffectPlayedAgainStartsOverAndGetsItsWholeTime) {
  Node& panel = Make(R"(<AnimalPanel name="panel" tfAnimal="tf" csAnimal="cs">
                          <AnimalItem name="tf" active="false"><Keyframes offset="0:0 5:50,0" ease="linear"/></AnimalItem>
                          <AnimalItem name="cs" active="false"/>
                        </AnimalPanel>)");
  const Node& punishment = panel.Child("tf");
  // Number 3 shows neither effect, while 1 shows the one named by `tfAnimal`.
  AnimalPanel::nInstace->Play_Animal(3);
  EXPECT_FALSE(punishment.IsActive() || panel.Child("cs").IsActive());
  AnimalPanel::nInstace->Play_Animal(1);
  Wait(3);
  // Three seconds in, the node has moved to 30. Playing again puts it back to 0 and grants a full
  // five seconds: still shown one frame before that, hidden at the end of it.
  AnimalPanel::nInstace->Play_Animal(1);
  EXPECT_EQ(punishment.position.x, 0);
  Wait(5 - kFrame);
  EXPECT_TRUE(punishment.IsActive());
  Wait(kFrame);
  EXPECT_FALSE(punishment.IsActive());
}

TEST_F(AnimationTest, AnEffectEndsOnceEvenWhenItsCallbackFails) {
  Node& item = Make(R"(<AnimalItem name="item" closeTime="1"/>)");
  int calls = 0;
  item.Get<AnimalItem>().InitGame([&] {
    ++calls;
    throw std::runtime_error("no prize");
  });
  // The exception is caught and logged by the engine, so it has to be announced. The item must
  // still close, and the second after `closeTime` would reveal a repeated call.
  ExpectError("no prize");
  Wait(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(item.IsActive());
}

TEST_F(AnimationTest, ASecondFloatingTextRisesAllTheWayAndIsNoWider) {
  Node& root = Make(R"(<AnimalText name="exp" form="form" active="false"><Text name="form"/></AnimalText>)");
  const Node& form = root.Child("form");
  root.Get<AnimalText>().Show("exp +5");
  const float width = form.Width();
  Wait(1.5f);
  // Shown again while the first text is still rising. Two full seconds from here it stands at
  // -150, so the rise began anew and did not go on from where it was.
  root.Get<AnimalText>().Show("exp +5");
  EXPECT_EQ(form.Width(), width);
  Wait(1.5f);
  EXPECT_TRUE(root.IsActive());
  Wait(0.5f);
  EXPECT_EQ(form.position.y, -150);
  EXPECT_FALSE(root.IsActive());
}

TEST_F(AnimationTest, KeyframesBuildOnTheNodeLoopAndRestartWhenShown) {
  Node& node = Make(R"(<Node name="n" at="10 20" scale="2" opacity="0.5">
                         <Keyframes offset="0:0,0 1:100,-40" scale="0:1 1:3,1" opacity="1:1 2:0" ease="linear"
                                    delay="1" loop="true"/>
                       </Node>)");
  // The delay takes the first second, leaving 0.5 on the tracks: offset (50, -20) on top of (10,
  // 20) gives (60, 0), and scale (2, 1) times 2 gives (4, 2).
  stage.Step(1.5f);
  EXPECT_EQ(node.position, Vec3(60, 0, 0));
  EXPECT_EQ(Vec2(node.scale), Vec2(4, 2));
  stage.Step(1);
  // At 1.5 the offset has run out and holds its last value, 10 + 100. The opacity is halfway from
  // 1 to 0, and times the node's own 0.5 makes 0.25.
  EXPECT_EQ(node.position.x, 110);
  EXPECT_EQ(node.tint.a, 0.25f);
  stage.Step(1);
  // The loop is as long as the longest track, 2 seconds, so 2.5 wraps to 0.5. The delay is not
  // served again.
  EXPECT_EQ(node.position.x, 60);
  node.SetActive(false);
  node.SetActive(true);
  EXPECT_EQ(node.position.x, 10);
  // A value without a time, times that run backwards and a value that is no number are each
  // refused while the node is built.
  for (const char* track : {"1", "1:0 0:1", "0:x"}) {
    EXPECT_ANY_THROW(Make(fmt::format(R"(<Keyframes name="k" scale="{}"/>)", track))) << track;
  }
}

// Where the stage steps slow motion, a slow endless loop or turn moves only at each step, by the whole step; fast
// ones and loops that end move at every frame. Where it does not, every one moves at every frame.
TEST_F(AnimationTest, SlowEndlessMotionMovesInTheStagesSteps) {
  Node& slow = Make(R"(<Node name="slow"><Keyframes offset="0:0,0 10:100,0" ease="linear" loop="true"/></Node>)");
  Node& fast = Make(R"(<Node name="fast"><Keyframes offset="0:0,0 1:400,0" ease="linear" loop="true"/></Node>)");
  Node& once = Make(R"(<Node name="once"><Keyframes offset="0:0,0 10:100,0" ease="linear"/></Node>)");
  Node& dial = Make(R"(<Image name="dial" size="800"><AngleAnimal nSpeed="3"/></Image>)");
  Node& spinner = Make(R"(<Image name="spinner" size="100"><AngleAnimal nSpeed="360"/></Image>)");
  // A pixel in four steps or more: it waits for four, the longest stride.
  Node& drift = Make(R"(<Node name="drift"><Keyframes offset="0:0,0 10:30,0" ease="linear" loop="true"/></Node>)");
  // 0.6 of a pixel a step: two steps come nearer to a pixel than one.
  Node& creep =
      Make(fmt::format(R"(<Node name="creep"><Keyframes offset="0:0,0 10:{},0" ease="linear" loop="true"/></Node>)",
                       6 / Stage::kSlowMotionStep));
  // Just below a fade of the whole opacity, and 30 units, a second: a scale grows the node by its larger part.
  Node& fade = Make(R"(<Node name="fade"><Keyframes opacity="0:0.2 1:1" ease="linear" loop="true"/></Node>)");
  Node& pulse =
      Make(R"(<Image name="pulse" size="40"><Keyframes scale="0:1 1:1.7" ease="linear" loop="true"/></Image>)");
  const auto moves = [&](bool steps) {
    stage.stepsSlowMotion = steps;
    // One counter for each value in the array below, in the same order; the matchers further down
    // rely on that order too.
    std::vector<int> moved(9);
    const auto now = [&] {
      return std::array{slow.position.x,  fast.position.x, once.position.x, dial.rotation.z, spinner.rotation.z,
                        drift.position.x, fade.tint.a,     pulse.scale.x,   creep.position.x};
    };
    for (int frame = 0; frame < 30; ++frame) {
      const auto before = now();
      stage.Step(1 / 30.f);
      const auto after = now();
      // Counts the frames in which a value changed at all, not how far it went.
      for (size_t thing = 0; thing < before.size(); ++thing) moved[thing] += before[thing] != after[thing];
    }
    return moved;
  };
  EXPECT_THAT(moves(false), testing::ElementsAre(30, 30, 30, 30, 30, 30, 30, 30, 30));
  // The 30 frames make a second.
  const int steps = static_cast<int>(std::lround(1 / Stage::kSlowMotionStep));
  // How many strides of four steps fit in the second depends on where the first began, hence the
  // room for one more.
  const auto strides = testing::AllOf(testing::Ge(steps / 4), testing::Le(steps / 4 + 1));
  EXPECT_THAT(moves(true), testing::ElementsAre(steps, 30, 30, steps, 30, strides, steps, steps, steps / 2));
  // Together, the steps add up to the time that passed, or to the last stride.
  EXPECT_NEAR(slow.position.x, 20, 0.01);
  // Both runs of `moves` count, two seconds in all at 10 units a second. The drift, at 3 a second,
  // should reach 6, give or take one stride of four steps.
  EXPECT_NEAR(once.position.x, 20, 0.01);
  EXPECT_NEAR(drift.position.x, 6, 4 * 3 * Stage::kSlowMotionStep);
}

TEST_F(AnimationTest, PulsesTurnAtTheirEnds) {
  const Node& node = Make(R"(<AnimalScale name="pulse"/>)");
  // The scale changes by 1 a second between 0.8 and 1.2. An overshoot is cut off, not reflected:
  // 1.15 + 0.15 stops at 1.2, and the next step goes down to 1.05.
  for (const float expected : {1.15f, 1.2f, 1.05f, 0.9f, 0.8f, 0.95f}) {
    stage.Step(0.15f);
    EXPECT_NEAR(node.scale.x, expected, 1e-4f);
  }
}

TEST_F(AnimationTest, ATiltedThingSpinsAboutItsOwnAxis) {
  for (const char* type : {"angleT", "RotateSimple"}) {
    const Node& node = Make(fmt::format(R"(<{} name="top" speed="90" rotation="20 0 30"/>)", type));
    const Mat4 before = WorldMatrix(node);
    Wait(1);
    // A quarter turn about the node's own Y leaves that axis, column 1, in place and carries Z to
    // where X was. A turn about the world's Y would move the tilted axis.
    EXPECT_LT(glm::distance(WorldMatrix(node)[1], before[1]), 1e-3f) << type;
    EXPECT_LT(glm::distance(WorldMatrix(node)[2], before[0]), 1e-3f) << type;
  }
}

TEST_F(AnimationTest, AStoppedFlickerStaysStill) {
  Node& node = Make(R"(<Node name="hint"/>)");
  AnimateTool::StartFlicker(node, 0.5f, 2);
  Wait(1.5f);
  EXPECT_EQ(node.scale.x, 2);
  AnimateTool::StopFlicker(node);
  // Not a whole number of half-second swings, so a flicker still running would not be found back
  // at 1.
  Wait(0.7f);
  EXPECT_EQ(node.scale.x, 1);
}

TEST_F(AnimationTest, SpritesPlayInBurstsWithPausesBetween) {
  const auto& image = Make(R"(<FrameAnima name="f" ShowImage="i" ShowSprites="fx/bolt_1 fx/bolt_2" FrameTime="0.48"
                                          LoopFlag="true" randomTime="2 3" randomShow="0 1"><Image name="i"/>
                              </FrameAnima>)")
                          .Get<Image>("i");
  Wait(0.25f);
  // Samples half a second apart: about two seconds hidden, one sample for each sprite, then the
  // pause again. Each sprite lasts 0.48 seconds, so the samples fall well inside its time.
  for (const char* expected : {"", "", "", "", "fx/bolt_1", "fx/bolt_2", "", "", "", "", "fx/bolt_1"}) {
    EXPECT_EQ(image.node().IsActive() ? image.GetSprite()->name : "", expected);
    Wait(0.5f);
  }
}

TEST_F(AnimationTest, ALongTickerTextStaysLongerAndTheNextWaitsItsTurn) {
  Node& roll = Make(R"(<TextRoll name="roll" active="false"><Text name="Text"/></TextRoll>)");
  const Node& text = roll.Child("Text");
  roll.Get<TextRoll>().Show("一二三四五六七八九十一二三四五");
  // Queued, not shown: the fifteen characters before it stand still for 5.9 seconds and start to
  // slide by 6.2. Only then does the second text get its turn, and the node hides when that is
  // done.
  roll.Get<TextRoll>().Show("次");
  Wait(5.9f);
  EXPECT_EQ(text.position.x, 0);
  Wait(0.3f);
  EXPECT_LT(text.position.x, 0);
  Wait(1);
  EXPECT_EQ(text.Get<Text>().GetText(), "次");
  Wait(5);
  EXPECT_FALSE(roll.IsActive());
}

TEST_F(AnimationTest, TypingGoesByCharactersAndANewTextReplacesTheOld) {
  Node& node = Make(R"(<TextWrite name="write" active="false"><Text name="Text"/></TextWrite>)");
  auto& writer = node.Get<TextWrite>();
  int ends = 0;
  writer.Show("混沌初开");
  // Replaces the first text before a frame has run. After 0.15 seconds two whole characters show;
  // counted in bytes, the text would be cut inside one, as each takes three in UTF-8.
  writer.Show("天地人", [&] { ++ends; });
  Wait(0.15f);
  EXPECT_EQ(node.Get<Text>("Text").GetText(), "天地");
  Wait(1);
  EXPECT_EQ(ends, 1);
  // With nothing to type, the callback runs and the node hides inside Show itself, without a
  // frame.
  writer.Show("", [&] { ++ends; });
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(node.IsActive());
}

}  // namespace
}  // namespace quillon
