// What the player may buy for the world's production, races and spirit foods, and at what price.
#pragma once

#include <optional>

#include "world/economy/cost.h"

namespace quillon {

class D_Food;
class D_Race;

// Nothing at the top level, and for a resource without production levels.
std::optional<Cost> ProductionUpgradePrice(int resource);

Cost DevelopmentPrice(const D_Race& race);
// A stock that only equals the price is not enough.
bool CanDevelop(const D_Race& race);
// Pays for one development, which may bear a being.
[[nodiscard]] bool Develop(const D_Race& race);

// Of one unit.
Cost FoodPrice(const D_Food& food);
// How many units the stock of 灵元 covers.
int AffordableUnits(const D_Food& food);

}  // namespace quillon
