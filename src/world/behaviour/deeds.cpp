// The behaviours in which a being changes the world: sainthood, teaching, forces, building and forging.
#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/arithmetic.h"
#include "engine/core/markup.h"
#include "foundation/toolkit/game_tool.h"
#include "world/behaviour/npc_ai.h"
#include "world/being/draws.h"
#include "world/record/d_main.h"
#include "world/units.h"
#include "world/world_view.h"

namespace quillon {
namespace {

using C_Enume::cductType;
using C_Enume::CourseType;
using C_Enume::figure_prop;
using C_Enume::NpcStep;
using C_Enume::peakType;
using C_Enume::road_item;

constexpr int kSainthoodEffect = 2;
// The circles of pupils are numbered from 1.
constexpr int kCircles = cductType::他人 + 1;

// Positions among the args of the function that founds forces.
constexpr size_t kFounderMerit = 1;
constexpr size_t kForceLimit = 2;
// Position among the args of the gestation of violet qi.
constexpr size_t kVioletQiFactor = 3;

int ForceRule(size_t position) { return Tables().funcItem[C_Enume::Func_Item::势力创建].args.at(position); }

// What a way to sainthood multiplies the being's chance by; nothing when the being lacks what the way needs.
std::optional<int> WayFactor(const D_Npc& npc, int kind) {
  const ConfTables& conf = Tables();
  if (kind == peakType::以力证道) return 1;
  // A being whose hm is not 1 falls through to the next test, which turns this way down.
  if (kind == peakType::功德证道 && npc.hm == 1) {
    return conf.breedKind[C_Enume::breedKind::鸿蒙紫气].args.at(kVioletQiFactor);
  }
  if (kind != peakType::三尸证道 || Count(npc.goods) < conf.peakKind[kind].need) return std::nullopt;

  // Adds up the effects of the best treasures only: with a need of 3 and held levels 5, 2, 4 and
  // 1, the rows for 5, 4 and 2 count. The check above guarantees at least that many levels, so the
  // loop stays within the vector.
  std::vector<int> levels;
  levels.reserve(npc.goods.size());
  for (const int held : npc.goods) levels.push_back(World().goods.at(held).level);
  std::ranges::sort(levels, std::greater());
  int factor = 0;
  for (int rank = 0; rank < conf.peakKind[kind].need; ++rank) {
    factor = Add(factor, conf.equipLevel[levels[rank]].peak_eff);
  }
  return factor;
}

// The world holds at most so many lands, and so many treasures, for each being that it has known.
bool HasRoomFor(int existing, NpcStep deed) {
  const float perBeing = Tables().figureMind[deed].deed_args.at(0);
  // At 0.5 for each being and 8 beings the limit is 4: a fourth may be made while 3 exist, but no
  // fifth.
  return existing < ToInt(perBeing * static_cast<float>(World().npcList.size()));
}

}  // namespace

// Runs the concrete deed once and then sets the being idle, whether the attempt did anything or
// not. An Attempt may therefore simply return when a condition fails, and a step that it sets
// itself would be overwritten here.
void Deed::UpdateData(D_Npc& npc) const {
  Attempt(npc);
  npc.aiData.step = NpcStep::空闲;
}

void Npc_C_Road::Attempt(D_Npc& npc) const {
  const ConfTables& conf = Tables();
  const C_Figure_level& level = conf.figureLevel[C_Enume::figure_level::准圣];
  // The chance is what the being's 根骨 has above the level row's up_calc: 55 against 40 gives 15.
  // At 40 or less there is no attempt, and so no penalty for failing.
  const int chance = Subtract(npc.GetProp(figure_prop::根骨), level.up_calc);
  if (npc.Level != level.level || npc.exp < level.exp || chance <= 0) return;

  const int character = npc.GetProp(figure_prop::特性);
  // Two characters are bound to one way each. Any other draws a row at random, which may be a way
  // whose needs the being does not meet.
  if (character == C_Enume::figure_char::追求力量) return SetHoly(npc, peakType::以力证道, chance);
  if (character == C_Enume::figure_char::不冒风险) return SetHoly(npc, peakType::功德证道, chance);
  if (const C_peak_kind* way = GameTool::RandomOne(conf.peakKind)) SetHoly(npc, way->kind, chance);
}

void Npc_C_Road::SetHoly(D_Npc& npc, int kind, int chance) {
  const std::optional<int> factor = WayFactor(npc, kind);
  // A way that the being does not qualify for ends here, before the roll, so it does not count as
  // a failure.
  if (!factor) return;
  // The factor scales the chance before the roll: a chance of 15 with a factor of 4 succeeds on
  // rolls below 60. A roll of 60 or more goes to SetHoly_fail.
  if (GameTool::Random(0, kPerMille) >= Multiply(chance, *factor)) return World().SetHoly_fail(npc);
  World().SetHoly(npc.id, kind);
  View().ShowTips(fmt::format("{} {} 成为圣人", Plain(npc.name), C_Enume::PeakName(kind)));
  View().Play_Animal(kSainthoodEffect);
}

void D_Main::SetHoly(int npcID, int pType) { npcList.at(npcID).SetLevel(C_Enume::figure_level::圣人, pType); }

void D_Main::SetHoly_fail(D_Npc& npc) { npc.SetExp(Negate(npc.LevelRow().failExp)); }

void Npc_C_Npc::Attempt(D_Npc& npc) const {
  if (!World().HasRoad(road_item::教化之道)) return;

  // Every lesser being, the dead too, by circle; one of the teacher's force and race is in both of those.
  std::array<std::vector<D_Npc*>, kCircles> pupils;
  for (std::vector<D_Npc*>& beings : pupils) beings.reserve(World().npcList.size());
  for (D_Npc& being : World().npcList) {
    // The level must be strictly lower, which also keeps the teacher out of its own circles.
    if (being.Level >= npc.Level) continue;
    if (being.force == npc.force) pupils[cductType::同势].push_back(&being);
    if (being.race == npc.race) pupils[cductType::同族].push_back(&being);
    if (being.force != npc.force && being.race != npc.race) pupils[cductType::他人].push_back(&being);
  }
  // Gives null for a number outside the circles, so a table row with such a number gets weight 0
  // below instead of reading past the array.
  const auto circle = [&](int args) { return args > 0 && args < kCircles ? &pupils[args] : nullptr; };
  // A lesson whose circle is empty weighs nothing, so the draw is among lessons that have a pupil.
  // The dereference of the random pupil below relies on this.
  const C_cduct_item* lesson = GameTool::Random(Tables().cductItem, [&](const C_cduct_item& row) {
    const std::vector<D_Npc*>* beings = circle(row.args);
    return beings && !beings->empty() ? row.weight : 0;
  });
  if (!lesson) return;

  D_Npc& pupil = **GameTool::RandomOne(*circle(lesson->args));
  if (lesson->prop == figure_prop::感悟) pupil.SetGW(Multiply(pupil.GetGW(), lesson->value));
  if (lesson->prop == figure_prop::修为) pupil.SetExp(Multiply(pupil.GetExp(), lesson->value));
}

void Npc_C_Force::Attempt(D_Npc& npc) const {
  D_Main& world = World();
  if (npc.force == 0 && npc.Level >= Tables().figureMind[NpcStep::创建势力].level_lmt &&
      world.HasRoad(road_item::王霸之道) && Count(world.force) <= ForceRule(kForceLimit)) {
    world.CreatForce(npc);
  }
}

// Everything that can refuse the founding is checked before the name pool, the being or the
// counter is touched: an empty pool, an id that is not positive, or an id already in use.
void D_Main::CreatForce(D_Npc& npc) {
  if (c_force_name.empty()) return;
  D_Force founded;
  founded.id = Add(Get_c_id(C_Enume::id_Count::势力), C_Enume::creatID);
  if (founded.id <= 0 || force.contains(founded.id)) return;
  const auto drawn = c_force_name.begin() + GameTool::Random(0, Count(c_force_name));
  // The name is copied before its entry is erased, because erasing invalidates the iterator.
  // Taking the entry out keeps a later force from drawing it again.
  founded.name = *drawn;
  c_force_name.erase(drawn);
  founded.level = 1;
  founded.time = nTime;
  founded.nID = npc.id;
  npc.force = force.Put(founded).id;
  Add_c_id(C_Enume::id_Count::势力);

  View().ShowTips(Plain(npc.name + "创建了势力 " + founded.name));
  AddMail(CourseType::创建势力, npc, founded.name);
  Add_Porg(C_Enume::progType::势力加成, founded.id);
  npc.SetProp(figure_prop::功德, ForceRule(kFounderMerit));
  // The size is 1 only right after the first force is stored, so the button is set up then and not
  // for later ones.
  if (force.size() == 1) View().Init_Btn_Force();
}

void Npc_Add_Force::Attempt(D_Npc& npc) const {
  if (World().HasRoad(road_item::王霸之道)) npc.AddForce();
}

void Npc_C_Cave::Attempt(D_Npc& npc) const {
  D_Main& world = World();
  if (!world.HasRoad(road_item::风水之道) || !HasRoomFor(Count(world.dCave), NpcStep::修建福地)) return;
  D_Cave drawn;
  RandomProp(false, C_Enume::caveKind::后天福地, drawn);
  // The drawn record has been moved from after this call, so everything below must use the
  // returned reference.
  D_Cave& cave = world.AddCave(std::move(drawn));
  world.AddMail(CourseType::创建福地, npc, cave.name);
  if (npc.caveID > 0) world.Set_Cave_Director(npc, cave);
  world.map.Set_UpCave();
  View().ShowTips(Plain(npc.name + " 修建出了福地 " + cave.name));
}

void Npc_C_Goods::Attempt(D_Npc& npc) const {
  D_Main& world = World();
  if (!world.HasRoad(road_item::炼器之道) || !HasRoomFor(Count(world.goods), NpcStep::制造法宝)) return;
  D_Goods drawn;
  RandomProp(false, C_Enume::equipKind::后天法宝, drawn);
  // The maker is written before the record is moved into the world, so that the stored treasure
  // carries it.
  drawn.cyID = npc.id;
  D_Goods& goods = world.AddGoods(std::move(drawn));
  // A maker that can take another treasure becomes its holder; otherwise the treasure is marked as
  // released. Either way its id goes into the maker's c_goods, so that list does not tell who
  // holds it.
  if (npc.isAddGoods()) {
    goods.SetDirector(npc);
  } else {
    goods.npcID = D_Goods::kReleased;
  }
  world.AddMail(CourseType::制作法宝, npc, goods.name);
  npc.c_goods.push_back(goods.id);
  npc.SetProp(figure_prop::功德, Tables().equipKind[C_Enume::equipKind::后天法宝].add_feat);
  world.map.Set_UpGoods();
  View().ShowTips(Plain(npc.name + " 创建出了法宝 " + goods.name));
}

}  // namespace quillon
