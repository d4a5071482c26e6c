// What the player starts and the years finish; slots, rules and envy; races, foods and violet qi.
#include "world_fixture.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Attribute = C_Enume::figure_prop;
using Road = C_Enume::road_item;

using Projects = WorldFixture;

TEST_F(Projects, ARoadOpensOnceItsPointsArePassed) {
  world().SetLockingRoad(Road::造化之道);
  // At 50 points a year the road is still shut with 100 and opens in the third year, with 150.
  // Until then isFunc answers with the name of the road that is needed.
  PassYears(2);
  EXPECT_EQ(world().isFunc(203), "造化之道");
  PassYears(1);
  EXPECT_EQ(world().isFunc(203), "");
  EXPECT_EQ(world().LockID, 0);
  EXPECT_EQ(view.Count("Init_Btn_Race"), 1);

  world().SetLockingRoad(Road::生命之道);
  // The second road joins the list within the call, with no year passing. The list keeps the order
  // in which the roads opened.
  EXPECT_THAT(world().LockingRoad, ElementsAre(3, 1));
  EXPECT_THAT(view.tips, ElementsAre("功能203", "功能201"));
}

TEST_F(Projects, AnAdvertSpeedsUpOneRoad) {
  world().SetLockingRoad(Road::修炼之道);
  world().SetLoackAD();
  EXPECT_EQ(world().AddLockExp(), 100);
  PassYears(2);
  EXPECT_TRUE(world().HasRoad(Road::修炼之道));
  // The advert ends with the road it was spent on, and the yearly points fall back from 100 to 50.
  EXPECT_EQ(world().AddLockExp(), 50);
}

TEST_F(Projects, AContinentOpensWhenItsPointsAreWorkedOff) {
  EXPECT_TRUE(world().IsMapUnlock(0));
  world().StarUnlock(1);
  world().SetUnlockAD();
  EXPECT_EQ(world().land.landP, 4);
  PassYears(1);
  EXPECT_FALSE(world().IsMapUnlock(1));
  // More years than are needed pass on purpose: the continent must still be listed once.
  PassYears(5);
  EXPECT_THAT(world().unlockMap, ElementsAre(1));
  EXPECT_EQ(view.Count("UpdateBtn"), 2);
  EXPECT_EQ(world().addProg[C_Enume::progType::大陆解锁].exp, 8);
}

TEST_F(Projects, TheFirstEvolutionIsFreeAndLaterOnesTakeYears) {
  world().CreatEvolv(C_Enume::evolvKind::种族);
  EXPECT_TRUE(world().isEvolv());
  AddRace();
  // Adding the race uses up the finished evolution. The next one starts from nothing and is no
  // longer free.
  EXPECT_EQ(world().evolv.kind, 0);
  EXPECT_THAT(view.tips, ElementsAre("种族:人族 演化完成！"));

  world().CreatEvolv(C_Enume::evolvKind::种族);
  PassYears(2);
  world().SetEvolv_AD();
  PassYears(8);
  // Ten years and an advert bring exp to 20, which is not yet enough. One more year completes it.
  EXPECT_EQ(world().evolv.exp, 20);
  PassYears(1);
  EXPECT_TRUE(world().isEvolv());
}

TEST_F(Projects, GestationAndExplorationCountDown) {
  world().SetBreed(1);
  world().SetBreedAD();
  EXPECT_EQ(world().bP, 3);
  world().tx.SetData(1, "异域", 9, {{3, 7}});
  world().tx.CleanData(5);
  EXPECT_TRUE(world().tx.k == 0 && world().tx.jl.empty());
  world().tx.SetAD(2);
  // Drops the calls made by the setup, so that the counts below belong to the years alone.
  view.calls.clear();
  PassYears(1);
  EXPECT_EQ(view.Count("Show_TY_Animal"), 1);
  EXPECT_EQ(view.Count("Init_Btn_TX"), 0);
  PassYears(3);
  EXPECT_EQ(view.Count("Init_Btn_TX"), 1);

  world().tx.CleanData(5);
  world().tx.SetAD(0);
  EXPECT_EQ(world().tx.t, 0);
}

TEST_F(Projects, ACalamityAwesAllThroughItsLastYearAndSuspendsKarma) {
  world().LockingRoad = {Road::因果之道};
  // The one being in this world is dead, so the 敬畏 of 210 at the end shows that the awe of a
  // calamity is not kept to the living.
  D_Npc& dead = AddBeing();
  dead.SetDeath();
  EXPECT_TRUE(world().isCausality());
  world().SetRobTime();
  PassYears(1);
  EXPECT_FALSE(world().isCausality());
  EXPECT_EQ(view.Count("Show_TJ_Animal"), 0);
  PassYears(1);
  EXPECT_TRUE(world().isCausality());
  PassYears(3);
  EXPECT_EQ(view.Count("Show_TJ_Animal"), 1);
  EXPECT_EQ(dead.GetProp(Attribute::敬畏), 210);
}

TEST_F(Projects, SlotsAndRulesHoldTheLatestChoice) {
  world().SetLoock(0, 101);
  world().SetLoock(0, 102);
  // A slot holds one being, so 102 replaces 101 in slot 0. SetCanceLoock goes by the being and not
  // by the slot, and it removes the entry of slot 1.
  world().SetLoock(1, 103);
  world().SetCanceLoock(103);
  EXPECT_EQ(world().loock, (IntMap{{0, 102}}));
  world().SetFate(4, 101);
  EXPECT_THAT((std::array{world().IsFate(101), world().IsFate(102)}), ElementsAre(1, 0));

  // A rule that was not set reads as choice 1, which gives no bonus here. Choice 2 gives 50, but
  // just for a first argument of 1.
  EXPECT_EQ(world().GetRule(101), 1);
  EXPECT_EQ(world().Npc_Up_bonus(1, Attribute::突破加成), 0);
  world().SetRule(101, 2);
  EXPECT_EQ(world().Npc_Up_bonus(1, Attribute::突破加成), 50);
  EXPECT_EQ(world().Npc_Up_bonus(2, Attribute::突破加成), 0);
}

TEST_F(Projects, EnvyStrikesTheFairMindedAndOneOtherByAShrinkingAmount) {
  const auto being = [&](int character, int reverence) {
    D_Npc& npc = AddBeing();
    npc.InitProp(Attribute::特性, character);
    npc.InitProp(Attribute::敬畏, reverence);
    return npc.id;
  };
  // Lists the dead as well, in the order of creation, so a position below is that of the being in
  // the setup.
  const auto reverence = [&] {
    std::vector<int> all;
    for (const D_Npc& npc : world().npcList) all.push_back(npc.GetProp(Attribute::敬畏));
    return all;
  };
  const int favoured = being(202, 50);
  being(202, 50);
  being(201, 50);
  being(202, 4);
  being(101, 50);
  being(203, 50);
  world().npcList[being(202, 50)].SetDeath();

  Script({1});
  world().Random_Respect(favoured, 10);
  // The living beings of character 202 lose the full 10, except the favoured one, and 4 - 10 stops
  // at 0. Of the other characters a single being is struck, for 4. The dead one at the end keeps
  // its 50.
  EXPECT_THAT(reverence(), ElementsAre(50, 40, 50, 0, 50, 46, 50));
  EXPECT_EQ(world().mail.back().GetCourse(), "甲对天道赐予不满，减少敬畏 4");

  world().Random_Respect(favoured, 10);
  EXPECT_THAT(reverence(), ElementsAre(50, 30, 50, 0, 50, 46, 50));
  // The first call wrote three lines and the second one. A being already at 0 gets no line, and
  // the lesser blow does not fall again.
  EXPECT_EQ(world().mail.size(), 4);
}

TEST_F(Projects, ARaceIsCopiedFromItsRowOrDrawn) {
  const auto drawn = [](int id, bool isNotAD) {
    D_Race race;
    race.InitData(id, isNotAD);
    return std::array{race.raceChar, race.char_level, race.grow_speed, race.std_point, race.dev_point, race.xh};
  };
  // Id 1 has a row, whose figures are copied. Id 100 has none, so its figures are drawn, and they
  // come out higher when isNotAD is false.
  EXPECT_THAT(drawn(1, true), ElementsAre(111, 1, 8, 400, 150, 0));
  EXPECT_THAT(drawn(100, true), ElementsAre(103, 1, 1, 200, 300, 4000));
  EXPECT_THAT(drawn(100, false), ElementsAre(111, 2, 11, 1200, 1300, 14000));
}

TEST_F(Projects, ARaceBearsOneBeingAtATimeAtTriangularThresholds) {
  D_Race& race = AddRace();
  // The thresholds are 100, 300, 600 and 1000 in total. The gain of 500 makes 600 and passes two
  // of them at once, yet one being is born in that call and the next in the call after it, even
  // with a gain of 0. The last call finds no threshold left to pass.
  for (const auto& [gain, borne] : {std::pair{99, 0}, {1, 1}, {500, 2}, {0, 3}, {0, 3}}) {
    world().SetRaceExp(race.id, gain, false);
    EXPECT_EQ(race.npcCount, borne);
  }
  EXPECT_EQ(race.NextExp(), 1000);
  EXPECT_EQ(view.Count("Race_Creat"), 3);
}

TEST_F(Projects, TwoBirthsInOneYearBothWait) {
  AddRace();
  AddRace();
  PassYears(10);
  const auto& waiting = world().newborns;
  // An ASSERT, because the lines below index the list and must not run on a shorter one.
  ASSERT_EQ(waiting.size(), 2);
  EXPECT_THAT((std::array{waiting[0].npc.race, waiting[1].npc.race}), ElementsAre(100, 101));
  // Neither being has joined the world yet, but the name of the first must already count as taken.
  EXPECT_NE(waiting[0].npc.name, waiting[1].npc.name);
  EXPECT_TRUE(waiting[0].zdClose);
}

TEST_F(Projects, AFoodTakesAFreeNameOrElseAny) {
  D_Food food;
  world().foodName = {"朱"};
  food.InitData(100);
  EXPECT_EQ(std::tuple(food.name, food.charID, food.v), std::tuple("玉果", 103, 6));

  // Now both names are taken. The draw falls back to the whole list, so a name may repeat.
  world().foodName.insert("玉");
  world().SetEvolv_AD();
  Script({0, 20, 0});
  food.InitData(101);
  EXPECT_EQ(std::tuple(food.name, food.charID, food.v), std::tuple("朱果", 111, 20));
}

TEST_F(Projects, FeedingSpendsStock) {
  D_Food& food = AddFood();
  D_Npc& npc = AddBeing();
  world().SetFoodNum(food, npc.id, false);
  EXPECT_THAT(npc.foods, IsEmpty());

  world().AddFoodNum(food.id, 2);
  // The expected error has to be announced before the call that reports it.
  ExpectError("NPC数据错误: 999未找到");
  world().SetFoodNum(food, 999, false);
  world().SetFoodNum(food, npc.id, false);
  EXPECT_THAT(npc.foods, ElementsAre(food.id));
  EXPECT_EQ(food.num, 0);
}

TEST_F(Projects, OfTwoFoodsOnOneSlotTheOneTakenGoes) {
  D_Npc& npc = AddBeing();
  // Holding the first pointer while the second food is added relies on records keeping their
  // address.
  for (const D_Food* food : {&AddFood(), &AddFood()}) {
    Script({0, 5});
    world().AddMapFood(*food);
    EXPECT_EQ(food->num, 0);
  }
  // Both foods lie on the same slot, so a removal by position could take the first one. Taking the
  // second must leave food 100 behind.
  world().Set_Npc_Food(world().mapFood[1], npc);
  EXPECT_THAT(npc.foods, ElementsAre(101));
  EXPECT_THAT(world().mapFood, ElementsAre(testing::Field(&D_Food::id, 100)));
}

TEST_F(Projects, VioletQiIsTakenOnlyFromWhereItLies) {
  Script({0, 5, 0, 5});
  world().Set_Map_HM();
  world().Set_Map_HM();
  // Nothing lies at this place, so both stay. The call with the right place removes one of the two
  // that share it, not both.
  world().Set_Map_HM_2(0, 6);
  EXPECT_EQ(world().mapHM.size(), 2);
  world().Set_Map_HM_2(0, 5);
  EXPECT_EQ(world().mapHM.size(), 1);
}

}  // namespace
}  // namespace quillon
