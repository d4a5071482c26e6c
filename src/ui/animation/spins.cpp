#include "ui/animation/spins.h"

#include <cmath>

#include "engine/core/chance.h"
#include "engine/scene/fields.h"
#include "engine/scene/space.h"
#include "engine/scene/stage.h"

namespace quillon {
namespace {

// An angle left to grow would lose its precision, and in the end stand still.
void AddDegrees(float& angle, float degrees) { angle = std::fmod(angle + degrees, 360.f); }

Vec3 Direction(Vec3 vector) { return vector == Vec3(0) ? vector : glm::normalize(vector); }

// A slow turn goes in the stage's steps of slow motion.
float SecondsOfTurn(float degreesPerSecond, float seconds) {
  return Stage::IsSlowTurn(degreesPerSecond) ? Stage::Current().SlowMotionSeconds() : seconds;
}

}  // namespace

void AngleAnimal::Describe(Fields& fields) {
  fields.Value("nSpeed", nSpeed);
  fields.Value("angleD", angleD);
}

void AngleAnimal::OnFrame(float seconds) {
  // A slow turn goes in strides that move its rim about a pixel.
  const Vec2 size = node().Size();
  const float rim = glm::radians(std::abs(nSpeed)) * std::max(size.x, size.y) / 2;
  const float turned = Stage::IsSlowTurn(nSpeed) ? Stage::Current().SlowMotionSecondsFor(node(), rim, owed_) : seconds;
  AddDegrees(node().rotation.z, (angleD ? nSpeed : -nSpeed) * turned);
}

void RotateSimple::Describe(Fields& fields) {
  fields.Value("axis", axis);
  fields.Value("speed", speed);
  fields.Value("randomizeAxisOnStart", randomizeAxisOnStart);
}

void RotateSimple::OnCreate() {
  if (!randomizeAxisOnStart) return;
  const auto draw = [] { return static_cast<float>(DecorChance().Range(-100, 100)); };
  axis = Direction({draw(), draw(), draw()});
}

void RotateSimple::OnFrame(float seconds) { Turn(node(), Direction(axis) * speed * SecondsOfTurn(speed, seconds)); }

void angleT::Describe(Fields& fields) {
  fields.Value("speed", speed);
  fields.Value("bs", bs);
}

void angleT::OnFrame(float seconds) { AddDegrees(node().rotation.y, speed * bs * SecondsOfTurn(speed * bs, seconds)); }

}  // namespace quillon
