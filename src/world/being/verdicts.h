// What heaven can do to one being, and its prices: rebirth, punishment, smiting and gifts.
// The acts take no payment: whoever offers one pays its price first.
#pragma once

#include "world/economy/cost.h"

namespace quillon {

class D_Cave;
class D_Goods;
class D_Npc;

namespace Verdicts {

// A rebirth that draws a new character costs double.
Cost RebirthPrice(const D_Npc& npc, bool randomChar = false);
Cost PunishmentPrice(const D_Npc& npc);
Cost SmitingPrice(const D_Npc& npc);

// Removes exactly that much karma, whatever fate or a calamity would make of a change to it.
void Punish(D_Npc& npc, int karma);
void Smite(D_Npc& npc);

// Whether the being has a free cell for the treasure, or a lower treasure to give up.
bool WouldTake(const D_Npc& npc, const D_Goods& treasure);
// Whether it has no blessed land, or a lower one.
bool WouldTake(const D_Npc& npc, const D_Cave& land);
// A gift leaves the map, and costs the reverence of those who envy it.
void Grant(D_Npc& npc, D_Goods& treasure);
void Grant(D_Npc& npc, const D_Cave& land);

}  // namespace Verdicts
}  // namespace quillon
