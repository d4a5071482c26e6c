/*
 * Carries clicks and scene actions to the events that screens listen to. Each Describe offers a
 * control's trigger as a named action, or its events as bindings. UIMultiClick instead counts its
 * button's clicks and fires once enough have come quickly.
 */
#include "ui/kit/item_btn.h"

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "ui/kit/sound_control.h"

namespace quillon {

void itemBtn::btnClick() {
  PlayClick();
  clickEvents(*this);
}

void itemBtn::Describe(Fields& fields) {
  fields.Action("btnClick", [this] { btnClick(); });
}

void ToggleBtn::Describe(Fields& fields) {
  fields.Action("btnClick", [this] { btnClick(); });
}

void ItemInput::Describe(Fields& fields) {
  fields.Action("InputEnd", [this] { InputEnd(); });
}

void ItemSlider::Describe(Fields& fields) {
  fields.Action("DragClick", [this] { DragClick(); });
}

void UIExtdClick::Describe(Fields& fields) {
  fields.Binding("onLeft", onLeft);
  fields.Binding("onMiddle", onMiddle);
  fields.Binding("onRight", onRight);
}

void UIExtdClick::OnClick(const PointerEvent& event) {
  switch (event.button) {
    case PointerButton::Left: return onLeft();
    case PointerButton::Middle: return onMiddle();
    case PointerButton::Right: return onRight();
  }
}

void UIMultiClick::Describe(Fields& fields) {
  fields.Value("ClickCount", ClickCount);
  fields.Binding("OnMultiClick", OnMultiClick);
}

void UIMultiClick::OnCreate() {
  _click_time = Stage::Current().Time();
  if (auto* button = node().TryGet<Button>()) button->onClick.Add([this] { OnButtonClick(); });
}

void UIMultiClick::OnButtonClick() {
  const double now = Stage::Current().Time();
  // The exchange yields the previous click's time while storing this one. With ClickCount 2,
  // clicks at 10.0 and 10.8 fire, but at 10.0 and 11.5 the count goes back to 1.
  _click_count = now - std::exchange(_click_time, now) > 1 ? 1 : _click_count + 1;
  if (_click_count < ClickCount) return;
  // Cleared before the listeners run, so the next click counts as 1.
  _click_count = 0;
  OnMultiClick();
}

}  // namespace quillon
