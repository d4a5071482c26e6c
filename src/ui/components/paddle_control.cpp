/*
 * Moves the camera's eye by the pointer's motion in fixed steps, and scales the map evenly on
 * request.
 */
#include "ui/components/paddle_control.h"

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace quillon {

void PaddleControl::FullRenderScale(bool bigger, float step) {
  if (bigger && m_scale <= m_scaleMax) m_scale += step;
  if (!bigger && m_scale > 1) m_scale -= step;
  mapOBJ->scale = Vec3(m_scale);
}

void PaddleControl::Describe(Fields& fields) {
  fields.Reference("dicCamera", dicCamera);
  fields.Reference("mapOBJ", mapOBJ);
  fields.Value("moveSpeed", moveSpeed);
  fields.Value("scope", scope);
  fields.Value("m_scaleMax", m_scaleMax);
}

void PaddleControl::OnFixedStep(float /*seconds*/) {
  const Input& input = Stage::Current().input;
  if (!input.IsPointerHeld()) return;
  const float x = dicCamera->position.x + input.PointerMotion().x * moveSpeed;
  // A move past a limit is dropped whole, not shortened: with the right limit at 70, an eye at 68
  // that should move by 5 stays at 68.
  if (x <= scope.x && x >= scope.y) dicCamera->position.x = x;
}

}  // namespace quillon
