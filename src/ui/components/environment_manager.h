// Tells every shader about the wind, through global values.
#pragma once

#include "engine/scene/behaviour.h"

namespace quillon {

class EnvironmentManager : public Behaviour {
 public:
  void Describe(Fields& fields) override;

  float baseWindPower = 3;
  float baseWindSpeed = 1;
  float burstsPower = 0.5f;
  float burstsSpeed = 5;
  float burstsScale = 10;
  float microPower = 0.1f;
  float microSpeed = 1;
  float microFrequency = 3;
  float renderDistance = 30;
  bool showWind = false;  // shaders draw the wind itself, for debugging

 protected:
  void OnFrame(float seconds) override;
};

}  // namespace quillon
