/*
 * A left click flips the state through SetOn, which swaps the two child looks, and onValueChanged
 * follows last, so listeners find the new state in place.
 */
#include "engine/widgets/toggle.h"

#include "engine/scene/fields.h"

namespace quillon {

void Toggle::Describe(Fields& fields) {
  fields.Value("on", on_);
  fields.Binding("onValueChanged", onValueChanged);
}

void Toggle::SetOn(bool on) {
  on_ = on;
  if (Node* look = node().Find("On")) look->SetActive(on);
  if (Node* look = node().Find("Off")) look->SetActive(!on);
}

void Toggle::OnClick(const PointerEvent& event) {
  if (event.button != PointerButton::Left) return;
  SetOn(!on_);
  onValueChanged(on_);
}

}  // namespace quillon
