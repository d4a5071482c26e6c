// A short text that floats upwards and vanishes, such as the experience just gained.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace quillon {

class AnimalText : public Behaviour {
 public:
  void Show(const std::string& info);

  void Describe(Fields& fields) override;

  Handle<Node> form;  // what floats; carries a Text
  float rise = 150;
};

}  // namespace quillon
