// The meshes that a camera draws in one frame. It refers to what it is given, and is used up at once.
//
// Every mesh is blended, if only at its smoothed edge, so depth is never tested. Meshes are drawn from the farthest
// centre to the nearest, and one that goes round another is drawn in two halves.
#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/space.h"

namespace quillon {

struct MeshDraw {
  enum class Part { FarHalf = -1, Whole = 0, NearHalf = 1 };

  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  const PropertyBlock* block = nullptr;
  std::vector<Mat4> instances;
  Color tint;
  Part part = Part::Whole;
  float nearness = 0;
};

struct DrawList {
  // The reference is good until the next draw is added.
  MeshDraw& DrawMeshInstanced(const Mesh& mesh, const Material& material, std::span<const Mat4> matrices) {
    return draws.emplace_back(MeshDraw{.mesh = &mesh,
                                       .material = &material,
                                       .instances = {matrices.begin(), matrices.end()},
                                       .tint = tint,
                                       .nearness = matrices.empty() ? 0 : matrices.front()[3].z});
  }
  MeshDraw& DrawMesh(const Mesh& mesh, const Material& material, const Mat4& matrix) {
    return DrawMeshInstanced(mesh, material, {&matrix, 1});
  }

  std::vector<MeshDraw> draws;
  Color tint;  // of the node that is adding its draws
};

// A behaviour that puts meshes before the camera above it.
class Drawable : public Behaviour {
 public:
  virtual void AddDraws(DrawList& list) const = 0;
};

}  // namespace quillon
