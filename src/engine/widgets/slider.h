// A horizontal slider. It fills its child image "Fill" and moves its child "Knob", where it has them.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace quillon {

class Slider : public Behaviour {
 public:
  float Value() const { return value_; }
  // Raises no event: that is for the player's changes.
  void SetValue(float value);

  void Describe(Fields& fields) override;
  bool TakesTaps() const override { return interactable_; }
  bool TakesDrags() const override { return interactable_; }
  void OnClick(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  Event<float> onValueChanged;

 protected:
  void OnCreate() override { SetValue(value_); }

 private:
  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  bool interactable_ = true;
};

}  // namespace quillon
