/*
 * Compares the screen's height per width, less gdHeight, with that of the reference size, and
 * scales the nodes once, at creation.
 */
#include "ui/animation/ui_scaling.h"

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace quillon {

void UIScaling::Describe(Fields& fields) {
  fields.Reference("tfms", tfms);
  fields.Value("gdHeight", gdHeight);
}

void UIScaling::OnCreate() {
  const auto tallness = [this](Vec2 size) { return (size.y - gdHeight) / size.x; };
  // With gdHeight 0, double the reference's height at equal width gives 2.
  const float factor = tallness(Stage::Current().ScreenSize()) / tallness(Stage::kReferenceSize);
  if (factor <= 1) return;
  for (const auto& each : tfms) each->scale *= Vec3(factor, factor, 0);
}

}  // namespace quillon
