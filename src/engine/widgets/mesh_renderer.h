// Draws a mesh where its node stands in space.
//
//   <MeshRenderer name="Moon" mesh="quad" material="picture _Picture=planet/moon" facing="true" scale="40"/>
#pragma once

#include "engine/render/draw_list.h"

namespace quillon {

class MeshRenderer : public Drawable {
 public:
  void AddDraws(DrawList& list) const override;
  void Describe(Fields& fields) override;

  const Mesh* mesh = &Mesh::Named("quad");
  Material material;
  PropertyBlock block;
  bool facing = false;  // a flat mesh stands upright before the viewer, however its node is turned
  float split = 0;      // when set, its halves are drawn as if they stood this far behind and before its centre
};

}  // namespace quillon
