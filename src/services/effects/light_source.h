// Tells the shaders of its node's children "Planet", "Atmosphere" and "Rings" where the sun is.
#pragma once

#include "engine/scene/behaviour.h"

namespace quillon {

class MeshRenderer;

class LightSource : public Behaviour {
 public:
  void Describe(Fields& fields) override;

  Handle<Node> Sun;  // without it the light stays as it was

 protected:
  void OnCreate() override;
  void OnFrame(float seconds) override;

 private:
  Handle<MeshRenderer> PlanetM;
  Handle<MeshRenderer> AtmosphereM;
  Handle<MeshRenderer> RingsM;
};

}  // namespace quillon
