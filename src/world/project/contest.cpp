/*
 * Runs a knock-out contest from the choice of entrants to the record of its winner. The
 * constructor ranks beings, races or forces and keeps their ids and powers, so later changes in
 * the world do not alter a contest under way. PlayRound is then called until IsOver; the round
 * that ends the contest hands the result to the world through Set_TM. A further call would record
 * it again and restart the cool-down.
 */
#include "world/project/contest.h"

#include <algorithm>
#include <map>

#include "engine/core/arithmetic.h"
#include "foundation/toolkit/game_tool.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

using Kind = C_Enume::weirdKind;
using GameFun::Powers;
using Totals = std::map<int, int64_t>;

Powers Admit(Powers ranked, int count_max) {
  // The upper bound keeps resize from padding the list with empty entrants: a count_max of 7
  // admits 8, but only 5 if 5 are ranked.
  ranked.resize(std::clamp(Add(count_max, 1), 0, Count(ranked)));
  return ranked;
}

Powers Weakest(const Totals& totals, int count_max) {
  return Admit(GameFun::sortDictByValue({totals.begin(), totals.end()}), count_max);
}

Totals LivingPowerBy(D_Main& world, int D_Npc::*group) {
  Totals totals;
  for (const D_Npc& npc : world.npcList) {
    // A group of 0 or less means that the being belongs to none.
    if (!npc.IsAlive() || npc.*group <= 0) continue;
    int64_t& total = totals[npc.*group];
    total = Add(total, npc.GetAtt());
  }
  return totals;
}

template <class Record>
std::string NameOrNothing(const Record* record) {
  return record ? record->name : "";
}

DestinyContest::Entrant DrawFrom(Powers& waiting) {
  const auto drawn = waiting.begin() + GameTool::Random(0, Count(waiting));
  const DestinyContest::Entrant entrant{drawn->first, drawn->second};
  // Removal keeps anyone from being drawn twice in a round; `waiting` must not be empty.
  waiting.erase(drawn);
  return entrant;
}

}  // namespace

int DestinyContest::Contenders(const D_Main& world, int kind) {
  if (kind == Kind::势力争霸) return Count(world.force);
  if (kind == Kind::种族争霸) return Count(world.race);
  int living = 0;
  for (const D_Npc& npc : world.npcList) living += npc.IsAlive() ? 1 : 0;
  return living;
}

std::string DestinyContest::NameOf(const D_Main& world, int kind, int id) {
  if (kind == Kind::势力争霸) return NameOrNothing(world.force.Find(id));
  if (kind == Kind::种族争霸) return NameOrNothing(world.race.Find(id));
  const D_Npc* npc = world.npcList.Find(id);
  return npc && npc->IsAlive() ? npc->name : "";
}

Powers DestinyContest::npcList(D_Main& world, int count_max) {
  Powers beings;
  for (const D_Npc& npc : world.npcList) {
    if (npc.IsAlive()) beings.emplace_back(npc.id, npc.GetAtt());
  }
  // Strongest first; the stable sort leaves equals in the order of the world's list.
  std::ranges::stable_sort(beings, std::greater(), &Powers::value_type::second);
  return Admit(std::move(beings), count_max);
}

Powers DestinyContest::raceList(D_Main& world, int count_max) {
  Totals totals = LivingPowerBy(world, &D_Npc::race);
  // The index creates a missing total at 0, so a race without living members still enters with its
  // exp alone.
  for (const D_Race& race : world.race) totals[race.id] = Add(totals[race.id], int64_t{race.exp});
  return Weakest(totals, count_max);
}

Powers DestinyContest::forceList(D_Main& world, int count_max) {
  Totals totals = LivingPowerBy(world, &D_Npc::force);
  // Only forces without a total get the 1; the others keep the power of their living members.
  for (const D_Force& force : world.force) totals.try_emplace(force.id, 1);
  return Weakest(totals, count_max);
}

DestinyContest::DestinyContest(D_Main& world, const C_weird_kind& option) : kind(option.kind), world_(world) {
  const auto gather = kind == Kind::势力争霸 ? forceList : kind == Kind::种族争霸 ? raceList : npcList;
  entrants_ = gather(world, option.count_max);
}

std::vector<DestinyContest::Bout> DestinyContest::PlayRound() {
  ++lNumber;
  std::vector<Bout> bouts;
  // Works on a copy, since entrants_ must keep everyone until they lose. Of 5 entrants, two pairs
  // fight and the last one drawn has a bye, which leaves 3.
  for (Powers waiting = entrants_; !waiting.empty();) {
    Bout& bout = bouts.emplace_back();
    bout.first = DrawFrom(waiting);
    if (!waiting.empty()) bout.second = DrawFrom(waiting);
  }
  // Has to be read before the losers are erased below.
  const bool isFinal = entrants_.size() == 2;
  for (Bout& bout : bouts) {
    if (bout.IsBye()) continue;
    bout.firstWins = GameFun::AttWin(bout.first.power, bout.second.power);
    const int loser = bout.firstWins ? bout.second.id : bout.first.id;
    std::erase_if(entrants_, [loser](const auto& entrant) { return entrant.first == loser; });
  }
  if (isFinal) winID = entrants_.front().first;
  // A contest that began with fewer than two entrants ends here as well, with winID still 0.
  if (IsOver()) world_.Set_TM(kind, winID);
  return bouts;
}

}  // namespace quillon
