/*
 * Measures where rays enter colliders, and finds colliders whose boxes overlap. DistanceAlong
 * takes the ray into the collider's own space, where the shape is a unit sphere or box, so one
 * test serves any placement and scale. Touching compares boxes in world space instead.
 */
#include "engine/widgets/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/fields.h"
#include "engine/widgets/camera.h"

namespace quillon {
namespace {

// Both give where `origin + t * direction` enters the unit shape.
std::optional<float> EnterSphere(Vec3 origin, Vec3 direction) {
  const float speed = glm::length(direction);
  // The ray's nearest point to the centre. From z = 5 with direction -1, closest is 5, miss is 0
  // and the entry is at 4.
  const float closest = -glm::dot(origin, direction) / (speed * speed);
  const float miss = glm::length(origin + direction * closest);
  if (miss > 1) return std::nullopt;
  return closest - std::sqrt(1 - miss * miss) / speed;
}

std::optional<float> EnterBox(Vec3 origin, Vec3 direction) {
  // The ray is inside the box while it is between both faces on every axis, so the latest entry
  // must not come after the earliest exit.
  float enters = std::numeric_limits<float>::lowest();
  float leaves = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > 1) return std::nullopt;
      continue;
    }
    const float middle = -origin[axis] / direction[axis];
    const float half = 1 / std::abs(direction[axis]);
    enters = std::max(enters, middle - half);
    leaves = std::min(leaves, middle + half);
  }
  return enters <= leaves ? std::optional(enters) : std::nullopt;
}

Vec3 Reach(const Mat4& matrix) { return glm::abs(matrix[0]) + glm::abs(matrix[1]) + glm::abs(matrix[2]); }

}  // namespace

std::optional<float> Collider::DistanceAlong(const Ray& ray) const {
  const Mat4 matrix = WorldMatrix(node());
  // A node scaled to nothing along an axis has no inverse, and counts as missed.
  if (glm::determinant(matrix) == 0) return std::nullopt;
  const Mat4 toLocal = glm::inverse(matrix);
  const auto enter = shape == Shape::Sphere ? EnterSphere : EnterBox;
  // The direction keeps its scaled length, so the result is a distance in the world: a sphere of
  // scale 2, seen from 10 away, gives 5 and 0.5 here, and 8.
  const auto distance = enter(toLocal * Vec4(ray.origin, 1), toLocal * Vec4(ray.direction, 0));
  // An empty optional compares as less than 0, so a miss ends here too.
  return distance >= 0 ? distance : std::nullopt;
}

std::vector<Collider*> Collider::Touching() const {
  const auto* camera = dynamic_cast<const Camera*>(SpaceOf(node()));
  if (!camera) return {};
  std::vector<Collider*> colliders = camera->Colliders();
  std::erase_if(colliders, [this, own = WorldMatrix(node())](const Collider* other) {
    const Mat4 theirs = WorldMatrix(other->node());
    const Vec3 apart = glm::abs(own[3] - theirs[3]);
    return other == this || glm::any(glm::greaterThan(apart, Reach(own) + Reach(theirs)));
  });
  return colliders;
}

void Collider::Describe(Fields& fields) {
  fields.Choice("shape", shape, {{"sphere", Shape::Sphere}, {"box", Shape::Box}});
  fields.Value("tag", tag);
}

}  // namespace quillon
