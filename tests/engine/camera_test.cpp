/*
 * Checks that a camera finds the body under a canvas point and draws meshes in the right order and
 * colour. Show builds a camera with the given nodes as its children, and the tests then cast rays,
 * send pointer events through the stage or read pixels back. The drawing fixture adds shaders in a
 * temporary folder and an offscreen window. Shader globals outlive a test's stage, so that fixture
 * clears them when it is destroyed.
 */
#include "engine/widgets/camera.h"

#include <gmock/gmock.h>

#include <fstream>

#include "driver/temp_data_folder.h"
#include "engine/platform/resources.h"
#include "engine/platform/window.h"
#include "engine/scene/stage.h"
#include "engine/widgets/mesh_renderer.h"
#include "support/logged_errors.h"

namespace quillon {
namespace {

struct Counter : Behaviour {
  void OnClick(const PointerEvent&) override { ++clicks; }
  int clicks = 0;
};

// The origin of space lies at (300, 400) on the canvas.
class CameraTest : public testing::Test {
 protected:
  Camera& Show(std::string_view nodes) {
    const auto xml = fmt::format(R"(<Camera name="camera" at="100 200" size="400">{}</Camera>)", nodes);
    return stage.InstantiateText(xml, stage.Root()).Get<Camera>();
  }

  Stage stage;
};

TEST_F(CameraTest, ARayMeetsTheNearestBodyInItsTrueShape) {
  // The arm doubles and turns the ball's offset from (50, 0, 0) to (0, 100, 0) and its radius from
  // 25 to 50. As y points up in space and down on the canvas, the ball appears about (300, 300).
  const Camera& camera = Show(R"(<Collider name="wall" shape="box" at="0 0 -100" scale="150 20 10" rotation="0 0 45"/>
                                 <Node name="arm" rotation="0 0 90" scale="2">
                                   <Collider name="ball" at="50 0 0" scale="25"/>
                                 </Node>
                                 <Collider name="front" at="100 100 50" scale="10"/>
                                 <Collider name="hidden" scale="500" active="false"/>
                                 <Collider name="flat" scale="0"/>)");
  // (260, 260) is 57 from the ball's centre, inside its square but outside its circle. The wall
  // reaches 150 along the rising diagonal: (210, 490), 127 out, hits it, while (390, 490) lies as
  // far off to its side.
  const std::pair<Vec2, std::string> cases[] = {
      {{300, 300}, "ball"},  {{345, 300}, "ball"}, {{260, 260}, ""}, {{300, 400}, "wall"},
      {{400, 300}, "front"}, {{210, 490}, "wall"}, {{390, 490}, ""},
  };
  for (const auto& [point, name] : cases) {
    const auto hit = camera.Raycast(camera.RayThrough(point));
    EXPECT_EQ(hit ? hit->collider->node().Name() : "", name) << point.x << " " << point.y;
  }
  EXPECT_LT(glm::distance(camera.Raycast(camera.RayThrough({300, 300})).value().point, Vec3(0, 100, 50)), 0.1f);
}

TEST_F(CameraTest, ATapReachesOnlyTheBodyUnderItWhereverTheEyeIs) {
  Camera& camera = Show(R"(<Node name="eye" at="100 0 0"/><Collider name="ball" at="100 0 0" scale="40"/>)");
  camera.eye = &camera.node().Child("eye");
  const auto& counter = camera.node().Child("ball").Add<Counter>();
  // From the eye, the ball at x = 100 appears in the middle; (400, 400) is where it would be
  // without the eye. The counter adds up, so the miss comes first.
  for (const auto& [point, clicks] : {std::pair{Vec2(400, 400), 0}, {Vec2(300, 400), 1}}) {
    stage.input.PointerDown(point);
    stage.input.PointerUp(point);
    EXPECT_EQ(counter.clicks, clicks);
  }
  camera.node().Child("ball").SetActive(false);
  EXPECT_EQ(stage.input.HitTest({300, 400}), nullptr);
}

class MeshDrawingTest : public CameraTest {
 protected:
  MeshDrawingTest() {
    std::filesystem::create_directory(folder.Path() / "shaders");
    std::ofstream(folder.Path() / "shaders/broken.frag") << "#version 300 es\nnonsense";
    std::ofstream(folder.Path() / "shaders/plain.frag") << R"(#version 300 es
        uniform vec4 _Color;
        void main() {
          result = _Color * tint;
        #ifdef INVERTED
          result.rgb = 1.0 - result.rgb;
        #endif
        })";
  }
  ~MeshDrawingTest() override { ShaderGlobals::Get() = {}; }

  // Each call draws a new frame, so changes made between two calls show in the second.
  Color At(int x, int y) { return window.Capture(stage).PixelAt(x / 2, y / 2); }

  static constexpr Color kRed{1, 0, 0};
  static constexpr Color kGreen{0, 1, 0};
  static constexpr Color kBlue{0, 0, 1};

  // The overlay needs the folder's path, so the folder is declared first and destroyed after it.
  TempDataFolder folder;
  ResourceOverlay overlay{folder.Path()};
  Window window{{.offscreen = true}};
};

TEST_F(MeshDrawingTest, ASplitRingPassesBeforeAndBehindWhatItCircles) {
  Show(
      R"(<MeshRenderer name="ring" mesh="ring 0.6" material="plain _Color=#F00" split="5" scale="190" rotation="20 0 0"/>
          <MeshRenderer name="globe" mesh="sphere 24" material="plain _Color=#00F" scale="100"/>)");
  // The ring spans radii 114 to 190 and is tilted by 20 degrees, so its near side crosses 52 below
  // the centre, before the globe, and its far side 52 above, behind it. The last point, 125 from
  // the centre, is clear of the globe.
  EXPECT_EQ(At(300, 452), kRed);
  EXPECT_EQ(At(300, 348), kBlue);
  EXPECT_EQ(At(420, 366), kRed);
}

TEST_F(MeshDrawingTest, TheBlockWinsOverTheMaterialAndThatOverTheGlobals) {
  auto& renderer =
      Show(R"(<MeshRenderer name="quad" material="plain" facing="true" scale="50"/>)").node().Get<MeshRenderer>("quad");
  // Each step leaves the earlier values in place, so a new colour proves precedence. The keyword
  // then inverts blue to yellow.
  ShaderGlobals::Get().values["_Color"] = Vec4(1, 0, 0, 1);
  EXPECT_EQ(At(300, 400), kRed);
  renderer.material.values["_Color"] = Vec4(0, 1, 0, 1);
  EXPECT_EQ(At(300, 400), kGreen);
  renderer.block["_Color"] = Vec4(0, 0, 1, 1);
  EXPECT_EQ(At(300, 400), kBlue);
  ShaderGlobals::Get().SetKeyword("INVERTED", true);
  EXPECT_EQ(At(300, 400), (Color{1, 1, 0}));
}

TEST_F(MeshDrawingTest, ABrokenShaderLeavesOutOnlyItsOwnMesh) {
  Show(R"(<MeshRenderer name="bad" material="broken" facing="true" scale="50"/>
          <MeshRenderer name="good" material="plain _Color=#0F0" facing="true" scale="50"/>)");
  ExpectError("broken.frag");
  EXPECT_EQ(At(300, 400), kGreen);
}

}  // namespace
}  // namespace quillon
