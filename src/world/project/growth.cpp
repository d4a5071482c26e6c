/*
 * Works out the length of evolutions and gestations from the world's records and tables, and draws
 * their results.
 */
#include "world/project/growth.h"

#include <cmath>

#include "engine/core/arithmetic.h"
#include "foundation/toolkit/game_tool.h"
#include "world/record/d_main.h"

namespace quillon {

int EvolutionPoints(const D_Main& world, int kind) {
  int evolved = 0;
  if (kind == C_Enume::evolvKind::种族) evolved = Count(world.race);
  if (kind == C_Enume::evolvKind::灵物) evolved = Count(world.food);
  // The price grows with what exists: at a std_point of 100, three races make the fourth cost 400.
  // An unknown kind counts 0 and never reaches the table.
  return evolved > 0 ? Multiply(Tables().evolvKind.at(kind).std_point, evolved + 1) : 0;
}

int YearsToGo(int points, int pointsPerYear) {
  // 250 points at 100 a year take 3 years; without yearly points the answer is 0.
  return pointsPerYear > 0 ? ToInt(std::ceil(static_cast<float>(points) / static_cast<float>(pointsPerYear))) : 0;
}

std::string DrawRaceName(const D_Main& world) {
  std::vector<std::string> unused = Tables().raceName;
  for (const D_Race& race : world.race) std::erase(unused, race.name);
  return unused.empty() ? "" : unused[GameTool::Random(0, Count(unused))];
}

// Leaves the gestation itself set; InitBreed clears it.
int HarvestChaos(D_Main& world) {
  const std::vector<int>& range = Tables().breedKind.at(C_Enume::breedKind::混沌元气).args;
  const int amount = GameTool::Random(range.at(0), range.at(1));
  world.SetAttribute(C_Enume::prop_item::混沌, amount);
  return amount;
}

}  // namespace quillon
