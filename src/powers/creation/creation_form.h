// What the three creation forms share: a name that the player may change, and one advertised re-roll for each opening.
// The drawn record exists only in the form until it is confirmed.
#pragma once

#include <functional>
#include <string>

#include "ui/kit/form_control.h"

namespace quillon {

class CreationForm : public FormControl {
 protected:
  void ShowAfresh();
  void ShowName(const std::string& name);
  // Puts the typed name into `name`, or says by a toast why it will not do.
  [[nodiscard]] bool TakeName(std::string& name) const;
  void Reroll(std::string_view statistic, std::function<void()> redraw) const;

  bool isCreatNumber = false;  // confirming it raises the build price

 private:
  std::string oldName;  // as the form was shown
};

}  // namespace quillon
