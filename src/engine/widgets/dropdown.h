// A choice among texts. Its child "Text" shows the chosen one; a tap opens its child "List", whose
// "Scroll/Viewport/Content" holds one inactive row template: a button with a "Text" and a "Mark".
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace quillon {

class Dropdown : public Behaviour {
 public:
  // Chooses the first.
  void SetOptions(std::vector<std::string> options);
  int Value() const { return value_; }
  void SetValue(int index);
  // Empty when there is no option.
  std::string ChosenText() const;

  void Describe(Fields& fields) override;
  bool TakesTaps() const override { return true; }
  void OnClick(const PointerEvent& event) override;

  Event<int> onValueChanged;

 protected:
  void OnDeactivate() override { CloseList(); }

 private:
  void CloseList() { node().Child("List").SetActive(false); }

  std::vector<std::string> options_;
  int value_ = 0;
};

}  // namespace quillon
