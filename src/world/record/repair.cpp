#include "world/record/repair.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/utf8.h"
#include "world/behaviour/npc_ai.h"
#include "world/behaviour/npc_ai_manager.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

// Every change is counted as a mend of what was read, so that the player is told of it.
template <class T>
void Mend(T& field, std::type_identity_t<T> sound) {
  if (field == sound) return;
  field = std::move(sound);
  DataTool::NoteMend();
}

// For a reference that may be none.
void OrNone(int& id, const auto& table) {
  if (!table.contains(id)) Mend(id, 0);
}

// For a row that a record cannot do without.
void OrFirst(int& key, const auto& table) {
  if (!table.contains(key) && !table.empty()) Mend(key, table.Keys().front());
}

// For the lists of ids that a record keeps in place as well as for vectors.
void EraseIf(auto& ids, auto unwanted) {
  const auto kept = std::remove_if(ids.begin(), ids.end(), unwanted);
  if (kept == ids.end()) return;
  ids.erase(kept, ids.end());
  DataTool::NoteMend();
}

void KeepKnown(auto& ids, const auto& table) {
  EraseIf(ids, [&](int id) { return !table.contains(id); });
}

void KeepEntries(auto& map, auto sound) {
  for (const auto& entry : std::vector(map.begin(), map.end())) {
    if (sound(entry.first, entry.second)) continue;
    map.erase(entry.first);
    DataTool::NoteMend();
  }
}

void Finite(float& value) {
  if (!std::isfinite(value)) Mend(value, 0);
}

void NotNegative(int& value) { Mend(value, std::max(value, 0)); }

bool HasRow(const auto& nested, int outer, int inner) {
  const auto* rows = nested.Find(outer);
  return rows && rows->contains(inner);
}

// The counter of a kind is the highest id handed out, less `offset`.
void RepairCounter(D_Main& world, int kind, const auto& table, int offset) {
  int least = 0;
  for (const auto& record : table) least = std::max(least, record.id - offset);
  // One that lags behind its records loses nothing by catching up.
  const int counter = world.c_id.Get(kind);
  if (counter < least) world.c_id[kind] = least;
  if (counter > kMaxRecordID / 2) Mend(world.c_id[kind], least);
}

// The latest year that the world's records name: the year can be no earlier.
int LatestYearNamed(const D_Main& world) {
  int latest = 0;
  const auto name = [&](int year) {
    if (year <= kLastYear) latest = std::max(latest, year);
  };
  for (const D_Npc& npc : world.npcList) name(npc.cTime);
  for (const auto& [id, year] : world.conquer) name(year);
  return latest;
}

// As the naming screen would have taken it.
void RepairName(std::string& name) {
  if (name.size() > kLongestWorldName && CountCharacters(name) > kLongestWorldName) {
    Mend(name, FirstCharacters(name, kLongestWorldName));
  }
}

void RepairCounters(D_Main& world) {
  using Kind = C_Enume::id_Count;
  RepairCounter(world, Kind::生灵, world.npcList, C_Enume::creatID);
  RepairCounter(world, Kind::法宝, world.goods, C_Enume::creatID);
  RepairCounter(world, Kind::福地, world.dCave, C_Enume::creatID);
  // These take their id before the counter is raised.
  RepairCounter(world, Kind::种族, world.race, C_Enume::creatID - 1);
  RepairCounter(world, Kind::食物, world.food, C_Enume::creatID - 1);
  RepairCounter(world, Kind::势力, world.force, C_Enume::creatID - 1);
  KeepEntries(world.cNumber, [](int, int count) { return count >= 0; });
  for (int* count : {&world.wordExp, &world.robNumber, &world.worldNumber}) NotNegative(*count);
}

void RepairCalendar(D_Main& world) {
  // No being is born after the year in which the world stands.
  const int latest = LatestYearNamed(world);
  if (world.nTime < latest || world.nTime > kLastYear) Mend(world.nTime, latest);
  RepairName(world.name);
}

void RepairThings(D_Main& world) {
  const ConfTables& conf = Tables();
  const auto repairElement = [&](int& elem) {
    if (!conf.elemItem.contains(elem)) elem = C_Enume::kNoElement;
  };
  for (D_Cave& cave : world.dCave) {
    OrFirst(cave.level, conf.caveLevel);
    OrFirst(cave.charID, conf.caveChar);
    OrFirst(cave.type, conf.caveType);
    repairElement(cave.elem);
  }
  for (D_Goods& treasure : world.goods) {
    OrFirst(treasure.level, conf.equipLevel);
    OrFirst(treasure.type, conf.equipType);
    repairElement(treasure.elem);
    OrNone(treasure.cyID, world.npcList);
  }
  const auto repairFood = [&](D_Food& food) {
    OrFirst(food.charID, conf.foodChar);
    OrFirst(food.tp, conf.foodType);
  };
  EraseIf(world.mapFood, [&](const D_Food& food) { return !world.food.contains(food.id); });
  std::ranges::for_each(world.food, repairFood);
  std::ranges::for_each(world.mapFood, repairFood);
}

void RepairPeoples(D_Main& world) {
  for (D_Race& race : world.race) {
    OrFirst(race.raceChar, Tables().raceCharl);
    OrFirst(race.char_level, Tables().raceCharl.at(race.raceChar));
    NotNegative(race.npcCount);
    // A threshold of 0 would bear a being every year for ever.
    Mend(race.std_point, std::max(race.std_point, 1));
  }
  for (D_Force& force : world.force) {
    OrFirst(force.level, Tables().forceRoom);
    OrNone(force.nID, world.npcList);
  }
}

void RepairBehaviour(D_AI& state, int year) {
  if (!NPC_AI_Manager::GetAlienAI(state.step)) Mend(state.step, C_Enume::NpcStep::空闲);
  const auto journey = std::pair(state.dfNumber, state.eTime);
  Npc_swim::LimitJourney(state, year);
  if (std::pair(state.dfNumber, state.eTime) != journey) DataTool::NoteMend();
  // From far beyond the map's edge, a being would never walk back.
  const Geography& geography = Geography::Shipped();
  if (!(Distance(state.Position(), Vec3(0)) <= glm::length(geography.size))) {
    state.SetPosition(geography.continents.front().slots.front());
    DataTool::NoteMend();
  }
}

void RepairBeing(const D_Main& world, D_Npc& npc) {
  const ConfTables& conf = Tables();
  OrFirst(npc.Level, conf.figureLevel);
  OrFirst(npc.kind, conf.figureKind);
  OrFirst(npc.elem, conf.elemItem);
  int character = npc.GetProp(C_Enume::figure_prop::特性);
  OrFirst(character, conf.figureChar);
  npc.InitProp(C_Enume::figure_prop::特性, character);
  OrNone(npc.holyKind, conf.peakKind);
  OrNone(npc.skill_id, conf.skillItem);
  OrNone(npc.race, world.race);
  OrNone(npc.force, world.force);
  KeepKnown(npc.skills, conf.skillItem);
  KeepKnown(npc.foods, world.food);
  KeepKnown(npc.c_goods, world.goods);
  Mend(npc.sex, npc.sex != 0);
  Mend(npc.death, npc.death != 0);
  // A save from before beings had figure numbers gives each one by its id, so that they do not all wear one figure.
  const int figures = C_Enume::figureIcon - 1;
  if (npc.icon < 1 || npc.icon > figures) {
    Mend(npc.icon, ((npc.id - C_Enume::creatID) % figures + figures) % figures + 1);
  }
  RepairBehaviour(npc.aiData, world.nTime);
}

// The first being that claims a land keeps it, a treasure is held by the being that it names, and the dead hold
// nothing. What the dead let go of is not counted, since their death would have done the same.
void RepairHoldings(D_Main& world) {
  std::unordered_set<int> claimed;
  for (D_Npc& npc : world.npcList) {
    if (npc.death) {
      npc.goods.clear();
      npc.caveID = 0;
    }
    if (!world.dCave.contains(npc.caveID) || !claimed.insert(npc.caveID).second) Mend(npc.caveID, 0);
  }

  std::unordered_set<int> listed;
  for (D_Npc& npc : world.npcList) {
    EraseIf(npc.goods, [&](int id) {
      const D_Goods* treasure = world.goods.Find(id);
      return !treasure || treasure->npcID != npc.id || !listed.insert(id).second;
    });
  }
  for (D_Goods& treasure : world.goods) {
    if (treasure.npcID <= 0 || listed.contains(treasure.id)) continue;
    D_Npc* holder = world.npcList.Find(treasure.npcID);
    if (holder && !holder->death) {
      holder->goods.push_back(treasure.id);
      DataTool::NoteMend();
    } else {
      if (!holder) DataTool::NoteMend();
      treasure.npcID = D_Goods::kReleased;
    }
  }
}

void RepairEconomy(D_Main& world) {
  OrFirst(world.galaxy, Tables().galaxyItem);
  KeepEntries(world.pLevel, [](int prop, int level) { return HasRow(Tables().propOptm1, prop, level); });
  KeepEntries(world.recv, [](int prop, float left) { return Tables().propRecv.contains(prop) && std::isfinite(left); });
  for (D_Prog& bucket : world.addProg) NotNegative(bucket.exp);
  Finite(world.sTime);
  Finite(world.adTime);
}

void RepairProjects(D_Main& world) {
  const ConfTables& conf = Tables();
  KeepKnown(world.LockingRoad, conf.roadItem);
  KeepKnown(world.unlockMap, conf.landItem);
  OrNone(world.LockID, conf.roadItem);
  if (!conf.landItem.contains(world.land.landID)) {
    if (world.land.landID != 0) DataTool::NoteMend();
    world.land = {};
  }
  OrNone(world.evolv.kind, conf.evolvKind);
  OrNone(world.bKind, conf.breedKind);
  OrNone(world.tx.k, conf.seekKind);
  NotNegative(world.tx.t);
  KeepEntries(world.tx.jl, [&](int prop, int) { return conf.propItem.contains(prop); });

  D_TM& contest = world.tm;
  OrNone(contest.k, conf.weirdKind);
  if (contest.k == C_Enume::weirdKind::生灵争霸) OrNone(contest.winID, world.npcList);
  if (contest.k == C_Enume::weirdKind::种族争霸) OrNone(contest.winID, world.race);
  if (contest.k == C_Enume::weirdKind::势力争霸) OrNone(contest.winID, world.force);

  const auto holdsABeing = [&](int, int npcID) { return world.npcList.contains(npcID); };
  KeepEntries(world.fate, holdsABeing);
  KeepEntries(world.loock, holdsABeing);
  KeepEntries(world.rule, [&](int id, int option) { return HasRow(conf.ruleOpt, id, option); });
}

}  // namespace

void Repair(D_Main& world) {
  RepairCalendar(world);
  RepairCounters(world);
  RepairThings(world);
  RepairPeoples(world);
  for (D_Npc& npc : world.npcList) RepairBeing(world, npc);
  RepairHoldings(world);
  RepairEconomy(world);
  RepairProjects(world);
}

}  // namespace quillon
