// The world record: ids, holdings, and what a save holds and a load makes of it.
#include "engine/core/arithmetic.h"
#include "engine/platform/preferences.h"
#include "world_fixture.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Attribute = C_Enume::figure_prop;

class WorldRecords : public WorldFixture {
 protected:
  // One of every record, and something under way in every project.
  void Populate() {
    D_Npc& npc = AddBeing(3);
    npc.race = AddRace().id;
    world().CreatForce(npc);
    world().Set_Cave_Director(npc, AddLand());
    AddTreasure().SetDirector(npc);
    D_Food& food = AddFood();
    world().SetFoodNum(food, npc.id, true);
    world().AddMapFood(food);
    world().Set_Map_HM();
    world().Set_AddLayer(Tables().adVertItem[1]);
    world().SetLockingRoad(2);
    world().StarUnlock(2);
    world().SetBreed(1);
    world().CreatEvolv(1);
    world().Set_TM(1, npc.id);
    // The third value does not fit in 32 bits, so a save or load that narrowed it would be
    // noticed.
    world().tx.SetData(1, "异域", 5'000'000'001, {{3, 7}});
    world().SetFate(0, npc.id);
    world().SetLoock(0, npc.id);
    world().SetRule(101, 2);
    world().SetConquer(101);
    world().Set_Prop_Level(3, 1);
    // Comes before SetRecv, since a SetRecv ahead of the first GetRecv starts no count.
    world().GetRecv();
    world().SetRecv(5);
    world().SetSTime();
    world().UpdateSeconds(1.1F);
  }
};

// Joins the keys in the order in which the object holds them, so a comparison with the result
// checks their order as well as their names.
std::string KeysOf(const JsonValue& value) {
  std::string keys;
  for (const auto& entry : value.as_object()) keys += (keys.empty() ? "" : " ") + std::string(entry.key());
  return keys;
}

TEST_F(WorldRecords, ANewWorldHasItsStocksAndEveryForceName) {
  EXPECT_EQ(world().attribute, (IntMap{{1, 100}, {2, 200}, {3, 300}, {4, 400}, {5, 500}}));
  EXPECT_EQ(world().upVersion, 2);
  EXPECT_EQ(world().adTime, 60);
  EXPECT_EQ(world().offline, "0");
  // All names are free at first. Founding a force takes its name out of this list.
  EXPECT_EQ(world().c_force_name, Tables().forceName);
}

TEST_F(WorldRecords, IdsStartAt101OrAt100AndRecordsKeepTheirAddress) {
  D_Npc& first = AddBeing();
  EXPECT_THAT((std::array{first.id, AddTreasure().id, AddLand().id, AddRace().id, AddFood().id}),
              ElementsAre(101, 101, 101, 100, 100));
  for (int count = 0; count < 200; ++count) AddBeing();
  // Two hundred more records would have moved the first one in a plain growing vector, and
  // references held by callers would dangle.
  EXPECT_EQ(&world().npcList[101], &first);
  // Nth counts from 0: the 201 beings have the ids 101 to 301.
  EXPECT_EQ(world().npcList.Nth(200).id, 301);
  // Looking up a missing id throws. It does not add an empty record, as the same operator of a
  // std::map would.
  EXPECT_THROW(world().npcList[302], Error);
  EXPECT_EQ(world().GetRaceName(100), "人族");
  EXPECT_EQ(world().GetRaceName(0), "无种族");
}

TEST_F(WorldRecords, RecordsWithScatteredIdsAreFoundAndKeepTheirOrder) {
  Load(R"({"npcList": {"500": {"name": "甲"}, "7": {"name": "乙"}, "501": {"name": "丙"}, "503": {"name": "丁"}}})");
  std::string walked;
  for (const D_Npc& npc : world().npcList) walked += world().npcList[npc.id].name;
  // The walk follows the order of the save and not that of the ids, or 乙 with id 7 would come
  // first.
  EXPECT_EQ(walked, "甲乙丙丁");
  EXPECT_FALSE(world().npcList.contains(502));
  // The next id is one past 503. The gap at 502 is not filled.
  EXPECT_EQ(AddBeing().id, 504);
}

// A search goes straight to the block while every record stands where its id says, and must still find each record by
// the id that it was filed under once one is removed or filed under another.
TEST(RecordTables, FindEveryRecordByItsKeyWhateverHappenedToTheOrder) {
  struct Row {
    int id = 0;
    int value = 0;
  };
  const auto filled = [] {
    auto rows = std::make_unique<RecordTable<Row>>();
    for (int id = 100; id < 1'100; ++id) rows->Put(Row{id, id * 2});
    return rows;
  };
  // -1 stands for a missing row, as no row stored here has a negative value.
  const auto found = [](const RecordTable<Row>& rows, int id) { return rows.Find(id) ? rows.Find(id)->value : -1; };

  const auto rows = filled();
  EXPECT_EQ(found(*rows, 100), 200);
  EXPECT_EQ(found(*rows, 1'099), 2'198);
  EXPECT_EQ(found(*rows, 99), -1);
  EXPECT_EQ(found(*rows, 1'100), -1);
  rows->Remove(500);
  EXPECT_EQ(found(*rows, 500), -1);
  EXPECT_EQ(found(*rows, 501), 1'002);
  // Once 500 is gone, id 501 stands at position 400 and no longer at 501 - 100 = 401. A search
  // that still trusted the distance from the first id would return its neighbour.
  EXPECT_EQ(rows->Nth(400).id, 501);
  // The row returns at the end of the table, out of the order of ids, and with a new value that
  // tells it from the old one.
  rows->Put(Row{500, 3});
  EXPECT_EQ(found(*rows, 500), 3);
  rows->clear();
  // The first id is now 5. A search that kept the old start of 100 would miss this row.
  rows->Put(Row{5, 10});
  EXPECT_EQ(found(*rows, 5), 10);
  EXPECT_EQ(found(*rows, 100), -1);

  // Filed under another id, at the place where the id of its own would stand.
  const auto other = filled();
  // The table holds 1,000 rows from id 100 on, so this row lands at position 1,000, just where id
  // 1,100 would be expected. It is filed under 2,000, and the key decides, not the id inside the
  // row.
  other->Put(2'000, Row{1'100, 1});
  EXPECT_EQ(found(*other, 2'000), 1);
  EXPECT_EQ(found(*other, 1'100), -1);
}

TEST_F(WorldRecords, QueriesIncludeTheDeadAndGoByElement) {
  D_Npc& metal = AddBeing();
  D_Npc& wood = AddBeing();
  wood.elem = 2;
  wood.race = AddRace().id;
  wood.SetDeath();
  D_Cave& anyLand = AddLand();
  AddLand().elem = 2;
  AddTreasure().elem = 2;
  EXPECT_THAT(world().GetRace_Npc(100), ElementsAre(&wood));
  EXPECT_THAT(world().GetProp_NPC(2), ElementsAre(&wood));
  // -1 asks for every element, and the dead being is part of the answer.
  EXPECT_THAT(world().GetProp_NPC(-1), ElementsAre(&metal, &wood));
  // The metal being gets the land whose element was left as made and not the one set to 2. The one
  // treasure is of element 2, so the next query finds none.
  EXPECT_THAT(world().GetProp_Cave(metal), ElementsAre(&anyLand));
  EXPECT_THAT(world().GetProp_Goods(metal), IsEmpty());
}

TEST_F(WorldRecords, ALandHasOneHolderThroughMovesDeathsAndReloads) {
  D_Npc& first = AddBeing();
  D_Npc& second = AddBeing();
  D_Cave& land = AddLand();
  D_Cave& other = AddLand();
  world().Set_Cave_Director(first, land);
  // Giving the land to the second being must clear the first one's caveID too, or two beings would
  // claim the same land.
  world().Set_Cave_Director(second, land);
  EXPECT_EQ(first.caveID, 0);
  EXPECT_EQ(land.zt, 2);
  EXPECT_EQ(world().GetCave_Npc(land.id), &second);

  // Taking another land gives up the one held before, which then has no holder at all.
  world().Set_Cave_Director(second, other);
  EXPECT_EQ(world().GetCave_Npc(land.id), nullptr);
  world().Set_Cave_Director(first, land);
  second.SetDeath();
  EXPECT_EQ(world().GetCave_Npc(other.id), nullptr);

  Reload();
  // Looked up again by id, since the references above belong to the records from before the
  // reload.
  EXPECT_EQ(world().GetCave_Npc(101), &world().npcList[101]);
  EXPECT_EQ(world().GetCave_Npc(102), nullptr);
}

TEST_F(WorldRecords, ATreasureLeavesItsOldHolderAndDisplacesTheLowest) {
  D_Npc& first = AddBeing();
  D_Npc& second = AddBeing();
  D_Goods& prize = AddTreasure(2);
  D_Goods& trinket = AddTreasure(1, 3);
  prize.SetDirector(first);
  trinket.SetDirector(second);
  // Puts the changes of the setup on the map first, so that the marker found at the end comes from
  // the exchange below.
  world().map.FlushLayers();

  prize.SetDirector(second);
  world().map.FlushLayers();
  EXPECT_THAT(first.goods, IsEmpty());
  EXPECT_THAT(second.goods, ElementsAre(prize.id));
  EXPECT_EQ(prize.zt, 2);
  // The second being has room for one treasure here. The lower one gives way, loses its holder and
  // can be found on the map again.
  EXPECT_EQ(trinket.npcID, -1);
  EXPECT_NE(world().map.GetMap_Goods(0, 3), nullptr);
}

TEST_F(WorldRecords, ReRollsAndUpgradesChangeOnlyTheirFigure) {
  D_Goods& treasure = AddTreasure(2);
  D_Cave& land = AddLand(2);
  // Zeroed so that the new rolls are visible, whatever the setup drew.
  treasure.att = land.value = 0;
  world().Set_Up_Goods(treasure.id);
  world().Set_Up_Cave(land.id);
  // An id without a treasure is passed over without an error.
  world().Set_Up_Goods(999);
  // The division checks a band and not one number: a figure from 200 to 204 passes here, and one
  // from 20 to 24 for the land.
  EXPECT_EQ(treasure.att / 5, 40);
  EXPECT_EQ(land.value / 5, 4);
  EXPECT_EQ(treasure.name + land.name, "青剑青峰");

  Script({304, 31});
  world().Set_Goods_level(treasure.id, 3);
  world().Set_Cave_level(land.id, 3);
  EXPECT_THAT((std::array{treasure.level, treasure.att, land.level, land.value}), ElementsAre(3, 304, 3, 31));
}

TEST_F(WorldRecords, CorrectNameRenamesPlaceholdersAndSaves) {
  const D_Npc& placeholder = AddBeing(1, "生灵7");
  const D_Npc& named = AddBeing(1, "青女");
  world().CorrectName();
  EXPECT_THAT(placeholder.name, testing::ContainsRegex("云|裳"));
  EXPECT_EQ(named.name, "青女");
  EXPECT_EQ(view.Count("Btn_Save"), 1);
}

TEST_F(WorldRecords, ASaveHoldsItsKeysInOrder) {
  Populate();
  const JsonValue save = world().Pack();
  // Adding, renaming or moving a key of the save fails here. The pieces of the literal are joined
  // by the compiler, so each but the last must end in a space.
  EXPECT_EQ(KeysOf(save),
            "galaxy nTime attribute conquer rule offline wordExp worldNumber bKind bP robNumber robTime unlockMap "
            "funTip adTime name guide lastConquer LockID lockExp lockAD bAD speed sTime upVersion land tx c_id pLevel "
            "recv fate loock cNumber addProg LockingRoad dCave npcList goods food mail race force ad_AddLayer mFood "
            "mapHM tm evolv isCleanMail");
  const std::pair<const char*, const char*> kRecords[] = {
      {"/dCave/101", "id mID pID zt cTime level charID elem type value name"},
      {"/goods/101", "id mID pID zt cTime npcID cyID name elem level type att"},
      {"/food/100", "id n c v num tp mID pID"},
      {"/race/100", "id raceChar n c g d s xh time exp npcCount"},
      {"/force/100", "id time name nID level"},
      {"/addProg/3", "type exp activation"},
      {"/ad_AddLayer/0", "p c t b"},
      {"/mapHM/0", "mID pID"},
      {"/evolv", "kind ad exp charID"},
      {"/land", "landID landP landAD"},
      {"/tm", "k t winID"},
      {"/tx", "t n k att ad jl"},
  };
  // Records filed by id are reached by that id and lists by position, so the paths depend on the
  // ids that Populate hands out.
  for (const auto& [path, keys] : kRecords) EXPECT_EQ(KeysOf(save.at_pointer(path)), keys) << path;
}

TEST_F(WorldRecords, ALoadChangesNothingAndRebuildsWhatIsNotSaved) {
  Populate();
  // Kept before the load, because the name of the force is needed to show that it is no longer
  // free.
  const std::string forceName = world().force[100].name;
  const std::string saved = SaveText();
  Load(saved);
  EXPECT_EQ(SaveText(), saved);
  EXPECT_EQ(world().tx.att, 5'000'000'001);
  EXPECT_EQ(world().npcList[101].foodAdd.Get(Attribute::修炼加成), 10);
  // The save has no key for the names in use. They are gathered again from the loaded records, or
  // new records could repeat them.
  EXPECT_TRUE(world().npcName.contains("甲") && world().goodsName.contains("青剑") &&
              world().foodName.contains("朱果"));
  EXPECT_THAT(world().c_force_name, testing::AllOf(testing::SizeIs(4), testing::Not(testing::Contains(forceName))));
  // The world strikes names from a list of its own. The shared table must keep all five, as the
  // next world starts from it.
  EXPECT_THAT(Tables().forceName, testing::SizeIs(5));
}

TEST_F(WorldRecords, MissingKeysReadAsTheCodecsDefaults) {
  Load(R"({"goods": {"101": {}}})");
  EXPECT_EQ(world().galaxy, 1);
  // A missing key does not give the value of a new world, which starts with "0" here.
  EXPECT_EQ(world().offline, "");
  EXPECT_EQ(world().goods[101].zt, 0);
}

TEST_F(WorldRecords, OnlyAnOldSaveLosesItsMinorLifeCourseLines) {
  D_Npc& npc = AddBeing();
  world().SetLoock(0, npc.id);
  npc.AddMail(C_Enume::CourseType::发现法宝, "青剑");
  npc.AddMail(C_Enume::CourseType::发现福地, "青峰");
  Reload();
  EXPECT_EQ(world().npcList[101].mail.size(), 2);

  // Marks the save as an old one. The load then drops one of the two lines and raises the number
  // to 3, so the cleaning is not repeated the next time.
  world().isCleanMail = 2;
  Reload();
  EXPECT_EQ(world().npcList[101].mail.size(), 1);
  EXPECT_EQ(world().isCleanMail, 3);
}

TEST_F(WorldRecords, AutoSaveIsAPreferenceThatOutlivesTheWorld) {
  EXPECT_TRUE(world().amSave);
  world().Set_AM_Save();
  // The stored number is the reverse of the flag: 1 means that saving by itself is off.
  EXPECT_EQ(Preferences::GetInt("amSave"), 1);
  Restart(2);
  EXPECT_FALSE(world().amSave);
}

TEST_F(WorldRecords, AWorldThatIsOnlyLookedAtGivesThePlayBack) {
  {
    const D_Main other;
    // Building a world makes it the one that World() returns. Leaving the inner scope destroys it
    // and must give that place back.
    EXPECT_EQ(&World(), &other);
  }
  EXPECT_EQ(&World(), &world());
}

TEST_F(WorldRecords, ABeingWithoutAFigureNumberTakesOneByItsId) {
  Load(R"({"npcList": {"101": {}, "102": {"icon": 0}, "103": {"icon": 7}, "104": {"icon": 11}, "119": {}}})");
  std::vector<int> figures;
  for (const D_Npc& npc : world().npcList) figures.push_back(npc.icon);
  // A missing, zero or too large figure becomes id % 10 + 1: 101 gives 2 and 119 gives 10. The 7
  // is in range and stays, while the 11 of being 104 is replaced by 5.
  EXPECT_THAT(figures, ElementsAre(2, 3, 7, 5, 10));
}

TEST_F(WorldRecords, DanglingIdsCountAsNoneAndHoldingsAreMadeToAgree) {
  Load(R"({
    "npcList": {
      "101": {"id": 7, "death": 1, "caveID": 101},
      "102": {"caveID": 101, "race": 9, "force": 9, "goods": [101, 101, 102, 9], "foods": [9], "skills": [1, 99]},
      "103": {"caveID": 101}, "2147483647": {}},
    "dCave": {"101": {}},
    "goods": {"101": {"npcID": 102}, "102": {"npcID": 103}, "103": {"npcID": 9}},
    "mFood": [{"id": 9}], "fate": {"0": "9", "1": "102"}, "tm": {"k": 1, "winID": 9}, "LockID": 99})");
  const D_Npc& npc = world().npcList[102];
  // The being filed under the largest int is dropped, as no id could follow it.
  EXPECT_EQ(world().npcList.size(), 3);
  // The key under which a record is filed wins over the id written inside it.
  EXPECT_EQ(world().npcList[101].id, 101);
  // Three beings claim land 101. The first is dead and loses it, and of the living two the one
  // that comes first keeps it.
  EXPECT_EQ(world().GetCave_Npc(101), &npc);
  EXPECT_THAT((std::array{npc.race, npc.force, world().npcList[101].caveID, world().npcList[103].caveID,
                          world().tm.winID, world().LockID, Count(npc.foods), Count(world().mapFood)}),
              testing::Each(0));
  EXPECT_THAT(npc.skills, ElementsAre(1));
  // The treasure's own npcID decides: 101 is listed once although it was named twice, 102 goes to
  // being 103, which had not listed it, and 9 does not exist.
  EXPECT_THAT(npc.goods, ElementsAre(101));
  EXPECT_THAT(world().npcList[103].goods, ElementsAre(102));
  EXPECT_EQ(world().goods[103].npcID, -1);
  EXPECT_EQ(world().fate, (IntMap{{1, 102}}));
}

TEST_F(WorldRecords, NoJourneyOrStayOfADamagedSaveIsEndless) {
  Load(R"({"nTime": 50, "npcList": {
    "101": {"aiData": {"step": 1, "over": 1, "eTime": 2147483647, "dfNumber": 2147483647}},
    "102": {"aiData": {"step": 1, "over": 1, "eTime": 55, "dfNumber": 3}}}})");
  const auto journeyOf = [&](int id) {
    const D_AI& state = world().npcList[id].aiData;
    return std::pair(state.eTime, state.dfNumber);
  };
  // The year is 50. The endless values are cut to 56 and 4, one above the longest stay and journey
  // that are kept unchanged below.
  EXPECT_EQ(journeyOf(101), std::pair(56, 4));
  EXPECT_EQ(journeyOf(102), std::pair(55, 3)) << "the longest that the rules draw is kept";
}

void CollectNodes(JsonValue& node, std::vector<JsonValue*>& nodes) {
  if (JsonObject* object = node.if_object()) {
    for (auto& entry : *object) CollectNodes(entry.value(), nodes);
  } else if (JsonArray* array = node.if_array()) {
    for (JsonValue& element : *array) CollectNodes(element, nodes);
  }
  // Added after its children, so the root comes last. AnyDamagedSaveLoadsToAWorldThatRuns ends its
  // loop on that.
  nodes.push_back(&node);
}

// Each node of a save is spoilt in turn, in each of these ways.
TEST_F(WorldRecords, AnyDamagedSaveLoadsToAWorldThatRuns) {
  Populate();
  world().LockingRoad = {5, 6, 8, 11, 12};
  AddBeing(2);
  PassYears(3);
  const JsonValue sound = world().Pack();
  // Both ends of the int range, an id that no record has, zero, a number far beyond any integer
  // type, and two values of the wrong kind.
  const JsonValue kSpoilt[] = {2147483647, -2147483647 - 1, 77, 0, 1e300, "NaN", JsonArray{1, "x"}};
  for (const JsonValue& spoilt : kSpoilt) {
    for (size_t index = 0;; ++index) {
      JsonValue save = sound;
      std::vector<JsonValue*> nodes;
      // Collected anew for each copy, because the pointers lead into that one copy and spoiling a
      // node discards what was below it.
      CollectNodes(save, nodes);
      // Reaching the root means that all other nodes have had their turn. The root itself is left
      // whole, since Init needs an object.
      if (nodes[index] == &save) break;
      *nodes[index] = spoilt;
      // Loading is not enough: the world must also pass years, weigh its power, take in a new
      // being and show its mail. A failure prints the save that caused it.
      ASSERT_NO_THROW({
        world().Init(save.as_object());
        PassYears(3);
        world().GetAtt();
        world().Random_Respect(AddBeing().id, 1);
        for (const D_Npc& npc : world().npcList) npc.GetMail();
      }) << WriteJson(save);
    }
  }
}

}  // namespace
}  // namespace quillon
