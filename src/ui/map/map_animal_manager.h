// The effects that play at a place on the map: a fight, and a punishment from heaven.
#pragma once

#include "engine/scene/node.h"

namespace quillon {

class AnimalItem;

class MapAnimalManager : public Behaviour {
 public:
  static inline Handle<MapAnimalManager> nInstace;

  // `nType` is a MapAnimal, and the position is in map units. An effect that is still playing is left to finish.
  void ShowAnima(int nType, Vec3 position) const;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { nInstace = this; }

 private:
  Handle<AnimalItem> animal1;  // the punishment
  Handle<AnimalItem> animal2;  // the fight
};

}  // namespace quillon
