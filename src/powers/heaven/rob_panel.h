// The calamity: the years left of the one that runs, or the terms of the next and the button that starts it.
#pragma once

#include "ui/animation/animal_item.h"
#include "ui/kit/form_control.h"

namespace quillon {

class RobPanel : public FormControl {
 public:
  void InitUI();
  void Describe(Fields& fields) override;

 private:
  void StartCalamity();

  Handle<Node> nBody;
  Handle<AnimalItem> nAnimal;  // lies outside the panel, so that it plays on when that is closed
};

}  // namespace quillon
