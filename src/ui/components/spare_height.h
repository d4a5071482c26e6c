// A window taller than the canvas that the scenes are laid out for shows more sky. The node that carries this grows
// into that height and moves with it, so that the view has no empty band.
#pragma once

#include "engine/scene/node.h"

namespace quillon {

class SpareHeight : public Behaviour {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnFrame(float seconds) override;

 private:
  float rise = 0;  // the share of the spare height by which it rises from where its anchor puts it
  float grow = 0;  // how much larger it grows for each spare height as tall as the canvas
  float most = 1;  // the largest that it grows
  Vec3 position_{0};
  Vec3 scale_{1};
};

}  // namespace quillon
