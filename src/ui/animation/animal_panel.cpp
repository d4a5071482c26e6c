/*
 * Starts one of two effects by its number, resetting the AnimalItem's time before activating the
 * node, so that a replay runs its full length.
 */
#include "ui/animation/animal_panel.h"

#include "engine/scene/fields.h"
#include "ui/animation/animal_item.h"

namespace quillon {

void AnimalPanel::Play_Animal(int type) {
  if (type != 天罚 && type != 成圣) return;
  Node& effect = type == 天罚 ? *tfAnimal : *csAnimal;
  effect.Get<AnimalItem>().InitGame();
  effect.SetActive(true);
}

void AnimalPanel::Describe(Fields& fields) {
  fields.Reference("tfAnimal", tfAnimal);
  fields.Reference("csAnimal", csAnimal);
}

}  // namespace quillon
