// A switch or a check box. It shows its child "On" or its child "Off", where it has them.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace quillon {

class Toggle : public Behaviour {
 public:
  bool IsOn() const { return on_; }
  // Raises no event: that is for the player's changes.
  void SetOn(bool on);

  void Describe(Fields& fields) override;
  bool TakesTaps() const override { return true; }
  void OnClick(const PointerEvent& event) override;

  Event<bool> onValueChanged;

 protected:
  void OnCreate() override { SetOn(on_); }

 private:
  bool on_ = false;
};

}  // namespace quillon
