// Who holds which blessed land and treasure, and the re-rolls and upgrades of both.
#include <algorithm>
#include <unordered_map>

#include "foundation/toolkit/game_tool.h"
#include "world/being/draws.h"
#include "world/record/d_main.h"

namespace quillon {

// Null for an unknown land too. The overload that takes a land believes lastHolder_ only while
// that being's caveID still names the land, so clearing or changing caveID is enough to release
// it.
D_Npc* D_Main::GetCave_Npc(int caveID) const {
  const D_Cave* cave = dCave.Find(caveID);
  return cave ? GetCave_Npc(*cave) : nullptr;
}

void D_Main::IndexHolder(D_Npc& npc) {
  D_Cave* cave = dCave.Find(npc.caveID);
  // A holder that still counts is not replaced, so of two beings with the same caveID the first
  // one indexed stays.
  if (cave && !GetCave_Npc(*cave)) cave->lastHolder_ = &npc;
}

void D_Main::RecountHolders() const {
  std::unordered_map<int, const D_Npc*> holders;
  // try_emplace keeps the first being for each caveID, the same choice that IndexHolder makes when
  // it is fed in table order.
  for (const D_Npc& npc : npcList) holders.try_emplace(npc.caveID, &npc);
  for (const D_Cave& cave : dCave) {
    const auto counted = holders.find(cave.id);
    const D_Npc* holder = counted == holders.end() ? nullptr : counted->second;
    const D_Npc* indexed = GetCave_Npc(cave);
    if (indexed == holder) continue;
    Fail("The index of land holders names being {} for blessed land {}, whose holder is being {}",
         indexed ? indexed->id : 0, cave.id, holder ? holder->id : 0);
  }
}

void D_Main::RecountIndexes() const {
  RecountHolders();
  map.datas_Goods.Recount("treasures");
  map.datas_cave.Recount("blessed lands");
  map.datas_food.Recount("spirit foods");
  map.datas_HM.Recount("violet qi");
}

void D_Main::Set_Cave_Director(D_Npc& npc, const D_Cave& cave) {
  D_Cave& stored = dCave.at(cave.id);
  stored.zt = std::max(stored.zt, kOnceHeld);
  // The old holder must let go before the new one is stored, because IndexHolder skips a land
  // whose holder still counts. If npc already holds this land, it is released and then takes it
  // again.
  if (D_Npc* holder = GetCave_Npc(stored)) {
    holder->caveID = 0;
    UpdateNpc(*holder);
  }
  npc.caveID = stored.id;
  UpdateNpc(npc);
}

void D_Goods::SetDirector(D_Npc& npc) {
  zt = std::max(zt, kOnceHeld);
  SetNpcID(npc);
  // SetNpcID has just taken the id out of the former holder's list, which may be this being's own;
  // the search keeps the list free of duplicates.
  if (std::ranges::find(npc.goods, id) == npc.goods.end()) npc.SetGoods(id);
}

void D_Goods::SetNpcID(const D_Npc& npc) {
  D_Main& world = World();
  // An npcID that names no being leaves no list to correct. The new holder's list is not touched
  // here; SetDirector does that.
  if (D_Npc* holder = world.npcList.Find(npcID)) holder->RemovGoods(id);
  npcID = npc.id;
  world.updateAtt = true;
}

void D_Main::Set_Goods_hs(int id) {
  goods.at(id).npcID = D_Goods::kReleased;
  map.Set_UpGoods();
}

void D_Main::Set_Up_Goods(int id) {
  D_Goods* treasure = goods.Find(id);
  if (!treasure) return;
  const C_equip_level& row = Tables().equipLevel.at(treasure->level);
  // A scratch treasure takes the whole draw for the current level, and only its att is kept, so
  // id, level and holder stay.
  D_Goods drawn;
  RandomProp(false, row.kind, drawn, &row);
  treasure->att = drawn.att;
}

void D_Main::Set_Up_Cave(int id) {
  D_Cave* cave = dCave.Find(id);
  if (!cave) return;
  const C_Cave_level& row = Tables().caveLevel.at(cave->level);
  D_Cave drawn;
  RandomProp(false, row.kind, drawn, &row);
  cave->value = drawn.value;
}

void D_Main::Set_Goods_level(int id, int level) {
  D_Goods& treasure = goods.at(id);
  // The roll uses the range of the level passed in, not of the one the treasure still has.
  treasure.att = GameTool::RandomIn(Tables().equipLevel.at(level).value);
  treasure.level = level;
}

void D_Main::Set_Cave_level(int id, int level) {
  D_Cave& cave = dCave.at(id);
  cave.value = GameTool::RandomIn(Tables().caveLevel.at(level).value);
  cave.level = level;
}

}  // namespace quillon
