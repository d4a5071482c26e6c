// The tap on the clock model, which opens the pace screen once the road of time is open.
// It goes on the node that carries the model's collider.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace quillon {

class ModelClick : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void OnClick(const PointerEvent& event) override;

  Event<> onOpen;  // opens the pace screen

 protected:
  void OnFrame(float seconds) override;

 private:
  bool isShow = false;  // a tap is waiting
};

}  // namespace quillon
