/*
 * Answers the habits' two questions, whether a price can be spared and which being deserves
 * something, from the world's present state and without changing it.
 */
#include "playtest/habits/judgement.h"

namespace quillon {
namespace {

const D_Npc* Best(bool alive, const BeingTest& wanted) {
  const auto promise = [](const D_Npc& npc) { return std::pair(Aptitude(npc), npc.Level); };
  const D_Npc* best = nullptr;
  for (const D_Npc& npc : World().npcList) {
    // The caller's test comes last, so it runs only for beings that would take the lead. On a full
    // tie the earlier being stays.
    if (npc.IsAlive() == alive && (!best || promise(npc) > promise(*best)) && wanted(npc)) best = &npc;
  }
  return best;
}

}  // namespace

bool CanSpare(const Cost& cost, Priority priority) {
  return !cost.Empty() && cost.Times(static_cast<int>(priority)).CanPay();
}

bool HasPower(int power) { return std::ranges::count(World().MasterGrade().func_able, power) > 0; }

int Aptitude(const D_Npc& npc) { return npc.GetProp(C_Enume::figure_prop::根骨); }

int Reverence(const D_Npc& npc) { return npc.GetProp(C_Enume::figure_prop::敬畏); }

bool IsFavoured(const D_Npc& npc) {
  // The gate is the highest demand among levels that still have a lifespan. With demands of 30 and
  // 60 there, 61 is favoured and 60 is not.
  int gate = 0;
  for (const C_Figure_level& level : Tables().figureLevel) {
    if (level.age_limit > 0) gate = std::max(gate, level.up_calc);
  }
  return Aptitude(npc) > gate;
}

const D_Npc* MostPromising(const BeingTest& wanted) { return Best(true, wanted); }

const D_Npc* MostPromisingDead(const BeingTest& wanted) { return Best(false, wanted); }

}  // namespace quillon
