// Resource production, blessed lands, treasures, spirit foods, races and forces, from their buttons to the world.
#include "services/sdk_doubles.h"
#include "support/game_test.h"
#include "world/being/draws.h"
#include "world/economy/cost.h"

namespace quillon {
namespace {

using Resource = C_Enume::prop_item;
using testing::EndsWith;

// The name and the level are written after the draw, so the draw can't replace them. The result
// refers to the being stored in the world, so a caller can go on changing it, for example to give
// it a force or a death.
D_Npc& AddBeing(std::string name, int level = 5) {
  D_Npc npc;
  RandomProp(false, C_Enume::figureKind::先天生灵, npc);
  npc.name = std::move(name);
  npc.Level = level;
  return World().AddNpc(std::move(npc));
}

// Draws a land or a treasure for one given row of its level table. The row supplies the kind and
// is also handed to RandomProp, so the record gets that level and not a random one. The name is
// set last.
template <class Record>
Record Drawn(std::string name, const auto& level) {
  Record record;
  RandomProp(false, level.kind, record, &level);
  record.name = std::move(name);
  return record;
}

D_Cave& AddLand(std::string name, int level) {
  return World().AddCave(Drawn<D_Cave>(std::move(name), Tables().caveLevel[level]));
}

class Holdings : public GameTest {
 protected:
  // Records are added once the world view is reached, so that no year touches them.
  void EnterWorld() {
    // All roads are open from the start, so a refusal in these cases comes from the stock or from
    // the rules of the panel.
    Start([](D_Main& world) { world.LockingRoad = Tables().roadItem.Keys(); });
    ChangeView();
    Toasts();
  }

  // The press is refused while the stock is one short, and then takes exactly the price.
  void ExpectRefusedThenPaid(std::string_view button, const Cost& price, const std::string& lead) {
    // Just the last entry of the price is stocked and checked. Where a price names several
    // resources, the caller has to stock the others.
    const Cost::Entry entry = price.Last();
    Stock(entry.resource, entry.amount - 1);
    Toasts();
    Tap(button);
    // The text before the price differs between panels, so the caller passes it in as lead.
    EXPECT_THAT(Toasts(), ElementsAre(lead + entry.Text() + " 不足"));
    EXPECT_EQ(world().GetAttribute(entry.resource), entry.amount - 1);
    Stock(entry.resource, entry.amount);
    // The messages of the paid press stay in the queue, where the callers that care about them
    // read them.
    Tap(button);
    EXPECT_EQ(world().GetAttribute(entry.resource), 0);
  }

  static std::vector<std::string> Each(std::string_view rows, std::string_view child) {
    std::vector<std::string> texts;
    // Takes the first text below the named child, and at(0) throws if there is none. The result
    // follows the order of the rows on screen.
    for (const Node* row : FindAll(rows)) texts.push_back(Texts(row->Child(child)).at(0));
    return texts;
  }
};

TEST_F(Holdings, ProductionIsRaisedUpToItsLastLevel) {
  Start();
  const auto& levels = Tables().propOptm1[Resource::灵元];
  const int top = levels.Keys().back();
  // One level below the top, so a single upgrade reaches the end.
  world().Set_Prop_Level(Resource::灵元, top - 1);
  Tap("DownPanel/ly");
  EXPECT_EQ(TextOf("PropPanel/Btn"), fmt::format("升到{}级", top));
  // The row of a level holds the price for leaving it, which is why the row below the top is used.
  ExpectRefusedThenPaid("PropPanel/Btn", Cost(levels[top - 1].up_cost), "消耗: ");

  const std::vector<int>& base = Tables().galaxyItem[world().galaxy].prop3;
  // The level adds its percentage to the yield of the galaxy: a prop_eff of 50 gives a factor of
  // 1.5, so a range of 10 to 20 is shown as 15 to 30.
  const double factor = (100 + levels[top].prop_eff) / 100.0;
  EXPECT_THAT(TextOf("PropPanel/bodyT"),
              EndsWith(fmt::format("吸收效率:{}级  ({:g}~{:g})/年", top, base[0] * factor, base[1] * factor)));
  EXPECT_EQ(TextOf("PropPanel/Btn"), "MAX");
  EXPECT_FALSE(IsShown("PropPanel/xhT"));
  // With a full stock the press at the top level could be paid for, so the unchanged amount shows
  // that it charges nothing.
  Stock(Cost(levels[top - 1].up_cost).Last().resource, D_Main::kMaxStock);
  Tap("PropPanel/Btn");
  EXPECT_EQ(world().GetAttribute(Cost(levels[top - 1].up_cost).Last().resource), D_Main::kMaxStock);

  SaveAndRelaunch();
  EXPECT_EQ(world().Get_Prop_Level(Resource::灵元), top);
}

TEST_F(Holdings, ACollectionCountsDownAndComesBack) {
  Start();
  const C_prop_recv& offer = Tables().propRecv[Resource::混沌];
  Stock(Resource::混沌, 0);
  Tap("DownPanel/hd");
  Tap("PropPanel/Btn");
  // The second press falls into the countdown and must give nothing, so the stock holds the offer
  // once.
  Tap("PropPanel/Btn");
  EXPECT_EQ(TextOf("DownPanel/hd/valueT"), std::to_string(offer.value));
  EXPECT_EQ(TextOf("PropPanel/timeTS"), fmt::format("剩余{}秒", offer.time * 60));
  EXPECT_FALSE(IsShown("DownPanel/hd/hd"));

  // Shortens the countdown to its last moments instead of waiting for whole minutes.
  world().recv[Resource::混沌] = 2;
  WaitUntil([] { return IsShown("PropPanel/AD_Btn"); }, 5);
  SdkDoubles sdks;
  Tap("PropPanel/AD_Btn");
  EXPECT_THAT(sdks.Take(), ElementsAre("event 1009"));
  EXPECT_THAT(Toasts(), Contains(fmt::format("混沌+{}", offer.value * offer.ads_eff)));
  // The first collection brought the plain value and this one ads_eff times as much. A value of
  // 100 with a factor of 3 makes 100 + 300 = 400.
  EXPECT_EQ(world().GetAttribute(Resource::混沌), offer.value * (1 + offer.ads_eff));
  EXPECT_FALSE(IsShown("PropPanel/AD_Btn"));

  SaveAndRelaunch();
  Tap("DownPanel/hd");
  // The collection has started a new countdown, and it must still be running after the relaunch.
  EXPECT_TRUE(IsShown("PropPanel/timeTS"));
}

TEST_F(Holdings, LandsAreGroupedUnheldFirstAndFoldsOutliveAnAction) {
  EnterWorld();
  AddLand("甲", 1);
  world().Set_Cave_Director(AddBeing("生者"), AddLand("乙", 2));
  D_Npc& dead = AddBeing("<b>逝者");
  world().Set_Cave_Director(dead, AddLand("丙", 3));
  // Death doesn't free the land: it stays among the held ones and has no grant button.
  dead.death = 1;
  AddLand("丁", 3);
  Stock(Resource::灵元, D_Main::kMaxStock);
  Tap("btn_cave");
  // Lands without a holder come first, and within each group the higher level leads: 丁 at 3 and 甲
  // at 1, then 丙 at 3 and 乙 at 2.
  EXPECT_THAT(Each("SecretPanel/itemPanel", "nameT"), ElementsAre("丁", "甲", "丙", "乙"));
  // The name contains a tag that must show as text, and the check covers the part after its
  // opening sign.
  EXPECT_THAT(TextOf("SecretPanel/itemPanel:丙/descT"), EndsWith("b>逝者 持有"));
  EXPECT_FALSE(IsShown("SecretPanel/itemPanel:丙/Btn"));

  // Folds the first group, then re-rolls a land in another one, which builds the list anew. The
  // heading still counts its 2 lands, but their rows stay hidden.
  Tap("SecretPanel/TitlePanel:无主福地");
  Tap("SecretPanel/itemPanel:乙/czBtn");
  EXPECT_THAT(Each("SecretPanel/TitlePanel", "Text"),
              ElementsAre("无主福地(2)", Tables().caveLevel[3].name + "(1)", Tables().caveLevel[2].name + "(1)"));
  EXPECT_THAT(Each("SecretPanel/itemPanel", "nameT"), ElementsAre("丙", "乙"));
}

TEST_F(Holdings, ALandIsUpgradedRerolledAndGranted) {
  EnterWorld();
  const D_Npc& heir = AddBeing("传人");
  D_Cave& land = AddLand("洞", 1);
  const auto& levels = Tables().caveLevel;
  Tap("btn_cave");
  ExpectRefusedThenPaid("SecretPanel/upBtn", Cost(levels[1].upg_cost), "");
  EXPECT_EQ(land.level, 2);
  EXPECT_THAT(Toasts(), ElementsAre("已提升至 " + levels[2].name));

  // Sets a value below the range of the level, so the check against the lower bound can succeed
  // just if the re-roll has really drawn a new one.
  land.value = 0;
  ExpectRefusedThenPaid("SecretPanel/czBtn", Cost(levels[2].upd_cost), "");
  EXPECT_GE(land.value, levels[2].value[0]);
  EXPECT_THAT(TextOf("SecretPanel/attT"), EndsWith(fmt::format("+{}%", land.value)));
  EXPECT_THAT(Toasts(), ElementsAre("消耗: " + Cost(levels[2].upd_cost).Last().Text()));

  Tap("SecretPanel/Btn");
  Tap("NpcListPanel/item:传人/Btn");
  EXPECT_EQ(heir.caveID, land.id);
  // The heading for lands without a holder is gone, since the only land now has one and an empty
  // group is not shown.
  EXPECT_THAT(Each("SecretPanel/TitlePanel", "Text"), ElementsAre(levels[2].name + "(1)"));

  const int value = land.value;
  SaveAndRelaunch();
  // Finds the land through the being's caveID, so the link between the two is checked along with
  // the land.
  const D_Cave& saved = world().dCave[world().npcList.Nth(0).caveID];
  EXPECT_THAT(std::tie(saved.name, saved.level, saved.value), testing::FieldsAre("洞", 2, value));
}

TEST_F(Holdings, ATreasureIsUpgradedOnlyWithinItsKind) {
  EnterWorld();
  const auto& levels = Tables().equipLevel;
  const C_equip_level& top = levels[levels.Keys().back()];
  // Walks up the table while the next level is of the same kind as level 1. If levels 1 to 4 share
  // a kind and 5 begins another, the result is 4. This needs consecutive keys, a second kind
  // further up, and at least two levels in the first.
  int lastOfKind = 1;
  while (levels[lastOfKind + 1].kind == levels[1].kind) ++lastOfKind;
  const D_Npc& heir = AddBeing("传人");
  const D_Goods& sword = world().AddGoods(Drawn<D_Goods>("甲剑", levels[lastOfKind - 1]));
  world().AddGoods(Drawn<D_Goods>("乙钟", top));
  Tap("btn_equip");
  EXPECT_EQ(TextOf("SpotPanel/itemPanel:乙钟/levelT"), top.name + " (MAX)");
  EXPECT_FALSE(IsShown("SpotPanel/itemPanel:乙钟/upBtn"));

  ExpectRefusedThenPaid("SpotPanel/itemPanel:甲剑/upBtn", Cost(levels[lastOfKind - 1].upg_cost), "");
  EXPECT_EQ(sword.level, lastOfKind);
  EXPECT_EQ(TextOf("DownPanel/ly/valueT"), std::to_string(world().GetAttribute(Resource::灵元)));
  // Higher levels exist, but they belong to another kind, so the upgrade ends here. The level text
  // is empty because MAX is kept for the very last level of the table.
  EXPECT_FALSE(IsShown("SpotPanel/itemPanel:甲剑/upBtn"));
  EXPECT_EQ(TextOf("SpotPanel/itemPanel:甲剑/levelT"), "");

  Tap("SpotPanel/itemPanel:甲剑/Btn");
  Tap("NpcListPanel/item:传人/Btn");
  EXPECT_EQ(sword.npcID, heir.id);
  EXPECT_EQ(TextOf("SpotPanel/itemPanel:甲剑/descT"), "传人 持有");

  SaveAndRelaunch();
  EXPECT_EQ(world().goods.Nth(0).level, lastOfKind);
  // The link is stored on both sides, and here the being's own list is checked.
  EXPECT_THAT(world().npcList.Nth(0).goods, Contains(world().goods.Nth(0).id));
}

// Adds one food to the world and then opens the food panel, in that order, so that the panel lists
// it.
class Foods : public Holdings {
 protected:
  void SetUp() override {
    EnterWorld();
    D_Food drawn;
    drawn.InitData(C_Enume::creatID);
    food = &world().food.Put(std::move(drawn));
    // The price of one piece is the cost of its type times v: a cost of 20 with v = 3 makes 60.
    unit = Tables().foodChar[food->charID].make_cost * food->v;
    Tap("btn_lw");
  }

  // Refers to the record in the running world. After a relaunch the case goes by C_Enume::creatID
  // instead.
  D_Food* food = nullptr;
  int unit = 0;
};

// Whatever is typed ends up between 1 and what the stock covers. One unit short of four pieces
// gives 3, and a number too long for an int still comes down to 7. Text that holds no number
// becomes 1 without a message, while 0 becomes 1 with one.
TEST_F(Foods, TheQuantitySettlesOnWhatTheStockCovers) {
  const struct {
    int stock;
    std::string typed, settled;
    std::vector<std::string> toasts;
  } cases[] = {{unit * 3, "3", "3", {}},
               {unit * 4 - 1, "5", "3", {"灵元不足! 最多：3个"}},
               {unit * 3, "0", "1", {"生产数量不能为0"}},
               {unit * 3, "-二x", "1", {}},
               {unit * 7, "99999999999999", "7", {"灵元不足! 最多：7个"}},
               {unit - 1, "2", "1", {"灵元不足! 最多：0个"}}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.typed);
    Stock(Resource::灵元, each.stock);
    Type("FoodPanel/InputField", each.typed);
    EXPECT_EQ(TextOf("FoodPanel/InputField"), each.settled);
    EXPECT_EQ(Toasts(), each.toasts);
  }
  // The last row left a stock one short of a single piece. The field still says 1, so the press
  // itself has to refuse, and it does so without making anything.
  Tap("FoodPanel/scBtn");
  EXPECT_THAT(Toasts(), ElementsAre("灵元不足!"));
  EXPECT_EQ(food->num, 0);
}

TEST_F(Foods, AreProducedThenGrantedOrLaidOnTheMap) {
  const D_Npc& eater = AddBeing("食客");
  Stock(Resource::灵元, unit * 2);
  Type("FoodPanel/InputField", "2");
  Tap("FoodPanel/scBtn");
  EXPECT_THAT(Toasts(), ElementsAre(fmt::format("灵元-{}", unit * 2)));
  EXPECT_EQ(world().GetAttribute(Resource::灵元), 0);

  // One of the two pieces goes to the map and the other to the being. With none left, the panel
  // goes back from its give-away buttons to production.
  Tap("FoodPanel/tfBtn");
  EXPECT_EQ(world().mapFood.size(), 1u);
  EXPECT_EQ(TextOf("FoodPanel/numberT"), "数量:1");
  Tap("FoodPanel/cyBtn");
  Tap("NpcListPanel/item:食客/Btn");
  EXPECT_THAT(eater.foods, ElementsAre(food->id));
  EXPECT_TRUE(IsShown("FoodPanel/scBtn"));
  EXPECT_FALSE(IsShown("FoodPanel/BtnPanel"));

  SaveAndRelaunch();
  EXPECT_THAT(world().npcList.Nth(0).foods, ElementsAre(C_Enume::creatID));
  EXPECT_EQ(world().mapFood.size(), 1u);
}

TEST_F(Holdings, ARaceIsImprovedAndDevelopedUntilItBears) {
  EnterWorld();
  D_Race drawn;
  drawn.InitData(C_Enume::creatID, true);
  D_Race& race = world().race.Put(std::move(drawn));
  const auto& traits = Tables().raceCharl[race.raceChar];
  race.char_level = traits.Keys().back() - 1;
  race.name = "羽族";
  // The targets shown fit 100 * (1 + 2 + ... + (n + 1)) for n members: 600 with two and 1000 once
  // the third is born. One press adds dev_point, here 600, and so reaches the first target at
  // once.
  race.std_point = 100;
  race.npcCount = 2;
  race.dev_point = 600;
  Tap("btn_race");
  EXPECT_EQ(TextOf("RacePanel/expT"), "规模: 0/600");
  EXPECT_FALSE(IsShown("RacePanel/slBtn"));
  ExpectRefusedThenPaid("RacePanel/levelBtn", Cost(traits[race.char_level].up_cost), "消耗: ");
  EXPECT_EQ(TextOf("RacePanel/levelT"), "等级:max");
  EXPECT_FALSE(IsShown("RacePanel/levelBtn"));

  Stock(Resource::灵魂, race.xh);
  // A stock equal to the price is refused, as development asks for more than that. One unit above
  // it passes and leaves 1.
  Tap("RacePanel/Btn");
  EXPECT_THAT(Toasts(), ElementsAre("灵魂 不足"));
  Stock(Resource::灵魂, race.xh + 1);
  Tap("RacePanel/Btn");
  EXPECT_EQ(TextOf("DownPanel/lh/valueT"), "1");
  EXPECT_EQ(TextOf("RacePanel/expT"), "规模: 600/1000");

  // A birth that the player paid for waits for the player.
  Wait(C_Enume::zdCloseTime + 1);
  // The form is still open after the time in which an unattended birth would have confirmed
  // itself.
  EXPECT_EQ(TextOf("CreatNpcPanel/Title"), "出现生灵");
  EXPECT_THAT(TextOf("CreatNpcPanel/genderT"), EndsWith(" (羽族)"));
  Type("CreatNpcPanel/InputField", "青翎");
  Tap("CreatNpcPanel/Btn");
  const int level = race.char_level;
  SaveAndRelaunch();
  EXPECT_EQ(world().race.Nth(0).char_level, level);
  ChangeView();
  Tap("btn_race");
  // This button was hidden while the race had no member to show, and now it opens the list with
  // the newborn.
  Tap("RacePanel/slBtn");
  EXPECT_THAT(Each("RacePanel/member", "nameT"), ElementsAre("青翎"));
}

TEST_F(Holdings, ForcesShowTheMembersOfOneAtATimeAndAreUpgraded) {
  EnterWorld();
  const int top = Tables().forceRoom.Keys().back();
  for (const int id : {1, 2}) {
    D_Force force;
    force.id = id;
    force.name = fmt::format("第{}宗", id);
    // Both forces stand one level below the top, so one upgrade is enough to tell them apart.
    force.level = top - 1;
    world().force.Put(std::move(force));
  }
  AddBeing("徒", 5).force = 1;
  AddBeing("师", 9).force = 1;
  AddBeing("客", 7).force = 2;
  Tap("btn_force");
  Tap("ForcePanel/item:第1宗/Btn_sl");
  // Members are listed by level, highest first: 师 with 9 before 徒 with 5.
  EXPECT_THAT(Each("ForcePanel/member", "nameT"), ElementsAre("师", "徒"));
  // Opening the second force folds the first, so its members no longer appear in the list.
  Tap("ForcePanel/item:第2宗/Btn_sl");
  EXPECT_THAT(Each("ForcePanel/member", "nameT"), ElementsAre("客"));
  Tap("ForcePanel/member/Btn");
  EXPECT_THAT(Texts("NPC_XQ_Panel"), Contains(HasSubstr("客")));
  Tap("NPC_XQ_Panel/Btn_Close");
  // Closing the detail window rebuilds the panel with the members folded again.
  EXPECT_FALSE(IsShown("ForcePanel/member"));

  ExpectRefusedThenPaid("ForcePanel/item:第2宗/Btn_fz", Cost(Tables().forceRoom[top - 1].up_cost), "消耗: ");
  EXPECT_EQ(TextOf("ForcePanel/item:第2宗/xhT"), "(MAX)");
  SaveAndRelaunch();
  // The upgrade must stay with the force whose button was pressed, so both levels are checked
  // after the relaunch.
  EXPECT_EQ(world().force[1].level, top - 1);
  EXPECT_EQ(world().force[2].level, top);
}

// No being has been added to this world, so every picker comes up empty and has to say why instead
// of showing a blank list.
TEST_F(Holdings, AGiftThatNobodyCanTakeSaysSo) {
  EnterWorld();
  AddLand("洞", 1);
  world().AddGoods(Drawn<D_Goods>("剑", Tables().equipLevel[1]));
  D_Food food;
  food.InitData(C_Enume::creatID);
  food.name = "<b>桃";
  // One piece in stock, since the grant button belongs to a food that has something to give.
  food.num = 1;
  world().food.Put(std::move(food));
  const struct {
    const char* button;
    std::string panel, grant, note;
  } cases[] = {{"btn_cave", "SecretPanel", "/Btn", "未找到适合的生灵"},
               {"btn_equip", "SpotPanel", "/Btn", "未找到适合的生灵"},
               {"btn_lw", "FoodPanel", "/cyBtn", "未找到 未服用过 <b>桃 的生灵"}};
  for (const auto& each : cases) {
    // Closes the picker and the panel left over from the round before, which would otherwise cover
    // the next button. In the first round neither is open.
    if (IsShown("NpcListPanel")) Tap("NpcListPanel/Btn_Close");
    if (IsShown("Btn_Close")) Tap("Btn_Close");
    Tap(each.button);
    Tap(each.panel + each.grant);
    EXPECT_EQ(TextOf("NpcListPanel/tipT"), each.note);
    EXPECT_FALSE(IsShown("NpcListPanel/item"));
  }
  // The picker of the food is still open from the last round. Confirming it without a candidate
  // explains itself in a window and uses up no food.
  Tap("NpcListPanel/Btn_cy");
  EXPECT_EQ(TextOf("OnePanel/Body"), "未找到符合条件的NPC\n（所有NPC已拥有）");
  EXPECT_EQ(world().food.Nth(0).num, 1);
}

}  // namespace
}  // namespace quillon
