// What the world earned while the player was away. It is left only by claiming that, once or several times over.
#pragma once

#include "ui/kit/form_control.h"

namespace quillon {

class Text;

class OfflinePanel : public FormControl {
 public:
  // Fills the panel and shows it.
  void InitUI(int masterLevel, float hours);

  void Describe(Fields& fields) override;

 private:
  Handle<Text> bodyT;
};

}  // namespace quillon
