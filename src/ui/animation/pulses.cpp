/*
 * Three behaviours move a value to and fro through Swing, each with its own direction flag. The
 * value lives in the image's colour, in a member or in the node's scale, and steps are scaled by
 * frame time.
 */
#include "ui/animation/pulses.h"

#include "engine/scene/fields.h"
#include "engine/widgets/image.h"

namespace quillon {
namespace {

// One step of a value that goes to and fro, stopping and turning at each end.
float Swing(float value, float step, float lowest, float highest, bool& rising) {
  value += rising ? step : -step;
  // A step past an end is cut off there: 0.99 rising by 0.02 returns 1 and turns to falling.
  if (rising ? value < highest : value > lowest) return value;
  rising = !rising;
  return rising ? lowest : highest;
}

}  // namespace

void AnimalColor::Describe(Fields& fields) { fields.Value("isAdd", isAdd); }

void AnimalColor::OnFrame(float seconds) {
  constexpr float kOpacityPerSecond = 0.8f;
  speed = kOpacityPerSecond * seconds;
  float& opacity = node().Get<Image>().color.a;
  opacity = Swing(opacity, speed, 0, 1, isAdd);
}

void AnimalScale::Describe(Fields& fields) {
  fields.Value("Work", Work);
  fields.Value("Speed", Speed);
  fields.Value("MaxScale", MaxScale);
  fields.Value("MinScale", MinScale);
}

void AnimalScale::OnFrame(float seconds) {
  // Once switched off, the scale is set to 1 a single time and the node is then left alone.
  if (!Work && resting_) return;
  resting_ = !Work;
  scale_ = Work ? Swing(scale_, Speed * seconds, MinScale, MaxScale, rising_) : 1;
  node().scale = {scale_, scale_, 1};
}

void ScaleAnimate::Describe(Fields& fields) {
  fields.Value("OpenState", OpenState);
  fields.Value("AnimateSpeed", AnimateSpeed);
  fields.Value("MaximumSize", MaximumSize);
  fields.Value("MinimumSize", MinimumSize);
}

void ScaleAnimate::OnFrame(float seconds) {
  // Continues from the node's present x scale, which y and z then take on too.
  if (OpenState) node().scale = Vec3(Swing(node().scale.x, AnimateSpeed * seconds, MinimumSize, MaximumSize, rising_));
}

}  // namespace quillon
