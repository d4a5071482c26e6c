/*
 * Opens the list of beings in each of its uses (punishment, smiting, rebirth, gifts and the choice
 * of a road) and checks who is offered, in what order, and what a press costs or changes. Some
 * tests enter through the buttons of the main screen; others call an Init method through Form()
 * and count the calls to back. A press finds its row by name, so the names within a test must
 * differ. Prices come from the tables or the being itself, and stocks are set to the exact price
 * or one below it.
 */
#include "being_screens.h"

namespace quillon {
namespace {

class TargetLists : public BeingScreens {
 protected:
  TargetLists() { HoldClock(); }

  static NpcListPanel& Form() { return MainPanel::nInstace->node().Get<NpcListPanel>("#NpcListPanel"); }
  static std::vector<std::string> Names() { return Column("NpcListPanel/nameT"); }
  void Press(const std::string& name) { Tap("NpcListPanel/item:" + name + "/Btn"); }
  void Search(std::string_view text) {
    Type("NpcListPanel/InputField", text);
    Tap("NpcListPanel/BtnNPC");
  }
  // Karma is paid for by the point: a being with 7 karma costs 7 times this.
  static int KarmaPrice() { return Tables().funcItem[C_Enume::Func_Item::天罚].args[0]; }

  int callbacks = 0;
  const NpcListPanel::Callback back = [this] { ++callbacks; };
};

// The second search finds a name that the first had filtered out, so a search does not narrow the
// last result. One without a match leaves the rows as they were, and an empty one brings the whole
// list back, both with a toast.
TEST_F(TargetLists, EverySearchLooksThroughTheWholeList) {
  AddBeing("青山", 3, {{Prop::敬畏, 9}});
  AddBeing("青云", 3, {{Prop::敬畏, 2}});
  AddBeing("<b>白", 4);
  Tap("btn_tz");
  Search("青");
  EXPECT_THAT(Names(), ElementsAre("青云", "青山"));
  Search("白");
  Search("无");
  EXPECT_THAT(Names(), ElementsAre("<b>白"));
  Search("");
  EXPECT_THAT(Names(), ElementsAre("<b>白", "青云", "青山"));
  EXPECT_THAT(Toasts(), ElementsAre("没找到对应生灵", "查找不能为空"));
}

// One unit short, the press takes neither karma nor stock. At the exact price both end at 0.
TEST_F(TargetLists, PunishmentRemovesTheKarmaPaidForEvenInACalamity) {
  const D_Npc& sinner = AddBeing("甲", 3, {{Prop::业力, 7}});
  world().robTime = world().nTime + 100;
  Stock(Resource::劫力, 7 * KarmaPrice() - 1);
  Tap("btn_tf");
  Press("甲");
  EXPECT_EQ(sinner.GetProp(Prop::业力), 7);
  Stock(Resource::劫力, 7 * KarmaPrice());
  Press("甲");
  EXPECT_THAT(Toasts(), ElementsAre(fmt::format("劫力不够,需 {}", 7 * KarmaPrice()), "天罚抵消业力: 7"));
  EXPECT_EQ(sinner.GetProp(Prop::业力), 0);
  EXPECT_EQ(world().GetAttribute(Resource::劫力), 0);
  EXPECT_EQ(TextOf("NpcListPanel/tipT"), "没有符合条件的生灵");
  EXPECT_FALSE(IsShown("Btn_cy"));

  const int sinnerID = sinner.id;
  SaveAndRelaunch();
  EXPECT_EQ(world().npcList[sinnerID].GetProp(Prop::业力), 0);
}

// Higher levels come first, then lower karma, and 甲 and 乙 tie in the order they were added. The
// stock covers 6 points: 甲 and 乙 take 4, 丙 needs 9 and ends the run, so 丁 is not reached although
// its 1 point could be paid. The second attempt changes nothing.
TEST_F(TargetLists, OneClickPunishmentStopsAtTheFirstItCannotPayFor) {
  AddBeing("丁", 2, {{Prop::业力, 1}});
  AddBeing("丙", 5, {{Prop::业力, 9}});
  AddBeing("甲", 5, {{Prop::业力, 2}});
  AddBeing("乙", 5, {{Prop::业力, 2}});
  Stock(Resource::劫力, 6 * KarmaPrice());
  Tap("btn_tf");
  EXPECT_THAT(Names(), ElementsAre("甲", "乙", "丙", "丁"));
  for (int attempt = 0; attempt < 2; ++attempt) {
    Tap("Btn_cy");
    Tap("TwoPanel/YesBtn");
    EXPECT_THAT(Names(), ElementsAre("丙", "丁"));
  }
  EXPECT_THAT(Toasts(), ElementsAre(fmt::format("天罚NPC数:2个,劫力消耗:{}", 4 * KarmaPrice()), "业力不足"));
}

TEST_F(TargetLists, SmitingKillsForTheRootOfThePower) {
  const D_Npc& victim = AddBeing("甲", 9, {{Prop::敬畏, 0}});
  const auto& args = Tables().funcItem[C_Enume::Func_Item::天诛].args;
  // The root is cut to a whole number before it is multiplied, so the cast must stay inside the
  // product.
  const int price = args[0] * static_cast<int>(std::sqrt(victim.GetAtt()));
  Stock(Resource::劫力, price - 1);
  Tap("btn_tz");
  Press("甲");
  EXPECT_TRUE(victim.IsAlive());
  Stock(Resource::劫力, price);
  Press("甲");
  EXPECT_THAT(Toasts(), ElementsAre(fmt::format("劫力不够,需 {}", price), victim.LevelRow().name + " 甲 进入轮回!"));
  EXPECT_EQ(victim.GetProp(Prop::敬畏), args[1]);
  EXPECT_THAT(victim.GetMail(), ElementsAre("甲 被天道罚下天珠击杀！"));
  EXPECT_THAT(Names(), IsEmpty());
  EXPECT_FALSE(IsShown("NPC_XQ_Panel"));

  const int victimID = victim.id;
  SaveAndRelaunch();
  EXPECT_THAT(world().npcList[victimID].GetMail(), ElementsAre("甲 被天道罚下天珠击杀！"));
  EXPECT_FALSE(world().npcList[victimID].IsAlive());
}

TEST_F(TargetLists, ANewCharacterDoublesTheRebirthOfThatBeingAlone) {
  D_Npc& chosen = AddBeing("甲", C_Enume::figure_level::圣人, {{Prop::根骨, 30}, {Prop::悟性, 20}});
  chosen.SetDeath();
  // 30 and 20 make the 50, and the toggle for a new character supplies the factor 2.
  const int price = 2 * 50 * chosen.LevelRow().reborn_calc;
  Stock(Resource::本源, price - 1);
  ChangeView();
  Tap("Btn_lh");
  Tap("LHPanel/Btn_Reroll");
  Tap("item:甲/Toggle");
  EXPECT_EQ(TextOf("item:甲/xhT"), fmt::format("消耗:本源{}", price));
  Press("甲");
  Stock(Resource::本源, price);
  Press("甲");
  EXPECT_THAT(Toasts(), ElementsAre(fmt::format("消耗: 本源{} 不足", price), "甲进入轮回"));
  EXPECT_TRUE(chosen.IsAlive());
  EXPECT_EQ(world().GetAttribute(Resource::本源), 0);
  // 故人 was in the list without being added here. Its toggle must still be off, since the choice
  // belonged to 甲.
  EXPECT_THAT(Names(), ElementsAre("故人"));
  EXPECT_FALSE(IsShown("item:故人/Toggle/On"));
}

TEST_F(TargetLists, VioletQiGoesToThoseBelowSainthoodWhoLackIt) {
  AddBeing("圣", C_Enume::figure_level::圣人);
  const D_Npc& heir = AddBeing("甲", 4);
  Form().Init_HM(back);
  EXPECT_THAT(Names(), ElementsAre("甲"));
  Press("甲");
  EXPECT_EQ(heir.hm, 1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(IsShown("NpcListPanel"));
  // Nobody is left to offer: 甲 has its qi now and 圣 stands too high.
  Form().Init_HM(back);
  EXPECT_EQ(TextOf("NpcListPanel/tipT"), "未找到:没有鸿蒙紫气的生灵");
}

// Levels run from 丁 at 1 to 甲 at 4. One of the 3 peaches goes to 乙, the button gives the other two
// to 甲 and 丙, and 丁 is refused. Two grants make two callbacks; the refusal makes none.
TEST_F(TargetLists, FoodIsGrantedInListOrderUntilTheStockIsEmpty) {
  for (int level = 1; const char* name : {"丁", "丙", "乙", "甲"}) AddBeing(name, level++);
  D_Food& food = world().food.Nth(0);
  food.name = "桃";
  food.num = 3;
  Form().InitFood(food, back);
  Press("乙");
  Form().InitFood(food, back);
  EXPECT_EQ(TextOf("Btn_cy"), "一键赐予*2");
  Tap("Btn_cy");
  EXPECT_FALSE(IsShown("Btn_cy"));
  Press("丁");
  EXPECT_THAT(Names(), ElementsAre("丁"));
  EXPECT_THAT(Toasts(), ElementsAre("乙 服用桃 成功", "2个生灵,服用桃 成功", "桃 库存已空"));
  EXPECT_EQ(callbacks, 2);
}

TEST_F(TargetLists, ATreasureReplacesOnlyALowerOneAndAsksFirst) {
  D_Goods& low = world().goods.Nth(0);
  D_Goods& gift = world().goods.Nth(1);
  D_Npc& poor = AddBeing("甲", 1);
  low.SetDirector(poor);
  world().goods.Nth(2).SetDirector(AddBeing("乙", 1));
  AddBeing("丙", 1);
  // The question about replacing appears only if the one treasure held fills every slot.
  ASSERT_EQ(poor.LevelRow().cell, 1);
  Form().Init_CY_Equip(gift, back);
  EXPECT_THAT(Names(), ElementsAre("甲", "丙"));
  Press("甲");
  EXPECT_EQ(TextOf("TwoPanel/Body"), "法宝格子已满,赐予后将替换身上的：" + low.name);
  Tap("TwoPanel/YesBtn");
  EXPECT_THAT(poor.goods, ElementsAre(gift.id));
  EXPECT_EQ(gift.cyID, poor.id);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(TargetLists, ALandGoesByTheAttributeThatItFeeds) {
  D_Npc& settled = AddBeing("甲", 1, {{Prop::根骨, 9}, {Prop::悟性, 1}});
  AddBeing("乙", 1, {{Prop::根骨, 1}, {Prop::悟性, 9}});
  world().Set_Cave_Director(settled, world().dCave.Nth(0));
  world().Set_Cave_Director(AddBeing("丙", 1), world().dCave.Nth(2));
  D_Cave& gift = world().dCave.Nth(1);
  gift.charID = C_Enume::caveChar::感悟;
  Form().Init_CY_Caves(gift, back);
  EXPECT_THAT(Column("NpcListPanel/descT"), ElementsAre("悟性:9", "悟性:1"));
  // The form has to be opened again after this change, as the order and the text of the rows
  // follow the attribute: 悟性 puts 乙 first, 根骨 puts 甲 first.
  gift.charID = C_Enume::caveChar::修炼;
  Form().Init_CY_Caves(gift, back);
  EXPECT_THAT(Names(), ElementsAre("甲", "乙"));
  Press("甲");
  Tap("TwoPanel/YesBtn");
  EXPECT_EQ(settled.caveID, gift.id);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(TargetLists, RoadsRoundTheirYearsUp) {
  const int rate = world().AddLockExp();
  const C_Road_item even{.id = 1, .name = "甲", .total_anal = 2 * rate};
  const C_Road_item odd{.id = 2, .name = "乙", .total_anal = 2 * rate + 1};
  world().LockingRoad.clear();
  // Opens the list of beings first, so that its search field and empty tip have to give way to the
  // roads.
  Tap("btn_tf");
  Form().Init_Road({&even, &odd}, back);
  EXPECT_THAT(Column("NpcListPanel/attT"), ElementsAre("预计2年", "预计3年"));
  EXPECT_FALSE(IsShown("NpcListPanel/FindPanel") || IsShown("NpcListPanel/tipT"));
  Press("乙");
  EXPECT_EQ(world().LockID, 2);
  EXPECT_EQ(callbacks, 1);
}

}  // namespace
}  // namespace quillon
