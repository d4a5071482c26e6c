// Spirit foods and violet qi: how a food is drawn, stocked and eaten, and how both come onto the map and off it.
#include <algorithm>

#include "engine/core/arithmetic.h"
#include "engine/core/markup.h"
#include "foundation/toolkit/game_tool.h"
#include "world/being/draws.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

// Names in use weigh 0. When no unused one is left the draw yields null, and any name may then be
// repeated.
const C_food_name& DrawName(const D_Main& world) {
  const auto& names = Tables().foodName;
  const C_food_name* unused =
      GameTool::Random(names, [&](const C_food_name& row) { return world.foodName.contains(row.name) ? 0 : 1; });
  return unused ? *unused : Drawn(GameTool::RandomOne(names), "food_name");
}

}  // namespace

// Reads evolv.ad, which picks both the weights of the characters and the range of the value. It
// must therefore run before Add_Evolv_Food, whose InitEvolv resets that flag.
void D_Food::InitData(int newID) {
  const bool advertised = World().evolv.ad != 0;
  const auto weight = [=](const C_food_char& row) { return advertised ? row.weight_ads : row.weight_ord; };
  const C_food_char& character = Drawn(GameTool::Random(Tables().foodChar, weight), "food_char");
  id = newID;
  charID = character.id;
  v = GameTool::RandomIn(advertised ? character.value_ads : character.value_ord);
  const C_food_name& stem = DrawName(World());
  const C_food_type& type = Drawn(GameTool::RandomOne(Tables().foodType), "food_type");
  tp = type.type;
  name = stem.name + type.name;
}

D_Food& D_Main::Add_Evolv_Food(D_Food f) {
  D_Food& added = food.Put(std::move(f));
  Add_c_id(C_Enume::id_Count::食物);
  // `f` has been moved from, so the name comes from the stored record.
  View().ShowTips("灵物:" + Plain(added.name) + " 演化完成！");
  InitEvolv();
  return added;
}

void D_Main::AddFoodNum(int foodID, int n) {
  int& stock = food.at(foodID).num;
  stock = Add(stock, n);
}

// Food from the map skips the stock, because AddMapFood already took the portion off when it laid
// the food down. Otherwise an empty stock gives nothing.
void D_Main::SetFoodNum(const D_Food& f, int npcID, bool isMap) {
  if (!isMap) {
    int& stock = food.at(f.id).num;
    if (stock <= 0) return;
    --stock;
  }
  if (D_Npc* npc = npcList.Find(npcID)) {
    npc->AddFood(f.id);
  } else {
    LogError("NPC数据错误: {}未找到", npcID);
  }
}

// Only the copy receives a place. A stock of 0 stays at 0, and the food is laid down all the same.
void D_Main::AddMapFood(const D_Food& f) {
  D_Food copy = f;
  if (int& stock = food.at(f.id).num; stock > 0) --stock;
  map.RandomP(copy.mID, copy.pID);
  mapFood.push_back(std::move(copy));
  map.Set_UpFood();
}

void D_Main::Set_Npc_Food(const D_Food& f, const D_Npc& npc) {
  const auto lying = std::ranges::find_if(
      mapFood, [&](const D_Food& entry) { return entry.id == f.id && entry.mID == f.mID && entry.pID == f.pID; });
  if (lying == mapFood.end()) return;
  // Moved out before the erase, and used from here on in place of `f`, which may refer to the very
  // entry being removed.
  const D_Food taken = std::move(*lying);
  mapFood.erase(lying);
  SetFoodNum(taken, npc.id, true);
}

void D_Main::Set_Map_HM() {
  D_HM qi;
  map.RandomP(qi.mID, qi.pID);
  mapHM.push_back(qi);
  map.Set_UpHM();
}

void D_Main::Set_Map_HM_2(int mID, int pID) {
  const auto lying = std::ranges::find_if(mapHM, [=](const D_HM& qi) { return qi.mID == mID && qi.pID == pID; });
  // The caller expected qi where the list has none, so the layer is rebuilt to match the list.
  if (lying == mapHM.end()) {
    map.Set_UpHM();
  } else {
    mapHM.erase(lying);
  }
}

// A flag, not a count: a second qi changes nothing.
void D_Main::Set_Npc_HM(int npcID) { npcList.at(npcID).hm = 1; }

}  // namespace quillon
