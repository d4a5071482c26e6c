// Aids for trying things out: two cheats to bind to buttons, and behaviours that log what the pointer does.
#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

namespace quillon {

class Test : public Behaviour {
 public:
  // Takes `value` from the stock of 劫力.
  void Test_Click() const;
  // Removes the force with id 1, if there is one.
  static void RemoveForce();

  void Describe(Fields& fields) override;

  int value = 0;
};

// Logs what each press hits in the main camera's space.
class ClickRayCastHitControl : public Behaviour {
 protected:
  void OnFrame(float seconds) override;

 private:
  static constexpr std::string_view TAG = "ClickRayCastHitControl_";
};

// Logs the drags that reach a scroll view.
class SelfScrollView : public Behaviour {
 public:
  void SetScrollY(float /*y*/) {}

  void Describe(Fields& fields) override;
  bool TakesDrags() const override { return true; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Handle<Node> nContent;

 protected:
  void OnCreate() override;
};

}  // namespace quillon
