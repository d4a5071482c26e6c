/*
 * Derives prices from the design tables and the record passed in, and lets Develop check, pay and
 * then credit a race, in that order.
 */
#include "world/economy/improvements.h"

#include <algorithm>
#include <limits>

#include "engine/core/arithmetic.h"
#include "world/record/d_main.h"

namespace quillon {

using Resource = C_Enume::prop_item;

std::optional<Cost> ProductionUpgradePrice(int resource) {
  const auto* levels = Tables().propOptm1.Find(resource);
  const int level = World().Get_Prop_Level(resource);
  if (!levels || !levels->contains(Add(level, 1))) return std::nullopt;
  // The row of the current level holds the price of leaving it.
  return Cost(levels->at(level).up_cost);
}

Cost DevelopmentPrice(const D_Race& race) { return {Resource::灵魂, race.xh}; }

bool CanDevelop(const D_Race& race) { return World().GetAttribute(Resource::灵魂) > race.xh; }

bool Develop(const D_Race& race) {
  // CanDevelop is stricter than Pay: with a stock of 100 and a price of 100 it refuses, though Pay
  // would accept.
  if (!CanDevelop(race) || !DevelopmentPrice(race).Pay()) return false;
  World().SetRaceExp(race.id, race.dev_point, false);
  return true;
}

Cost FoodPrice(const D_Food& food) {
  return {Resource::灵元, Multiply(Tables().foodChar[food.charID].make_cost, food.v)};
}

int AffordableUnits(const D_Food& food) {
  const Cost::Entry unit = FoodPrice(food).Last();
  // A free food has no limit, and this return also keeps the division below from dividing by 0. A
  // stock of 250 at 60 a unit covers 4.
  if (unit.amount <= 0) return std::numeric_limits<int>::max();
  return std::max(World().GetAttribute(unit.resource), 0) / unit.amount;
}

}  // namespace quillon
