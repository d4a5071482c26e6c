// A button: it sinks and darkens while pressed, and raises onClick for a tap that was not a drag.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace quillon {

struct Sprite;

class Button : public Behaviour {
 public:
  // A button that is not interactable still stops taps from reaching what lies beneath.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // A locked button looks disabled, yet a tap still reaches it, so that it can say what would open it.
  void SetLocked(bool locked);

  void Describe(Fields& fields) override;
  bool TakesTaps() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { ShowPressed(false); }
  void OnClick(const PointerEvent& event) override;

  Event<> onClick;
  // Off for a backdrop, which should not look like a button.
  bool sinks = true;

 protected:
  void OnCreate() override { ShowInteractable(); }
  void OnDeactivate() override { ShowPressed(false); }

 private:
  void ShowPressed(bool pressed);
  void ShowInteractable();

  bool interactable_ = true;
  bool locked_ = false;
  bool pressed_ = false;
  bool looksDisabled_ = false;
  Vec3 restingScale_{1};
  // The look that is not on show: the disabled one, or the ordinary one while that is.
  const Sprite* otherSprite_ = nullptr;
  std::optional<Color> otherTextColor_;
};

}  // namespace quillon
