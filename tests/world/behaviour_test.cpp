// What beings do with their years: travel, searches, hunts and fights, and the deeds that change the world.
#include "world/behaviour/npc_ai.h"
#include "world/behaviour/npc_ai_manager.h"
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
using testing::HasSubstr;
using testing::IsEmpty;

// Runs a single behaviour directly, so that a test decides the step, the draws and the year
// instead of passing whole turns.
class Conduct : public WorldFixture {
 protected:
  // One year of a behaviour, with these draws and none of the rest of a turn.
  void Act(D_Npc& npc, int step, std::deque<int64_t> draws = {}) {
    // Things added or released since the last act must be in the map layers before the behaviour
    // searches them.
    world().map.FlushLayers();
    Script(std::move(draws));
    npc.aiData.step = step;
    NPC_AI_Manager::GetAlienAI(step)->UpdateData(npc);
    // Empties the script, so that draws meant for this act do not run on into the next.
    Script({});
  }
  void Pursue(D_Npc& npc, std::deque<int64_t> draws = {}) { Act(npc, NpcStep::前往宝物地点, std::move(draws)); }
};

// The draws sit on the edges of the ranges. A tripled weight of 90 that starts at draw 100 ends
// with 189; a third of it, 30, ends with 129, so 130 already falls to the next deed.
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

// Follows two legs of one journey. Walking covers one unit a year, arriving draws the length of
// the stay, and the end of a stay is counted in over before the next place is drawn.
TEST_F(Conduct, AJourneyWalksStaysAndEnds) {
  D_Npc& npc = AddBeing();
  world().nTime = 10;
  Act(npc, NpcStep::空闲, {0, 2});
  Act(npc, NpcStep::游历, {80, 3});
  const Vec3 waypoint = *Geography::Shipped().Waypoint(0, 3);
  npc.aiData.SetPosition(waypoint + Vec3(2, 0, 0));
  Act(npc, NpcStep::游历);
  EXPECT_EQ(npc.aiData.Position(), waypoint + Vec3(1, 0, 0)) << "two units away is not there yet";
  // One unit away counts as arrived. The stay of 4 years drawn in year 10 is over in year 14.
  Act(npc, NpcStep::游历, {4});
  world().nTime = 14;
  Act(npc, NpcStep::游历);
  EXPECT_EQ(npc.aiData.over, 1);

  world().nTime = 15;
  world().SetMapUnlock(2);
  // 80 kept the being on its continent, while 81 sends it to another, which had to be unlocked
  // first. The next two draws pick continent 2 and waypoint 0.
  Act(npc, NpcStep::游历, {81, 1, 0});
  EXPECT_EQ(std::tuple(npc.aiData.mapID, npc.aiData.dfNumber, npc.aiData.sTime), std::tuple(2, 0, 15));
  Act(npc, NpcStep::游历);
  EXPECT_EQ(npc.aiData.step, NpcStep::空闲);
}

// The id is kept instead of the reference, because the being has to be looked up again in the
// reloaded world.
TEST_F(Conduct, ALoadedBeingActsFromItsSecondTurn) {
  const int id = AddBeing().id;
  Reload();
  PassYears(1);
  EXPECT_EQ(world().npcList.at(id).aiData.step, NpcStep::空闲);
  PassYears(1);
  EXPECT_NE(world().npcList.at(id).aiData.step, NpcStep::空闲);
}

// The order of the layer decides, not the level or the distance: the level 2 thing is taken
// although a level 3 thing was added after it. Once treasures of levels 1 and 2 are held, it is
// passed over for the first of level 3.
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
  // A distance must lie below the reach, so a reach of 0 finds nothing at all.
  tables().figureLevel.Edit(3).search_dist = 0;
  EXPECT_FALSE(NPC_AI::FindGoods(npc));
}

// Two foods and two treasures share slot 0. Taking one must remove the marker with its id and
// leave the other, not clear the slot.
TEST_F(Conduct, OfTwoThingsOnASlotOnlyTheOneTakenLeavesIt) {
  D_Npc& npc = AddBeing();
  const D_Food& eaten = AddFood();
  const D_Food& fresh = AddFood();
  // Having eaten the first food makes it useless to the being, which must therefore pick the
  // second one from the same slot.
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

// The strong being has the hunter's own level, so neither its land nor its treasure is a target.
// After that every addition outranks the choice before it: a weaker being's treasure, a treasure
// lost by its holder, a weaker being's land.
TEST_F(Conduct, AHunterPrefersLandsThenLostTreasuresAndSparesTheStrong) {
  D_Npc& hunter = AddBeing(3);
  D_Npc& weak = AddBeing(1);
  D_Npc& strong = AddBeing(3);
  AddTreasure().SetDirector(strong);
  world().Set_Cave_Director(strong, AddLand());
  // Lying free is not enough to be hunted. The same treasure becomes a target further down, when
  // zt marks it as once held.
  D_Goods& neverHeld = AddTreasure();
  Act(hunter, NpcStep::抢夺);
  EXPECT_EQ(hunter.aiData.step, NpcStep::空闲);

  const auto chosen = [&] {
    Act(hunter, NpcStep::抢夺);
    return std::pair(hunter.aiData.targetType, hunter.aiData.target);
  };
  AddTreasure().SetDirector(weak);
  // Target type 3 is a treasure and 2 is a land.
  EXPECT_EQ(chosen(), std::pair(3, weak.goods.front()));
  neverHeld.zt = kOnceHeld;
  EXPECT_EQ(chosen(), std::pair(3, neverHeld.id));
  world().Set_Cave_Director(weak, AddLand());
  EXPECT_EQ(chosen(), std::pair(2, weak.caveID));
}

// A hunter weighs the lands and treasures of the elements that suit it in the table's order, a thing made since as
// well. A hunter without a land looks at lands first, so treasures are tried while there are none.
TEST_F(Conduct, AHunterWeighsTheThingsOfItsElementsInTheirOrder) {
  // Makes the things in the given order and notes the ids of those that suit the hunter. Draw n
  // must then pick the n-th of these, which shows that unsuitable things take up no number.
  const auto expectInOrder = [&](int elem, auto hold, std::vector<int> elems, std::vector<int> unsuitable, int late) {
    D_Npc& hunter = AddBeing(3);
    hunter.elem = elem;
    std::vector<int> suitable;
    for (const int thing : elems) {
      const int id = hold(thing);
      if (std::ranges::find(unsuitable, thing) == unsuitable.end()) suitable.push_back(id);
    }
    for (int64_t draw = 0; draw < std::ssize(suitable); ++draw) {
      Act(hunter, NpcStep::抢夺, {draw});
      EXPECT_EQ(hunter.aiData.target, suitable[draw]) << elem << ", " << draw;
    }
    // One more unsuitable thing goes in before the late one, which must still get the very next
    // number.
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
  // Elements 2 and 3 are unsuitable, which leaves 1, none and 1 for draws 0 to 2; the late thing
  // answers to draw 3. This call has to come before the one with lands, since a landless hunter
  // would look at those first.
  expectInOrder(1, heldTreasure, {2, 1, kNoElement, 3, 1}, {2, 3}, 1);
  // Of no element, and of one that the table of elements does not have.
  expectInOrder(3, heldLand, {2, 4, kNoElement, 100, 3, 1, 1}, {4, 100}, 2);
}

// A hunter knows the holders from the index of land holders, which must follow every change of hands.
TEST_F(Conduct, AHunterSeesEveryChangeOfALandsHolder) {
  D_Npc& hunter = AddBeing(3);
  D_Npc& first = AddBeing(1);
  D_Npc& second = AddBeing(1);
  const D_Cave& east = AddLand(2);
  const D_Cave& west = AddLand(2);
  world().Set_Cave_Director(first, east);
  world().Set_Cave_Director(second, west);
  // Lists the holder of each land in the order of the lands, with 0 for a land that has none.
  const auto holders = [&] {
    std::vector<int> ids;
    for (const D_Cave& land : world().dCave) {
      const D_Npc* holder = D_Main::GetCave_Npc(land);
      ids.push_back(holder ? holder->id : 0);
    }
    return ids;
  };
  EXPECT_THAT(holders(), ElementsAre(first.id, second.id));
  Act(hunter, NpcStep::抢夺, {1});
  EXPECT_EQ(hunter.aiData.target, west.id);

  first.SetDeath();
  EXPECT_THAT(holders(), ElementsAre(0, second.id));
  // The dead being's land has dropped out of the weighing, so west moves from draw 1 to draw 0.
  Act(hunter, NpcStep::抢夺, {0});
  EXPECT_EQ(hunter.aiData.target, west.id);
  world().Set_Cave_Director(second, east);
  EXPECT_THAT(holders(), ElementsAre(second.id, 0)) << "the land that it left is held by no one";
  world().Set_Cave_Director(second, west);
  world().Set_Cave_Director(second, east);
  EXPECT_THAT(holders(), ElementsAre(second.id, 0)) << "it came back to a land whose last holder it was";
}

// A holder named behind the world record's back is missing from the index, and its recount names the land.
TEST_F(Conduct, TheRecountOfLandHoldersFindsAHolderThatTheIndexMissed) {
  D_Npc& holder = AddBeing();
  AddLand();
  const D_Cave& land = AddLand();
  world().Set_Cave_Director(AddBeing(), land);
  // The index is right at this point and the recount must pass; it stands outside the try block,
  // so that an error here fails the test.
  world().RecountHolders();
  // Written straight into the being instead of through Set_Cave_Director, which is what keeps the
  // index up to date.
  holder.caveID = AddLand().id;
  try {
    world().RecountHolders();
    // Without this line a recount that notices nothing would let the test pass.
    ADD_FAILURE() << "the recount passed";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), HasSubstr(fmt::format("for blessed land {},", holder.caveID)));
  }
}

// A land whose element has changed is found under the element that it has now.
TEST_F(Conduct, AHunterLooksForALandUnderTheElementThatItHasNow) {
  D_Npc& hunter = AddBeing(3);
  hunter.elem = 3;
  D_Cave& land = AddLand(2);
  // The element is set on the land itself, both here and below, and no call announces the change.
  // The search has to go by the current value.
  land.elem = 4;
  world().Set_Cave_Director(AddBeing(1), land);
  Act(hunter, NpcStep::抢夺);
  EXPECT_EQ(hunter.aiData.step, NpcStep::空闲) << "a land of another element";
  land.elem = 3;
  Act(hunter, NpcStep::抢夺, {0});
  EXPECT_EQ(hunter.aiData.target, land.id);
}

TEST_F(Conduct, ARobberyCanKillEitherSide) {
  // Karma is not gained unless this road is open, so the 20 points checked below depend on it.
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
  // The robber is sent after a treasure that it holds already. Between equal powers, two draws of
  // 0 would mean a lost fight and its own death, so its survival shows that no fight took place.
  robber.SetFindGoods(prize);
  Pursue(robber, {0, 0});
  EXPECT_TRUE(robber.IsAlive()) << "it does not fight itself";
  EXPECT_THAT(robber.goods, ElementsAre(prize.id));
}

// A held land has no marker of its own, so the first pursuit finds nothing on the slot and changes
// nothing. An unheld neighbour on the same slot marks it, and then the robbery goes through,
// taking the prize and not the neighbour.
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
  // The land given up returns to the map only when the layers are rebuilt.
  world().map.FlushLayers();
  EXPECT_EQ(robber.caveID, prize.id);
  EXPECT_EQ(view.Count("ShowAnima"), 1);
  EXPECT_EQ(world().map.GetMap_Cave(0, 0)->id, neighbour.id);
  EXPECT_TRUE(world().map.GetMap_Cave(0, 5)) << "the land that it left can be found";
}

TEST_F(Conduct, ATargetThatIsGoneEndsThePursuit) {
  D_Npc& npc = AddBeing();
  // No thing has this id, so the lookup comes back empty for every type, and the pursuit has to
  // end instead of using the result.
  npc.aiData.target = 999;
  for (const int type : {2, 3, 4, 5, 77}) {
    npc.aiData.targetType = type;
    Pursue(npc);
    EXPECT_EQ(npc.aiData.step, NpcStep::空闲) << type;
  }
}

// The first draw picks the way and the second is rolled against its chance. A draw equal to the
// chance fails and one below succeeds: for a chance of 100, 100 fails and 99 passes. The same
// being tries twice, so a failure must leave it fit to try again.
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
    // With a chance of 0 the draw stays at 0, the luckiest there is, and must still fail.
    Act(npc, NpcStep::证道, {c.way - 1, std::max(c.chance - 1, 0)});
    EXPECT_EQ(npc.holyKind, c.chance > 0 ? c.way : 0);
  }
  // Five cases give three saints, as two of them lack what their way needs.
  EXPECT_THAT(view.tips, ElementsAre("甲 以力证道 成为圣人", "甲 功德证道 成为圣人", "甲 三尸证道 成为圣人"));
  EXPECT_THAT(world().npcList.Nth(0).GetMail(), ElementsAre("甲 0年 突破境界 至 圣人(以力证道)"));
}

TEST_F(Conduct, ATeacherReachesOnlyLesserBeingsOfTheCircleDrawn) {
  world().LockingRoad = {road_item::教化之道};
  D_Npc& teacher = AddBeing(2);
  // A being of the teacher's own level is no pupil, so the first lesson finds nobody.
  AddBeing(2);
  Act(teacher, NpcStep::指点生灵);

  D_Npc& kin = AddBeing();
  D_Npc& stranger = AddBeing();
  stranger.race = AddRace().id;
  world().CreatForce(stranger);
  // Both pupils now share a force that the teacher is not in, so only their race tells them apart.
  kin.force = stranger.force;
  for (D_Npc* pupil : {&kin, &stranger}) pupil->InitProp(P::根骨, 205);
  Act(teacher, NpcStep::指点生灵, {1});
  EXPECT_EQ(std::pair(kin.exp, stranger.exp), std::pair(0, 10));
  Act(teacher, NpcStep::指点生灵, {0});
  EXPECT_EQ(std::pair(kin.exp, stranger.exp), std::pair(10, 10));
}

// The dead among them too.
TEST_F(Conduct, EveryPupilInACrowdIsDrawnByItsOwnNumber) {
  // Every third being after index 150 is a pupil: 83 of them, from 153 to 399, with beings of the
  // teacher's level in between. Those at multiples of 15, 16 in all, are dead and keep their
  // numbers.
  world().LockingRoad = {road_item::教化之道};
  D_Npc& teacher = AddBeing(2);
  std::vector<const D_Npc*> pupils;
  for (int index = 0; index < 400; ++index) {
    D_Npc& npc = AddBeing(index > 150 && index % 3 == 0 ? 1 : 2);
    if (npc.Level != 1) continue;
    npc.InitProp(P::根骨, 205);
    // Set directly, so that the being is merely marked dead and nothing else about it changes.
    if (index % 5 == 0) npc.death = 1;
    pupils.push_back(&npc);
  }
  for (int64_t draw = 0; draw < std::ssize(pupils); ++draw) {
    // The first draw picks the circle and the second the pupil. A pupil reached twice, or not at
    // all, would not stand at 10 when its turn comes.
    Act(teacher, NpcStep::指点生灵, {0, draw});
    ASSERT_EQ(pupils[draw]->exp, 10) << draw;
  }
}

// Nothing is founded without the road. With it six beings try and four succeed, because the limit
// of three is exceeded by one before it holds.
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
  // Ids of forces start at 100, so draw 2 is the third one founded.
  Act(joiner, NpcStep::加入势力, {2});
  EXPECT_EQ(joiner.force, 102);
}

// Five rounds among three beings yield one land and three treasures; the other attempts change
// nothing.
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
  // Three were forged and the maker kept one, so two lie on the map.
  EXPECT_EQ(world().map.datas_Goods.Markers().size(), 2);
}

using Fight = WorldFixture;

TEST_F(Fight, TheRatioOfPowersSelectsTheOdds) {
  struct Case {
    int64_t mine, other;
    int winChance;
  };
  // A power of 0 has no ratio to divide by, and the largest 64-bit number must not overflow the
  // comparison. 10 against 20 is asked again at the end and must give the same odds after the
  // others.
  for (const Case& c : {Case{0, 50, 500}, Case{10, 15, 500}, Case{10, 20, 800}, Case{10, 35, 500},
                        Case{1, INT64_MAX, 990}, Case{20, 10, 1000}, Case{10, 20, 800}}) {
    EXPECT_EQ(GameFun::JudWin(c.mine, c.other).win_chance, c.winChance) << c.mine << " against " << c.other;
  }
  // The draw must exceed 500 to win: 500 loses and 501 wins. A lost fight takes a second draw
  // where the death is asked for, so 500 and 99 kill the loser, while 500 and 100 let it live. A
  // win takes one draw, which uses up all seven.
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

// Only one continent is developed at a time, so the second request gets a toast and no work. Until
// the work is done the continent has no positions to give out.
TEST_F(Map, AContinentHasPlacesOnceItIsDeveloped) {
  WorldMap& map = world().map;
  map.BeginDevelopment(1);
  map.BeginDevelopment(2);
  EXPECT_THAT(view.toasts, ElementsAre("大陆开发中！", "等待其他大陆开发完成"));
  EXPECT_EQ(map.DevelopmentYearsLeft(), 3) << "the rebuild took the first 3 of 10 points";
  EXPECT_FALSE(map.Get_Npc_Posint(1, 0));
  map.SpeedUpDevelopment();
  EXPECT_EQ(map.DevelopmentYearsLeft(), 1);

  // Whoever shows the continents can compare this number to notice that one was added.
  const unsigned revision = map.ContinentsRevision();
  PassYears(1);
  EXPECT_NE(map.ContinentsRevision(), revision);
  EXPECT_THAT(map.unlocList(), ElementsAre(0, 1));
  EXPECT_TRUE(map.Get_Npc_Posint(1, 0));
}

TEST_F(Map, ALayerIsRebuiltOnlyWhenMarkedAndShowsOnlyInnateThings) {
  AddTreasure(1);
  AddTreasure(2);
  // The slot number 9999 has no place on the map, so this treasure gets no marker and two are left
  // for three treasures.
  AddTreasure(2, 9999);
  world().map.FlushLayers();
  const MapLayer& layer = world().map.datas_Goods;
  EXPECT_THAT(layer.Markers(), ElementsAre(Field(&MapMarker::shown, false), Field(&MapMarker::shown, true)));
  const unsigned revision = layer.Revision();
  world().map.FlushLayers();
  EXPECT_EQ(layer.Revision(), revision);
}

// The searches go by distance alone, to the very edge of reach, pass over what has been taken, and find in a pile
// the thing that comes first in the layer, as a walk of the whole layer would.
TEST(MapLayerReach, TheSearchesFindWhatTheDistanceReaches) {
  // Compares both searches with a plain walk over the markers. The places lie along four
  // directions just inside, on and just outside a reach of 20, where a search that groups markers
  // by area could lose one.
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
  // Each place gets a pile of two, the second added after every first, so that a pile is not a run of the layer.
  for (const int pile : {0, 500}) {
    for (size_t slot = 0; slot < places.size(); ++slot) {
      layer.Add(
          {.id = pile + static_cast<int>(slot), .mID = 0, .pID = static_cast<int>(slot), .position = places[slot]});
    }
  }
  // The things removed would otherwise win: 1000 is the first wanted one in the layer and 16 lies
  // at distance 0 from the start.
  layer.CleanData(1'000, 1, 0);
  layer.CleanData(1'001, 1, 1);
  layer.CleanData(16, 0, 16);
  layer.Recount("the test");
  for (const float reach : {0.f, 7.f, 14.142f, 19.9999f, 20.f, 20.0001f, 30.f, 1e6f}) {
    const auto wanted = [](const MapMarker& marker) { return marker.id % 3 != 0; };
    const MapMarker* first = nullptr;
    const MapMarker* nearest = nullptr;
    float nearestDistance = reach;
    for (const MapMarker& marker : layer.Markers()) {
      const float distance = Distance(from, marker.position);
      if (marker.taken || !wanted(marker)) continue;
      if (distance < reach && !first) first = &marker;
      // The strict comparison keeps the earlier marker when two are equally far. It also means
      // that a reach of 0 finds nothing, even at distance 0.
      if (distance < nearestDistance) nearest = &marker, nearestDistance = distance;
    }
    EXPECT_EQ(layer.First(from, reach, wanted), first) << reach;
    EXPECT_EQ(layer.Nearest(from, reach, wanted), nearest) << reach;
  }

  // A pile whose first thing is unwanted comes second to a later pile's earlier thing.
  MapLayer piles;
  const auto odd = [](const MapMarker& marker) { return marker.id % 2 != 0; };
  // The order in the layer is 2, 1, 3, 5, and 2 and 3 form one pile. Going pile by pile would
  // return 3, but 1 was added before it. With 5 ruled out, 1 and 3 are both 5 away and the earlier
  // one wins.
  piles.Add({.id = 2, .mID = 0, .pID = 0, .position = from + Vec3{5, 0, 0}});
  piles.Add({.id = 1, .mID = 0, .pID = 1, .position = from + Vec3{0, -5, 0}});
  piles.Add({.id = 3, .mID = 0, .pID = 0, .position = from + Vec3{5, 0, 0}});
  piles.Add({.id = 5, .mID = 0, .pID = 2, .position = from + Vec3{0, 4, 0}});
  piles.Recount("the test");
  EXPECT_EQ(piles.First(from, 6, odd)->id, 1);
  EXPECT_EQ(piles.Nearest(from, 6, odd)->id, 5);
  EXPECT_EQ(piles.Nearest(from, 6, [&](const MapMarker& marker) { return odd(marker) && marker.id != 5; })->id, 1);
}

}  // namespace
}  // namespace quillon
