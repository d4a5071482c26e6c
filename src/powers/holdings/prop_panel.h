// The dialog of one resource of the bottom bar: what it is and what it yields a year. Its button raises the resource's
// production level, or collects a timed free amount.
#pragma once

#include "ui/kit/form_control.h"

namespace quillon {

class Text;

class PropPanel : public FormControl {
 public:
  void InitUI(int p);
  void Describe(Fields& fields) override;

 protected:
  void OnFrame(float seconds) override;

 private:
  static constexpr float kRedrawSeconds = 1;

  void ShowProduction();
  void ShowCollection();
  void Collect(int amount);

  Handle<Text> titleT;
  Handle<Text> bodyT;
  Handle<Text> timeTS;             // the countdown
  int dicP = 0;                    // the resource shown
  float dicTime = kRedrawSeconds;  // until the countdown is redrawn
};

}  // namespace quillon
