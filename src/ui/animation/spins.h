// Behaviours that keep their node turning. Speeds are in degrees a second.
#pragma once

#include "engine/scene/behaviour.h"

namespace quillon {

// On the canvas.
class AngleAnimal : public Behaviour {
 public:
  void Describe(Fields& fields) override;

  float nSpeed = 100;
  bool angleD = true;  // clockwise

 protected:
  void OnFrame(float seconds) override;

 private:
  float owed_ = 0;  // seconds of slow motion that passed within a stride
};

// In space, about any axis of its own.
class RotateSimple : public Behaviour {
 public:
  void Describe(Fields& fields) override;

  Vec3 axis{0, 1, 0};
  float speed = 100;
  bool randomizeAxisOnStart = false;

 protected:
  void OnCreate() override;
  void OnFrame(float seconds) override;
};

// In space, about its own up axis.
class angleT : public Behaviour {
 public:
  void accelerate_btn(int /*step*/) {}

  void Describe(Fields& fields) override;

  float speed = 5;
  float bs = 1;  // multiplies the speed

 protected:
  void OnFrame(float seconds) override;
};

}  // namespace quillon
