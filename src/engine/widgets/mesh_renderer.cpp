/*
 * Adds the mesh to the draw list, either whole or as two halves with different nearness.
 */
#include "engine/widgets/mesh_renderer.h"

#include "engine/scene/fields.h"

namespace quillon {

void MeshRenderer::AddDraws(DrawList& list) const {
  Mat4 matrix = WorldMatrix(node());
  if (facing) {
    // The lengths of the columns keep the node's scale while its rotation is dropped.
    const Vec3 scale{glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
    matrix = Compose(matrix[3], RotationMatrix({90, 0, 0}), scale);
  }
  const auto add = [&](MeshDraw::Part part) {
    MeshDraw& draw = list.DrawMesh(*mesh, material, matrix);
    // The draw points at this component's own block, so the component must outlive the list's use
    // of it.
    draw.block = &block;
    draw.part = part;
    draw.nearness += static_cast<float>(part) * split;
  };
  if (split == 0) return add(MeshDraw::Part::Whole);
  add(MeshDraw::Part::FarHalf);
  add(MeshDraw::Part::NearHalf);
}

void MeshRenderer::Describe(Fields& fields) {
  fields.Value("mesh", mesh);
  fields.Value("material", material);
  fields.Value("facing", facing);
  fields.Value("split", split);
}

}  // namespace quillon
