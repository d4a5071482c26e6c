// The parts of the detail window that only show a being. Each fills children of the window or of one of its pages.
#pragma once

#include "engine/scene/node.h"

namespace quillon {

class D_Npc;

namespace BeingSheet {

// Figure, name, race, element, level, age, character, power and the two seals.
void ShowIdentity(const Node& window, const D_Npc& npc);
// Five buttons, each of which explains its attribute.
void ShowAttributes(const Node& window, const D_Npc& npc);
void ShowCultivation(const Node& window, const D_Npc& npc);

void ShowTreasures(const Node& page, const D_Npc& npc);
void ShowSkills(const Node& page, const D_Npc& npc);
void ShowFoods(const Node& page, const D_Npc& npc);
void ShowBonuses(const Node& page, const D_Npc& npc);

}  // namespace BeingSheet
}  // namespace quillon
