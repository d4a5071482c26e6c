/*
 * Turns pointer events and the two disabling flags into a look. Both flags meet in
 * ShowInteractable, while ShowPressed handles the press. Each remembers the look on show and acts
 * on a change alone, since both save state that a repeated call would spoil.
 */
#include "engine/widgets/button.h"

#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace quillon {
namespace {

constexpr float kPressedScale = 0.96f;
constexpr float kPressedShade = 0.78f;
constexpr float kDisabledOpacity = 0.45f;

}  // namespace

void Button::Describe(Fields& fields) {
  fields.Binding("onClick", onClick);
  fields.Value("interactable", interactable_);
  fields.Value("sinks", sinks);
  fields.Value("disabledColor", otherTextColor_);
  fields.Custom("disabledSprite", [this](std::string_view name) {
    otherSprite_ = FindSprite(name);
    if (!otherSprite_) Fail("there is no such sprite");
  });
}

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ShowInteractable();
}

void Button::SetLocked(bool locked) {
  locked_ = locked;
  ShowInteractable();
}

void Button::OnPointerDown(const PointerEvent& event) {
  ShowPressed(interactable_ && !locked_ && sinks && event.button == PointerButton::Left);
}

void Button::OnClick(const PointerEvent& event) {
  if (interactable_ && event.button == PointerButton::Left) onClick();
}

void Button::ShowPressed(bool pressed) {
  // Without this return, a second press would save the shrunken scale as the resting one, and a
  // release without a press would overwrite the node's scale.
  if (std::exchange(pressed_, pressed) == pressed) return;
  if (pressed) restingScale_ = node().scale;
  node().scale = pressed ? restingScale_ * kPressedScale : restingScale_;
  const float shade = pressed ? kPressedShade : 1;
  // Alpha is kept, because ShowInteractable may have dimmed it.
  node().tint = {shade, shade, shade, node().tint.a};
}

void Button::ShowInteractable() {
  const bool looksDisabled = !interactable_ || locked_;
  if (std::exchange(looksDisabled_, looksDisabled) == looksDisabled) return;
  auto* image = node().TryGet<Image>();
  if (!otherSprite_ || !image) {
    node().tint.a = looksDisabled ? kDisabledOpacity : 1;
    return;
  }
  // The shown and the stored sprite trade places, so the next change of look brings the first one
  // back.
  image->SetSprite(std::exchange(otherSprite_, image->GetSprite()));
  if (otherTextColor_) std::swap(node().Get<Text>("Text").color, *otherTextColor_);
}

}  // namespace quillon
