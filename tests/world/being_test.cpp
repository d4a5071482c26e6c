// The rules of one being's life, its draws and the lines written about it.
#include "engine/core/markup.h"
#include "world/being/draws.h"
#include "world_fixture.h"

namespace quillon {
namespace {

using C_Enume::CourseType;
using P = C_Enume::figure_prop;
using testing::ElementsAre;
using testing::IsEmpty;

using Being = WorldFixture;

// Both values are applied in turn to a fresh being. 根骨 stops at 1000 (300 + 900) and 悟性 at 0, 气运
// may go negative, and 感悟 ignores a loss larger than it has. 特性 is replaced instead of added to,
// karma stays 0 without its road, and 战力 must not overflow. 敬畏 takes 5000 as a first value and is
// cut to 1000 by the next change, even one of 0.
TEST_F(Being, EachAttributeChangesByItsOwnRule) {
  struct Case {
    int attribute, first, second, expected;
  };
  for (const Case& c : {Case{P::根骨, 300, 900, 1000}, Case{P::悟性, 300, -2000, 0}, Case{P::敬畏, 5000, 0, 1000},
                        Case{P::功德, 30, -50, 0}, Case{P::气运, 30, -50, -20}, Case{P::感悟, 4, -10, 4},
                        Case{P::业力, 10, 10, 0}, Case{P::特性, 201, 203, 203}, Case{P::战力, INT_MAX, 1, INT_MAX}}) {
    D_Npc npc;
    npc.SetProp(c.attribute, c.first);
    npc.SetProp(c.attribute, c.second);
    EXPECT_EQ(npc.GetProp(c.attribute), c.expected) << c.attribute;
  }

  D_Npc& favoured = AddBeing();
  world().LockingRoad = {C_Enume::road_item::因果之道};
  world().SetFate(0, favoured.id);
  favoured.SetProp(P::业力, 600);
  EXPECT_EQ(favoured.GetProp(P::业力), 1200) << "doubled, and a first value is not clamped";
}

// Race, force, food, land and the being's own attribute all feed one sum, here 50.
TEST_F(Being, BonusesFromEverySourceAddUp) {
  D_Npc& npc = AddBeing(2);
  npc.race = AddRace().id;
  world().CreatForce(npc);
  npc.AddFood(AddFood().id);
  npc.AddFood(npc.foods.front());
  world().Set_Cave_Director(npc, AddLand(2));
  npc.InitProp(P::修炼加成, 7);
  EXPECT_EQ(npc.Get_Prop_Add(P::修炼加成), 8 + 5 + 10 + 20 + 7);
  EXPECT_EQ(npc.Get_Prop_Add(P::感悟加成), 0);
  npc.InitProp(P::根骨, 500);
  npc.InitProp(P::业力, 95);
  EXPECT_EQ(npc.GetExp(), 75);

  npc.skills = {2};
  npc.holyKind = C_Enume::peakType::以力证道;
  world().Set_TM(C_Enume::weirdKind::种族争霸, npc.race);
  AddTreasure(3).SetDirector(npc);
  // The bonuses double the 100 of the level, and the treasure's 300 comes on top undoubled;
  // doubling both would give 800.
  EXPECT_EQ(npc.GetAtt(), 100 * 2 + 300);

  // A being without a force has force 0 as well, so an unset winner must not match it and raise
  // its power.
  world().Set_TM(C_Enume::weirdKind::势力争霸, 0);
  EXPECT_EQ(AddBeing().GetAtt(), 10) << "winner 0 is nobody";
}

TEST_F(Being, ABreakthroughIsRolledAgainstRootBoneAndTheWorldsRule) {
  D_Npc& npc = AddBeing();
  npc.InitProp(P::根骨, 500);
  npc.exp = 90;
  world().SetRule(101, 2);
  world().SetRule(111, 2);
  // A draw of 600 fails and 599 passes. The gain first lifts experience from 90 to 150; the next
  // year brings it back to the 100 that the level asks for, where it stays until a breakthrough
  // resets it.
  Script({600, 600, 599});
  npc.SetExp();
  EXPECT_EQ(npc.exp, 150) << "uncapped in its year, and a failure costs nothing";
  npc.SetExp();
  EXPECT_EQ(npc.exp, 100);
  npc.SetExp();
  EXPECT_EQ(npc.Level, 2);
  EXPECT_EQ(npc.exp, 0);
  EXPECT_EQ(npc.GetProp(P::敬畏), 207);
  EXPECT_THAT(npc.GetMail(), ElementsAre("甲 0年 突破境界 至 炼气"));
}

TEST_F(Being, LearnsEverySkillThatSuitsItAndThenStopsLooking) {
  D_Npc& npc = AddBeing();
  // Gives 39 points a year, as 399 is divided by 10 and rounded down.
  npc.InitProp(P::悟性, 399);
  for (int year = 0; year < 3; ++year) npc.SetGW(0);
  EXPECT_EQ(npc.gw, 2 * 39) << "the first year only chooses";
  for (int year = 0; year < 2; ++year) npc.SetGW(0);
  EXPECT_THAT(npc.skills, ElementsAre(1));
  // No other skill suits the being, so the search ends for good.
  EXPECT_EQ(npc.isGW, 0);
}

TEST_F(Being, DiesOfAgeBeforeItActsAndLeavesItsHoldingsOnTheMap) {
  D_Npc& npc = AddBeing();
  D_Goods& treasure = AddTreasure(1, 3);
  treasure.SetDirector(npc);
  world().Set_Cave_Director(npc, AddLand(1, 4));
  world().LockingRoad = {C_Enume::road_item::炼器之道};
  AddBeing(3);
  world().nTime = 100;
  EXPECT_FALSE(npc.OldDie());
  // Forging is the next deed, and its road is open. The one treasure counted after two more years
  // shows that death came first.
  npc.aiData.step = C_Enume::NpcStep::制造法宝;
  world().UpdateNpc(npc);

  PassYears(2);
  EXPECT_EQ(world().goods.size(), 1);
  // Two years passed, but the age stands at 101 because it stops with death in the first of them.
  EXPECT_EQ(npc.GetAge(), 101);
  EXPECT_THAT(npc.GetMail(), ElementsAre("甲 大限已至，未能突破死亡!"));
  EXPECT_EQ(treasure.npcID, D_Goods::kReleased);
  EXPECT_TRUE(world().map.GetMap_Goods(0, 3) && world().map.GetMap_Cave(0, 4));

  world().SetLive(npc.id, false);
  EXPECT_TRUE(npc.IsAlive());
  EXPECT_EQ(npc.GetAge(), 0);
  EXPECT_THAT(npc.mail, IsEmpty());
}

// Level 3 has two slots. The third treasure pushes out 101, the first of three equals, which goes
// back to its own place on the map.
TEST_F(Being, FullSlotsGiveUpTheFirstOfTheLowestTreasures) {
  D_Npc& npc = AddBeing(3);
  for (const int slot : {1, 2, 3}) AddTreasure(1, slot).SetDirector(npc);
  world().map.FlushLayers();
  EXPECT_THAT(npc.goods, ElementsAre(102, 103));
  EXPECT_EQ(world().map.GetMap_Goods(0, 1)->id, 101);
}

TEST_F(Being, IsSavedUnderItsKeysInOrder) {
  D_Npc& npc = AddBeing();
  npc.icon = 4;
  npc.aiData.SetPosition({1.5, 2, 0});
  npc.AddMail(CourseType::老死, "甲");
  // Attributes keep the order in which they were set, not that of their numbers, and their values
  // are written as strings. A change to either alters the saved text.
  EXPECT_EQ(WriteJson(npc.Pack()),
            R"({"id":101,"mID":0,"pID":0,"cTime":0,"exp":0,"Level":1,"dTime":0,"race":0,"gw":0,"force":0,"skills":[],)"
            R"("c_goods":[],"name":"甲","death":0,"skill_id":0,"isGW":1,"caveID":0,"elem":1,"kind":1,"icon":4,"hm":0,)"
            R"("holyKind":0,"prop":{"12":"204","5":"200","6":"200","10":"200"},"aiData":{"step":0,"sTime":0,"eTime":0,)"
            R"("dfNumber":0,"target":0,"targetType":0,"mapID":0,"gzID":0,"over":0,"x":1.5,"y":2,"z":0},"goods":[],)"
            R"("foods":[],"mail":[{"data":["15","甲","0","甲"]}],"sex":0})");
}

using Draws = WorldFixture;

TEST_F(Draws, ComeInTheirFixedOrder) {
  // Must come before the draws, or continent 2 could not be drawn as the birthplace.
  world().SetMapUnlock(2);
  D_Npc npc;
  Script({1, 1, 5, 5, 701, 702, 703});
  RandomProp(true, 2, npc);
  // The starting map and position follow from the continent and slot drawn.
  EXPECT_EQ(std::tuple(npc.Level, npc.elem, npc.mID, npc.pID, npc.aiData.mapID), std::tuple(2, 2, 2, 5, 2));
  EXPECT_EQ(npc.prop, (D_Npc::Attributes{{P::特性, 201}, {P::根骨, 701}, {P::悟性, 702}, {P::敬畏, 703}}));
  EXPECT_EQ(npc.aiData.Position(), *Geography::Shipped().Slot(2, 5));

  D_Cave cave;
  Script({1, 2, 0, 24, 1, 0, 7});
  RandomProp(false, 2, cave);
  EXPECT_EQ(std::tuple(cave.name, cave.elem, cave.charID, cave.level, cave.value, cave.pID),
            std::tuple("紫谷", 2, 1, 2, 24, 7));

  D_Goods goods;
  goods.name = "旧名";
  Script({1, 0, 308, 1, 9});
  RandomProp(true, 1, goods, &Tables().equipLevel[3]);
  // A name that is already set survives the draws, and the level comes from the row passed in. The
  // power of 308 and slot 9 are used as drawn.
  EXPECT_EQ(std::tuple(goods.name, goods.type, goods.level, goods.att, goods.pID), std::tuple("旧名", 2, 3, 308, 9));
}

// Two unbound names are waiting, so the first two births take them in order and the third has to
// get a different one.
TEST_F(Draws, ARaceUsesUpTheUnboundNamesFirstAndNoneTwice) {
  D_Race& race = AddRace();
  for (int birth = 0; birth < 3; ++birth) race.SetExp(1000, true);
  EXPECT_EQ(world().newborns[0].npc.name, "青女");
  EXPECT_EQ(world().newborns[1].npc.name, "玄郎");
  EXPECT_EQ(world().newborns[1].npc.sex, 1);
  EXPECT_THAT(world().newborns[2].npc.name, testing::Not(testing::AnyOf("青女", "玄郎")));
}

using Chronicle = WorldFixture;

TEST_F(Chronicle, WordsItsLinesWhateverTheyHold) {
  // The first string is the kind of line and the rest fill its wording. Braces and tags inside a
  // name must appear as written. A missing part leaves a gap, while an unknown event or an empty
  // record gives an empty line.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"6", "甲", "12", "人族"}, "人族 12年 诞生了强大后天生灵: 甲 "},
      {{"7", "{0}", "12", "1"}, "{0} 遇泉，根骨 +5; 悟性 +3; "},
      {{"10", "<b>甲", "12", "{name}", "剑"}, Plain("<b>甲成功抢夺了{name}的法宝 剑")},
      {{"11", "甲"}, "甲成功抢夺了的福地 "},
      {{"7", "甲", "12", "99"}, ""},
      {{"21", "甲", "12", "乙"}, ""},
      {{}, ""},
  };
  for (const auto& [data, text] : cases) {
    D_Mail line;
    line.data = data;
    EXPECT_EQ(line.GetCourse(), text);
  }
}

TEST_F(Chronicle, KeepsTheNewestLinesAndMinorOnesOnlyForTheWatched) {
  D_Npc& npc = AddBeing();
  for (int line = 0; line <= 150; ++line) world().AddMail(CourseType::赐予敬畏, npc, std::to_string(line));
  EXPECT_EQ(world().mail.size(), 150);
  EXPECT_EQ(world().mail.front().data[3], "1");
  EXPECT_EQ(view.Count("Init_Btn_Mail"), 1);

  Script({0, 0});
  npc.SetEvent();
  EXPECT_THAT(npc.mail, IsEmpty());
  world().SetLoock(0, npc.id);
  npc.SetEvent();
  EXPECT_EQ(npc.mail.size(), 1);
  // Both events took effect, 200 + 5 + 5, although only the second was written down: being watched
  // decides about the line, not about the gain.
  EXPECT_EQ(npc.GetProp(P::根骨), 210);
}

}  // namespace
}  // namespace quillon
