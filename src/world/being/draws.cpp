/*
 * Fills the records of new beings, lands and treasures with random picks from the design tables.
 * Lands and treasures go through DrawNature and then DrawWorth, which needs the type that the
 * first has drawn. Beings get a name and sex from DrawNameAndSex and their talents and place from
 * RandomProp, while DrawCreatedBeing and Race_Creat decide which names are on offer. The draws
 * read the world's names, newborns, year and map, so these must be in place first.
 */
#include "world/being/draws.h"

#include <algorithm>

#include "foundation/toolkit/game_script.h"
#include "foundation/toolkit/game_tool.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

using C_Enume::figure_prop;

// Returns a reference into `items`, so the container must outlive its use. An empty one ends in
// Fail.
const auto& DrawOne(const auto& items, std::string_view what) { return Drawn(GameTool::RandomOne(items), what); }

// Blessed lands and treasures are drawn in the same order, but for a land's characteristic between these two halves.
void DrawNature(auto& thing, const auto& kind, const auto& types) {
  thing.cTime = World().nTime;
  thing.type = DrawOne(types, "type").type;
  thing.elem = DrawOne(kind.able_elems, "element");
}

void DrawWorth(auto& thing, int& worth, bool isAD, const auto& level, const auto& types,
               const std::vector<std::string>& names) {
  thing.level = level.level;
  worth = GameTool::RandomIn(isAD ? level.upd_ads : level.value);
  // The type's name is the suffix: a drawn name A and a type named B give AB.
  if (thing.name.empty() && !names.empty()) thing.name = DrawOne(names, "name") + types[thing.type].name;
  World().map.RandomP(thing.mID, thing.pID);
}

bool IsNameTaken(const std::string& name) {
  const auto bearsIt = [&](const Newborn& newborn) { return newborn.npc.name == name; };
  return World().npcName.contains(name) || std::ranges::any_of(World().newborns, bearsIt);
}

void DrawNameAndSex(D_Npc& npc, const std::vector<const C_figure_name*>& candidates) {
  // The candidates are pointers, so `row` points to a pointer, and it is null when the list is
  // empty.
  if (const auto* row = GameTool::RandomOne(candidates)) {
    npc.name = (*row)->name;
    npc.sex = (*row)->sex;
  } else {
    // The sex comes first because RandomName depends on it. The name made here is not compared
    // with those in use.
    npc.sex = GameTool::Random(0, 2);
    npc.name = GameScript::RandomName(npc.sex);
  }
}

}  // namespace

void RandomProp(bool isAD, int kind, D_Npc& npc) {
  const ConfTables& conf = Tables();
  const WorldMap& map = World().map;
  const C_figure_kind& row = conf.figureKind[kind];
  npc.Level = row.init_level;
  npc.kind = kind;
  npc.elem = DrawOne(row.able_elems, "element");
  map.RandomP(npc.mID, npc.pID);

  const auto weight = isAD ? &C_figure_char::weight_ads : &C_figure_char::weight_ord;
  npc.InitProp(figure_prop::特性, Drawn(GameTool::Random(conf.figureChar, weight), "character").id);

  const auto drawTalent = [&](int attribute, const std::string& key) {
    const C_figure_rand& range = conf.figureRand[kind][key];
    npc.InitProp(attribute, GameTool::RandomIn(isAD ? range.value_ads : range.value_ord));
  };
  drawTalent(figure_prop::根骨, "rbone");
  drawTalent(figure_prop::悟性, "grasp");
  drawTalent(figure_prop::敬畏, "vener");

  // This needs the mID and pID that RandomP has set above. Without a slot there, the being stands
  // at the origin.
  const Vec3* slot = map.Get_Npc_Posint(npc.mID, npc.pID);
  npc.aiData.mapID = npc.mID;
  npc.aiData.SetPosition(slot ? *slot : Vec3(0));
}

void RandomProp(bool isAD, int kind, D_Cave& cave, const C_Cave_level* eLevel) {
  const ConfTables& conf = Tables();
  const C_cave_kind& row = conf.caveKind[kind];
  DrawNature(cave, row, conf.caveType);
  cave.charID = DrawOne(conf.caveChar, "characteristic").id;
  DrawWorth(cave, cave.value, isAD, eLevel ? *eLevel : conf.caveLevel[row.init_level], conf.caveType, conf.caveName);
}

void RandomProp(bool isAD, int kind, D_Goods& goods, const C_equip_level* eLevel) {
  const ConfTables& conf = Tables();
  const C_equip_kind& row = conf.equipKind[kind];
  DrawNature(goods, row, conf.equipType);
  DrawWorth(goods, goods.att, isAD, eLevel ? *eLevel : conf.equipLevel[row.init_level], conf.equipType, conf.equipName);
}

D_Npc DrawCreatedBeing() {
  D_Npc npc;
  std::vector<const C_figure_name*> unused;
  for (const C_figure_name& row : Tables().figureName) {
    if (!IsNameTaken(row.name)) unused.push_back(&row);
  }
  DrawNameAndSex(npc, unused);
  // The race keeps its 0, by which BringIntoWorld files the being under 先天生灵.
  RandomProp(false, C_Enume::figureKind::先天生灵, npc);
  return npc;
}

D_Npc Race_Creat(int raceID) {
  D_Npc npc;
  npc.race = raceID;

  std::vector<const C_figure_name*> unbound;
  std::vector<const C_figure_name*> bound;
  for (const C_figure_name& row : Tables().figureName) {
    if (!IsNameTaken(row.name)) (row.race == 0 ? unbound : bound).push_back(&row);
  }
  // Names tied to a race are offered only when no unused name without a race is left. With
  // neither, DrawNameAndSex makes one up.
  DrawNameAndSex(npc, unbound.empty() ? bound : unbound);
  RandomProp(false, C_Enume::figureKind::后天生灵, npc);
  return npc;
}

}  // namespace quillon
