// The members of the toolkit that go between the canvas and a camera's space.
#pragma once

#include <optional>

#include "engine/widgets/camera.h"

namespace quillon {
namespace GameTool {

// The pointer as a point of the main camera's space, on the canvas's plane. Throws when there is no main camera.
Vec3 ScreenToWorld();

}  // namespace GameTool

namespace GameScript {

// Where `target` appears, from the centre of `canvas`, were the camera's picture stretched over that node.
Vec3 GetScreenPosition(const Node& canvas, const Camera& camera, const Node& target);

// What the pointer is on, as the main camera sees it. Throws when there is no main camera.
std::optional<RaycastHit> Camera_Ray();

}  // namespace GameScript
}  // namespace quillon
