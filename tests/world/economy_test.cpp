// Stocks, income, costs, levels and power.
#include <climits>

#include "world/economy/cost.h"
#include "world_fixture.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using Resource = C_Enume::prop_item;
using Progress = C_Enume::progType;

class Economy : public WorldFixture {
 protected:
  // Taken as a difference, so it covers whatever the year credits to that stock. The world is a
  // year older after each call.
  int IncomeOfAYear(int resource) {
    const int before = world().GetAttribute(resource);
    PassYears(1);
    return world().GetAttribute(resource) - before;
  }
};

TEST_F(Economy, AStockIsCappedAndNeverWraps) {
  // Each row holds the stock, the amount added and the result. A stock may go into debt (10 - 50 =
  // -40), and 1,999,999,000 + 5,000 is cut to the cap of 2,000,000,000. The last two sums leave
  // the range of an int, so a plain addition would overflow.
  const std::array<int, 3> kCases[] = {{10, -50, -40},
                                       {1'999'999'000, 5000, 2'000'000'000},
                                       {2'000'000'000, INT_MAX, 2'000'000'000},
                                       {-5, INT_MIN, INT_MIN}};
  for (const auto& [stock, amount, result] : kCases) {
    world().attribute[Resource::本源] = stock;
    world().SetAttribute(Resource::本源, amount);
    EXPECT_EQ(world().GetAttribute(Resource::本源), result);
  }
  world().SetAttribute(Resource::世界战力, 5);
  EXPECT_EQ(world().GetAttribute(Resource::世界战力), 0);
}

TEST_F(Economy, TheYearRollsEachIncomeInItsOrder) {
  world().Setgalaxy(2);
  world().SetWordExp(100);
  AddBeing(2);
  AddBeing(3);
  // The scripted values end up as 300 + 29, 100 + 8 and 200 + 6. Drawing the incomes in another
  // order would put them on other stocks.
  Script({29, 0, 8, 6});
  world().Next_Y_Prop();
  EXPECT_EQ(world().attribute, (IntMap{{1, 108}, {2, 206}, {3, 329}, {4, 400}, {5, 500}}));
  EXPECT_EQ(world().Get_Add_Number_Prop(Resource::灵魂, true), 1);
  EXPECT_EQ(world().Get_Add_Number_Prop(Resource::混沌, true), 1);
  EXPECT_EQ(world().Get_Add_Number_Prop(Resource::混沌, false), 0);
}

TEST_F(Economy, BonusesAddUpFromTheNextYearThroughTheirLast) {
  PassYears(1);
  world().Set_AddLayer(Tables().adVertItem[1]);
  EXPECT_EQ(world().Get_AddLayer(Resource::灵元), 1);
  EXPECT_EQ(IncomeOfAYear(Resource::灵元), 20);
  world().Set_AddLayer(Tables().adVertItem[1]);
  // The first bonus covers the 20 above and both 40s, the second both 40s and the next 20. Each
  // therefore lasts three years, and the last year is back at the plain 10.
  for (const int income : {40, 40, 20, 10}) EXPECT_EQ(IncomeOfAYear(Resource::灵元), income);
  EXPECT_TRUE(world().ad_AddLayer.empty());
}

TEST_F(Economy, AProductionUpgradeRaisesTheIncomeButNotTheRoll) {
  world().Set_Prop_Level(Resource::灵元, 1);
  EXPECT_EQ(IncomeOfAYear(Resource::灵元), 15);
  // The level turns a roll of 10 into a credit of 15, so it is applied after the roll.
  EXPECT_EQ(world().Get_Add_Number_Prop(Resource::灵元, false), 10);
}

TEST_F(Economy, TheCalamityRangeFollowsBirthsDeathsAndLevelsButNotRebirth) {
  EXPECT_EQ(world().GetY_Prop3(), (IncomeRange{0, 0}));
  D_Npc& young = AddBeing(1);
  D_Npc& old = AddBeing(3);
  // The two beings add up: {1, 2} for the one of level 1 and {3, 4} for the one of level 3. After
  // SetLive below, the second share is still missing.
  EXPECT_EQ(world().GetY_Prop3(), (IncomeRange{4, 6}));
  old.SetDeath();
  world().SetLive(old.id, false);
  EXPECT_EQ(world().GetY_Prop3(), (IncomeRange{1, 2}));
  young.SetLevel(2, 0);
  EXPECT_EQ(world().GetY_Prop3(), (IncomeRange{3, 5}));
}

TEST_F(Economy, APickUpCountsDownAndIsMarkedOnce) {
  world().SetRecv(Resource::混沌);
  EXPECT_EQ(world().GetRecv(), (FloatMap{{5, 0}}));
  // The SetRecv before the first GetRecv leaves the timer at 0. This one starts a count of 60,
  // which the calls with 59 and 1 use up.
  world().SetRecv(Resource::混沌);
  world().UpdateRecv(59);
  EXPECT_EQ(view.Count("InitDownPanel_HD"), 0);
  world().UpdateRecv(1);
  world().UpdateRecv(1);
  EXPECT_EQ(view.Count("InitDownPanel_HD"), 1);
  EXPECT_EQ(world().recv.at(5), 0);
}

TEST_F(Economy, ProgressIsCreditedOnceForEachIdButForBeingsAndQi) {
  const std::array<int, 4> kCases[] = {
      // type, id, first gain, second gain
      {Progress::功法加成, 3, 3, 0},   {Progress::大道加成, 4, 2, 0},  {Progress::种族加成, 0, 3, 0},
      {Progress::灵宝加成, 2, 8, 0},   {Progress::灵宝加成, 9, 0, 0},  {Progress::势力加成, 100, 5, 0},
      {Progress::人物加层, 2, 12, 12}, {Progress::福地加层, 3, 21, 0}, {Progress::大陆解锁, 2, 9, 0},
      {Progress::鸿蒙紫气, 1, 12, 12}, {Progress::世界等级, 0, 1, 0},  {99, 1, 0, 0}};
  for (const auto& [type, id, first, second] : kCases) {
    for (const int gain : {first, second}) {
      // Read afresh before each gain, so that a row does not depend on what earlier rows credited.
      const int before = world().GetMaster_Exp();
      world().Add_Porg(type, id);
      EXPECT_EQ(world().GetMaster_Exp() - before, gain) << type;
    }
  }
}

TEST_F(Economy, ANewLandCreditsProgressAndExperience) {
  AddLand(2);
  AddLand(2);
  EXPECT_THAT(view.gains, ElementsAre(14));
  EXPECT_EQ(world().GetAttribute(Resource::天道经验), 40);
}

TEST_F(Economy, LevelsFollowTheirBands) {
  EXPECT_EQ(world().Get_WoldLevel_Schedule(), "0/100");
  world().SetWordExp(100);
  EXPECT_EQ(world().Get_Word_Level(), 2);
  EXPECT_EQ(world().Get_WoldLevel_Schedule(), "最高等级");
  // Experience below zero still reads as level 1, the lowest band.
  world().SetWordExp(-101);
  EXPECT_EQ(world().Get_Word_Level(), 1);

  EXPECT_EQ(world().Get_MasterLevel_Schedule(), "1/1000");
  EXPECT_EQ(world().GetWarningTime(false), 10);
  // Added to the 1 already held, this gain would wrap a 32-bit sum to a negative number and drop
  // the level instead of raising it.
  tables().skillItem.Edit(1).add_prog = INT_MAX;
  world().Add_Porg(Progress::功法加成, 1);
  EXPECT_EQ(world().Get_Master_Level(), 2);
  EXPECT_EQ(world().Get_MasterLevel_Schedule(), "最高等级");
  EXPECT_EQ(world().GetWarningTime(false), 10);
  world().Setgalaxy(2);
  EXPECT_EQ(world().GetWarningTime(false), 20);
}

TEST_F(Economy, TheWorldsPowerIsThatOfTheLivingByTheirReverence) {
  AddBeing(1);
  AddBeing(1);
  AddBeing(3).InitProp(C_Enume::figure_prop::敬畏, 1000);
  AddBeing(20).SetDeath();
  EXPECT_EQ(world().GetAtt(), 2 + 2 + 1250);
  EXPECT_EQ(view.shownPower, 1254);
}

TEST_F(Economy, TheConqueredShareOfAGalaxy) {
  world().SetConquer(102);
  EXPECT_EQ(world().GetZF_JD(1), 0.5F);
  // -1 lies outside the range of a share, so a caller must test for it before showing the figure.
  EXPECT_EQ(world().GetZF_JD(2), -1);
}

TEST_F(Economy, ACostShowsWhatIsShortAndIsPaidWholeOrNotAtAll) {
  const Cost tooMuch{{Resource::本源, 101}, {Resource::灵元, 300}, {Resource::劫力, 201}};
  std::string shortfall;
  EXPECT_EQ(GetConsume(tooMuch, shortfall), "<color=red>本源101</color>;灵元300;<color=red>劫力201</color>");
  // Both 本源 and 劫力 are one short, but the shortfall names the last one, with its whole price and
  // not the missing 1.
  EXPECT_EQ(shortfall, "劫力201");
  EXPECT_FALSE(tooMuch.Pay());
  EXPECT_EQ(world().GetAttribute(Resource::灵元), 300);

  const Cost exact(IntMap{{Resource::灵元, 300}, {Resource::本源, 1}});
  EXPECT_EQ(exact.Shortfall(), "");
  EXPECT_TRUE(exact.Pay());
  EXPECT_EQ(world().GetAttribute(Resource::灵元), 0);
  EXPECT_EQ(world().GetAttribute(Resource::本源), 99);
}

TEST_F(Economy, AScaledCostSaturatesInsteadOfTurningFree) {
  const Cost base{{Resource::灵元, 300}, {Resource::灵魂, 200}};
  const Cost growth{{Resource::灵魂, 50}, {Resource::混沌, 1}};
  // 灵魂 grows to 200 + 2 * 50 = 300. 混沌 is in the growth but not in the base, so it adds no entry.
  EXPECT_THAT(base.Grown(growth, 2).Entries(), ElementsAre(Cost::Entry{3, 300}, Cost::Entry{4, 300}));
  EXPECT_EQ(base.Grown(growth, INT_MAX).Last().amount, INT_MAX);
  // In 32 bits 300 * INT_MAX wraps to -300, a price that any stock above zero would cover.
  EXPECT_FALSE(base.Times(INT_MAX).CanPay());
}

}  // namespace
}  // namespace quillon
