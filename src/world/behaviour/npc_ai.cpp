/*
 * Gives the behaviours their common walk and the searches of a traveller. Each search asks one map
 * layer for a marker within the being's reach and, on a hit, hands over to a SetFind method of the
 * being and returns true, so a caller can chain them and stop at the first success.
 */
#include "world/behaviour/npc_ai.h"

#include <algorithm>
#include <limits>

#include "world/record/d_main.h"

namespace quillon {
namespace {

constexpr float kArrivalDistance = 2;

const MapMarker* FirstInReach(const MapLayer& layer, const D_Npc& npc, auto wanted) {
  return layer.First(npc.aiData.Position(), npc.Reach(), wanted);
}

bool Anything(const MapMarker& /*marker*/) { return true; }

}  // namespace

// From m at 0 towards t at 10 on one axis, a speed of 3 gives 3. Equal points return m, which
// avoids dividing by zero.
Vec3 NPC_AI::GetDicV(const Vec3& t, const Vec3& m, float speed) {
  const float distance = Distance(t, m);
  return distance > 0 ? m + (t - m) / distance * speed : m;
}

// Arrival is tested before the step, so the year that brings the being close still returns false
// and the next call returns true.
bool NPC_AI::Approach(D_Npc& npc, const Vec3& goal) {
  const Vec3 position = npc.aiData.Position();
  if (Distance(position, goal) < kArrivalDistance) return true;
  npc.aiData.SetPosition(GetDicV(goal, position, C_Enume::npcSpeed));
  return false;
}

bool NPC_AI::FindHM(D_Npc& npc) {
  if (npc.hm != 0 || !FirstInReach(World().map.datas_HM, npc, Anything)) return false;
  npc.SetFindHM();
  return true;
}

bool NPC_AI::FindGoods(D_Npc& npc) {
  const D_Main& world = World();
  // With its slots full, only a treasure above the best that it holds counts.
  int toBeat = std::numeric_limits<int>::min();
  // Holding levels 3 and 5 makes this 5: another 5 is passed over, a 6 is taken.
  if (!npc.isAddGoods()) {
    for (const int held : npc.goods) toBeat = std::max(toBeat, world.goods.at(held).level);
  }
  const MapMarker* marker = FirstInReach(world.map.datas_Goods, npc, [&](const MapMarker& candidate) {
    const D_Goods& goods = world.goods.at(candidate.id);
    return goods.npcID <= 0 && goods.level > toBeat;
  });
  if (marker) npc.SetFindGoods(world.goods.at(marker->id));
  return marker != nullptr;
}

bool NPC_AI::FindCave(D_Npc& npc) {
  const MapMarker* marker = npc.caveID == 0 ? FirstInReach(World().map.datas_cave, npc, Anything) : nullptr;
  if (marker) npc.SetFindCave(World().dCave.at(marker->id));
  return marker != nullptr;
}

bool NPC_AI::FindFood(D_Npc& npc) {
  const auto uneaten = [&](const MapMarker& food) { return !npc.HasEaten(food.id); };
  if (!FirstInReach(World().map.datas_food, npc, uneaten)) return false;
  npc.SetFindFood();
  return true;
}

}  // namespace quillon
