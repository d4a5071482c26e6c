// What a being holds, belongs to, has eaten and is after.
#include <algorithm>

#include "engine/core/arithmetic.h"
#include "foundation/toolkit/game_tool.h"
#include "world/record/d_main.h"

namespace quillon {

using C_Enume::objType;

// A being whose Level has no table row may hold one treasure. With a cell of 3, a holder of 2 has
// room and a holder of 3 has none.
bool D_Npc::isAddGoods() const {
  const C_Figure_level* level = Tables().figureLevel.Find(Level);
  return Count(goods) < (level ? level->cell : 1);
}

D_Goods* D_Npc::GetMinGoods() const {
  D_Goods* lowest = nullptr;
  for (const int held : goods) {
    D_Goods& treasure = World().goods.at(held);
    // The strict comparison keeps the one taken earliest when several share the lowest level.
    if (!lowest || treasure.level < lowest->level) lowest = &treasure;
  }
  return lowest;
}

// Room is made before the newcomer joins the list, so it is not weighed against those held. With
// nothing to let go of, it is added even if the level allows none.
void D_Npc::SetGoods(int goodsID) {
  if (const D_Goods* lowest = isAddGoods() ? nullptr : GetMinGoods()) {
    World().Set_Goods_hs(lowest->id);
    World().goods.at(goodsID).npcID = id;
    RemovGoods(lowest->id);
  }
  goods.push_back(goodsID);
}

void D_Npc::RemovGoods(int goodsID) { goods.erase(std::remove(goods.begin(), goods.end(), goodsID), goods.end()); }

void D_Npc::AddForce() {
  if (force != 0) return;
  if (const D_Force* chosen = GameTool::RandomOne(World().force)) SetForce(chosen->id);
}

void D_Npc::SetForce(int forceID) {
  if (forceID != 0) AddMail(C_Enume::CourseType::加入势力, World().force.at(forceID).name);
  force = forceID;
}

bool D_Npc::HasEaten(int foodID) const { return std::ranges::find(foods, foodID) != foods.end(); }

void D_Npc::AddFood(int foodID) {
  if (!HasEaten(foodID)) foods.push_back(foodID);
  GetFoodAdd();
}

// Rebuilt from nothing, so repeated calls do not count a food twice. Foods that share a charID are
// summed, 5 and 3 giving 8, and an id that the world does not know is skipped.
void D_Npc::GetFoodAdd() {
  foodAdd.clear();
  for (const int eaten : foods) {
    if (const D_Food* food = World().food.Find(eaten)) foodAdd[food->charID] = Add(foodAdd.Get(food->charID), food->v);
  }
}

void D_Npc::SetFindGoods(const D_Goods& g) { Pursue(objType::装备, g.id); }
void D_Npc::SetFindCave(const D_Cave& c) { Pursue(objType::福地洞天, c.id); }
void D_Npc::SetFindHM() { Pursue(objType::鸿蒙紫气, 0); }
void D_Npc::SetFindFood() { Pursue(objType::灵物, 0); }

void D_Npc::Pursue(int targetType, int target) {
  // Cleared because it may still be 1 from the last waypoint or target reached.
  aiData.over = 0;
  aiData.target = target;
  aiData.targetType = targetType;
  aiData.step = C_Enume::NpcStep::前往宝物地点;
}

}  // namespace quillon
