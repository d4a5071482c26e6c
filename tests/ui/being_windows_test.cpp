/*
 * Drives the list of beings, its search dialog and the details window by taps, then compares the
 * texts on screen with beings placed by hand. The list tests stop the clock and open the list from
 * its button, while others open the details panel directly. Worlds and config tables are edited
 * before the window that shows them is opened. The last test leaves these windows aside and feeds
 * plain rows to a culling manager.
 */
#include "being_screens.h"
#include "engine/widgets/text.h"
#include "ui/beings/npc_xq_panel.h"
#include "ui/lists/show_item.h"

namespace quillon {
namespace {

class BeingWindows : public BeingScreens {
 protected:
  // The clock is stopped first, so no year can pass and change the arranged beings before the
  // checks.
  void OpenList() {
    HoldClock();
    ChangeView();
    Tap("btn_npc");
  }
  static void OpenDetails(D_Npc& npc, std::function<void()> back = {}) {
    MainPanel::nInstace->node().Get<NPC_XQ_Panel>("#NPC_XQ_Panel").ShowXPPanel(npc, std::move(back));
  }
  static std::vector<std::string> Names() { return Column("NPCPanel/nameT"); }
  static std::string Detail(const std::string& path) { return TextOf("NPC_XQ_Panel/" + path); }
};

TEST_F(BeingWindows, GroupsHoldEveryoneAlsoWhereTwoLevelsShareAName) {
  world().npcList.Nth(0).Level = 2;
  AddBeing("甲", 2);
  AddBeing("乙", 3);
  world().SetLoock(0, AddBeing("丙", 2).id);
  for (const int level : {2, 3}) ConfManager::Instance().figureLevel.Edit(level).name = "同名";
  OpenList();
  // 丙 is of level 2 but watched, so it counts under 关注 and not again in its level. That leaves 故人
  // and 甲 for 同名(2), below level 3 with 乙 alone. Grouping by name would merge the two levels into
  // one.
  EXPECT_THAT(Column("NPCPanel/TitlePanel"), ElementsAre("关注(1)", "同名(1)", "同名(2)"));
  EXPECT_THAT(Names(), ElementsAre("丙", "乙", "故人", "甲"));
  Tap("NPCPanel/TitlePanel[1]");
  EXPECT_THAT(Names(), ElementsAre("丙", "故人", "甲"));
}

TEST_F(BeingWindows, TheSearchDialogStaysOpenUntilSomethingMatches) {
  const std::vector<int>& characters = Tables().figureChar.Keys();
  // The dead being gets a fixed character, so it cannot match the searches below by chance.
  world().npcList.Nth(0).InitProp(Prop::特性, characters[2]);
  AddBeing("青山", 2, {{Prop::特性, characters[2]}});
  AddBeing("白云", 2, {{Prop::特性, characters[1]}});
  OpenList();
  Tap("NPCPanel/BtnNPC");
  Type("FindNPCPanel/InputField", "青");
  Tap("nameFind_Item/BtnNPC");
  EXPECT_THAT(Names(), ElementsAre("青山"));

  Tap("NPCPanel/BtnNPC");
  Tap("characterFind_Item/BtnNPC");
  EXPECT_THAT(Toasts(), ElementsAre("没找到对应生灵"));
  Tap("FindNPCPanel/Dropdown");
  Tap("Dropdown/item[1]");
  Tap("characterFind_Item/BtnNPC");
  EXPECT_THAT(Names(), ElementsAre("白云"));
  EXPECT_FALSE(IsShown("FindNPCPanel"));
}

TEST_F(BeingWindows, AnElementIsTransformedForItsPrice) {
  D_Npc& npc = AddBeing("甲", 2);
  const C_Elem_item& element = *Tables().elemItem.begin();
  npc.elem = element.id;
  // With no price on the target element the chain ends there, so the button must be gone after one
  // transformation.
  ConfManager::Instance().elemItem.Edit(element.vary_elem).vary_cost = {};
  const auto [resource, amount] = *element.vary_cost.begin();
  // One unit short first: the price is red and the tap only reports the shortage. The exact amount
  // then succeeds and leaves 0.
  Stock(resource, amount - 1);
  OpenList();
  EXPECT_EQ(At("itemPanel:甲/xh").Get<Text>().GetText(), fmt::format("<color=red>{}</color>", amount));
  Tap("itemPanel:甲/Btn_elem");
  EXPECT_THAT(Toasts(), ElementsAre(fmt::format("消耗: {}{} 不足", C_Enume::ResourceName(resource), amount)));
  Stock(resource, amount);
  Tap("itemPanel:甲/Btn_elem");
  EXPECT_EQ(world().GetAttribute(resource), 0);
  EXPECT_EQ(TextOf("itemPanel:甲/elemT"), Tables().elemItem[element.vary_elem].name);
  EXPECT_FALSE(IsShown("itemPanel:甲/Btn_elem"));
}

TEST_F(BeingWindows, DetailsCoverTheListAndShowBonusesAsPercentages) {
  D_Npc& npc = AddBeing("甲", 2, {{Prop::根骨, 0}, {Prop::战力加成, 35}, {Prop::业力, 4}});
  // A requirement of 0 has to read as full progress, not end in a division by zero.
  ConfManager::Instance().figureLevel.Edit(2).exp = 0;
  world().LockingRoad.clear();
  OpenList();
  Tap("itemPanel:甲/Btn");
  EXPECT_FALSE(CanTap(At("NPCPanel/Btn_ck")));
  EXPECT_EQ(Detail("expT"), fmt::format("升级进度:100.00% 突破概率:0% (根骨 需>{})", npc.LevelRow().up_calc));
  EXPECT_THAT(Texts("NPC_XQ_Panel/ylT"), IsEmpty());
  Tap("NPC_XQ_Panel/Btn_sx");
  EXPECT_EQ(Detail("scroll_sx/zlT"), "战力加成:35%");
  Tap("NPC_XQ_Panel/ylT");
  EXPECT_EQ(TextOf("OnePanel/Body"), Tables().figureProp[Prop::业力].desc);
}

TEST_F(BeingWindows, ALongLifeOpensAtItsEndAndHoldsOnlyTheLinesInView) {
  D_Npc& npc = AddBeing("甲", C_Enume::figure_level::圣人);
  for (int year = 1; year <= 300; ++year) npc.mail.emplace_back(C_Enume::CourseType::加入势力, "甲", year, "宗");
  OpenDetails(npc);
  EXPECT_EQ(Column("scroll_T/line").back(), "甲 300年 加入势力 宗");
  EXPECT_LT(At("scroll_T/Content").ChildCount(), 12);
  EXPECT_EQ(Detail("ageT"), "永生");
  EXPECT_EQ(Detail("expT"), "最高等级");
  // Reopening with a single entry shows whether rows or the scroll position of the long life
  // linger.
  npc.mail.resize(1);
  OpenDetails(npc);
  EXPECT_THAT(Column("scroll_T/line"), ElementsAre("甲 1年 加入势力 宗"));
}

TEST_F(BeingWindows, AGrantedLandLeavesTheMap) {
  HoldClock();
  D_Npc& npc = AddBeing("甲", 2);
  D_Cave& best = world().dCave.Nth(3);
  best.name = "至福之地";
  best.elem = npc.elem;
  best.value = 9'999;
  world().map.FlushLayers();
  int closings = 0;
  OpenDetails(npc, [&closings] { ++closings; });
  Tap("NPC_XQ_Panel/cyBtn");
  Tap("SetCaveListPanel/item[0]/Btn");
  EXPECT_EQ(Detail("cavesT"), "福地(至福之地)");
  EXPECT_EQ(std::ranges::count(world().map.datas_cave.Markers(), best.id, &MapMarker::id), 0);
  // Granting the land must not run the back callback; closing the details runs it once.
  EXPECT_EQ(closings, 0);
  Tap("NPC_XQ_Panel/Btn_Close");
  EXPECT_EQ(closings, 1);
}

TEST_F(BeingWindows, ALandHeldByTheDeadIsNotOffered) {
  HoldClock();
  for (const D_Cave& land : world().dCave) {
    D_Npc& holder = AddBeing("故主", 2);
    world().Set_Cave_Director(holder, land);
    // Marked dead after the grant, so the land still has a holder on record.
    holder.death = 1;
  }
  OpenDetails(AddBeing("甲", 2));
  Tap("NPC_XQ_Panel/cyBtn");
  EXPECT_EQ(TextOf("SetCaveListPanel/tipT"), "没有多余的福地");
  EXPECT_FALSE(IsShown("SetCaveListPanel/item"));
}

TEST_F(BeingWindows, TheClockRunsOnAndOneWhoDiesMeanwhileGetsNoLand) {
  D_Npc& npc = AddBeing("甲", 2);
  OpenDetails(npc);
  npc.SetDeath();
  RunYears(2);
  // The panel was filled while 甲 lived, so the tap has to look at the being again before it offers
  // land.
  Tap("NPC_XQ_Panel/cyBtn");
  EXPECT_FALSE(IsShown("SetCaveListPanel") || IsShown("NPC_XQ_Panel/cyBtn"));
  EXPECT_TRUE(IsShown("NPC_XQ_Panel/deathT"));
}

TEST_F(BeingWindows, CulledRowsKeepTheirPlaces) {
  Node& column = MainPanel::nInstace->node().AddChild("Column");
  column.EditBox().flow = Flow::Column;
  auto& manager = column.Add<ShowItemManager>();
  manager.minY = 100;
  manager.maxY = 200;
  for (int index = 0; index < 3; ++index) {
    Node& row = column.AddChild("Row");
    row.SetSize({100, 100});
    manager.AddObj(row);
  }
  Wait(0.5f);
  // Rows of 100 start at 0, 100 and 200 down the column, and the band is 100 to 200, so the middle
  // one shows. If culled rows gave up their places, it would slide up to 0 and be culled too.
  EXPECT_THAT(FindAll("Column/Row"), ElementsAre(&column.ChildAt(1)));
}

}  // namespace
}  // namespace quillon
