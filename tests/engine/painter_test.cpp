#include "engine/render/painter.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <array>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/platform/desktop.h"
#include "engine/platform/resources.h"
#include "engine/platform/window.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_stock.h"
#include "engine/render/texture.h"
#include "engine/scene/stage.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace quillon {
namespace {

constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

MATCHER_P(Looks, color, "") {
  *result_listener << fmt::format("which is {} {} {} {}", arg.r, arg.g, arg.b, arg.a);
  return glm::distance(Vec4(arg.r, arg.g, arg.b, arg.a), Vec4(color.r, color.g, color.b, color.a)) < 0.03f;
}

// The window shows the canvas at half its size.
class PainterTest : public testing::Test {
 protected:
  void Show(std::string_view nodes) {
    stage.InstantiateText(fmt::format(R"(<Node name="all" fill="0">{}</Node>)", nodes), stage.Root());
    screen = CaptureScreen().value();
  }
  Color At(int x, int y) const { return screen.PixelAt(x / 2, y / 2); }
  // Whether the screen, as the last frame left it, shows what the frame drawn whole shows.
  bool ShowsAsDrawnWhole() {
    const Picture inPart = Window::Shown(stage);
    return std::ranges::equal(window.Capture(stage).Bytes(), inPart.Bytes());
  }
  // Draws the next frame, which is to be drawn in part, and checks that it shows what the frame drawn whole shows.
  void ExpectDrawnInPartAsWhole(std::string_view what) {
    const Painter::Tally before = window.Counted();
    window.Draw(stage, false);
    EXPECT_EQ(window.Counted().drawnWhole, before.drawnWhole) << what;
    EXPECT_TRUE(ShowsAsDrawnWhole()) << what;
  }
  // With the text "all/flood" in glyphs so large and so many that the atlas fills and is emptied.
  void FloodTheAtlas() {
    Text& flood = stage.Root().Get<Text>("all/flood");
    flood.SetText("鼎");
    for (int size = 600; size < 800; ++size) {
      flood.EditStyle().size = static_cast<float>(size);
      window.Draw(stage);
    }
    flood.SetText("");
  }

  Window window{{.offscreen = true}};
  Stage stage;
  Picture screen;
};

TEST_F(PainterTest, BlendsTintsAndClips) {
  Show(R"(<Image name="base" color="#F00" size="400 100"/>
          <Image name="half" color="#0000FF80" size="100 100"/>
          <Image name="light" color="#00F" blend="add" at="100 0" size="100 100"/>
          <Image name="bar" color="#00F" amount="0.5" at="200 0" size="200 100"/>
          <Node name="window" at="0 200" size="100 100" clips="true"><Image name="i" color="#F00" size="400 400"/></Node>
          <Node name="turned" at="600 200" size="100 100" clips="true">
            <Image name="i" color="#00F" anchor="center" size="400 400" rotation="0 0 30"/>
          </Node>)");
  EXPECT_THAT(At(50, 50), Looks(Color{0.5f, 0, 0.5f}));
  EXPECT_THAT(At(150, 50), Looks(Color{1, 0, 1}));
  EXPECT_THAT(At(298, 50), Looks(kBlue));
  EXPECT_THAT(At(300, 50), Looks(kRed));
  EXPECT_THAT(At(98, 298), Looks(kRed));
  EXPECT_THAT(At(100, 298), Looks(kBlack));
  EXPECT_THAT(At(698, 298), Looks(kBlue));
  EXPECT_THAT(At(698, 300), Looks(kBlack));
}

struct RawBlue : Behaviour {
  void Draw(Painter& painter, const Placement& placement) override {
    painter.DrawRaw(placement, [](Vec2 pixels) {
      EXPECT_EQ(pixels, Vec2(100, 50));
      glClearColor(0, 0, 1, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      glEnable(GL_CULL_FACE);
      glUseProgram(0);
    });
  }
};

TEST_F(PainterTest, RawDrawingKeepsItsPlaceInTheOrder) {
  stage.registry.Add<RawBlue>();
  Show(R"(<Image name="under" color="#F00" size="400 400"/>
          <RawBlue name="raw" at="100 100" size="200 100"/>
          <Image name="over" color="#000" at="200 100" size="200 50"/>)");
  EXPECT_THAT(At(100, 100), Looks(kBlue));
  EXPECT_THAT(At(100, 200), Looks(kRed));
  EXPECT_THAT(At(250, 120), Looks(kBlack));
  EXPECT_THAT(At(350, 120), Looks(kBlack));
}

// Each change is drawn once; the frames after it, which show the same, are not drawn again.
TEST_F(PainterTest, AFrameIsDrawnAgainOnlyWhenWhatItShowsHasChanged) {
  Show(R"(<Image name="box" color="#F00" size="100 100"/><Text name="label" text="甲" at="0 200" font="40"/>
          <Image name="panel" sprite="ui/panel" at="300 0" size="300 300"/>)");
  Node& box = stage.Root().Child("all/box");
  const std::pair<std::string_view, std::function<void()>> changes[] = {
      {"moved", [&] { box.position.x += 10; }},
      {"turned", [&] { box.rotation.z = 10; }},
      {"scaled", [&] { box.scale = Vec3(1.5f); }},
      {"faded", [&] { box.tint.a = 0.5f; }},
      {"recoloured", [&] { box.Get<Image>().color = kBlue; }},
      {"hidden", [&] { box.SetActive(false); }},
      {"shown", [&] { box.SetActive(true); }},
      {"a new text", [&] { stage.Root().Get<Text>("all/label").SetText("乙"); }},
      {"a new picture", [&] { stage.Root().Get<Image>("all/panel").SetSprite(&RequireSprite("ui/card_dark")); }},
      {"drawn above the rest", [&] { box.MoveToFront(); }},
  };
  EXPECT_FALSE(window.Draw(stage, false));
  for (const auto& [change, make] : changes) {
    make();
    EXPECT_TRUE(window.Draw(stage, false)) << change;
    EXPECT_FALSE(window.Draw(stage, false)) << change;
  }
  EXPECT_TRUE(window.Draw(stage)) << "unless it is asked for";

  TweenMove(box, Vec3(300, 0, 0), 0.5f);
  int drawn = 0;
  for (int frame = 0; frame < 20; ++frame) {
    stage.Step(0.05f);
    drawn += window.Draw(stage, false);
  }
  EXPECT_EQ(drawn, 10) << "while the tween runs";
  EXPECT_EQ(box.position.x, 300);
}

// A text typed out character by character keeps every character where the whole text places it.
TEST_F(PainterTest, ATextDrawnInPartDrawsOnlyItsFirstCharactersWhereTheyStand) {
  Show(R"(<Image name="ground" color="#000" size="1080 1920"/>
          <Text name="part" text="天地玄黄，宇宙" size="160 300" font="40" align="top-left" color="#FFF"/>
          <Text name="whole" text="天地玄黄，宇宙" at="500 0" size="160 300" font="40" align="top-left" color="#FFF"/>
          <Image name="veil" color="#000" at="500 50" size="160 250"/>)");
  Text& part = stage.Root().Get<Text>("all/part");
  // The veil hides the whole text but for its first line, which breaks before 黄 for the comma's sake.
  Node& veil = stage.Root().Child("all/veil");
  part.drawnCharacters = 3;
  window.Draw(stage);
  const auto same = [&] {
    const Picture shown = window.Capture(stage);
    for (int y = 0; y < 150; ++y) {
      for (int x = 0; x < 80; ++x) {
        if (shown.PixelAt(x, y) != shown.PixelAt(x + 250, y)) return false;
      }
    }
    return true;
  };
  EXPECT_TRUE(same());
  part.drawnCharacters = 4;
  EXPECT_FALSE(same()) << "黄 is drawn on the second line";
  part.drawnCharacters.reset();
  veil.SetActive(false);
  EXPECT_TRUE(same());
}

// A frame that changed in a few places is drawn only there, and looks as it would drawn whole.
TEST_F(PainterTest, AFrameDrawnWhereItChangedLooksAsOneDrawnWhole) {
  stage.registry.Add<RawBlue>();
  // Two rows of beads, drawn together, that overlap: a part of the screen about the first of each reaches those two
  // alone, far apart among the quads.
  std::string beads;
  for (int bead = 0; bead < 24; ++bead) {
    beads += fmt::format(R"(<Image name="bead{}" color="#F80" at="{} {}" size="24 24"/>)", bead, 40 * (bead % 12),
                         1300 + 16 * (bead / 12));
  }
  Show(R"(<Image name="sky" color="#0000FF80" size="1080 1920"/>
          <Image name="star" color="#FF0" at="100 100" size="40 40"/>
          <Image name="moon" color="#FFF" at="900 1500" size="60 60"/>
          <RawBlue name="hidden" at="500 900" size="200 100"/>
          <RawBlue name="shown" at="0 1600" size="200 100"/>
          <Image name="sheet" color="#0F0" at="400 800" size="400 400"/>
          <Text name="label" text="甲乙" at="600 300" font="60"/>
          <Image name="across" color="#F0F" at="100 500" size="300 40"/>
          <Image name="down" color="#0FF" at="100 500" size="40 300"/>)" +
       beads);
  Node& star = stage.Root().Child("all/star");
  Node& moon = stage.Root().Child("all/moon");
  const auto bead = [&](int index) -> Node& { return stage.Root().Child(fmt::format("all/bead{}", index)); };
  const std::pair<std::string_view, std::function<void()>> changes[] = {
      {"two apart", [&] { star.position.x += 30, moon.position.y -= 50; }},
      {"two that overlap at a corner",
       [&] { stage.Root().Child("all/across").tint.a = 0.5f, stage.Root().Child("all/down").tint.a = 0.6f; }},
      {"beads far apart among the quads", [&] { bead(0).position.x += 4, bead(12).position.x += 4; }},
      {"faded", [&] { star.tint.a = 0.3f; }},
      {"a new text of glyphs made before", [&] { stage.Root().Get<Text>("all/label").SetText("乙甲"); }},
      {"a new text of glyphs not made before", [&] { stage.Root().Get<Text>("all/label").SetText("丙丁"); }},
      {"raised above the sheet",
       [&] {
         star.position = {500, 850, 0}, star.MoveToFront();
       }},
      {"none", [] {}},
  };
  star.position.y += 10;
  window.Draw(stage, false);
  for (const auto& [change, make] : changes) {
    make();
    ExpectDrawnInPartAsWhole(change);
  }
}

// Where a frame is drawn in parts, a camera draws in each only the meshes that reach it.
TEST_F(PainterTest, ACameraDrawnInPartsLooksAsOneDrawnWhole) {
  Show(R"(<Image name="sky" color="#203040" size="1080 1920"/>
          <Camera name="camera" at="100 300" size="800 800">
            <MeshRenderer name="left" material="picture _Picture=clock/core" facing="true" at="-250 0 0" scale="80"/>
            <MeshRenderer name="right" material="picture _Picture=clock/core" facing="true" at="250 100 0" scale="80"/>
          </Camera>
          <Image name="star" color="#FF0" at="100 1500" size="40 40"/>)");
  Node& right = stage.Root().Child("all/camera/right");
  Node& star = stage.Root().Child("all/star");
  window.Draw(stage, false);
  // The frame after a picture is first written is drawn whole.
  star.position.x += 30;
  window.Draw(stage, false);
  for (int step = 0; step < 3; ++step) {
    right.position.y -= 60, star.position.x += 30;
    ExpectDrawnInPartAsWhole(fmt::format("step {}", step));
  }
}

// In a camera, only the meshes that changed are damage, and a globe that turns reaches no farther than its radius.
TEST_F(PainterTest, ACameraRedrawsOnlyItsMeshesThatChangedWithinWhatTheyReach) {
  Show(R"(<Image name="sky" color="#203040" size="1080 1920"/>
          <Camera name="camera" size="1080 1920">
            <MeshRenderer name="still" material="picture _Picture=clock/core" facing="true" at="-300 500 0" scale="80"/>
            <MeshRenderer name="globe" mesh="sphere 24" material="metal _Hoop=0 _Bright=#F0D080 _Dark=#94661E"
                          at="100 -300 0" scale="100" rotation="30 0 20"/>
            <MeshRenderer name="band" mesh="ring 0.72" material="rings _Rings=planet/rings _Inner=0.72 _Globe=0.573
                          _Night=#5663AA" at="-300 -300 0" scale="100" rotation="70 0 0"/>
          </Camera>)");
  Node& globe = stage.Root().Child("all/camera/globe");
  Painter painter;
  painter.SetFramebufferKeeps(true);
  painter.Paint(stage, false);
  painter.Paint(stage, false);
  for (int step = 0; step < 3; ++step) {
    globe.rotation.y += 7;
    ASSERT_TRUE(painter.Paint(stage, false));
    // The globe, 200 units across, is 100 pixels about (320, 630): that square, with a pixel more on every side for
    // rounding and one for what filtering may reach, and nothing of the still picture. The box of its turned cube
    // would reach farther.
    EXPECT_THAT(painter.LastDrawn(), testing::ElementsAre(Rect{{268, 578}, {372, 682}})) << step;
    EXPECT_TRUE(ShowsAsDrawnWhole()) << step;
  }
  // Time alone moves only what a shader moves with it: the rings' sheen, about (120, 630).
  stage.Step(0.1f);
  ASSERT_TRUE(painter.Paint(stage, false));
  const std::vector<Rect> drawn = painter.LastDrawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_TRUE(drawn[0].Contains({120, 630}));
  EXPECT_LT(drawn[0].max.x, 268);
}

// A raw draw shows what is not known here, so it is drawn every frame, unless an opaque quad hides it.
TEST_F(PainterTest, WhatAnOpaqueQuadHidesWhollyIsLeftOutAndTheFrameRests) {
  stage.registry.Add<RawBlue>();
  Show(R"(<Image name="under" color="#F00" at="100 100" size="200 200"/>
          <RawBlue name="raw" at="100 400" size="200 100"/>
          <Image name="beside" color="#F00" at="500 100" size="200 200"/>
          <Image name="sheet" color="#0F0" size="460 600"/>
          <Image name="glass" color="#0000FF80" at="0 600" size="460 100"/>)");
  EXPECT_EQ(window.Counted().hidden, 2);
  EXPECT_THAT(At(200, 200), Looks(Color{0, 1, 0}));
  EXPECT_THAT(At(600, 200), Looks(kRed));
  EXPECT_FALSE(window.Draw(stage, false));

  stage.Root().Child("all/sheet").SetActive(false);
  EXPECT_TRUE(window.Draw(stage, false));
  EXPECT_EQ(window.Counted().hidden, 0);
  EXPECT_TRUE(window.Draw(stage, false)) << "the raw draw shows";
  EXPECT_THAT(window.Capture(stage).PixelAt(100, 200), Looks(kBlue));

  // Beneath glass, a translucent quad, everything is drawn.
  Node& raw = stage.Root().Child("all/raw");
  raw.position.y = 600;
  stage.Root().Child("all/sheet").SetActive(true);
  EXPECT_TRUE(window.Draw(stage, false));
  EXPECT_EQ(window.Counted().hidden, 1);
  EXPECT_TRUE(window.Draw(stage, false));
}

// The first quads, while they stay as they are, are drawn once and copied at every frame after, which looks as a frame
// drawn anew. When one of them changes, those before it are drawn once again, and it joins them once it has stayed.
TEST_F(PainterTest, WhatStaysBeneathIsCopiedAndLooksAsDrawnAnew) {
  Show(R"(<Image name="sky" color="#204060" size="1080 1920"/>
          <Image name="hill" color="#00FF0080" at="0 1200" size="1080 400"/>
          <Image name="star" color="#FF0" at="100 1180" size="40 40"/>)");
  Node& hill = stage.Root().Child("all/hill");
  Node& star = stage.Root().Child("all/star");
  // The star crosses the hill's edge. Each frame drawn in part is compared with one drawn anew, which is a frame too.
  const auto step = [&](std::string_view what) {
    star.position.x += 20;
    const Painter::Tally before = window.Counted();
    window.Draw(stage, false);
    const int grounded = window.Counted().grounded;
    EXPECT_EQ(window.Counted().drawnWhole, before.drawnWhole) << what;
    EXPECT_TRUE(ShowsAsDrawnWhole()) << what;
    return grounded;
  };
  star.position.y += 10;
  window.Draw(stage, false);
  EXPECT_EQ(step("the sky and the hill have stayed"), 2);
  EXPECT_EQ(step("from the ground"), 2);
  hill.tint.a = 0.5f;
  EXPECT_EQ(step("the hill fades"), 1) << "the sky alone";
  EXPECT_EQ(step("the faded hill has stayed"), 2);
  hill.position.y -= 100;
  EXPECT_EQ(step("the hill moves"), 1);
  EXPECT_EQ(step("the moved hill has stayed"), 2);
}

// Where only a frame's last quads change, as a pointer that moves over a still screen while something else moves
// elsewhere, they are drawn over a copy of what lies beneath them there, which looks as a frame drawn anew. When what
// lies beneath them changes, the copy is drawn again.
TEST_F(PainterTest, WhatLiesBeneathTheLastQuadsIsCopiedWhereOnlyTheyChange) {
  Show(R"(<Image name="sky" color="#204060" size="1080 1920"/>
          <Image name="bar" color="#806040" size="1080 300"/>
          <Image name="button" color="#C0402080" at="600 60" size="300 120"/>
          <Image name="spark" color="#FF0" at="100 1400" size="40 40"/>
          <Image name="ring" color="#FFE0A0C0" at="620 40" size="200 200"/>
          <Image name="hand" color="#FFFFFF" at="700 120" size="60 80"/>)");
  Node& button = stage.Root().Child("all/button");
  Node& spark = stage.Root().Child("all/spark");
  Node& ring = stage.Root().Child("all/ring");
  Node& hand = stage.Root().Child("all/hand");
  const auto step = [&](std::string_view what) {
    spark.position.x += 20;
    ring.SetSize(ring.Size() + Vec2(4));
    hand.position.y += 3;
    const Painter::Tally before = window.Counted();
    window.Draw(stage, false);
    EXPECT_EQ(window.Counted().drawnWhole, before.drawnWhole) << what;
    EXPECT_TRUE(ShowsAsDrawnWhole()) << what;
    return window.Counted().lidded - before.lidded;
  };
  spark.position.y += 10;
  window.Draw(stage, false);
  EXPECT_EQ(step("the pointer moves"), 0u);
  EXPECT_EQ(step("the pointer has moved once before"), 1u) << "made where two frames in a row wish for it";
  EXPECT_EQ(step("from the lid"), 1u);
  EXPECT_EQ(step("from the lid again"), 1u);
  button.tint.a = 0.5f;
  EXPECT_EQ(step("the button beneath fades"), 0u);
  step("the faded button has stayed");
  EXPECT_EQ(step("from the lid made again"), 1u);
}

TEST_F(PainterTest, WhatChangesBeneathAnOpaqueQuadIsDrawnOnlyWhereItShows) {
  Show(R"(<Image name="ring" color="#F00" at="300 300" size="400 400"/>
          <Image name="sheet" color="#0F0" at="340 340" size="600 600"/>)");
  Node& ring = stage.Root().Child("all/ring");
  ring.SetSize({405, 405});
  window.Draw(stage, false);
  for (const float grown : {410.f, 440.f}) {
    ring.SetSize({grown, grown});
    const Painter::Tally before = window.Counted();
    EXPECT_TRUE(window.Draw(stage, false));
    const double drawn = window.Counted().damagedPixels - before.damagedPixels;
    EXPECT_EQ(window.Counted().drawnWhole, before.drawnWhole);
    // In each frame, two strips 20 pixels wide beside the sheet, of a ring 220 pixels wide.
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, 220 * 220 / 2);
    const Picture inPart = Window::Shown(stage);
    EXPECT_TRUE(std::ranges::equal(window.Capture(stage).Bytes(), inPart.Bytes())) << grown;
    EXPECT_THAT(inPart.PixelAt(160, 160), Looks(kRed));
  }
}

// Many small changes in a few places are drawn in those places, however near they lie to one another on the screen.
TEST_F(PainterTest, ManyChangesInAFewPlacesAreDrawnOnlyThere) {
  // Six rows of five beads, two rows at opposite corners of each of three squares of 135 by 240 pixels.
  std::string beads;
  const std::array<Vec2, 6> rows{Vec2{10, 10}, {110, 440}, {550, 10}, {650, 440}, {10, 970}, {110, 1400}};
  for (int bead = 0; bead < 30; ++bead) {
    const Vec2 row = rows[bead / 5];
    beads += fmt::format(R"(<Image name="bead{}" color="#F80" at="{} {}" size="24 24"/>)", bead,
                         row.x + 32 * (bead % 5), row.y);
  }
  Show(R"(<Image name="sky" color="#203040" size="1080 1920"/>)" + beads);
  const auto move = [&] {
    for (int bead = 0; bead < 30; ++bead) stage.Root().Child(fmt::format("all/bead{}", bead)).position.x += 4;
  };
  move();
  window.Draw(stage, false);
  const Painter::Tally before = window.Counted();
  move();
  ExpectDrawnInPartAsWhole("moved");
  // Each row and where it was, 74 by 12 pixels, with a pixel or two more on every side: not the squares about them.
  const double drawn = window.Counted().damagedPixels - before.damagedPixels;
  EXPECT_GT(drawn, 6 * 74 * 12);
  EXPECT_LT(drawn, 6 * 80 * 18);
}

// Into a framebuffer that keeps its last frame, as a window's back buffer that is shown without a swap, a frame that
// changed in a few places is drawn straight, and the painter says where, for only that to be shown.
TEST_F(PainterTest, IntoAFramebufferThatKeepsItsFrameAChangeIsDrawnOnlyThere) {
  Show(R"(<Image name="sky" color="#0000FF80" size="1080 1920"/>
          <Image name="star" color="#FF0" at="100 100" size="40 40"/>)");
  Painter painter;
  painter.SetFramebufferKeeps(true);
  EXPECT_TRUE(painter.Paint(stage, false)) << "it holds nothing of ours yet";
  EXPECT_THAT(painter.LastDrawn(), testing::ElementsAre(Rect{{0, 0}, {540, 960}}));
  stage.Root().Child("all/star").position.x += 30;
  EXPECT_TRUE(painter.Paint(stage, false));
  // The star, 20 pixels square, where it was and where it is, 15 pixels on, with a pixel more on every side.
  EXPECT_THAT(painter.LastDrawn(), testing::ElementsAre(Rect{{49, 49}, {86, 71}}));
  EXPECT_TRUE(ShowsAsDrawnWhole());
  EXPECT_FALSE(painter.Paint(stage, false));
}

struct KeyedBlue : Behaviour {
  void Draw(Painter& painter, const Placement& placement) override {
    const Rect whole{{0, 0}, placement.size};
    painter.DrawRaw(placement, {&whole, 1},
                    [](Vec2) {
                      glClearColor(0, 0, 1, 1);
                      glClear(GL_COLOR_BUFFER_BIT);
                    },
                    {&key, 1});
  }
  uint64_t key = 7;
};

// A raw draw that tells by its key that it draws what it drew lets the frame rest; one without a key does not.
TEST_F(PainterTest, ARawDrawOfTheSameKeyInTheSamePlaceIsNotDrawnAgain) {
  stage.registry.Add<KeyedBlue>();
  Show(R"(<KeyedBlue name="raw" at="100 100" size="200 100"/>)");
  KeyedBlue& raw = stage.Root().Get<KeyedBlue>("all/raw");
  EXPECT_FALSE(window.Draw(stage, false));
  const std::pair<std::string_view, std::function<void()>> changes[] = {
      {"a new key", [&] { raw.key = 8; }},
      {"moved", [&] { raw.node().position.x += 20; }},
  };
  for (const auto& [change, make] : changes) {
    make();
    EXPECT_TRUE(window.Draw(stage, false)) << change;
    EXPECT_FALSE(window.Draw(stage, false)) << change;
  }
  raw.key = 0;
  EXPECT_TRUE(window.Draw(stage, false));
  EXPECT_TRUE(window.Draw(stage, false));
}

// Draws blue in its top left corner, a quarter of its width and half its height, which is the one part that it tells,
// and the same in every frame.
struct CornerBlue : Behaviour {
  void Draw(Painter& painter, const Placement& placement) override {
    const Rect corner{{0, 0}, placement.size * Vec2(0.25f, 0.5f)};
    painter.DrawRaw(placement, {&corner, 1},
                    [this](Vec2 pixels) {
                      ++draws;
                      std::array<GLint, 4> view{};
                      std::array<GLint, 4> cut{};
                      glGetIntegerv(GL_VIEWPORT, view.data());
                      glGetIntegerv(GL_SCISSOR_BOX, cut.data());
                      const glm::ivec2 corner(pixels * Vec2(0.25f, 0.5f));
                      const int width = corner.x;
                      const int height = corner.y;
                      const int left = std::max(view[0], cut[0]);
                      const int bottom = std::max(view[1] + view[3] - height, cut[1]);
                      const int right = std::min(view[0] + width, cut[0] + cut[2]);
                      const int top = std::min(view[1] + view[3], cut[1] + cut[3]);
                      if (right <= left || top <= bottom) return;
                      glScissor(left, bottom, right - left, top - bottom);
                      glClearColor(0, 0, 1, 1);
                      glClear(GL_COLOR_BUFFER_BIT);
                    },
                    {&kKey, 1});
  }
  static constexpr uint64_t kKey = 7;
  int draws = 0;
};

// A part of the frame that a raw draw's box reaches, but none of its parts, is drawn without it, and looks the same.
TEST_F(PainterTest, ARawDrawIsLeftOutWhereNoneOfItsPartsReaches) {
  stage.registry.Add<CornerBlue>();
  Show(R"(<CornerBlue name="raw" at="100 100" size="400 200"/>
          <Image name="star" color="#FF0" at="400 110" size="20 20"/>)");
  CornerBlue& raw = stage.Root().Get<CornerBlue>("all/raw");
  Node& star = stage.Root().Child("all/star");
  // The first frame after those drawn whole is drawn whole too, into the canvas that then holds it.
  window.Draw(stage, false);
  star.position.x += 10;
  window.Draw(stage, false);
  const std::pair<std::string_view, float> moves[] = {{"beside the corner", 440}, {"into the corner", 110}};
  for (const auto& [move, x] : moves) {
    const int draws = raw.draws;
    star.position.x = x;
    const Painter::Tally before = window.Counted();
    EXPECT_TRUE(window.Draw(stage, false));
    EXPECT_EQ(window.Counted().drawnWhole, before.drawnWhole) << move;
    EXPECT_EQ(raw.draws > draws, x < 150) << move;
    EXPECT_TRUE(ShowsAsDrawnWhole()) << move;
  }
}

// The middle of a sliced picture hides what lies beneath it, as a wholly opaque one does, and so do the opaque inner
// parts of its edges, which are drawn blended for their clear rim: what changes beneath them alone is not drawn again.
// Beneath the rim, it is. The picture looks the same.
TEST_F(PainterTest, TheOpaquePartsOfASlicedPictureHideWhatLiesBeneath) {
  Show(R"(<Image name="under" color="#F00" at="300 300" size="200 200"/>
          <Image name="edge" color="#F00" at="380 60" size="40 20"/>
          <Image name="rim" color="#F00" at="380 0" size="40 4"/>
          <Image name="panel" sprite="ui/panel" size="800 800"/>)");
  EXPECT_EQ(window.Counted().hidden, 2);
  Node& rim = stage.Root().Child("all/rim");
  rim.position.x += 10;
  window.Draw(stage, false);
  stage.Root().Child("all/edge").position.x += 10;
  EXPECT_FALSE(window.Draw(stage, false)) << "beneath the edge";
  rim.position.x += 10;
  ExpectDrawnInPartAsWhole("beneath the rim");
  const Picture hiding = window.Capture(stage);
  for (const char* const hidden : {"all/under", "all/edge"}) stage.Root().Child(hidden).SetActive(false);
  EXPECT_TRUE(std::ranges::equal(window.Capture(stage).Bytes(), hiding.Bytes()));
}

TEST(Texels, TheSolidPartIsTheOpaqueMiddleThatFilteringMixesWithNothingClear) {
  const auto texels = [](glm::ivec2 size, const std::function<bool(int, int)>& opaque) {
    constexpr uint32_t kClear = 0;
    constexpr uint32_t kOpaque = 0xFF0000FF;
    Texels made{.size = size};
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) made.values.push_back(opaque(x, y) ? kOpaque : kClear);
    }
    return made;
  };
  const std::tuple<std::string_view, Texels, Rect> cases[] = {
      {"opaque", texels({8, 6}, [](int, int) { return true; }), {{0, 0}, {8, 6}}},
      {"a clear rim", texels({8, 6}, [](int x, int y) { return x > 0 && y > 0 && x < 7 && y < 5; }), {{2, 2}, {6, 4}}},
      {"clear corners",
       texels({8, 8}, [](int x, int y) { return (x > 1 && x < 6) || (y > 1 && y < 6); }),
       {{0, 3}, {8, 5}}},
      {"a clear middle", texels({8, 8}, [](int x, int) { return x < 3 || x > 4; }), {}},
      {"a clear row", texels({8, 8}, [](int, int y) { return y != 1; }), {{0, 3}, {8, 8}}},
  };
  for (const auto& [name, made, solid] : cases) EXPECT_EQ(made.SolidPart(), solid) << name;
  EXPECT_EQ(Texels{}.SolidPart(), Rect{});
}

TEST_F(PainterTest, FitsASpriteToItsNode) {
  Picture halves(80, 40);
  for (int i = 0; i < 80 * 40; ++i) halves.SetPixel(i % 80, i / 80, i % 80 < 40 ? kRed : kBlue);
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("quillon-sprites-{}", getpid());
  std::filesystem::create_directories(folder / "icon");
  std::ofstream(folder / "icon/halves.png") << halves.EncodePng();
  const ResourceOverlay overlay(folder);
  Show(R"(<Image name="flipped" sprite="halves" flip="x"/>
          <Image name="contained" sprite="halves" mode="contain" at="0 100" size="80 80"/>
          <Image name="covering" sprite="halves" mode="cover" at="200 100" size="80 80"/>
          <Image name="tiled" sprite="halves" mode="tile" at="0 200" size="180 60"/>)");
  EXPECT_EQ(FindSprite("../icon/halves"), nullptr);
  std::filesystem::remove_all(folder);

  const std::tuple<int, int, Color> pixels[] = {
      {0, 0, kBlue},    {78, 38, kRed},     {80, 38, kBlack},  {10, 110, kBlack}, {10, 130, kRed},
      {200, 100, kRed}, {190, 130, kBlack}, {130, 250, kBlue}, {178, 258, kRed},  {182, 250, kBlack}};
  for (const auto& [x, y, color] : pixels) EXPECT_THAT(At(x, y), Looks(color)) << x << " " << y;
  EXPECT_THROW(Show(R"(<Image name="lost" sprite="no/such"/>)"), Error);
}

TEST_F(PainterTest, ASlicedSpriteKeepsItsCorners) {
  Show(
      R"(<Image name="natural" sprite="ui/panel"/><Image name="large" sprite="ui/panel" at="0 900" size="1000 1000"/>)");
  for (int i = 0; i < 100; i += 2) EXPECT_THAT(At(i, 900 + i), Looks(At(i, i))) << i;
}

TEST_F(PainterTest, TextLooksTheSameAfterItsAtlasHasFilledAndBeenEmptied) {
  Show(R"(<Text name="kept" text="天" font="100" color="#F00"/><Text name="flood" at="0 200" font="700"/>)");
  const Picture before = screen;
  int inked = 0;
  for (int i = 0; i < 100 * 124; ++i) inked += At(i % 100, i / 100) == kRed;
  EXPECT_THAT(inked, testing::AllOf(testing::Gt(400), testing::Lt(4000)));

  FloodTheAtlas();
  EXPECT_TRUE(std::ranges::equal(window.Capture(stage).Bytes(), before.Bytes()));
}

// Many glyphs that one frame lacks are made together, on several threads; a few are made as they are drawn.
TEST_F(PainterTest, GlyphsMadeTogetherLookAsThoseMadeOneByOne) {
  const std::u32string verse = U"天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏";
  Show(R"(<Text name="plain" font="40" color="#FFF"/>
          <Text name="bold" at="0 60" font="40" bold="true" color="#FC0"/>
          <Text name="outlined" at="0 120" font="40" outline="#08F 3" color="#FFF"/>
          <Text name="flood" at="0 400" font="700"/>)");
  const auto setAll = [&](std::u32string_view text) {
    for (const char* name : {"all/plain", "all/bold", "all/outlined"}) {
      stage.Root().Get<Text>(name).SetText(EncodeUtf8(text));
    }
  };
  for (size_t count = 1; count <= verse.size(); ++count) {
    setAll(verse.substr(0, count));
    window.Draw(stage);
  }
  const Picture oneByOne = window.Capture(stage);

  // Once the atlas has filled and been emptied, every glyph of the verse is new to the next frame.
  setAll(U"");
  FloodTheAtlas();
  setAll(verse);
  EXPECT_TRUE(std::ranges::equal(window.Capture(stage).Bytes(), oneByOne.Bytes()));
}

// A sheet that lacks more glyphs and pictures than a frame could make in time is not drawn while they are made on other
// threads, and the screen keeps the last frame; a frame that must be drawn waits for them. Either looks as a frame
// whose glyphs and pictures were made while it was drawn.
TEST_F(PainterTest, ASheetThatLacksMuchShowsOnceItIsMadeAndLooksAsOneMadeAtOnce) {
  Show(R"(<Image name="box" color="#F00" size="100 100"/>
          <Node name="sheet" fill="0" active="false">
            <Text name="plain" at="0 200" font="40" color="#FFF"/>
            <Text name="bold" at="0 300" font="40" bold="true" color="#FC0"/>
            <Text name="outlined" at="0 400" font="40" outline="#08F 3" color="#FFF"/>
            <Image name="man" sprite="Figure/man_1" at="0 600" size="200 200"/>
            <Image name="woman" sprite="Figure/woman_2" at="200 600" size="200 200"/>
          </Node>
          <Text name="flood" at="0 900" font="700"/>)");
  const Picture before = screen;
  const std::string verse =
      "天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏\n闰余成岁律吕调阳云腾致雨露结为霜金生丽水玉出昆冈";
  for (const char* name : {"all/sheet/plain", "all/sheet/bold", "all/sheet/outlined"}) {
    stage.Root().Get<Text>(name).SetText(verse);
  }
  Node& sheet = stage.Root().Child("all/sheet");
  sheet.SetActive(true);
  EXPECT_FALSE(window.Draw(stage, false));
  EXPECT_TRUE(std::ranges::equal(Window::Shown(stage).Bytes(), before.Bytes())) << "the last frame stays";
  int held = 1;
  while (!window.Draw(stage, false)) ++held;
  EXPECT_LE(held, 3) << "a tenth of a second at most";
  const Picture aside = Window::Shown(stage);
  EXPECT_FALSE(std::ranges::equal(aside.Bytes(), before.Bytes()));

  // Once the atlas has filled and been emptied, the sheet lacks its glyphs again.
  const auto reopen = [&] {
    sheet.SetActive(false);
    FloodTheAtlas();
    sheet.SetActive(true);
  };
  reopen();
  EXPECT_FALSE(window.Draw(stage, false));
  EXPECT_TRUE(std::ranges::equal(window.Capture(stage).Bytes(), aside.Bytes())) << "waited for";
  reopen();
  EXPECT_TRUE(std::ranges::equal(window.Capture(stage).Bytes(), aside.Bytes())) << "made at once";
}

// Nine pictures of 4 MiB each, where the stock has room for eight. A copy that comes from the stock is told by its file
// being gone when it is taken.
class SpriteStockTest : public testing::Test {
 protected:
  static constexpr int kSide = 1024;

  SpriteStockTest() {
    std::filesystem::create_directories(folder_);
    Picture picture(kSide, kSide);
    for (int i = 0; i < kSide * kSide; ++i) picture.SetPixel(i % kSide, i / kSide, kRed);
    png_ = picture.EncodePng();
    for (size_t i = 0; i < sprites.size(); ++i) {
      sprites[i] = {.name = std::to_string(i), .file = folder_ / fmt::format("{}.png", i), .size = Vec2(kSide)};
    }
  }
  ~SpriteStockTest() override { std::filesystem::remove_all(folder_); }

  void Write(size_t i) const { std::ofstream(sprites[i].file, std::ios::binary) << png_; }
  void OrderAndAwait(const std::vector<size_t>& which) {
    std::vector<SpriteStock::Wanted> wanted;
    for (const size_t i : which) wanted.emplace_back(&sprites[i], 0), Write(i);
    stock.Order(wanted);
    stock.Await();
    for (const size_t i : which) std::filesystem::remove(sprites[i].file);
  }
  bool TakenFromStock(size_t i) {
    try {
      return stock.Take(sprites[i], 0).texels.size == glm::ivec2(kSide);
    } catch (const std::exception&) {
      return false;
    }
  }

  std::array<Sprite, 9> sprites;
  SpriteStock stock;

 private:
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / fmt::format("quillon-stock-{}", getpid());
  std::string png_;
};

TEST_F(SpriteStockTest, GivesBackTheRoomOfWhatIsTakenOrFailedAndOrdersATakenPictureAgain) {
  OrderAndAwait({0, 1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_FALSE(TakenFromStock(8)) << "beyond the room";
  EXPECT_TRUE(TakenFromStock(0));
  OrderAndAwait({8});
  EXPECT_TRUE(TakenFromStock(8)) << "in the room that the first gave back";
  OrderAndAwait({0});
  EXPECT_TRUE(TakenFromStock(0)) << "ordered again once taken";

  // Seven are still in the stock. Of two more, one cannot be decoded; once that is known, a third fits.
  std::ofstream(sprites[8].file) << "no picture";
  SpriteStock::Wanted failing{&sprites[8], 0};
  stock.Order({&failing, 1});
  stock.Await();
  OrderAndAwait({0});
  EXPECT_TRUE(TakenFromStock(0));
  for (size_t i = 1; i < 8; ++i) EXPECT_TRUE(TakenFromStock(i)) << i;
}

// Where the frame takes it, or halved beforehand with the rest that a frame lacks.
TEST_F(SpriteStockTest, ASmallerCopyIsHalvedFromTheStockedOneWhichStays) {
  Write(3);
  const SpriteStock::Pixels decoded = SpriteStock().Take(sprites[3], 2);
  OrderAndAwait({0, 1, 2});
  const std::vector<SpriteStock::Wanted> lacking{{&sprites[1], 2}, {&sprites[2], 1}, {&sprites[2], 2}};
  stock.Prepare(lacking);
  for (const auto& [sprite, halvings] : {std::pair{0, 2}, {1, 2}, {2, 1}, {2, 2}}) {
    const SpriteStock::Pixels smaller = stock.Take(sprites[sprite], halvings);
    EXPECT_EQ(smaller.halvings, halvings) << sprite;
    EXPECT_EQ(smaller.texels.size, glm::ivec2(kSide >> halvings)) << sprite;
    if (halvings == 2) {
      EXPECT_EQ(smaller.texels.values, decoded.texels.values) << "as if decoded at that size";
    }
    EXPECT_TRUE(smaller.opaque);
  }
  for (const size_t sprite : {0, 1, 2}) EXPECT_TRUE(TakenFromStock(sprite)) << "the stocked copy stays whole";
}

TEST_F(SpriteStockTest, APictureThatIsBeingDrawnIsOrderedBeyondTheRoom) {
  OrderAndAwait({0, 1, 2, 3, 4, 5, 6, 7});
  EXPECT_FALSE(stock.OnItsWay(sprites[0], 0)) << "it is in the stock";
  Write(8);
  EXPECT_TRUE(stock.OnItsWay(sprites[8], 0));
  stock.Await();
  std::filesystem::remove(sprites[8].file);
  EXPECT_FALSE(stock.OnItsWay(sprites[8], 0)) << "it has come";
  EXPECT_TRUE(TakenFromStock(8));

  Sprite small{.name = "small", .file = sprites[8].file, .size = Vec2(64)};
  EXPECT_FALSE(stock.OnItsWay(small, 0)) << "a small one is decoded where it is drawn";
  std::ofstream(sprites[8].file) << "no picture";
  sprites[8].size = Vec2(kSide);
  const Sprite& damaged = sprites[8];
  EXPECT_TRUE(stock.OnItsWay(damaged, 1));
  stock.Await();
  EXPECT_FALSE(stock.OnItsWay(damaged, 1)) << "it could not be decoded";
}

TEST(Picture, SurvivesEncoding) {
  Picture picture(16, 16);
  for (int i = 0; i < 16 * 16; ++i) picture.SetPixel(i % 16, i / 16, {1, 0, 0, 0.4f});
  EXPECT_TRUE(std::ranges::equal(Picture::Decode(picture.EncodePng()).Bytes(), picture.Bytes()));
  EXPECT_THAT(Picture::Decode(picture.EncodeJpeg()).PixelAt(8, 8), Looks(kRed));
  EXPECT_THROW(Picture::Decode("no picture"), Error);
  EXPECT_FALSE(CaptureScreen());
}

TEST(Desktop, OpensNothingButWebPages) {
  Desktop desktop;
  EXPECT_TRUE(Desktop::Current().OpenUrl("https://example.org/terms"));
  for (const char* url : {"file:///etc/passwd", "--help", "", "http://a b"}) {
    EXPECT_FALSE(Desktop::Current().OpenUrl(url)) << url;
  }
  EXPECT_EQ(desktop.LastUrl(), "https://example.org/terms");
}

}  // namespace
}  // namespace quillon
