// The triangles of a shape in space. Every shape reaches from -1 to 1, and its node's scale gives it its size.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace quillon {

struct Mesh {
  struct Vertex {
    Vec3 position{0};
    Vec3 normal{0};
    Vec2 coordinates{0};  // in a picture, from its top-left corner
  };

  // A mesh keeps its address for the whole run. Throws for what is none of these:
  //   "quad"        lies flat, facing up; the top of its picture is at the far side
  //   "ring 0.6"    lies flat too, with that inner radius; its picture runs from the inner edge to the outer
  //   "sphere 48"   of that many segments, wrapped in a map of the world
  //   "torus 0.05"  a hoop about the y axis, with that radius of tube
  static const Mesh& Named(std::string_view description);

  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;
  bool closed = false;  // its inside is never seen
};

void ParseValue(std::string_view text, const Mesh*& mesh);

}  // namespace quillon
