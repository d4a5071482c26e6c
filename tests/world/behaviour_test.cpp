// What beings do with their years: travel, searches, hunts and fights, and the deeds that change the world.
#include "world/behaviour/hunt_index.h"
#include "world/behaviour/known_powers.h"
#include "world/behaviour/npc_ai.h"
#include "world/behaviour/npc_ai_manager.h"
#include "world/behaviour/roster.h"
#include "world/fight/game_fun.h"
#include "world_fixture.h"

namespace quillon {
namespace {

using C_Enume::NpcStep;
using C_Enume::peakType;
using C_Enume::road_item;
using P = C_Enume::figure_prop;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Conduct : public WorldFixture {
 protected:
  // One year of a behaviour, with these draws and none of the rest of a turn.
  void Act(D_Npc& npc, int step, std::deque<int64_t> draws = {}) {
    world().map.FlushLayers();
    Script(std::move(draws));
    npc.aiData.step = step;
    NPC_AI_Manager::GetAlienAI(step)->UpdateData(npc);
    Script({});
  }
  void Pursue(D_Npc& npc, std::deque<int64_t> draws = {}) { Act(npc, NpcStep::前往宝物地点, std::move(draws)); }
};

TEST_F(Conduct, IdleWeighsLevelCharacterAndKarma) {
  D_Npc& npc = AddBeing(1);
  Act(npc, NpcStep::空闲, {100});
  EXPECT_EQ(npc.aiData.step, NpcStep::修炼);

  npc.Level = 2;
  npc.InitProp(P::特性, 301);
  Act(npc, NpcStep::空闲, {189});
  EXPECT_EQ(npc.aiData.step, NpcStep::抢夺) << "thrice its weight of 30";
  world().LockingRoad = {road_item::因果之道};
  Act(npc, NpcStep::空闲, {130});
  EXPECT_EQ(npc.aiData.step, NpcStep::指点生灵) << "a third of that under karma";
  npc.Level = 20;
  Act(npc, NpcStep::空闲, {100});
  EXPECT_EQ(npc.aiData.step, NpcStep::证道) << "a saint does not rob";
}

TEST_F(Conduct, AJourneyWalksStaysAndEnds) {
  D_Npc& npc = AddBeing();
  world().nTime = 10;
  Act(npc, NpcStep::空闲, {0, 2});
  Act(npc, NpcStep::游历, {80, 3});
  const Vec3 waypoint = *Geography::Shipped().Waypoint(0, 3);
  npc.aiData.SetPosition(waypoint + Vec3(2, 0, 0));
  Act(npc, NpcStep::游历);
  EXPECT_EQ(npc.aiData.Position(), waypoint + Vec3(1, 0, 0)) << "two units away is not there yet";
  Act(npc, NpcStep::游历, {4});
  world().nTime = 14;
  Act(npc, NpcStep::游历);
  EXPECT_EQ(npc.aiData.over, 1);

  world().nTime = 15;
  world().SetMapUnlock(2);
  Act(npc, NpcStep::游历, {81, 1, 0});
  EXPECT_EQ(std::tuple(npc.aiData.mapID, npc.aiData.dfNumber, npc.aiData.sTime), std::tuple(2, 0, 15));
  Act(npc, NpcStep::游历);
  EXPECT_EQ(npc.aiData.step, NpcStep::空闲);
}

TEST_F(Conduct, ALoadedBeingActsFromItsSecondTurn) {
  const int id = AddBeing().id;
  Reload();
  PassYears(1);
  EXPECT_EQ(world().npcList.at(id).aiData.step, NpcStep::空闲);
  PassYears(1);
  EXPECT_NE(world().npcList.at(id).aiData.step, NpcStep::空闲);
}

TEST_F(Conduct, ASearchTakesTheFirstInReachThatIsWorthASlot) {
  tables().figureLevel.Edit(3).search_dist = 1000;
  D_Npc& npc = AddBeing(3);
  const D_Goods& far = AddTreasure(2, 20);
  const D_Goods& best = AddTreasure(3, 0);
  AddTreasure(3, 20);
  world().map.FlushLayers();
  EXPECT_TRUE(NPC_AI::FindGoods(npc));
  EXPECT_EQ(npc.aiData.target, far.id);
  for (const int level : {1, 2}) AddTreasure(level).SetDirector(npc);
  EXPECT_TRUE(NPC_AI::FindGoods(npc));
  EXPECT_EQ(npc.aiData.target, best.id);
  tables().figureLevel.Edit(3).search_dist = 0;
  EXPECT_FALSE(NPC_AI::FindGoods(npc));
}

TEST_F(Conduct, OfTwoThingsOnASlotOnlyTheOneTakenLeavesIt) {
  D_Npc& npc = AddBeing();
  const D_Food& eaten = AddFood();
  const D_Food& fresh = AddFood();
  npc.AddFood(eaten.id);
  world().mapFood = {eaten, fresh};
  world().mapHM.resize(2);
  const D_Goods& left = AddTreasure();
  const D_Goods& taken = AddTreasure();
  world().map.InitUI();

  npc.SetFindFood();
  Pursue(npc);
  npc.SetFindHM();
  Pursue(npc);
  npc.SetFindGoods(taken);
  Pursue(npc);
  EXPECT_THAT(view.toasts, ElementsAre("甲 获得了 朱果", "甲 获得了鸿蒙紫气!"));
  EXPECT_TRUE(npc.HasEaten(fresh.id) && npc.hm == 1 && taken.npcID == npc.id);
  EXPECT_EQ(world().map.GetMap_Food(0, 0)->id, eaten.id);
  EXPECT_EQ(world().map.GetMap_Goods(0, 0)->id, left.id);
  EXPECT_EQ(world().mapHM.size(), 1);
}

TEST_F(Conduct, AHunterPrefersLandsThenLostTreasuresAndSparesTheStrong) {
  D_Npc& hunter = AddBeing(3);
  D_Npc& weak = AddBeing(1);
  D_Npc& strong = AddBeing(3);
  AddTreasure().SetDirector(strong);
  world().Set_Cave_Director(strong, AddLand());
  D_Goods& neverHeld = AddTreasure();
  Act(hunter, NpcStep::抢夺);
  EXPECT_EQ(hunter.aiData.step, NpcStep::空闲);

  const auto chosen = [&] {
    Act(hunter, NpcStep::抢夺);
    return std::pair(hunter.aiData.targetType, hunter.aiData.target);
  };
  AddTreasure().SetDirector(weak);
  EXPECT_EQ(chosen(), std::pair(3, weak.goods.front()));
  neverHeld.zt = kOnceHeld;
  EXPECT_EQ(chosen(), std::pair(3, neverHeld.id));
  world().Set_Cave_Director(weak, AddLand());
  EXPECT_EQ(chosen(), std::pair(2, weak.caveID));
}

// Within a turn the hunter passes over the packed elements of lands and of treasures, and weighs a thing made during
// the turn as well. A hunter without a land looks at lands first, so treasures are tried while there are none.
TEST_F(Conduct, AHunterInATurnWeighsTheThingsOfItsElementsInTheirOrder) {
  const auto expectInOrder = [&](int elem, auto hold, std::vector<int> elems, std::vector<int> unsuitable, int late) {
    D_Npc& hunter = AddBeing(3);
    hunter.elem = elem;
    std::vector<int> suitable;
    for (const int thing : elems) {
      const int id = hold(thing);
      if (std::ranges::find(unsuitable, thing) == unsuitable.end()) suitable.push_back(id);
    }
    const HuntIndex turn;
    for (int64_t draw = 0; draw < std::ssize(suitable); ++draw) {
      Act(hunter, NpcStep::抢夺, {draw});
      EXPECT_EQ(hunter.aiData.target, suitable[draw]) << elem << ", " << draw;
    }
    hold(unsuitable.front());
    const int made = hold(late);
    Act(hunter, NpcStep::抢夺, {std::ssize(suitable)});
    EXPECT_EQ(hunter.aiData.target, made) << elem;
  };
  const auto heldTreasure = [&](int elem) {
    D_Goods& goods = AddTreasure();
    goods.elem = elem;
    goods.SetDirector(AddBeing(1));
    return goods.id;
  };
  // Lands of a level above the hunter's own, weighed only while someone holds them.
  const auto heldLand = [&](int elem) {
    D_Cave& land = AddLand(2);
    land.elem = elem;
    world().Set_Cave_Director(AddBeing(1), land);
    return land.id;
  };
  using C_Enume::kNoElement;
  expectInOrder(1, heldTreasure, {2, 1, kNoElement, 3, 1}, {2, 3}, 1);
  // Of no element, of none in the table and of one far beyond the others too.
  expectInOrder(3, heldLand, {2, 4, kNoElement, 100, 3, 1, 1}, {4, 100}, 2);
}

// An element can suit that lies beyond what the packed elements cover; then the hunter asks the table for every land.
TEST_F(Conduct, AHunterInATurnWeighsALandOfAnElementFarBeyondTheOthers) {
  tables().elemItem.Edit(3).elem_able.push_back(200);
  D_Npc& hunter = AddBeing(3);
  hunter.elem = 3;
  std::vector<int> lands;
  for (const int elem : {100, 200, 3, 4}) {
    D_Cave& land = AddLand(2);
    land.elem = elem;
    world().Set_Cave_Director(AddBeing(1), land);
    lands.push_back(land.id);
  }
  const HuntIndex turn;
  Act(hunter, NpcStep::抢夺, {1});
  EXPECT_EQ(hunter.aiData.target, lands[2]) << "the far element comes first, the one of its own second";
  Act(hunter, NpcStep::抢夺, {0});
  EXPECT_EQ(hunter.aiData.target, lands[1]);
}

// Within a turn the hunter knows the holders from the index, which must follow every change of hands.
TEST_F(Conduct, AHunterInATurnSeesEveryChangeOfALandsHolder) {
  D_Npc& hunter = AddBeing(3);
  D_Npc& first = AddBeing(1);
  D_Npc& second = AddBeing(1);
  const D_Cave& east = AddLand(2);
  const D_Cave& west = AddLand(2);
  world().Set_Cave_Director(first, east);
  world().Set_Cave_Director(second, west);
  const HuntIndex turn;
  const auto holders = [&] {
    std::vector<int> ids;
    for (const HuntIndex::Land& land : HuntIndex::Of(world().dCave)->All()) ids.push_back(land.held ? land.holder : 0);
    return ids;
  };
  EXPECT_THAT(holders(), ElementsAre(first.id, second.id));
  Act(hunter, NpcStep::抢夺, {1});
  EXPECT_EQ(hunter.aiData.target, west.id);

  first.SetDeath();
  EXPECT_THAT(holders(), ElementsAre(0, second.id));
  Act(hunter, NpcStep::抢夺, {0});
  EXPECT_EQ(hunter.aiData.target, west.id);
  world().Set_Cave_Director(second, east);
  EXPECT_THAT(holders(), ElementsAre(second.id, 0)) << "the land that it left is held by no one";
  world().Set_Cave_Director(second, west);
  world().Set_Cave_Director(second, east);
  EXPECT_THAT(holders(), ElementsAre(second.id, 0)) << "it came back to a land whose last holder it was";
}

// A land that changes hands during a turn is packed again whole, and is found under the element that it has then.
TEST_F(Conduct, AHunterInATurnLooksForALandUnderTheElementThatItHadWhenItLastChangedHands) {
  D_Npc& hunter = AddBeing(3);
  hunter.elem = 3;
  D_Cave& land = AddLand(2);
  land.elem = 4;
  world().Set_Cave_Director(AddBeing(1), land);
  const HuntIndex turn;
  Act(hunter, NpcStep::抢夺);
  EXPECT_EQ(hunter.aiData.step, NpcStep::空闲) << "a land of another element";
  land.elem = 3;
  world().Set_Cave_Director(AddBeing(1), land);
  Act(hunter, NpcStep::抢夺, {0});
  EXPECT_EQ(hunter.aiData.target, land.id);
}

TEST_F(Conduct, ARobberyCanKillEitherSide) {
  world().LockingRoad = {road_item::因果之道};
  D_Npc& robber = AddBeing(3, "甲");
  D_Npc& holder = AddBeing(1, "乙");
  D_Npc& fool = AddBeing(1, "丙");
  D_Goods& prize = AddTreasure(2);
  prize.SetDirector(holder);
  robber.SetFindGoods(prize);
  Pursue(robber, {999, 1999});
  EXPECT_EQ(prize.npcID, robber.id);
  EXPECT_EQ(robber.GetProp(P::业力), 20);
  EXPECT_EQ(world().mail.back().GetCourse(), "甲成功抢夺了乙的法宝 青剑");
  EXPECT_THAT(holder.GetMail(), ElementsAre("乙 被 甲 击杀!"));

  fool.SetFindGoods(prize);
  Pursue(fool, {990, 0});
  EXPECT_FALSE(fool.IsAlive());
  robber.SetFindGoods(prize);
  Pursue(robber, {0, 0});
  EXPECT_TRUE(robber.IsAlive()) << "it does not fight itself";
  EXPECT_THAT(robber.goods, ElementsAre(prize.id));
}

TEST_F(Conduct, HuntersOfTheSameYearSeeThatAHolderHasBeenRobbed) {
  D_Npc& robber = AddBeing(3);
  D_Npc& holder = AddBeing(1);
  D_Goods& prize = AddTreasure(2);
  prize.att = 1;
  prize.SetDirector(holder);
  const KnownPowers turn;
  const float armed = KnownPowers::Of(holder.id);
  robber.SetFindGoods(prize);
  Pursue(robber, {999, 1999});
  EXPECT_EQ(KnownPowers::Of(holder.id), armed - 1);
}

// Ids with a gap among them, and a being born after the turn began.
TEST_F(Conduct, AHunterKnowsWhichHoldersExistAsTheTableDoes) {
  const int first = AddBeing().id;
  AddBeing();
  D_Npc stray;
  stray.id = first + 5;
  world().npcList.Put(std::move(stray));
  const KnownPowers turn;
  KnownPowers::Forget(first + 2);
  const int later = AddBeing().id;
  for (const int id : {first, first + 1, first + 2, first + 5, later, 0, -1, later + 1}) {
    EXPECT_EQ(KnownPowers::Exists(id), world().npcList.contains(id)) << id;
  }
}

TEST_F(Conduct, AHeldLandIsRobbedOnlyWhileItsSlotIsMarked) {
  D_Npc& robber = AddBeing(3);
  D_Cave& own = AddLand(1, 5);
  D_Cave& prize = AddLand(2);
  world().Set_Cave_Director(robber, own);
  world().Set_Cave_Director(AddBeing(), prize);
  robber.SetFindCave(prize);
  Pursue(robber);
  EXPECT_EQ(robber.caveID, own.id);

  const D_Cave& neighbour = AddLand();
  Pursue(robber, {0, 9999});
  world().map.FlushLayers();
  EXPECT_EQ(robber.caveID, prize.id);
  EXPECT_EQ(view.Count("ShowAnima"), 1);
  EXPECT_EQ(world().map.GetMap_Cave(0, 0)->id, neighbour.id);
  EXPECT_TRUE(world().map.GetMap_Cave(0, 5)) << "the land that it left can be found";
}

TEST_F(Conduct, ATargetThatIsGoneEndsThePursuit) {
  D_Npc& npc = AddBeing();
  npc.aiData.target = 999;
  for (const int type : {2, 3, 4, 5, 77}) {
    npc.aiData.targetType = type;
    Pursue(npc);
    EXPECT_EQ(npc.aiData.step, NpcStep::空闲) << type;
  }
}

TEST_F(Conduct, EachWayToSainthoodHasItsNeedAndItsChance) {
  struct Case {
    int way, hm;
    std::vector<int> treasures;
    int chance;  // from a root bone 100 above the difficulty
  };
  for (const Case& c :
       {Case{peakType::以力证道, 0, {}, 100}, Case{peakType::功德证道, 1, {}, 200}, Case{peakType::功德证道, 0, {}, 0},
        Case{peakType::三尸证道, 0, {1, 3, 2}, 500}, Case{peakType::三尸证道, 0, {3}, 0}}) {
    D_Npc& npc = AddBeing(19);
    npc.InitProp(P::特性, 201);
    npc.exp = 10'000;
    npc.hm = c.hm;
    for (const int level : c.treasures) AddTreasure(level).SetDirector(npc);
    Act(npc, NpcStep::证道, {c.way - 1, c.chance});
    EXPECT_EQ(npc.Level, 19);
    Act(npc, NpcStep::证道, {c.way - 1, std::max(c.chance - 1, 0)});
    EXPECT_EQ(npc.holyKind, c.chance > 0 ? c.way : 0);
  }
  EXPECT_THAT(view.tips, ElementsAre("甲 以力证道 成为圣人", "甲 功德证道 成为圣人", "甲 三尸证道 成为圣人"));
  EXPECT_THAT(world().npcList.Nth(0).GetMail(), ElementsAre("甲 0年 突破境界 至 圣人(以力证道)"));
}

TEST_F(Conduct, ATeacherReachesOnlyLesserBeingsOfTheCircleDrawn) {
  world().LockingRoad = {road_item::教化之道};
  D_Npc& teacher = AddBeing(2);
  AddBeing(2);
  Act(teacher, NpcStep::指点生灵);

  D_Npc& kin = AddBeing();
  D_Npc& stranger = AddBeing();
  stranger.race = AddRace().id;
  world().CreatForce(stranger);
  kin.force = stranger.force;
  for (D_Npc* pupil : {&kin, &stranger}) pupil->InitProp(P::根骨, 205);
  Act(teacher, NpcStep::指点生灵, {1});
  EXPECT_EQ(std::pair(kin.exp, stranger.exp), std::pair(0, 10));
  Act(teacher, NpcStep::指点生灵, {0});
  EXPECT_EQ(std::pair(kin.exp, stranger.exp), std::pair(10, 10));
}

TEST_F(Conduct, EveryPupilInACrowdIsDrawnByItsOwnNumber) {
  const D_Npc& teacher = AddBeing(2);
  std::vector<int> pupils;
  // Long enough for the draw to skip runs of every length that it uses.
  for (int index = 0; index < 2'500; ++index) {
    const D_Npc& npc = AddBeing(index > 150 && index % 3 == 0 ? 1 : 2);
    if (npc.Level == 1) pupils.push_back(npc.id);
  }
  Roster roster;
  const auto drawEach = [&] {
    for (int64_t draw = 0; draw < std::ssize(pupils); ++draw) {
      Script({draw});
      ASSERT_EQ(roster.DrawPupil(teacher, C_Enume::cductType::同族).id, pupils[draw]) << draw;
    }
  };
  ASSERT_TRUE(roster.HasPupil(teacher, C_Enume::cductType::同族));
  drawEach();

  // Beings that rise or fall during the turn are counted where they now stand.
  for (size_t position = 5; position < world().npcList.size(); position += 11) {
    D_Npc& npc = world().npcList.Nth(position);
    npc.Level = npc.Level == 1 ? 2 : 1;
    roster.Update(position, npc);
  }
  pupils.clear();
  for (const D_Npc& npc : world().npcList) {
    if (npc.Level == 1) pupils.push_back(npc.id);
  }
  drawEach();
}

// Three races and three forces, none of each included, and a few forces of large ids, at four levels; then some
// beings move between them.
TEST_F(Conduct, TheRosterCountsEveryCircleAsAWalkOverTheBeingsWould) {
  using C_Enume::cductType;
  for (int index = 0; index < 90; ++index) {
    D_Npc& npc = AddBeing(1 + index % 4);
    npc.race = index / 4 % 3;
    npc.force = index % 30 == 0 ? 9'000 + index : 100 + index / 12 % 3 - 1;
  }
  const auto inCircle = [](const D_Npc& teacher, const D_Npc& npc, int circle) {
    const bool race = npc.race == teacher.race;
    const bool force = npc.force == teacher.force;
    if (npc.Level >= teacher.Level) return false;
    return circle == cductType::同族 ? race : circle == cductType::同势 ? force : !race && !force;
  };
  const auto expectAsWalked = [&](const Roster& roster) {
    for (const D_Npc& teacher : world().npcList) {
      for (const int circle : {cductType::同族, cductType::同势, cductType::他人}) {
        const D_Npc* last = nullptr;
        int64_t count = 0;
        for (const D_Npc& npc : world().npcList) {
          if (inCircle(teacher, npc, circle)) ++count, last = &npc;
        }
        ASSERT_EQ(roster.Pupils(teacher, circle), count) << teacher.id << " in " << circle;
        if (count == 0) continue;
        Script({count - 1});
        ASSERT_EQ(roster.DrawPupil(teacher, circle).id, last->id) << teacher.id << " in " << circle;
      }
    }
  };

  const auto move = [&](Roster& roster, size_t first) {
    for (size_t position = first; position < world().npcList.size(); position += 7) {
      D_Npc& npc = world().npcList.Nth(position);
      npc.Level = 1 + (npc.Level + 1) % 4;
      npc.race = (npc.race + 1) % 3;
      if (position % 2 == 0) npc.force = 0;
      roster.Update(position, npc);
    }
  };

  Roster roster;
  move(roster, 0);
  expectAsWalked(roster);
  move(roster, 3);
  expectAsWalked(roster);
}

TEST_F(Conduct, ForcesAreFoundedToOnePastTheLimit) {
  D_Npc& first = AddBeing(3);
  Act(first, NpcStep::创建势力);
  EXPECT_THAT(world().force, IsEmpty());
  world().LockingRoad = {road_item::王霸之道};
  Act(first, NpcStep::创建势力, {1});
  EXPECT_THAT(first.GetMail(), ElementsAre("甲 0年 创建势力 地宗"));
  EXPECT_EQ(std::pair(first.force, first.GetProp(P::功德)), std::pair(100, 200));
  for (int founder = 0; founder < 5; ++founder) Act(AddBeing(3), NpcStep::创建势力);
  EXPECT_EQ(world().force.size(), 4);
  EXPECT_EQ(world().c_force_name.size(), 1);
  EXPECT_EQ(view.Count("Init_Btn_Force"), 1);

  D_Npc& joiner = AddBeing(2);
  Act(joiner, NpcStep::加入势力, {2});
  EXPECT_EQ(joiner.force, 102);
}

TEST_F(Conduct, BuildingAndForgingKeepToTheirShareOfTheBeings) {
  world().LockingRoad = {road_item::风水之道, road_item::炼器之道};
  D_Npc& maker = AddBeing(2);
  AddBeing();
  AddBeing();
  for (int attempt = 0; attempt < 5; ++attempt) {
    Act(maker, NpcStep::修建福地);
    Act(maker, NpcStep::制造法宝);
  }
  EXPECT_EQ(world().dCave.size(), 1);
  EXPECT_EQ(maker.caveID, 0) << "a builder without a land does not get the new one";
  EXPECT_THAT(maker.c_goods, ElementsAre(101, 102, 103));
  EXPECT_THAT(maker.goods, ElementsAre(101));
  EXPECT_EQ(maker.GetProp(P::功德), 30);
  EXPECT_EQ(world().map.datas_Goods.Markers().size(), 2);
}

using Fight = WorldFixture;

TEST_F(Fight, TheRatioOfPowersSelectsTheOdds) {
  struct Case {
    int64_t mine, other;
    int winChance;
  };
  for (const Case& c : {Case{0, 50, 500}, Case{10, 15, 500}, Case{10, 20, 800}, Case{10, 35, 500},
                        Case{1, INT64_MAX, 990}, Case{20, 10, 1000}, Case{10, 20, 800}}) {
    EXPECT_EQ(GameFun::JudWin(c.mine, c.other).win_chance, c.winChance) << c.mine << " against " << c.other;
  }
  Script({500, 501, 501, 500, 99, 500, 100});
  EXPECT_FALSE(GameFun::AttWin(10, 10));
  EXPECT_TRUE(GameFun::AttWin(10, 10));
  using Death = GameFun::DethType;
  for (const auto& expected : {std::pair(true, Death::都没死), {false, Death::自己死}, {false, Death::都没死}}) {
    Death death{};
    const bool won = GameFun::AttWin(10, 10, death);
    EXPECT_EQ(std::pair(won, death), expected);
  }
}

using Map = WorldFixture;

TEST_F(Map, AContinentHasPlacesOnceItIsDeveloped) {
  WorldMap& map = world().map;
  map.BeginDevelopment(1);
  map.BeginDevelopment(2);
  EXPECT_THAT(view.toasts, ElementsAre("大陆开发中！", "等待其他大陆开发完成"));
  EXPECT_EQ(map.DevelopmentYearsLeft(), 3) << "the rebuild took the first 3 of 10 points";
  EXPECT_FALSE(map.Get_Npc_Posint(1, 0));
  map.SpeedUpDevelopment();
  EXPECT_EQ(map.DevelopmentYearsLeft(), 1);

  const unsigned revision = map.ContinentsRevision();
  PassYears(1);
  EXPECT_NE(map.ContinentsRevision(), revision);
  EXPECT_THAT(map.unlocList(), ElementsAre(0, 1));
  EXPECT_TRUE(map.Get_Npc_Posint(1, 0));
}

TEST_F(Map, ALayerIsRebuiltOnlyWhenMarkedAndShowsOnlyInnateThings) {
  AddTreasure(1);
  AddTreasure(2);
  AddTreasure(2, 9999);
  world().map.FlushLayers();
  const MapLayer& layer = world().map.datas_Goods;
  EXPECT_THAT(layer.Markers(), ElementsAre(Field(&MapMarker::shown, false), Field(&MapMarker::shown, true)));
  const unsigned revision = layer.Revision();
  world().map.FlushLayers();
  EXPECT_EQ(layer.Revision(), revision);
}

// A search passes over far slots by one coordinate, many at a time; it must still find whatever its distance puts
// within reach, wherever the slot stands among the others and after others have gone.
TEST(MapLayerReach, TheSearchesFindWhatTheDistanceReaches) {
  const Vec3 from{1000.5f, 2000.25f, 0};
  MapLayer layer;
  constexpr int kFarSlots = 150;
  for (int far = 0; far < kFarSlots; ++far) {
    layer.Add(
        {.id = 1'000 + far, .mID = 1, .pID = far, .position = from + Vec3{3'000.f + static_cast<float>(far), 0, 0}});
  }
  std::vector<Vec3> places;
  for (const float offset : {-30.f, -20.0001f, -19.9999f, -14.142f, 0.f, 7.f, 19.9999f, 20.f, 20.0001f, 45.f}) {
    for (const Vec3 along : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0.70710678f, 0.70710678f, 0}, Vec3{0, 0.6f, 0.8f}}) {
      places.push_back(from + along * offset);
    }
  }
  for (size_t slot = 0; slot < places.size(); ++slot) {
    layer.Add({.id = static_cast<int>(slot), .mID = 0, .pID = static_cast<int>(slot), .position = places[slot]});
  }
  layer.CleanData(1'000, 1, 0);
  layer.CleanData(1'001, 1, 1);
  for (const float reach : {0.f, 7.f, 14.142f, 19.9999f, 20.f, 20.0001f, 30.f, 1e6f}) {
    const auto wanted = [](const MapMarker& marker) { return marker.id % 3 != 0; };
    const MapMarker* first = nullptr;
    const MapMarker* nearest = nullptr;
    float nearestDistance = reach;
    for (const MapMarker& marker : layer.Markers()) {
      const float distance = Distance(from, marker.position);
      if (marker.taken || !wanted(marker)) continue;
      if (distance < reach && !first) first = &marker;
      if (distance < nearestDistance) nearest = &marker, nearestDistance = distance;
    }
    EXPECT_EQ(layer.First(from, reach, wanted), first) << reach;
    EXPECT_EQ(layer.Nearest(from, reach, wanted), nearest) << reach;
  }
}

}  // namespace
}  // namespace quillon
