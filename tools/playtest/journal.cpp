#include "playtest/journal.h"

#include "engine/core/arithmetic.h"
#include "playtest/habits/judgement.h"
#include "playtest/pace.h"

namespace quillon {
namespace {

constexpr int kEarlyCensusYears = 2'000;
constexpr int kLateCensusYears = 10'000;

void Note(std::vector<Journal::Dated>& list, std::string what, bool hasHappened = true) {
  if (hasHappened && std::ranges::find(list, what, &Journal::Dated::what) == list.end()) {
    list.push_back({std::move(what), World().nTime});
  }
}

int HighestLevel() {
  int highest = 0;
  for (const D_Npc& npc : World().npcList) highest = std::max(highest, npc.Level);
  return highest;
}

JsonObject ToJson(const std::vector<Journal::Dated>& list) {
  JsonObject object;
  for (const auto& [what, year] : list) object[what] = year;
  return object;
}

JsonObject ToJson(const auto& counts, auto nameOf) {
  JsonObject object;
  for (const auto& [key, count] : counts) object[nameOf(key)] = count;
  return object;
}

}  // namespace

void Journal::Observe() {
  year = World().nTime;
  saints.clear();
  for (const D_Npc& npc : World().npcList) {
    if (npc.holyKind > 0) ++saints[npc.holyKind];
  }
  if (!IsWon()) NoteStocks();
  NoteMilestones();
  NoteFirsts();
  if (year >= nextCensus_) TakeCensus();
}

void Journal::CountUse(int power) { CountUse(Tables().funcItem[power].name); }

void Journal::NoteMilestones() {
  const D_Main& world = World();
  const ConfTables& conf = Tables();
  const auto isOpen = [&](const C_Land_item& land) { return world.IsMapUnlock(land.id); };
  Note(milestones, "first_being", !world.npcList.empty());
  Note(milestones, "first_road", !world.LockingRoad.empty());
  Note(milestones, "first_race", !world.race.empty());
  Note(milestones, "second_continent", std::count_if(conf.landItem.begin(), conf.landItem.end(), isOpen) > 1);
  Note(milestones, "first_conquest", !world.conquer.empty());
  Note(milestones, "first_force", !world.force.empty());
  Note(milestones, "all_powers", std::ranges::all_of(kPowers, HasPower));
  Note(milestones, "all_roads", world.LockingRoad.size() == conf.roadItem.size());
  Note(milestones, "first_saint", !saints.empty());
  Note(milestones, "last_galaxy", world.conquer.size() == conf.galaxyWorld.size());
}

void Journal::NoteFirsts() {
  D_Main& world = World();
  const ConfTables& conf = Tables();
  if (!world.LockingRoad.empty()) Note(firsts, "road " + conf.roadItem[world.LockingRoad.back()].name);
  if (!world.unlockMap.empty()) Note(firsts, "continent " + conf.landItem[world.unlockMap.back()].name);
  if (const int level = HighestLevel()) Note(firsts, "realm " + conf.figureLevel[level].name);
  Note(firsts, "grade " + world.MasterGrade().name);
  Note(firsts, "world " + conf.wordLevel[world.Get_Word_Level()].name);
  Note(firsts, "galaxy " + conf.galaxyItem[world.galaxy].name);
  Note(firsts, "race", !world.race.empty());
  Note(firsts, "force", !world.force.empty());
  Note(firsts, "food", !world.food.empty());
  Note(firsts, "treasure", !world.goods.empty());
  Note(firsts, "blessed land", !world.dCave.empty());
  for (const auto& [way, count] : saints) Note(firsts, "saint " + C_Enume::PeakName(way));
}

// Nothing but the player takes from a stock, and it is observed before and after each round of habits.
void Journal::NoteStocks() {
  for (const int resource : kResources) {
    const int stock = World().GetAttribute(resource);
    peakStocks[resource] = std::max(peakStocks[resource], stock);
    spent[resource] += std::max(std::exchange(lastStocks_[resource], stock) - stock, 0);
  }
}

void Journal::TakeCensus() {
  D_Main& world = World();
  const int interval = year < kLateCensusYears ? kEarlyCensusYears : kLateCensusYears;
  nextCensus_ = Add(year - year % interval, interval);
  const auto isSaint = [](const D_Npc& npc) { return npc.IsAlive() && npc.Level == C_Enume::figure_level::圣人; };
  censuses_.push_back(JsonObject{{"year", year},
                                 {"living", std::ranges::count_if(world.npcList, &D_Npc::IsAlive)},
                                 {"born", world.npcList.size()},
                                 {"saints", std::ranges::count_if(world.npcList, isSaint)},
                                 {"races", world.race.size()},
                                 {"power", world.GetAtt()},
                                 {"conquered", world.conquer.size()},
                                 {"master_exp", world.GetMaster_Exp()}});
}

int Journal::YearOf(std::string_view milestone) const {
  const auto found = std::ranges::find(milestones, milestone, &Dated::what);
  return found == milestones.end() ? -1 : found->year;
}

int Journal::LongestLull() const {
  int longest = 0;
  int last = 0;
  for (const Dated& first : firsts) {
    if (first.year > kFirstHours) break;
    longest = std::max(longest, first.year - last);
    last = first.year;
  }
  return std::max(longest, std::min(year, kFirstHours) - last);
}

JsonObject Journal::Report() const {
  return {{"milestones", ToJson(milestones)},
          {"year", year},
          {"longest_lull", LongestLull()},
          {"firsts", ToJson(firsts)},
          {"uses", ToJson(uses, std::identity())},
          {"saints", ToJson(saints, C_Enume::PeakName)},
          {"peak_stocks", ToJson(peakStocks, C_Enume::ResourceName)},
          {"spent", ToJson(spent, C_Enume::ResourceName)},
          {"population", censuses_}};
}

}  // namespace quillon
