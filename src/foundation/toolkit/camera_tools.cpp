/*
 * Converts points between the pointer, the canvas and the world, with the pointer read from the
 * current stage's input.
 */
#include "foundation/toolkit/camera_tools.h"

#include "engine/core/log.h"
#include "engine/scene/stage.h"

namespace quillon {
namespace {

const Camera& MainCamera() {
  if (!Camera::Main()) Fail("The scene has no main camera");
  return *Camera::Main();
}

Vec2 Pointer() { return Stage::Current().input.PointerPosition(); }

}  // namespace

Vec3 GameTool::ScreenToWorld() { return MainCamera().CanvasToWorld(Pointer()); }

Vec3 GameScript::GetScreenPosition(const Node& canvas, const Camera& camera, const Node& target) {
  // Half is taken off to measure from the centre: viewport (0.75, 0.5) on an 800 by 600 canvas
  // gives (200, 0).
  return {(camera.WorldToViewport(WorldPosition(target)) - 0.5f) * canvas.Size(), 0};
}

std::optional<RaycastHit> GameScript::Camera_Ray() { return MainCamera().Raycast(MainCamera().RayThrough(Pointer())); }

}  // namespace quillon
