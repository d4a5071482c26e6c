/*
 * Runs the player's powers over roads, talents, death, rules and calamities from their buttons,
 * and checks most results again after a relaunch. Most cases begin with StartWithThree, which
 * leaves three known beings alive in a filled world, and then set prices or options in the
 * configuration so that each sum can be worked out by hand. Stock sets a resource to an exact
 * amount, which lets a case stand one unit short of a price or right on it.
 */
#include "driver/late_world.h"
#include "engine/widgets/text.h"
#include "powers/heaven/rebirth_panels.h"
#include "support/game_test.h"
#include "world/being/verdicts.h"

namespace quillon {
namespace {

using Resource = C_Enume::prop_item;
using Prop = C_Enume::figure_prop;

class HeavenTest : public GameTest {
 protected:
  // A world with every power open, in which only these three beings are alive.
  void StartWithThree() {
    Start([](D_Main& late) {
      FillLateWorld(late, 20);
      late.funTip = Tables().funcItem.Keys();
    });
    // Everyone dies first and the three are revived below, so no other being shows up in a list of
    // the living. They start with equal levels and talents, and a case changes just what should
    // decide the order.
    for (D_Npc& npc : world().npcList) npc.death = 1;
    for (int index = 0; const char* name : {"青禾", "白露", "长庚"}) {
      D_Npc& npc = Being(index++);
      npc.name = name;
      npc.death = 0;
      npc.Level = 3;
      npc.InitProp(Prop::根骨, 10);
      npc.InitProp(Prop::悟性, 10);
    }
    Toasts();
  }

  static D_Npc& Being(int index) { return world().npcList.Nth(index); }
  static ConfTables& EditTables() { return ConfManager::Instance(); }
};

TEST_F(HeavenTest, ARoadIsChosenSpedUpOnceAndUnderstood) {
  Start();
  C_Road_item& road = EditTables().roadItem.Edit(C_Enume::road_item::造化之道);
  // The road needs ten years' worth of points at the current rate.
  const int rate = world().AddLockExp();
  road.total_anal = rate * 10;
  Tap("btn_road");
  Tap("RoadPanel/addBtn");
  Tap("NpcListPanel/item:" + road.name + "/Btn");
  EXPECT_FALSE(IsShown("RoadPanel/addBtn"));
  EXPECT_EQ(TextOf("lockPanel/nameT"), road.name);

  Tap("RoadPanel/Btn_Close");
  // Leaves 7 * rate - 1 points, and the time shown is the whole part: at a rate of 5, 34 points
  // give 6 years. The share done is a little over 30 percent, so just its first digit is compared.
  world().lockExp = rate * 3 + 1;
  Tap("btn_road");
  EXPECT_EQ(TextOf("lockPanel/timeT"), "预计剩余:6年");
  EXPECT_EQ(TextOf("lockPanel/percentT").substr(0, 1), "3");
  Tap("lockPanel/Btn_AD");
  EXPECT_THAT(Texts("OnePanel"), Contains("加速已启动!"));
  Tap("OnePanel/CloseBtn");
  EXPECT_FALSE(IsShown("lockPanel/Btn_AD"));
  EXPECT_NE(TextOf("lockPanel/timeT"), "预计剩余:6年");

  Tap("RoadPanel/Btn_Close");
  // Six years at the plain rate would bring 6 * rate points, too few for what is left once the
  // rate is above 1. The road is finished in time because of the speed-up.
  RunYears(6);
  Wait(6);
  Tap("btn_road");
  EXPECT_EQ(TextOf("RoadPanel/item/nameT"), road.name);
  Tap("RoadPanel/addBtn");
  EXPECT_THAT(Texts("NpcListPanel"), Not(Contains(road.name)));

  SaveAndRelaunch();
  EXPECT_THAT(world().LockingRoad, Contains(C_Enume::road_item::造化之道));
}

TEST_F(HeavenTest, AGrantPaysEachStepAtThePriceOfTheValueReached) {
  StartWithThree();
  // The upper end of the gain is not drawn, so a range from gain to gain + 1 fixes every step.
  const auto price = [](auto& step, int cost, int gain) {
    step.grant_cost = cost;
    step.grant_gain = {gain, gain + 1};
  };
  price(EditTables().figureGrasp.Edit(0), 10, 2);
  price(EditTables().figureGrasp.Edit(1), 30, 1);
  // A price of 0 marks the row where the talent is full. With 悟性, row 0 serves values below 50,
  // row 1 those from 50, and 100 reaches this row.
  EditTables().figureGrasp.Edit(2).grant_cost = 0;
  price(EditTables().figureRbone.Edit(0), 7, 4);
  Tap("btn_tc");
  const std::string row = "RewardPanel/item:青禾/";

  // The stock pays for one step, which lifts 根骨 from 10 to 14. The second press is refused and
  // takes nothing.
  Stock(Resource::本源, 7);
  Tap(row + "Btn");
  Tap(row + "Btn");
  EXPECT_THAT(Toasts(), ElementsAre("根骨+4", "本源不够 需:7"));
  EXPECT_EQ(TextOf(row + "descT"), "青禾根骨:14\n\n悟性:10");
  // GetText returns the markup as well, here the red that marks a price the stock doesn't cover.
  // The plain 7 further down shows that the colour goes away once it does.
  EXPECT_EQ(At(row + "Btn/xhT").Get<Text>().GetText(), "<color=red>7</color>");

  // From 10 to 50 there are 20 steps of 2 at a price of 10, then 17 steps of 1 at 30 lead to 67.
  // That makes 37 steps and a gain of 57, and the 29 left over are one short of another step.
  Stock(Resource::本源, 20 * 10 + 17 * 30 + 29);
  Tap("RewardPanel/Toggle");
  Tap(row + "Btn1");
  EXPECT_THAT(Toasts(), ElementsAre("100连加点模式", "连续点击37次后 本源不足", "连点37次 感悟+57"));
  EXPECT_EQ(TextOf("DownPanel/by/valueT"), "29");

  Stock(Resource::本源, 10'000);
  // From 67 to 100 there are 33 steps. The run stops there because the talent is full, although
  // the stock would pay for more.
  Tap(row + "Btn1");
  EXPECT_EQ(TextOf(row + "Btn1/xhT"), "已满");
  EXPECT_EQ(At(row + "Btn/xhT").Get<Text>().GetText(), "7");
  EXPECT_THAT(Toasts(), ElementsAre("连点33次 感悟+33"));
  EXPECT_EQ(Being(0).GetProp(Prop::悟性), 100);
  EXPECT_EQ(world().GetAttribute(Resource::本源), 10'000 - 33 * 30);

  SaveAndRelaunch();
  EXPECT_EQ(Being(0).GetProp(Prop::悟性), 100);
  EXPECT_EQ(Being(0).GetProp(Prop::根骨), 14);
}

TEST_F(HeavenTest, ATalentBeyondItsTableIsFull) {
  StartWithThree();
  // Neither extreme has a row of its own in the tables. The panel must still open, and the value
  // above the table counts as full.
  Being(0).InitProp(Prop::根骨, INT_MAX);
  Being(0).InitProp(Prop::悟性, INT_MIN);
  Tap("btn_tc");
  EXPECT_EQ(TextOf("RewardPanel/item:2147483647/Btn/xhT"), "已满");
}

TEST_F(HeavenTest, GrantsListTheHighestAndThenTheLeastGiftedAndCanBeSearched) {
  StartWithThree();
  Being(0).InitProp(Prop::悟性, 11);
  Being(2).Level = 4;
  Tap("btn_tc");
  // The highest level comes first, so 长庚 leads. At equal level the smaller talent goes ahead: 白露
  // with 10 before 青禾 with 11.
  EXPECT_THAT(Column("RewardPanel/descT"), ElementsAre(HasSubstr("长庚"), HasSubstr("白露"), HasSubstr("青禾")));
  Type("RewardPanel/InputField", "露");
  Tap("RewardPanel/BtnNPC");
  EXPECT_THAT(Column("RewardPanel/descT"), ElementsAre(HasSubstr("白露")));
  Tap("RewardPanel/item/icon");
  EXPECT_THAT(Texts("NPC_XQ_Panel"), Contains(HasSubstr("白露")));
}

TEST_F(HeavenTest, TheDeadLiveAgainForExactlyTheirPrice) {
  StartWithThree();
  ChangeView();
  // Revives the whole world after the view has changed and then kills one being, so the list of
  // the dead holds a single row.
  for (D_Npc& npc : world().npcList) npc.death = 0;
  D_Npc& dead = Being(1);
  dead.SetDeath();
  const int price = Verdicts::RebirthPrice(dead).Last().amount;
  Stock(Resource::本源, price - 1);
  Tap("Btn_lh");
  EXPECT_EQ(TextOf("LHPanel/item:白露/xhT"), fmt::format("本源: -{}", price));
  Tap("LHPanel/item/Btn");
  EXPECT_THAT(Toasts(), ElementsAre("本源不够!"));
  EXPECT_FALSE(dead.IsAlive());

  // The exact price is enough and leaves 0, while one less was refused above.
  Stock(Resource::本源, price);
  Tap("LHPanel/item/Btn");
  EXPECT_TRUE(dead.IsAlive());
  EXPECT_EQ(world().GetAttribute(Resource::本源), 0);
  EXPECT_EQ(TextOf("LHPanel/tips"), "没有已死 NPC 需要进入轮回");

  // Leads from the rebirth panel to a list of beings, which is closed before the year runs.
  Tap("LHPanel/Btn_Reroll");
  EXPECT_FALSE(IsShown("LHPanel"));
  Tap("NpcListPanel/Btn_Close");
  RunYears(1);

  SaveAndRelaunch();
  EXPECT_TRUE(Being(1).IsAlive());
}

TEST_F(HeavenTest, TheListOfTheDeadIsRebuiltWhenADetailWindowCloses) {
  StartWithThree();
  // The comparison gives 1 for 白露 and 0 for everyone else.
  for (D_Npc& npc : world().npcList) npc.death = &npc == &Being(1);
  auto& panel = At("MainPanel").Get<ReincarnationPanel>("#ReincarnationPanel");
  panel.InitUI();
  panel.Show();
  Tap("ReincarnationPanel/item:白露/Btn");
  // The being is revived behind the open panels. Closing the detail window must rebuild the list,
  // which is now empty and shows its tip.
  Being(1).death = 0;
  Tap("NPC_XQ_Panel/Btn_Close");
  EXPECT_TRUE(IsShown("ReincarnationPanel/tipT"));
}

TEST_F(HeavenTest, ARuleShowsAndKeepsTheChosenOption) {
  StartWithThree();
  ChangeView();
  const C_rule_item rule = Tables().ruleItem1[C_Enume::Rule_Kind::生灵突破].front();
  // Adds an option with known numbers. The description joins the effect and the result, each
  // followed by two spaces.
  EditTables().ruleOpt.Edit(rule.id).Edit(9) = {
      .id = rule.id, .opt = 9, .name = "心劫", .effect = {{Prop::突破加成, -40}}, .result = {{Prop::寿命加成, -2}}};
  Tap("btn_rule");
  Tap("RulePanel/item[0]/Option:心劫");
  EXPECT_EQ(TextOf("RulePanel/item[0]/descT"), "突破概率-40%  " + Tables().figureProp[Prop::寿命加成].name + "-2%  ");
  EXPECT_EQ(world().GetRule(rule.id), 9);
  const auto& options = Tables().ruleOpt[rule.id];
  // Picks an option that differs from the default, as a rule that merely fell back to its default
  // after the relaunch would otherwise pass too.
  const C_rule_opt chosen = *std::find_if(options.begin(), options.end(),
                                          [&rule](const C_rule_opt& option) { return option.opt != rule.default_opt; });
  Tap("RulePanel/item[0]/Option:" + chosen.name);
  SaveAndRelaunch();
  EXPECT_EQ(world().GetRule(rule.id), chosen.opt);
}

TEST_F(HeavenTest, ACalamityNeedsMoreThanItsPriceAndEachCostsMore) {
  StartWithThree();
  // The first number is the base price and the second the length in years. With two calamities
  // behind it, the third costs 1000 * 3 = 3000 and the next one 4000.
  EditTables().funcItem.Edit(C_Enume::Func_Item::天劫).args = {1000, 5, 1};
  world().robNumber = 2;
  world().robTime = 0;
  // A stock equal to the price is refused, since the power asks for more than that. With 3001 it
  // starts and leaves 1.
  Stock(Resource::劫力, 3000);
  Tap("btn_tj");
  Tap("RobPanel/Btn");
  EXPECT_THAT(Toasts(), ElementsAre("劫力不足 需: 3000"));

  Stock(Resource::劫力, 3001);
  Tap("RobPanel/Btn");
  EXPECT_THAT(Toasts(), ElementsAre("量劫发动成功，将持续:5 年"));
  EXPECT_EQ(TextOf("RobPanel/Body"), "正在进行第 3 次量劫\n\n剩余：5 年");
  EXPECT_EQ(TextOf("DownPanel/jl/valueT"), "1");
  EXPECT_FALSE(IsShown("RobPanel/Btn"));
  EXPECT_TRUE(IsShown("btn_tj/animal_Image"));

  Tap("RobPanel/Btn_Close");
  // The storm shows in the world view while the calamity lasts. After the fifth year it takes a
  // few seconds to go, hence the wait before the last check.
  EXPECT_TRUE(IsShown("CalamityStorm"));
  RunYears(5);
  Tap("btn_tj");
  EXPECT_EQ(TextOf("RobPanel/xhT"), "4000");
  Wait(5);
  EXPECT_FALSE(IsShown("CalamityStorm"));

  SaveAndRelaunch();
  EXPECT_EQ(world().robNumber, 3);
}

}  // namespace
}  // namespace quillon
