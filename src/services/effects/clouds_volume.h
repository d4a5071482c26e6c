// A bank of cloud with depth to it, drawn as a stack of flat slices. The shader tells a slice's height from
// "_cloudsPosition" and "_cloudsHeight".
#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace quillon {

class CloudsVolume : public Drawable {
 public:
  void AddDraws(DrawList& list) const override;
  void Describe(Fields& fields) override;

  int volumeSamples = 50;  // slices; each is drawn twice
  float volumeSize = 500;  // twice the height of the stack
  float volumeOffset = 0;  // the spacing of the slices
  const Mesh* quadMesh = &Mesh::Named("quad");
  Material cloudsMaterial;
  std::vector<Mat4> matrices;  // the slices of this frame, from the top

 protected:
  void OnFrame(float seconds) override;
};

}  // namespace quillon
