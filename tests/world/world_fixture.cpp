/*
 * Builds a small repeatable world for each test and fills it with plain records through the
 * world's own add methods. The tables are read from the fixture once per process and copied back
 * for every test, so edits do not carry over. References returned by the add methods belong to the
 * current world and end when Restart or Load replaces it.
 */
#include "world_fixture.h"

#include <fstream>

#include "engine/platform/files.h"
#include "engine/platform/resources.h"
#include "world/behaviour/npc_ai_manager.h"

namespace quillon {

void LoadFixtureTables() {
  // Runs once; later calls only copy the result, so the folder of the first test need not outlast
  // it.
  static const ConfTables loaded = [] {
    const JsonObject fixture = ParseJson(ReadFile(QUILLON_FIXTURE_TABLES).value()).value().as_object();
    const std::filesystem::path folder = DataFolder() / "fixture";
    CreateFolder(folder / "Config");
    // Every shipped table is hidden, those that the fixture lacks by an empty one.
    for (const auto& shipped : std::filesystem::directory_iterator(ResourcePath("Config"))) {
      const JsonValue* rows = fixture.if_contains(shipped.path().stem().string());
      // The stream is a temporary and closes at the end of this statement, so each table is
      // complete on disk before it is loaded.
      std::ofstream(folder / "Config" / shipped.path().filename()) << (rows ? WriteJson(*rows) : "[]");
    }
    // Must live through the load below; the shipped tables show again when it ends.
    const ResourceOverlay overlay(folder);
    ConfManager::Instance().Load();
    return Tables();
  }();
  // Assigns only the tables part of the manager, undoing whatever an earlier test edited.
  static_cast<ConfTables&>(ConfManager::Instance()) = loaded;
}

WorldFixture::WorldFixture() {
  LoadFixtureTables();
  SetView(&view);
  Restart(1);
}

void WorldFixture::Restart(uint64_t seed) {
  // Seeding comes first, so draws made while the world is built repeat as well.
  RulesChance().Seed(seed);
  world_ = std::make_unique<D_Main>();
  world_->InitData();
  world_->map.InitUI();
}

D_Npc& WorldFixture::AddBeing(int level, std::string name) {
  using Attribute = C_Enume::figure_prop;
  D_Npc npc;
  npc.name = std::move(name);
  npc.Level = level;
  npc.kind = npc.elem = 1;
  npc.cTime = world().nTime;
  npc.InitProp(Attribute::特性, C_Enume::figure_char::不冒风险);
  for (const int attribute : {Attribute::根骨, Attribute::悟性, Attribute::敬畏}) npc.InitProp(attribute, 200);
  npc.aiData.SetPosition(*world().map.Get_Npc_Posint(0, 0));
  npc.ai = NPC_AI_Manager::GetAlienAI(C_Enume::NpcStep::空闲);
  return world().AddNpc(std::move(npc));
}

D_Goods& WorldFixture::AddTreasure(int level, int slot) {
  D_Goods treasure;
  treasure.name = "青剑";
  treasure.level = level;
  treasure.att = 100 * level;
  treasure.type = 1;
  treasure.elem = C_Enume::kNoElement;
  treasure.pID = slot;
  world().map.Set_UpGoods();
  return world().AddGoods(treasure);
}

D_Cave& WorldFixture::AddLand(int level, int slot) {
  D_Cave land;
  land.name = "青峰";
  land.level = level;
  land.value = 10 * level;
  land.type = land.charID = 1;
  land.elem = C_Enume::kNoElement;
  land.pID = slot;
  world().map.Set_UpCave();
  return world().AddCave(land);
}

D_Food& WorldFixture::AddFood() {
  D_Food food;
  food.id = world().Get_c_id(C_Enume::id_Count::食物) + C_Enume::creatID;
  food.name = "朱果";
  food.charID = C_Enume::figure_prop::修炼加成;
  food.v = 10;
  food.tp = 1;
  return world().Add_Evolv_Food(food);
}

D_Race& WorldFixture::AddRace() {
  D_Race race;
  race.id = world().Get_c_id(C_Enume::id_Count::种族) + C_Enume::creatID;
  race.name = "人族";
  race.raceChar = C_Enume::figure_prop::修炼加成;
  race.char_level = 1;
  race.grow_speed = 10;
  race.std_point = 100;
  return world().Add_Evolv_Race(race);
}

void WorldFixture::PassYears(int years) {
  // Calls the yearly step directly, without a clock or real time.
  for (int year = 0; year < years; ++year) world().TimeUpdate();
}

std::string WorldFixture::SaveText() { return WriteJson(world().Pack()); }

void WorldFixture::Load(std::string_view text) {
  // Neither reseeds the rules' chance nor sets up a new world's data, unlike Restart. The text
  // must hold a JSON object.
  world_ = std::make_unique<D_Main>();
  world_->Init(ParseJson(text).value().as_object());
}

}  // namespace quillon
