/*
 * Keeps a chosen index into a list of texts and shows them as rows when tapped. OnClick fills the
 * rows anew at each opening, so changed options need no other upkeep. onValueChanged is raised for
 * a tap on another row, not by SetValue or SetOptions.
 */
#include "engine/widgets/dropdown.h"

#include <algorithm>

#include "engine/core/arithmetic.h"
#include "engine/scene/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace quillon {

void Dropdown::Describe(Fields& fields) {
  fields.Binding("onValueChanged", onValueChanged);
  fields.Action("CloseList", [this] { CloseList(); });
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  SetValue(0);
}

void Dropdown::SetValue(int index) {
  // With no options the upper bound is 0 rather than -1, which clamp could not take.
  value_ = std::clamp(index, 0, std::max(0, Count(options_) - 1));
  node().Get<Text>("Text").SetText(ChosenText());
}

std::string Dropdown::ChosenText() const { return options_.empty() ? "" : options_[value_]; }

void Dropdown::OnClick(const PointerEvent&) {
  if (options_.empty()) return;
  auto& scroll = node().Get<ScrollView>("List/Scroll");
  Node& content = scroll.Content();
  while (content.ChildCount() < Count(options_)) content.ChildAt(0).Clone(content);
  for (int index = 0; index < content.ChildCount(); ++index) {
    Node& row = content.ChildAt(index);
    // Rows left from a longer list are hidden and kept for later.
    row.SetActive(index < Count(options_));
    if (!row.IsActive()) continue;
    row.Get<Text>("Text").SetText(options_[index]);
    row.Child("Mark").SetActive(index == value_);
    Event<>& onClick = row.Get<Button>().onClick;
    // Rows are reused, so without this a tap would also run the listeners of earlier openings.
    onClick.Clear();
    onClick.Add([this, index] {
      CloseList();
      if (index == value_) return;
      SetValue(index);
      onValueChanged(index);
    });
  }
  node().Child("List").SetActive(true);
  scroll.Reveal(content.ChildAt(value_));
}

}  // namespace quillon
