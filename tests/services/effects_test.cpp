/*
 * Builds small scenes from markup, steps the stage by hand and checks where the effects put things
 * and what they draw. Field makes a cloud field over a map of two pixels, and Make wraps any nodes
 * in a camera and returns that camera's node. Clouds are placed at the moment their field becomes
 * active, so everything that shapes them has to be set before.
 */
#include "services/effects/effects.h"

#include <gmock/gmock.h>

#include "engine/core/chance.h"
#include "engine/scene/stage.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/mesh_renderer.h"
#include "services/effects/clouds_generator.h"
#include "services/effects/clouds_volume.h"
#include "services/effects/light_source.h"

namespace quillon {
namespace {

class EffectsTest : public testing::Test {
 protected:
  // Markup can name the effects only once they are registered. The fixed seed makes the scattered
  // clouds the same on every run.
  EffectsTest() {
    RegisterEffects(stage.registry);
    DecorChance().Seed(1);
  }

  Node& Make(std::string_view nodes) {
    return stage.InstantiateText(fmt::format(R"(<Camera name="camera">{}</Camera>)", nodes), stage.Root());
  }

  // Over a map whose left half has the colour `left`, and whose right half is black, in a node of that `scale`.
  Node& Field(std::string_view attributes, Color left = {0, 1, 0.5f}, float scale = 1) {
    // The field starts inactive because its map can be set only after the markup has been read;
    // SetActive then fills it. The cloud beside it is only a template, so it stays inactive while
    // its copies are shown.
    Node& field = Make(fmt::format(R"(<Node name="far" scale="{}"><Node name="cloud" active="false"/>
                                      <CloudsGenerator name="field" active="false" {}/></Node>)",
                                   scale, attributes))
                      .Child("far")
                      .Child("field");
    Picture& map = field.Get<CloudsGenerator>().HeightMap = Picture(2, 1);
    map.SetPixel(0, 0, left);
    field.SetActive(true);
    return field;
  }

  Stage stage;
};

TEST_F(EffectsTest, CloudsStandWhereTheMapIsGreenAndAreAsLargeAsItIsBlue) {
  const Node& field = Field(R"(Prefabs="../cloud")");
  // About fifty rows of about ten.
  EXPECT_NEAR(field.ChildCount(), 460, 100);
  for (const Node* cloud : field.Children()) {
    EXPECT_TRUE(cloud->IsShown());
    // The left half of the map covers x below 50; the black half stays bare.
    EXPECT_LT(cloud->position.x, 50);
    EXPECT_EQ(cloud->position.y, 150);
    EXPECT_LT(glm::distance(cloud->scale, Vec3(100, 10, 100)), 1);
  }
}

TEST_F(EffectsTest, AFieldThatCannotBeFilledIsEmpty) {
  // Without a positive density or a prefab there is nothing to place. Near 50, neighbouring floats
  // are about 4e-6 apart, so a stride of 1e-9 would never get past the start.
  for (const char* attributes : {R"(Prefabs="../cloud" Density="0")", R"(Prefabs="../cloud" Density="-1")", "",
                                 R"(Prefabs="../cloud" Density="1e-9" StartPos="50 0 50")"}) {
    EXPECT_EQ(Field(attributes).ChildCount(), 0) << attributes;
  }
  // Green of 0.74 is still too little, however strong red and blue are.
  EXPECT_EQ(Field(R"(Prefabs="../cloud")", {1, 0.74f, 1}).ChildCount(), 0);
}

TEST_F(EffectsTest, CloudsDriftForEverWithoutLeavingTheField) {
  const Node& field = Field(R"(Prefabs="../cloud" Density="5")");
  ASSERT_GT(field.ChildCount(), 0);
  // This cloud must start more than 10 units from the near end, or the first check would meet the
  // wrap instead of the plain drift.
  const Node& cloud = field.ChildAt(field.ChildCount() - 1);
  const float start = WorldPosition(cloud).z;
  stage.Step(0.1f);
  EXPECT_NEAR(WorldPosition(cloud).z, start - 10, 0.01f);
  // 4000 steps of 0.25 make 1000 seconds, or 100000 units at 100 a second. That is 1000 whole laps
  // of a field 100 long, so the cloud is back where it was.
  for (int frame = 0; frame < 4000; ++frame) stage.Step(0.25f);
  EXPECT_NEAR(WorldPosition(cloud).z, start - 10, 0.1f);
  for (const Node* each : field.Children()) EXPECT_NEAR(WorldPosition(*each).z, 50, 50);
}

// Where the stage steps slow motion, a field that drifts less than a pixel a step moves in strides of whole steps that
// come nearest to a pixel: here two thirds of a pixel a step, and so every other step.
TEST_F(EffectsTest, ASlowFieldDriftsInStridesOfAboutAPixel) {
  const Node& field = Field(R"(Prefabs="../cloud" Density="5")", {0, 1, 0.5f}, 0.08f);
  ASSERT_GT(field.ChildCount(), 0);
  const Node& cloud = field.ChildAt(field.ChildCount() - 1);
  stage.stepsSlowMotion = true;
  const int steps = static_cast<int>(std::lround(1 / Stage::kSlowMotionStep));
  const float start = WorldPosition(cloud).z;
  int moves = 0;
  // Half a second.
  for (int frame = 0; frame < 30; ++frame) {
    const float before = WorldPosition(cloud).z;
    stage.Step(1 / 60.f);
    // Adds 1 for each frame in which the cloud moved, which counts strides as long as no frame
    // holds two.
    moves += WorldPosition(cloud).z != before;
  }
  // Half a second has steps / 2 steps, and a stride comes every second one. The distance below is
  // 100 * 0.5 * 0.08 = 4, the last factor being the field's scale.
  EXPECT_EQ(moves, steps / 4);
  // By all the steps that passed, 100 units of its own a second.
  EXPECT_NEAR(WorldPosition(cloud).z, start - 4, 0.01f);
}

TEST_F(EffectsTest, AVolumeDrawsEachSliceAloneAndOnceMoreInstanced) {
  const Node& camera = Make(R"(<CloudsVolume name="volume" at="0 1000 0"/>)");
  stage.Step(0.1f);
  const auto draws = camera.Get<Camera>().Draws();
  // 50 single slices and one instanced draw of all of them, which comes last.
  ASSERT_EQ(draws.size(), 51);
  const auto& slices = draws.back().instances;
  ASSERT_EQ(slices.size(), 50);
  // Column 3 of a glm matrix is the translation. From 1125 down to 880 there are 49 gaps of 5
  // units, around the volume's height of 1000.
  EXPECT_EQ(slices.front()[3].y, 1125);
  EXPECT_EQ(slices.back()[3].y, 880);
  EXPECT_EQ(draws.back().material->values, (PropertyBlock{{"_cloudsPosition", 1000.f}, {"_cloudsHeight", 500.f}}));
}

TEST_F(EffectsTest, ThePlanetIsLitFromWhereTheSunLastWas) {
  const Node& camera = Make(R"(<Node name="sun" at="10 20 30"/>
                               <LightSource name="world" Sun="../sun" at="1 2 3" rotation="0 90 0">
                                 <MeshRenderer name="Planet"/><MeshRenderer name="Atmosphere"/><MeshRenderer name="Rings"/>
                               </LightSource>)");
  camera.Child("sun").position.x = 101;
  stage.Step(0.1f);
  // From here on the last known place must count. Following the sun to x = 0 would give -1 instead
  // of 100.
  camera.Get<LightSource>("world").Sun = nullptr;
  camera.Child("sun").position.x = 0;
  stage.Step(0.1f);
  // The sun at (101, 20, 30) minus the planet at (1, 2, 3). The planet's rotation does not enter,
  // so the vector is in world axes.
  const Vec4 toSun{100, 18, 27, 0};
  EXPECT_EQ(camera.Get<MeshRenderer>("world/Planet").block, (PropertyBlock{{"_LightSource", toSun}}));
  EXPECT_EQ(camera.Get<MeshRenderer>("world/Atmosphere").block, (PropertyBlock{{"_LightSourceAtmo", toSun}}));
  EXPECT_EQ(camera.Get<MeshRenderer>("world/Rings").block, (PropertyBlock{{"_LightSourceRings", toSun}}));
}

}  // namespace
}  // namespace quillon
