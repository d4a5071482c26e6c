#include "services/effects/clouds_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/arithmetic.h"
#include "engine/core/chance.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace quillon {
namespace {

constexpr float kLeastGreen = 0.75f;
constexpr float kAltitude = 150;
constexpr float kWidestCloud = 200;
constexpr float kThickness = 10;
constexpr float kDriftSpeed = 100;

// False when the step is too small to move a float of that size, where a loop would never end.
bool Advance(float& value, float least, float most) {
  const float before = std::exchange(value, value + DecorChance().Range(least, most));
  return value > before;
}

}  // namespace

void CloudsGenerator::Describe(Fields& fields) {
  fields.Value("Density", Density);
  fields.Reference("Prefabs", Prefabs);
  fields.Value("StartPos", StartPos);
  fields.Value("EndPos", EndPos);
  fields.Custom("HeightMap", [this](std::string_view name) { HeightMap = Picture::Load(RequireSprite(name)); });
}

void CloudsGenerator::OnCreate() {
  if (Density > 0 && !Prefabs.empty() && HeightMap.Width() > 0) Scatter();
  LogDebug("{}", clouds_.size());
}

void CloudsGenerator::Scatter() {
  for (float z = StartPos.z; z < EndPos.z && Advance(z, Density * 0.5f, Density * 1.5f);) {
    for (float x = StartPos.x; x < EndPos.x && Advance(x, Density / 5, Density * 5);) TryCloud(x, z);
  }
}

void CloudsGenerator::TryCloud(float x, float z) {
  const auto pixel = [](float place, int pixels, float extent) {
    return std::clamp(ToInt(place * static_cast<float>(pixels) / extent), 0, pixels - 1);
  };
  const Vec3 area = EndPos - StartPos;
  const Color height = HeightMap.PixelAt(pixel(x, HeightMap.Width(), area.x), pixel(z, HeightMap.Height(), area.z));
  if (height.g < kLeastGreen) return;
  Node& cloud = Prefabs[DecorChance().Range(0, Count(Prefabs))]->Clone(node());
  cloud.position = {x, kAltitude, z};
  cloud.rotation = Vec3(0);
  cloud.scale = {height.b * kWidestCloud, kThickness, height.b * kWidestCloud};
  cloud.SetActive(true);
  clouds_.emplace_back(&cloud);
}

void CloudsGenerator::OnFrame(float /*seconds*/) {
  const float length = EndPos.z - StartPos.z;
  const float before = drift_;
  // A slow drift, in strides of the stage's steps of slow motion that move it about a pixel.
  drift_ += kDriftSpeed * Stage::Current().SlowMotionSecondsFor(node(), kDriftSpeed, owed_);
  // After each whole length the node steps back and the clouds step forward, so that no number grows.
  const float laps = length > 0 ? std::floor(drift_ / length) * length : 0;
  drift_ -= laps;
  node().position.z -= drift_ - before;
  for (const auto& cloud : clouds_) {
    if (!cloud) continue;
    float& z = cloud->position.z;
    z -= laps;
    if (const float past = StartPos.z - (z - drift_); past > 0) z += std::ceil(past / length) * length;
  }
}

}  // namespace quillon
