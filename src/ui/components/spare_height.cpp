/*
 * Works from the position and scale stored at creation, so that repeated frames do not add up.
 */
#include "ui/components/spare_height.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace quillon {

void SpareHeight::Describe(Fields& fields) {
  fields.Value("rise", rise);
  fields.Value("grow", grow);
  fields.Value("most", most);
}

void SpareHeight::OnCreate() {
  position_ = node().position;
  scale_ = node().scale;
}

void SpareHeight::OnFrame(float) {
  const float spare = std::max(0.f, Stage::Current().CanvasSize().y - Stage::kReferenceSize.y);
  node().position = position_ - Vec3(0, rise * spare, 0);
  // With `grow` 0.5 and spare height half the reference height, the factor is 1.25, unless `most`
  // is lower.
  node().scale = scale_ * std::min(most, 1 + grow * spare / Stage::kReferenceSize.y);
}

}  // namespace quillon
