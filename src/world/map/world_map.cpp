/*
 * Decides which continents of a world are open, draws places on them and turns the world's records
 * into marker layers. A development passes back and forth between map and world: InitMap calls
 * SetUnlock, which takes off one step of points and reports them through UpdateBtn. Layers are
 * rebuilt whole from the records, either directly or when FlushLayers finds their flag set. Things
 * on a closed continent get no marker.
 */
#include "world/map/world_map.h"

#include <algorithm>

#include "engine/core/arithmetic.h"
#include "foundation/toolkit/game_tool.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {

void WorldMap::InitUI() {
  InitMap();
  InitObj();
  InitGoods_UI();
  InitCave_UI();
  InitFoods_UI();
  InitHM_UI();
}

bool WorldMap::IsOpen(int landID) const {
  // The table check has to come before IsMapUnlock, which looks the id up with at().
  return Geography::Shipped().Find(landID) && Tables().landItem.contains(landID) && world_.IsMapUnlock(landID);
}

std::vector<int> WorldMap::unlocList() const {
  std::vector<int> open = Tables().landItem.Keys();
  std::erase_if(open, [this](int landID) { return !IsOpen(landID); });
  return open;
}

void WorldMap::InitMap() {
  ++continentsRevision_;
  // An open continent takes no further step, even if points are left on it.
  if (world_.land.landP > 0 && !IsOpen(world_.land.landID)) world_.SetUnlock();
}

void WorldMap::BeginDevelopment(int landID) {
  if (world_.land.landP > 0) return View().Toast("等待其他大陆开发完成");
  world_.StarUnlock(landID);
  View().Toast("大陆开发中！");
  // This already makes the first step: with 100 points to go and 30 a year, 70 are left right
  // after the start.
  InitMap();
  InitObj();
}

void WorldMap::UpdateBtn(int exp) {
  // Kept because DevelopmentYearsLeft divides by it and SpeedUpDevelopment reports it again.
  developmentRate_ = exp;
  ++continentsRevision_;
  View().UpdateBtn(exp);
}

void WorldMap::SpeedUpDevelopment() {
  world_.SetUnlockAD();
  UpdateBtn(developmentRate_);
}

int WorldMap::DevelopmentYears(int landID) const {
  const int points = world_.MasterGrade().land_open;
  if (points <= 0) return 0;
  return ToInt(std::ceil(static_cast<double>(Tables().landItem.at(landID).total_open) / points));
}

int WorldMap::DevelopmentYearsLeft() const {
  // The rate is 0 until a first step reports one, and must not become a divisor.
  if (developmentRate_ == 0 || world_.land.landP <= 0) return 0;
  return ToInt(std::ceil(static_cast<double>(world_.land.landP) / developmentRate_));
}

void WorldMap::RandomP(int& mid, int& pid) const {
  // Places go by the order of the continents on the map, whatever that of the land table.
  std::vector<int> open = unlocList();
  std::ranges::sort(open);
  const int* continent = GameTool::RandomOne(open);
  // With no open continent both results are 0.
  mid = continent ? *continent : 0;
  pid = continent ? GameTool::Random(0, Count(Geography::Shipped().continents[mid].slots)) : 0;
}

const Vec3* WorldMap::Get_Npc_Posint(int mid, int pid) const {
  return IsOpen(mid) ? Geography::Shipped().Slot(mid, pid) : nullptr;
}

int WorldMap::RandomUnlock() const {
  const std::vector<int> open = unlocList();
  const int* landID = GameTool::RandomOne(open);
  return landID ? *landID : 0;
}

Vec3 WorldMap::Random_Res() const {
  return *GameTool::RandomOne(Geography::Shipped().continents[RandomUnlock()].slots);
}

void WorldMap::FlushLayers() {
  // The flag is cleared as it is read, so several marks between two flushes cost one rebuild.
  if (std::exchange(up_cave, false)) InitCave_UI();
  if (std::exchange(up_food, false)) InitFoods_UI();
  if (std::exchange(up_hm, false)) InitHM_UI();
  if (std::exchange(up_goods, false)) InitGoods_UI();
}

void WorldMap::InitGoods_UI() {
  const auto& levels = Tables().equipLevel;
  datas_Goods.Clear();
  for (const D_Goods& goods : world_.goods) {
    if (goods.npcID > 0) continue;
    // Treasures of other kinds get a marker too, but a hidden one.
    Place(datas_Goods, goods.id, goods.mID, goods.pID, levels[goods.level].kind == C_Enume::equipKind::先天法宝);
  }
}

void WorldMap::InitCave_UI() {
  const auto& levels = Tables().caveLevel;
  datas_cave.Clear();
  for (const D_Cave& cave : world_.dCave) {
    // A blessed land whose holder has died counts as free again.
    if (const D_Npc* holder = D_Main::GetCave_Npc(cave); holder && holder->IsAlive()) continue;
    Place(datas_cave, cave.id, cave.mID, cave.pID, levels[cave.level].kind == C_Enume::caveKind::先天福地);
  }
}

void WorldMap::InitFoods_UI() {
  datas_food.Clear();
  for (const D_Food& food : world_.mapFood) Place(datas_food, food.id, food.mID, food.pID);
}

void WorldMap::InitHM_UI() {
  datas_HM.Clear();
  for (const D_HM& qi : world_.mapHM) Place(datas_HM, 0, qi.mID, qi.pID);
}

void WorldMap::Place(MapLayer& layer, int id, int mID, int pID, bool shown) const {
  if (const Vec3* slot = Get_Npc_Posint(mID, pID)) layer.Add({id, mID, pID, *slot, shown});
}

}  // namespace quillon
