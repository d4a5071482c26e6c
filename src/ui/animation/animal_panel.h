// The full-screen effects of a heavenly punishment and of an ascent to sainthood.
#pragma once

#include "engine/scene/behaviour.h"

namespace quillon {

class AnimalPanel : public Behaviour {
 public:
  enum animalType { 天罚 = 1, 成圣 = 2 };

  // Does nothing for a type that is no animalType.
  void Play_Animal(int type);

  void Describe(Fields& fields) override;

  static inline Handle<AnimalPanel> nInstace;

  Handle<Node> tfAnimal;  // the punishment; carries an AnimalItem
  Handle<Node> csAnimal;  // sainthood; carries an AnimalItem

 protected:
  void OnCreate() override { nInstace = this; }
};

}  // namespace quillon
