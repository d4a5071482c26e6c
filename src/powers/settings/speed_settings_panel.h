// The pace: normal or fast years, and the advertised speed-up that shortens either for a while.
#pragma once

#include "ui/kit/form_control.h"

namespace quillon {

class Text;

class SpeedSettingsPanel : public FormControl {
 public:
  // Fills the panel and shows it.
  void InitUI();

  void Describe(Fields& fields) override;

 private:
  void OfferPace(std::string_view button, int pace, int current);
  void SpeedUp();

  Handle<Text> timeTips;
};

}  // namespace quillon
