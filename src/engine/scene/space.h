// Nodes under a Camera stand in space: x to the right, y up and z towards the viewer. They use only `position`, `scale`
// and `rotation`, which turns a node about y first, then x, then z; so y is the spin about its own, tilted axis.
#pragma once

#include "engine/scene/node.h"

namespace quillon {

using Mat4 = glm::mat4;

// The behaviour of the canvas node at which a space begins.
class Space : public Behaviour {};

// The nearest space above `node`, or nothing.
Space* SpaceOf(const Node& node);

Mat4 RotationMatrix(Vec3 degrees);
Mat4 Compose(Vec3 position, const Mat4& rotation, Vec3 scale);

// From the node's own coordinates to its parent's, and to those of its space.
Mat4 LocalMatrix(const Node& node);
Mat4 WorldMatrix(const Node& node);
Mat4 WorldRotation(const Node& node);
Vec3 WorldPosition(const Node& node);

// Turns the node about its own axes.
void Turn(Node& node, Vec3 degrees);

}  // namespace quillon
