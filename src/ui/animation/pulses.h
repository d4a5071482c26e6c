// Behaviours that keep their node's opacity or scale going up and down.
#pragma once

#include "engine/scene/behaviour.h"

namespace quillon {

// Fades the node's image out and in.
class AnimalColor : public Behaviour {
 public:
  void Describe(Fields& fields) override;

  bool isAdd = false;  // the opacity is rising
  float speed = 10;    // only records the last step

 protected:
  void OnFrame(float seconds) override;
};

// Scales x and y, and returns to 1 when it is switched off.
class AnimalScale : public Behaviour {
 public:
  void Describe(Fields& fields) override;

  bool Work = true;
  float Speed = 1;
  float MaxScale = 1.2f;
  float MinScale = 0.8f;

 protected:
  void OnFrame(float seconds) override;

 private:
  float scale_ = 1;
  bool rising_ = true;
  bool resting_ = false;
};

// Scales every axis, and stays as it is when it is switched off.
class ScaleAnimate : public Behaviour {
 public:
  void Describe(Fields& fields) override;

  bool OpenState = true;
  float AnimateSpeed = 0.2f;
  float MaximumSize = 1.2f;
  float MinimumSize = 0.8f;

 protected:
  void OnFrame(float seconds) override;

 private:
  bool rising_ = true;
};

}  // namespace quillon
