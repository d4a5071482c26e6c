/*
 * Sets frame rate and wakefulness on the current stage at creation. Both classes write the same
 * rate, so where both are present on a mobile platform, the one created last decides.
 */
#include "ui/components/scene_settings.h"

#include "engine/platform/device.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace quillon {

void SceneSettings::Describe(Fields& fields) { fields.Value("FrameRate", FrameRate); }

void SceneSettings::OnCreate() {
  Stage::Current().targetFrameRate = FrameRate;
  Stage::Current().keepsScreenAwake = true;
}

void FPS60::OnCreate() {
  constexpr int kAboveAnyScreen = 300;
  if (kIsMobilePlatform) Stage::Current().targetFrameRate = kAboveAnyScreen;
}

}  // namespace quillon
