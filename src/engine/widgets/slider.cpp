/*
 * Maps a value between two ends to a share from 0 to 1, which sizes the fill and places the knob,
 * and maps the pointer's place back to a value.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"
#include "engine/widgets/image.h"

namespace quillon {

void Slider::Describe(Fields& fields) {
  fields.Value("min", min_);
  fields.Value("max", max_);
  fields.Value("value", value_);
  fields.Value("wholeNumbers", wholeNumbers_);
  fields.Value("interactable", interactable_);
  fields.Binding("onValueChanged", onValueChanged);
}

void Slider::SetValue(float value) {
  // The inner max keeps the bounds in order when max_ lies below min_; the value is then min_.
  value_ = std::clamp(wholeNumbers_ ? std::round(value) : value, min_, std::max(min_, max_));
  const float share = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
  if (Node* fill = node().Find("Fill")) fill->Get<Image>().amount = share;
  if (Node* knob = node().Find("Knob")) knob->EditBox().anchor.x = share;
}

void Slider::OnDrag(const PointerEvent& event) {
  const float before = value_;
  // Past the slider's sides mix runs beyond the ends, and SetValue clamps the result.
  SetValue(glm::mix(min_, max_, node().ToCanvas().Inverse()(event.position).x / node().Width()));
  if (value_ != before) onValueChanged(value_);
}

}  // namespace quillon
