// Gives a node in space a body that rays and taps can hit. Like a mesh, it reaches from -1 to 1 before it is scaled.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace quillon {

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, -1};  // of length 1
};

class Collider : public Behaviour {
 public:
  enum class Shape { Sphere, Box };

  // Nothing when the ray misses, or starts inside.
  std::optional<float> DistanceAlong(const Ray& ray) const;
  // The other colliders of its camera whose upright bounding boxes meet its own.
  std::vector<Collider*> Touching() const;

  void Describe(Fields& fields) override;

  Shape shape = Shape::Sphere;
  std::string tag;
};

struct RaycastHit {
  Handle<Collider> collider;
  Vec3 point{0};
  float distance = 0;
};

}  // namespace quillon
