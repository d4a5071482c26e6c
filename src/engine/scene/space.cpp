/*
 * Computes matrices for nodes in space by walking up their parents. The walk ends below the node
 * that carries the Space, whose own placement on the canvas stays out of the result.
 */
#include "engine/scene/space.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace quillon {
namespace {

const Node* ParentInSpace(const Node& node) {
  const Node* parent = node.Parent();
  return parent && !parent->TryGet<Space>() ? parent : nullptr;
}

}  // namespace

Space* SpaceOf(const Node& node) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (auto* space = above->TryGet<Space>()) return space;
  }
  return nullptr;
}

// The product is Z * X * Y, and the rightmost factor acts first. Turn must take angles apart in
// this same order.
Mat4 RotationMatrix(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::eulerAngleZXY(angles.z, angles.x, angles.y);
}

// Scaling the columns of the rotation equals translation * rotation * scale, so scale acts along
// the node's own axes.
Mat4 Compose(Vec3 position, const Mat4& rotation, Vec3 scale) {
  return {rotation[0] * scale.x, rotation[1] * scale.y, rotation[2] * scale.z, Vec4(position, 1)};
}

Mat4 LocalMatrix(const Node& node) { return Compose(node.position, RotationMatrix(node.rotation), node.scale); }

Mat4 WorldMatrix(const Node& node) {
  const Node* parent = ParentInSpace(node);
  return parent ? WorldMatrix(*parent) * LocalMatrix(node) : LocalMatrix(node);
}

// Leaves scale out, so directions keep their length.
Mat4 WorldRotation(const Node& node) {
  const Node* parent = ParentInSpace(node);
  return parent ? WorldRotation(*parent) * RotationMatrix(node.rotation) : RotationMatrix(node.rotation);
}

Vec3 WorldPosition(const Node& node) { return WorldMatrix(node)[3]; }

void Turn(Node& node, Vec3 degrees) {
  Vec3 angles;
  // Multiplying on the right turns about the node's own axes; on the left it would be the
  // parent's.
  glm::extractEulerAngleZXY(RotationMatrix(node.rotation) * RotationMatrix(degrees), angles.z, angles.x, angles.y);
  node.rotation = glm::degrees(angles);
}

}  // namespace quillon
