/*
 * Plays contests, the being slots of two panels, evolutions and gestations on a well-filled world,
 * from the buttons to the saved result. StartWith clears what the filled world had going and fixes
 * who is alive. The cases then edit rows of the configuration to get round numbers, and change
 * progress directly instead of running long stretches of years. A panel is closed and opened again
 * after such a change so that it shows the new state.
 */
#include "driver/late_world.h"
#include "engine/widgets/button.h"
#include "services/sdk_doubles.h"
#include "support/game_test.h"
#include "world/project/contest.h"

namespace quillon {
namespace {

using Contest = C_Enume::weirdKind;
using Breed = C_Enume::breedKind;
using Prop = C_Enume::figure_prop;
using testing::Pair;

class FavoursTest : public GameTest {
 protected:
  // Every power is open and unused, and only the first `living` beings are alive, named 生灵0, 生灵1 and so on.
  void StartWith(int living) {
    Start([](D_Main& late) { FillLateWorld(late, 60); });
    // The name uses the index before it is increased, so names agree with Being(index). With
    // living = 2, 生灵0 and 生灵1 stay alive and the rest get death = 1.
    for (int index = 0; D_Npc & npc : world().npcList) {
      npc.name = "生灵" + std::to_string(index);
      npc.death = index++ < living ? 0 : 1;
    }
    // Resets the contest, both sets of slots, the evolution and the gestation, since the filled
    // world may come with some of them in use.
    world().tm = {};
    world().loock = world().fate = {};
    world().InitEvolv();
    world().InitBreed();
    Wait(5);
    Toasts();
  }

  void Reopen(const std::string& panel, std::string_view button) {
    Tap(panel + "/Btn_Close");
    Tap(button);
  }

  // Starts a gestation through the panel and sets the points left to 0, which finishes it without
  // running a year. The panel must be idle at the call and is left open on the finished result.
  void Ripen(int kind) {
    Tap("btn_ty");
    Tap("GestatePanel/item:" + Tables().breedKind[kind].name + "/Btn");
    world().bP = 0;
    Reopen("GestatePanel", "btn_ty");
    EXPECT_EQ(TextOf("GestatePanel/timeT"), "孕育完成...");
  }

  static D_Npc& Being(int index) { return world().npcList.Nth(index); }
  static ConfTables& EditTables() { return ConfManager::Instance(); }
  // Picks the row by the master level at the moment of the call, so an edit applies to that level
  // alone.
  static C_Master_grade& EditGrade() { return EditTables().masterGrade.Edit(world().Get_Master_Level()); }

  // Reads rows by index until one is not shown. The result keeps the order on screen and is empty
  // when the picker is closed or has no rows.
  static std::vector<std::string> Offered(const std::string& panel) {
    std::vector<std::string> names;
    for (int row = 0; IsShown(fmt::format("{}/xqPanel:选择生灵/item[{}]", panel, row)); ++row) {
      names.push_back(TextOf(fmt::format("{}/xqPanel:选择生灵/item[{}]/nameT", panel, row)));
    }
    return names;
  }
};

TEST_F(FavoursTest, FiveBeingsFightThreeRoundsAndOnlyTheFinalIsStored) {
  StartWith(5);
  C_weird_kind& option = EditTables().weirdKind.Edit(Contest::生灵争霸);
  // Six are required while five live, so the first start is refused. A count_max of 4 still admits
  // all five, as the limit lets in one more than its number; the next case shows this with 0.
  option.count_lmt = 6;
  option.count_max = 4;
  option.cold_year = 3;
  const std::string start = "DestinyPanel/item:" + option.name + "/Btn";
  Tap("btn_tm");
  EXPECT_EQ(TextOf("DestinyPanel/tipT"), "暂无 天命主角");
  Tap(start);
  EXPECT_THAT(Toasts(), ElementsAre("生灵数须达到：6"));

  option.count_lmt = 5;
  Tap(start);
  // Plays into the second round and leaves before the final. The stored kind stays 0, so an
  // abandoned contest costs no cooldown.
  Tap("DestinyPanel/xqPanel/Btn");
  Tap("DestinyPanel/Btn_Leave");
  EXPECT_EQ(world().tm.k, 0);

  Tap(start);
  for (int round = 1; round <= 3; ++round) {
    // Starting the contest already plays the first round, so the button is pressed from the second
    // round on.
    if (round > 1) Tap("DestinyPanel/xqPanel/Btn");
    EXPECT_EQ(TextOf("DestinyPanel/numberT"), fmt::format("第{}轮", round));
    const std::vector<std::string> texts = Texts("DestinyPanel/xqPanel");
    // Five beings make two fights and a bye, three fighters make one fight and a bye, and two make
    // the final. A bye counts as a win, which gives 3, 2 and 1 wins.
    EXPECT_EQ(std::ranges::count(texts, "胜"), 4 - round);
    EXPECT_EQ(std::ranges::count(texts, "轮空"), round < 3 ? 1 : 0);
  }
  const std::string winner = world().npcList.at(world().tm.winID).name;
  EXPECT_EQ(TextOf("DestinyPanel/tips"), winner + " 成为了天地主角");
  // The winner may stand on either side, so the name is read from the side that carries the win
  // mark.
  EXPECT_EQ(TextOf(IsShown("DestinyPanel/1/win") ? "DestinyPanel/1/nameT" : "DestinyPanel/2/nameT"), winner);
  Tap("DestinyPanel/Btn_close");
  EXPECT_EQ(TextOf("zjPanel/nameT"), winner);
  EXPECT_EQ(TextOf("DestinyPanel/timeT"), "冷却剩余时间:3年");
  EXPECT_FALSE(IsShown(start));

  // Moves the clock past the three years of cooldown without running them, then kills the winner.
  // The start button must return and the dead winner must leave zjPanel.
  world().nTime += 3;
  world().npcList.at(world().tm.winID).death = 1;
  Reopen("DestinyPanel", "btn_tm");
  EXPECT_TRUE(IsShown(start));
  EXPECT_THAT(Texts("zjPanel"), Not(Contains(winner)));

  // A copy, so the values from before the relaunch can be compared with the loaded ones.
  const D_TM holder = world().tm;
  SaveAndRelaunch();
  EXPECT_THAT(std::tie(world().tm.k, world().tm.t, world().tm.winID),
              testing::FieldsAre(holder.k, holder.t, holder.winID));
}

TEST_F(FavoursTest, ContestsAdmitTheStrongestBeingsButTheWeakestPeoples) {
  StartWith(2);
  // The attributes are drawn at random, so the case works out which of the two is stronger. A
  // limit of 0 admits one being, and it must be that one.
  const bool firstLeads = Being(0).GetAtt() >= Being(1).GetAtt();
  const D_Npc& strongest = Being(firstLeads ? 0 : 1);
  EXPECT_THAT(DestinyContest::npcList(world(), 0), ElementsAre(Pair(strongest.id, strongest.GetAtt())));

  for (D_Race& race : world().race) race.exp = 100;
  D_Race& deserted = world().race.Nth(1);
  deserted.exp = 7;
  for (D_Npc& npc : world().npcList) {
    // Puts the living into the first race and force and the dead into the second. The second race
    // then scores just its experience, 7, since dead members add nothing.
    npc.race = npc.IsAlive() ? world().race.Nth(0).id : deserted.id;
    npc.force = world().force.Nth(npc.IsAlive() ? 0 : 1).id;
  }
  const int64_t both = Being(0).GetAtt() + Being(1).GetAtt();
  EXPECT_THAT(DestinyContest::raceList(world(), 0), ElementsAre(Pair(deserted.id, 7)));
  // A limit of 999 lets everyone in, and the list runs from weak to strong, so the last entry is
  // the first race: the attributes of both living members plus its experience of 100.
  EXPECT_THAT(DestinyContest::raceList(world(), 999).back(), Pair(world().race.Nth(0).id, both + 100));
  // A force without living members scores 1 and not 0. Several forces can tie there, so the id is
  // left open.
  EXPECT_THAT(DestinyContest::forceList(world(), 0), ElementsAre(Pair(testing::_, 1)));
  EXPECT_THAT(DestinyContest::forceList(world(), 999).back(), Pair(world().force.Nth(0).id, both));

  // A copy of the row, so the shared table keeps its limit. With a single entrant, one round ends
  // the contest and stores its kind with a winner of 0.
  C_weird_kind alone = Tables().weirdKind[Contest::种族争霸];
  alone.count_max = 0;
  DestinyContest(world(), alone).PlayRound();
  EXPECT_EQ(world().tm.k, Contest::种族争霸);
  EXPECT_EQ(world().tm.winID, 0);
}

TEST_F(FavoursTest, EachKindOfSlotOffersTheLivingThatItDoesNotHold) {
  StartWith(3);
  EditGrade().look_count = 10;
  for (int index = 0; index < 3; ++index) {
    // The highest level comes first, and at equal level the lower 根骨 goes ahead. 生灵2 leads with
    // level 5, then come 生灵1 with 49 and 生灵0 with 50. Ten slots make index 9 the last one.
    Being(index).Level = index == 2 ? 5 : 3;
    Being(index).InitProp(Prop::根骨, 50 - index);
    Being(index).InitProp(Prop::悟性, 10);
  }
  Tap("btn_gz");
  Tap("EyePanel/item[9]/addImg");
  EXPECT_THAT(Offered("EyePanel"), ElementsAre("生灵2", "生灵1", "生灵0"));
  Type("EyePanel/InputField", "灵1");
  Tap("EyePanel/BtnNPC");
  EXPECT_THAT(Offered("EyePanel"), ElementsAre("生灵1"));
  Tap("EyePanel/xqPanel/item:生灵1/Btn");
  EXPECT_EQ(world().loock.Get(9), Being(1).id);
  EXPECT_EQ(TextOf("EyePanel/item[9]/ggT"), "根骨49");

  // The list leaves out 生灵1, which already holds a slot of this panel. The fate panel below still
  // offers it, because each kind of slot looks at its own holders.
  Tap("EyePanel/xzBtn");
  EXPECT_THAT(Offered("EyePanel"), ElementsAre("生灵2", "生灵0"));
  Tap("EyePanel/xqPanel:选择生灵/Btn_Close");
  Tap("EyePanel/Btn_Close");
  ChangeView();
  Being(1).death = 0;  // years pass while the view changes
  Tap("btn_fate");
  Tap("FatePanel/addImg");
  Tap("FatePanel/xqPanel/item:生灵1/Btn");
  EXPECT_EQ(world().fate.Get(0), Being(1).id);

  SaveAndRelaunch();
  EXPECT_EQ(world().loock.Get(9), Being(1).id);
  EXPECT_EQ(world().fate.Get(0), Being(1).id);

  ChangeView();
  for (D_Npc& npc : world().npcList) npc.death = 1;
  Tap("btn_fate");
  // With everyone dead, pressing a slot shows the tip and an empty list.
  Tap("FatePanel/item[0]/addImg");
  EXPECT_TRUE(IsShown("FatePanel/tipT"));
  EXPECT_THAT(Offered("FatePanel"), IsEmpty());
}

TEST_F(FavoursTest, ARaceEvolvesIsRedrawnOnceAndTakesOnlyADecentName) {
  StartWith(3);
  // Ten points at 3 a year take 4 years, rounded up. The speed-up doubles the rate to 6, which
  // makes it 2 years.
  EditGrade().evolv_spd = 3;
  C_evolv_kind& kind = EditTables().evolvKind.Edit(C_Enume::evolvKind::种族);
  kind.ads_times = 2;
  SdkDoubles sdks;
  Tap("btn_ty1");
  Tap("TianyanPanel/item:" + kind.name + "/Btn");
  world().evolv.exp = 10;
  Reopen("TianyanPanel", "btn_ty1");
  EXPECT_EQ(TextOf("TianyanPanel/timeT"), "预计剩余:4年");
  Tap("TianyanPanel/Btn_AD");
  Tap("OnePanel/CloseBtn");
  EXPECT_EQ(TextOf("TianyanPanel/timeT"), "预计剩余:2年\n(加速中)");
  EXPECT_FALSE(IsShown("TianyanPanel/Btn_AD"));

  Tap("TianyanPanel/Btn_Close");
  RunYears(2);
  Tap("btn_ty1");
  // Leaves one name to draw from, and a race already bears it. The form therefore has no name to
  // offer, and confirming it untouched is refused as empty.
  EditTables().raceName = {world().race.Nth(0).name};
  // Worked out before the claim, since the new race will take the next id of the counter.
  const int id = world().Get_c_id(C_Enume::id_Count::种族) + C_Enume::creatID;
  Tap("Btn_lq");
  Tap("lqPanel/Btn_AD");
  EXPECT_FALSE(At("lqPanel/Btn_AD").Get<Button>().IsInteractable());
  Toasts();
  Tap("lqPanel/Btn");
  Type("lqPanel/InputField", "白痴族");
  Tap("lqPanel/Btn");
  EXPECT_THAT(Toasts(), ElementsAre("种族名字不能为空！", "含敏感字:白痴"));

  // Read before the confirmation closes the form, to show that the race gets the growth speed it
  // was offered with.
  const std::string growth = TextOf("lqPanel/fyT");
  // Tags in a name are kept as typed, in the record, in the message and after the relaunch.
  Type("lqPanel/InputField", "<b>羽</b>");
  Tap("lqPanel/Btn");
  EXPECT_EQ(world().race.at(id).name, "<b>羽</b>");
  EXPECT_EQ(growth, fmt::format("繁衍速度:{}", world().race.at(id).grow_speed));
  EXPECT_THAT(Texts("FunTipsPanel"), Contains("种族:<b>羽</b> 演化完成！"));
  EXPECT_EQ(TextOf("TianyanPanel/nameT"), "演化空闲中...");

  // The speed-up reports the first event and the re-roll the second.
  EXPECT_THAT(sdks.Take(), ElementsAre("event 1011", "event 1012"));
  SaveAndRelaunch();
  EXPECT_EQ(world().race.at(id).name, "<b>羽</b>");
  EXPECT_EQ(world().evolv.kind, 0);
}

TEST_F(FavoursTest, AFoodNeedsItsRoadAndStaysClaimableUntilItIsNamed) {
  StartWith(3);
  const C_evolv_kind& kind = Tables().evolvKind[C_Enume::evolvKind::灵物];
  const C_Road_item& road = Tables().roadItem1[kind.func_lmt];
  // The filled world may already have this road, so it is removed to provoke the refusal.
  std::erase(world().LockingRoad, road.id);
  Tap("btn_ty1");
  Tap("TianyanPanel/item:" + kind.name + "/Btn");
  EXPECT_THAT(Toasts(), ElementsAre("请先解锁:" + road.name));

  world().LockingRoad.push_back(road.id);
  Tap("TianyanPanel/item:" + kind.name + "/Btn");
  world().evolv.exp = 0;
  Reopen("TianyanPanel", "btn_ty1");
  const size_t foods = world().food.size();
  Tap("Btn_lq");
  // Closing the form does not give up the result. It can be opened again, and the food is added
  // once, on the confirmation.
  Tap("lqPanel/Btn_Close");
  Tap("Btn_lq");
  Tap("lqPanel/Btn");
  EXPECT_EQ(world().food.size(), foods + 1);
  EXPECT_FALSE(IsShown("Btn_lq"));

  SaveAndRelaunch();
  EXPECT_EQ(world().food.size(), foods + 1);
}

TEST_F(FavoursTest, AGestationIsSpedUpOnceAndYieldsChaos) {
  StartWith(3);
  EditGrade().breed_spd = 2;
  C_breed_kind& kind = EditTables().breedKind.Edit(Breed::混沌元气);
  kind.per_point = 7;
  kind.ads_times = 2;
  // The upper end is not drawn, so the range from 10 to 11 yields exactly 10. On top of a stock of
  // 5 that makes 15.
  kind.args = {10, 11};
  Tap("btn_ty");
  Tap("GestatePanel/item:" + kind.name + "/Btn");
  // Seven points at 2 a year take 4 years, rounded up; after the speed-up, at 4 a year, they take
  // 2.
  EXPECT_EQ(TextOf("GestatePanel/timeT"), "孕育剩余:4年");
  SdkDoubles sdks;
  Tap("GestatePanel/Btn_AD");
  EXPECT_THAT(sdks.Take(), ElementsAre("event 1007"));
  EXPECT_EQ(TextOf("GestatePanel/timeT"), "孕育剩余:2年");
  EXPECT_FALSE(IsShown("GestatePanel/Btn_AD"));

  Tap("GestatePanel/Btn_Close");
  RunYears(2);
  Tap("btn_ty");
  // The stock is set after the years have run, so their income can't blur the sum below.
  Stock(C_Enume::prop_item::混沌, 5);
  Tap("Btn_sg");
  EXPECT_THAT(Toasts(), Contains("混沌元气 +10"));
  EXPECT_EQ(world().GetAttribute(C_Enume::prop_item::混沌), 15);
  EXPECT_EQ(TextOf("GestatePanel/nameT"), "空闲中...");

  SaveAndRelaunch();
  EXPECT_EQ(world().GetAttribute(C_Enume::prop_item::混沌), 15);
  EXPECT_EQ(world().bKind, 0);
}

TEST_F(FavoursTest, EachOtherHarvestReachesTheWorldOnce) {
  StartWith(1);
  Being(0).hm = 0;
  Being(0).Level = 3;
  // Counts lands, treasures and the entries of mapHM. Taken before and after, the counts show that
  // each harvest arrives once.
  const auto things = [] { return std::vector{world().dCave.size(), world().goods.size(), world().mapHM.size()}; };
  const std::vector<size_t> before = things();
  // Each row gives a kind and the presses that claim it. 鸿蒙紫气 comes twice, once laid on the map
  // and once granted to the being. In the last row the picker is closed and opened again, which
  // must neither lose nor double the harvest.
  const std::pair<int, std::vector<std::string>> harvests[] = {
      {Breed::混沌福地, {"Btn_sg", "CreatCavePanel/Btn"}},
      {Breed::混沌法宝, {"Btn_sg", "CreatGoodsPanel/Btn"}},
      {Breed::鸿蒙紫气, {"hmPanel/Btn_tf"}},
      {Breed::鸿蒙紫气, {"hmPanel/Btn_cy", "NpcListPanel/Btn_Close", "hmPanel/Btn_cy", "NpcListPanel/item/Btn"}},
  };
  for (const auto& [kind, taps] : harvests) {
    Ripen(kind);
    for (const std::string& path : taps) Tap(path);
    // The panel has to be idle again, as the next Ripen starts another gestation there.
    EXPECT_EQ(TextOf("GestatePanel/nameT"), "空闲中...");
    Tap("GestatePanel/Btn_Close");
  }
  // Four harvests add three entries, because the granted one raises the being's hm instead of
  // going to the map.
  EXPECT_THAT(things(), ElementsAre(before[0] + 1, before[1] + 1, before[2] + 1));
  EXPECT_EQ(Being(0).hm, 1);
}

}  // namespace
}  // namespace quillon
