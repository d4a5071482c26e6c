// The advert offer: one bonus drawn from the advert table, to be accepted or declined.
#pragma once

#include <functional>

#include "ui/kit/form_control.h"

namespace quillon {

class Text;

class AD_TipsPanel : public FormControl {
 public:
  // `back` is called once, whichever the player chooses.
  void InitUI(const std::function<void()>& back);

  void Describe(Fields& fields) override;

 private:
  Handle<Text> titleT;
  Handle<Text> bodyT;
};

}  // namespace quillon
