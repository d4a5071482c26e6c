// The rules of the player's creations: their price, their entry into the world, and who may be given one.
// `counted` says whether the creation raises the price of the next of its kind.
#pragma once

#include <vector>

#include "world/being/d_npc.h"
#include "world/economy/cost.h"
#include "world/record/things.h"

namespace quillon {

// Of the next creation of a buildKind.
Cost CreationCost(int kind);

void BringIntoWorld(D_Npc npc, bool counted);
// A `receiver` takes the thing at once, and another being resents it; without one it lies on the map.
void BringIntoWorld(D_Cave cave, bool counted, D_Npc* receiver);
void BringIntoWorld(D_Goods goods, bool counted, D_Npc* receiver);

// The living beings that the element suits.
std::vector<D_Npc*> SuitedBeings(int elem);
// Whether the being has room for the thing, or something lesser to let go of.
bool CanReceive(const D_Npc& npc, const D_Cave& cave);
bool CanReceive(const D_Npc& npc, const D_Goods& goods);

}  // namespace quillon
