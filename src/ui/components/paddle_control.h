// Slides a camera's eye sideways while the pointer is held, and zooms a map in steps.
#pragma once

#include "engine/scene/behaviour.h"

namespace quillon {

class PaddleControl : public Behaviour {
 public:
  void FullRenderScale(bool bigger, float step);

  void Describe(Fields& fields) override;

  Handle<Node> dicCamera;  // the eye
  Handle<Node> mapOBJ;
  float moveSpeed = 5;
  Vec2 scope{70, -70};  // the eye's right and left limits
  float m_scale = 1;
  float m_scaleMax = 2;

 protected:
  void OnFixedStep(float seconds) override;
};

}  // namespace quillon
