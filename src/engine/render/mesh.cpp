/*
 * Builds shapes from short descriptions and keeps each one for later calls. A builder hands Grid a
 * function from fractions across and down to a vertex, and Grid samples it and joins the samples
 * into triangles. Mesh::Named looks a description up first, and builds only what it has not met.
 */
#include "engine/render/mesh.h"

#include <cmath>
#include <map>
#include <numbers>

#include "engine/core/arithmetic.h"
#include "engine/scene/fields.h"

namespace quillon {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr Vec3 kUp{0, 1, 0};
constexpr int kRingSegments = 48;
constexpr int kHoopSegments = 32;
constexpr int kTubeSegments = 6;
// A sphere of 256 segments has 257 * 129 = 33153 vertices, which 16-bit indices can still number.
constexpr int kMostSegments = 256;

// `vertexAt` takes fractions that run to the right and downwards as the outside is seen.
Mesh Grid(int columns, int rows, bool closed, const auto& vertexAt) {
  Mesh mesh{.closed = closed};
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      mesh.vertices.push_back(vertexAt(Vec2(column, row) / Vec2(columns, rows)));
      if (row == 0 || column == 0) continue;
      // Each vertex past the first row and column completes a cell with those above and to its
      // left. In a grid of 1 by 1, `last` is 3 and `above` is 1, which gives 0 2 3 and 0 3 1. Seen
      // from outside that is counter-clockwise, GL's default front, so culling a closed mesh
      // removes its inside.
      const int last = Count(mesh.vertices) - 1;
      const int above = last - columns - 1;
      for (const int index : {above - 1, last - 1, last, above - 1, last, above}) {
        mesh.indices.push_back(static_cast<uint16_t>(index));
      }
    }
  }
  return mesh;
}

// Half a turn faces the viewer.
Vec3 Outward(float turns) { return {-std::sin(turns * kTurn), 0, -std::cos(turns * kTurn)}; }

// From straight up, over the outside, round to straight up again.
Vec3 Around(Vec2 turns) { return kUp * std::cos(turns.y * kTurn) + Outward(turns.x) * std::sin(turns.y * kTurn); }

Mesh Quad() {
  return Grid(1, 1, false, [](Vec2 at) { return Mesh::Vertex{{2 * at.x - 1, 0, 2 * at.y - 1}, kUp, at}; });
}

Mesh Ring(float inner) {
  return Grid(kRingSegments, 1, false, [inner](Vec2 at) {
    return Mesh::Vertex{Outward(at.x) * glm::mix(inner, 1.f, at.y), kUp, {at.y, at.x}};
  });
}

Mesh Sphere(int segments) {
  return Grid(segments, segments / 2, true, [](Vec2 at) {
    // Half a turn downwards ends at the lower pole, where a whole one would come back up the other
    // side.
    const Vec3 normal = Around({at.x, at.y / 2});
    return Mesh::Vertex{normal, normal, at};
  });
}

Mesh Torus(float tube) {
  return Grid(kHoopSegments, kTubeSegments, true, [tube](Vec2 at) {
    // The middle of the tube runs at 1 - tube, so that the outside reaches 1: a tube of 0.05 spans
    // radii from 0.9 to 1.
    return Mesh::Vertex{Outward(at.x) * (1 - tube) + Around(at) * tube, Around(at), at};
  });
}

Mesh Make(std::string_view description) {
  const auto words = SplitWords(description);
  if (words.size() == 1 && words[0] == "quad") return Quad();
  if (words.size() == 2) {
    float measure = 0;
    ParseValue(words[1], measure);
    if (words[0] == "ring") return Ring(measure);
    if (words[0] == "torus") return Torus(measure);
    if (words[0] == "sphere" && measure >= 4 && measure <= kMostSegments) return Sphere(ToInt(measure));
  }
  Fail("there is no mesh \"{}\"", description);
}

}  // namespace

const Mesh& Mesh::Named(std::string_view description) {
  static std::map<std::string, Mesh, std::less<>> made;
  const auto found = made.find(description);
  // Entries of a map stay in place when others are added, so the address given out, by which
  // MeshPainter finds its buffers, stays good. If Make throws, nothing is stored.
  return found != made.end() ? found->second : made.emplace(description, Make(description)).first->second;
}

void ParseValue(std::string_view text, const Mesh*& mesh) { mesh = &Mesh::Named(text); }

}  // namespace quillon
