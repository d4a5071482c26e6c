#include "ui/map/map_animal_manager.h"

#include "engine/scene/fields.h"
#include "foundation/tables/c_enume.h"
#include "ui/animation/animal_item.h"
#include "ui/map/map_space.h"

namespace quillon {

void MapAnimalManager::Describe(Fields& fields) {
  fields.Reference("animal1", animal1);
  fields.Reference("animal2", animal2);
}

void MapAnimalManager::ShowAnima(int nType, Vec3 position) const {
  if (nType != C_Enume::MapAnimal::打架 && nType != C_Enume::MapAnimal::天罚) return;
  AnimalItem& effect = nType == C_Enume::MapAnimal::打架 ? *animal2 : *animal1;
  // Started out of sight, it would wait, and greet the player with a fight of centuries ago.
  if (effect.node().IsActive() || !effect.node().Parent()->IsShown()) return;
  effect.node().position = OnSea(position);
  effect.InitGame();
  effect.node().SetActive(true);
}

}  // namespace quillon
