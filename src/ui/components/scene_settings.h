// What a scene asks of the window for as long as it plays.
#pragma once

#include "engine/scene/behaviour.h"

namespace quillon {

// Sets the frame rate and keeps the screen awake. The engine gathers no statistics, so there are none to switch off.
class SceneSettings : public Behaviour {
 public:
  void Describe(Fields& fields) override;

  int FrameRate = 30;

 protected:
  void OnCreate() override;
};

// Lifts the limit on the frame rate of a phone or tablet.
class FPS60 : public Behaviour {
 protected:
  void OnCreate() override;
};

}  // namespace quillon
