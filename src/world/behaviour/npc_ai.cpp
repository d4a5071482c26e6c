#include "world/behaviour/npc_ai.h"

#include <algorithm>
#include <limits>

#include "world/record/d_main.h"

namespace quillon {
namespace {

constexpr float kArrivalDistance = 2;

const MapMarker* FirstInReach(const MapLayer& layer, const D_Npc& npc, auto wanted) {
  return layer.Empty() ? nullptr : layer.First(npc.aiData.Position(), npc.Reach(), wanted);
}

bool Anything(const MapMarker& /*marker*/) { return true; }

// A step of `speed` from `m` towards `t`, which lie `distance` apart.
Vec3 Toward(const Vec3& t, const Vec3& m, float distance, float speed) {
  return distance > 0 ? m + (t - m) / distance * speed : m;
}

}  // namespace

Vec3 NPC_AI::GetDicV(const Vec3& t, const Vec3& m, float speed) { return Toward(t, m, Distance(t, m), speed); }

bool NPC_AI::Approach(D_Npc& npc, const Vec3& goal) {
  const Vec3 position = npc.aiData.Position();
  // The distance either way round is the same to the last bit, so the step reuses it.
  const float distance = Distance(position, goal);
  if (distance < kArrivalDistance) return true;
  npc.aiData.SetPosition(Toward(goal, position, distance, C_Enume::npcSpeed));
  return false;
}

bool NPC_AI::FindHM(D_Npc& npc) {
  if (npc.hm != 0 || !FirstInReach(World().map.datas_HM, npc, Anything)) return false;
  npc.SetFindHM();
  return true;
}

bool NPC_AI::FindGoods(D_Npc& npc) {
  const D_Main& world = World();
  // What it holds is looked at only once something lies in reach.
  std::optional<int> toBeat;
  const MapMarker* marker = FirstInReach(world.map.datas_Goods, npc, [&](const MapMarker& candidate) {
    if (!toBeat) {
      toBeat = std::numeric_limits<int>::min();
      if (!npc.isAddGoods()) {
        for (const int held : npc.goods) toBeat = std::max(*toBeat, world.goods.at(held).level);
      }
    }
    const D_Goods& goods = world.goods.at(candidate.id);
    return goods.npcID <= 0 && goods.level > *toBeat;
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
