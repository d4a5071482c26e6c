// The everyday behaviours: choosing what to do, travelling and resting.
#include <algorithm>
#include <array>

#include "engine/core/arithmetic.h"
#include "foundation/toolkit/game_tool.h"
#include "world/behaviour/npc_ai.h"
#include "world/behaviour/npc_ai_manager.h"
#include "world/record/d_main.h"
#include "world/units.h"

namespace quillon {
namespace {

using C_Enume::NpcStep;

// A character of this kind leans towards some behaviours: its args are pairs of a step and a factor.
constexpr int kInclinedCharacter = 3;

// Where each range begins among the deed_args of travel.
enum class TravelRange { Waypoints = 0, YearsOfStay = 2 };

// Each range is two neighbouring values: waypoints at 0 and 1, years of stay at 2 and 3.
std::array<int, 2> Bounds(TravelRange range) {
  const std::vector<float>& args = Tables().figureMind[NpcStep::游历].deed_args;
  const auto first = static_cast<size_t>(range);
  return {ToInt(args.at(first)), ToInt(args.at(first + 1))};
}

int Draw(TravelRange range) { return GameTool::RandomIn(Bounds(range)); }

// The weight of one row for this being, 0 when its level is too low for the row.
int Inclination(const D_Npc& npc, const C_Figure_mind& mind) {
  if (npc.Level < mind.level_lmt) return 0;
  int weight = mind.weight;
  if (const C_figure_char& character = npc.Get_C_Char(); character.kind == kInclinedCharacter) {
    for (size_t pair = 0; pair + 1 < character.args.size(); pair += 2) {
      // With weight 10 and args 2, 3, 5, 4, a row of kind 2 comes to 30. An unpaired last value is
      // ignored.
      if (character.args[pair] == mind.kind) weight = Multiply(weight, character.args[pair + 1]);
    }
  }
  if (mind.kind != NpcStep::抢夺) return weight;
  if (npc.Level >= C_Enume::figure_level::圣人) return 0;
  if (!World().isCausality()) return weight;
  const int64_t restraint = Tables().funcItem[C_Enume::Func_Item::业力系统].args.at(0);
  // Whole-number division, after the character's factor: 100 with a restraint of 30 gives 3. A
  // restraint of 0 rules robbery out instead of dividing by it.
  return restraint == 0 ? 0 : ToInt(weight / restraint);
}

}  // namespace

void Npc_idle::UpdateData(D_Npc& npc) const {
  const C_Figure_mind* mind =
      GameTool::Random(Tables().figureMindList, [&](const C_Figure_mind& row) { return Inclination(npc, row); });
  if (!mind) return;
  npc.aiData.step = mind->kind;
  // For travel, 1 means staying, so the first year of swimming picks a waypoint once the old eTime
  // has passed.
  npc.aiData.over = mind->kind == NpcStep::抢夺 ? 0 : 1;
  if (mind->kind == NpcStep::游历) npc.aiData.dfNumber = Draw(TravelRange::Waypoints);
}

void Npc_swim::UpdateData(D_Npc& npc) const {
  D_AI& state = npc.aiData;
  if (state.dfNumber <= 0) {
    state.step = NpcStep::空闲;
    return;
  }
  // While over is not 1 the being is walking to its waypoint; at 1 it stays there until eTime has
  // passed.
  if (state.over != 1) {
    const Vec3* waypoint = Geography::Shipped().Waypoint(state.mapID, state.gzID);
    if (!waypoint) {
      state.step = NpcStep::空闲;
    } else if (Approach(npc, *waypoint)) {
      state.over = 1;
      // The stay ends only when eTime lies before the present year: 3 years drawn in year 100 give
      // 103, and the being leaves in 104.
      state.eTime = Add(World().nTime, Draw(TravelRange::YearsOfStay));
    } else if (!FindHM(npc) && !FindGoods(npc) && !FindCave(npc)) {
      FindFood(npc);
    }
  } else if (state.eTime < World().nTime) {
    GetNpcRandom(npc);
    --state.dfNumber;
  }
}

void Npc_swim::GetNpcRandom(D_Npc& npc) {
  D_AI& state = npc.aiData;
  state.over = 0;
  // If moveMap were 30, draws of 31 to 99 would ask the map for a new mapID and the rest would
  // keep the old one.
  if (GameTool::Random(0, kPercent) > C_Enume::moveMap) {
    state.mapID = World().map.GetRecentlyMap(state.Position(), state.mapID);
  }
  // Must come before the next line, which indexes the continents with it.
  state.mapID = NPC_AI_Manager::GetMapPoint(state.mapID);
  state.gzID = GameTool::Random(0, Count(Geography::Shipped().continents[state.mapID].waypoints));
  state.sTime = World().nTime;
}

void Npc_swim::LimitJourney(D_AI& state, int year) {
  state.dfNumber = std::min(state.dfNumber, std::ranges::max(Bounds(TravelRange::Waypoints)));
  // Only ever shortens: with stays of 2 to 5 years and year 100, an eTime of 120 becomes 105 and
  // one of 103 stays.
  state.eTime = std::min(state.eTime, Add(year, std::ranges::max(Bounds(TravelRange::YearsOfStay))));
}

void Npc_refine::UpdateData(D_Npc& npc) const {
  // Rests through the year eTime itself and turns idle in the one after.
  if (npc.aiData.eTime < World().nTime) {
    npc.aiData.step = NpcStep::空闲;
  } else {
    LogDebug("~~~~~~~修炼中!{}", npc.aiData.eTime);
  }
}

}  // namespace quillon
