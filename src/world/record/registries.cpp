// Ids, the registries of records and the general operations on beings.
#include <algorithm>

#include "engine/core/arithmetic.h"
#include "foundation/toolkit/game_script.h"
#include "world/behaviour/npc_ai_manager.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

// The pointers lead into the table itself, so a caller that writes through them changes the stored
// records.
template <class Record, class Wanted>
std::vector<Record*> Those(RecordTable<Record>& table, Wanted wanted) {
  std::vector<Record*> found;
  for (Record& record : table) {
    if (wanted(record)) found.push_back(&record);
  }
  return found;
}

template <class Record>
Record& Register(D_Main& world, C_Enume::id_Count kind, RecordTable<Record>& table, Record record) {
  // The counter is raised before it is read: one that stands at 4 becomes 5, and the record gets
  // the id creatID + 5. Repair relies on this when it works a counter back from the highest id.
  world.Add_c_id(kind);
  record.id = Add(world.Get_c_id(kind), C_Enume::creatID);
  return table.Put(std::move(record));
}

// A caller may pass the table's own record, changed in place. The addresses then match and nothing
// is copied; any other record is put under its id.
template <class Record>
Record& Store(RecordTable<Record>& table, const Record& record) {
  Record* stored = table.Find(record.id);
  return stored == &record ? *stored : table.Put(record);
}

}  // namespace

void D_Main::Add_c_id(int kind) { c_id[kind] = Add(Get_c_id(kind), 1); }

int D_Main::Get_c_id(int kind) { return c_id[kind]; }

D_Npc& D_Main::AddNpc(D_Npc npc) {
  D_Npc& added = Register(*this, C_Enume::id_Count::生灵, npcList, std::move(npc));
  npcName.insert(added.name);
  // The index of land holders keeps a pointer to the being, so it is given the record in the
  // table, under its final id, and not the parameter, which has been moved from.
  IndexHolder(added);
  updateAtt = true;
  Jud_Y_Prop2_Prop3();
  return added;
}

D_Goods& D_Main::AddGoods(D_Goods g) {
  // Read before `g` is moved into the table, as AddCave does with its land.
  const int kind = Tables().equipLevel.at(g.level).kind;
  D_Goods& added = Register(*this, C_Enume::id_Count::法宝, goods, std::move(g));
  goodsName.insert(added.name);
  Add_Porg(C_Enume::progType::灵宝加成, kind);
  return added;
}

D_Cave& D_Main::AddCave(D_Cave c) {
  const int kind = Tables().caveLevel.at(c.level).kind;
  D_Cave& added = Register(*this, C_Enume::id_Count::福地, dCave, std::move(c));
  Add_Porg(C_Enume::progType::福地加层, kind);
  SetAttribute(C_Enume::prop_item::天道经验, Tables().caveKind.at(kind).add_feat);
  return added;
}

void D_Main::UpdateNpc(const D_Npc& npc) {
  D_Npc& stored = Store(npcList, npc);
  // `ai` follows from the step in aiData, so it is looked up again whenever a being is stored. The
  // being may also name another land by now, hence the new index entry.
  stored.ai = NPC_AI_Manager::GetAlienAI(stored.aiData.step);
  IndexHolder(stored);
}

void D_Main::UpdateGoods(const D_Goods& g) { Store(goods, g); }

void D_Main::UpdateCave(const D_Cave& c) {
  // The holder is looked up before the land is stored, because the incoming copy carries a
  // lastHolder_ of its own, which may be out of date. Indexing the holder afterwards sets the
  // entry right.
  D_Npc* holder = GetCave_Npc(c.id);
  Store(dCave, c);
  if (holder) IndexHolder(*holder);
}

void D_Main::Set_CreatNumber(int kind) { cNumber[kind] = Add(Get_CreatNumber(kind), 1); }

int D_Main::Get_CreatNumber(int kind) const { return cNumber.Get(kind); }

std::string D_Main::GetRaceName(int raceID) const {
  const D_Race* found = race.Find(raceID);
  return found ? found->name : "无种族";
}

std::vector<D_Npc*> D_Main::GetRace_Npc(int raceID) {
  return Those(npcList, [=](const D_Npc& npc) { return npc.race == raceID; });
}

std::vector<D_Npc*> D_Main::GetForce_Npc(int forceID) {
  return Those(npcList, [=](const D_Npc& npc) { return npc.force == forceID; });
}

std::vector<D_Npc*> D_Main::GetProp_NPC(int elem) {
  return Those(npcList, [=](const D_Npc& npc) { return C_Enume::IsProp(npc.elem, elem); });
}

std::vector<D_Cave*> D_Main::GetProp_Cave(const D_Npc& npc) {
  return Those(dCave, [&](const D_Cave& cave) { return C_Enume::IsProp(npc.elem, cave.elem); });
}

std::vector<D_Goods*> D_Main::GetProp_Goods(const D_Npc& npc) {
  return Those(goods, [&](const D_Goods& treasure) { return C_Enume::IsProp(npc.elem, treasure.elem); });
}

void D_Main::Set_Npc_Prop(int npcID, int prop, int value) {
  // An id without a being is passed over here, whereas SetReward expects the being to exist.
  if (D_Npc* npc = npcList.Find(npcID)) npc->SetProp(prop, value);
}

void D_Main::SetReward(int npcID, const IntMap& table) {
  D_Npc& npc = npcList.at(npcID);
  for (const auto& [prop, value] : table) npc.SetProp(prop, value);
}

void D_Main::SetLive(int npcID, bool randomChar) {
  D_Npc& npc = npcList.at(npcID);
  // A rebirth does not move the 劫力 range, so a sum that is still owed must not see it.
  if (prop2Stale_) GetY_Prop3();
  npc.SetLive(randomChar);
  // The being's years count from its rebirth.
  npc.cTime = nTime;
}

void D_Force::SetNPC(const D_Npc& npc) { nID = npc.id; }

void D_Main::CorrectName() {
  for (D_Npc& npc : npcList) {
    // The placeholder may stand anywhere within the name; the new name is drawn to suit the
    // being's sex.
    if (npc.name.find("生灵") != std::string::npos) npc.name = GameScript::RandomName(npc.sex);
  }
  View().Btn_Save();
}

float D_Main::GetZF_JD(int galaxyID) const {
  const auto* worlds = Tables().galaxyWorld1.Find(galaxyID);
  // -1 marks a galaxy without a list of worlds, which no share can be mistaken for. Otherwise the
  // result runs from 0 to 1: 3 conquered worlds out of 12 give 0.25.
  if (!worlds) return -1;
  const auto conquered = std::ranges::count_if(*worlds, [&](const auto& row) { return conquer.contains(row.id); });
  return static_cast<float>(conquered) / static_cast<float>(worlds->size());
}

}  // namespace quillon
