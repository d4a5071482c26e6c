/*
 * Checks the toolkit's random picks, names, number texts, translation, collections, install codes
 * and list items. Most random results are fixed by scripting a Chance with the draws that the next
 * calls will take, so the order in which the code draws is part of what is tested. RulesChance,
 * DecorChance and ConfManager are shared by the whole process; the tests script or edit just what
 * they need.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "driver/temp_data_folder.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/stage.h"
#include "foundation/tables/conf_manager.h"
#include "foundation/toolkit/collections.h"
#include "foundation/toolkit/decimal.h"
#include "foundation/toolkit/game_script.h"
#include "foundation/toolkit/game_tool.h"
#include "foundation/toolkit/install_codes.h"
#include "foundation/toolkit/node_tools.h"
#include "foundation/toolkit/text_tools.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The weights are 0, 3, -1 and 1. A negative one counts as nothing, so the total is 4: rolls 0 to
// 2 give 11 and roll 3 gives 13.
TEST(WeightedPick, WeighsEachItemOnceInOrderAndGivesEachItsRange) {
  const std::vector<int> items{10, 11, 12, 13};
  for (const auto& [roll, expected] : {std::pair{0, 11}, {2, 11}, {3, 13}}) {
    std::vector<int> weighed;
    RulesChance().Script({roll});
    const auto weight = [&](int item) {
      weighed.push_back(item);
      return std::array{0, 3, -1, 1}[item - 10];
    };
    EXPECT_EQ(GameTool::Random(items, weight), expected);
    EXPECT_EQ(weighed, items);
  }
  // With no weight at all there is nothing to pick, and a default value comes back.
  EXPECT_EQ(GameTool::Random(items, [](int) { return 0; }), 0);
}

TEST(WeightedPick, SumsPastThirtyTwoBits) {
  std::vector<C_Event_item> rows(3, {.weight = INT32_MAX});
  // The weights sum to 6442450941, and the highest roll, one less, must land in the last row.
  // Picking by a member gives a pointer into the container, or null when it is empty.
  RulesChance().Script({int64_t{INT32_MAX} * 3 - 1});
  EXPECT_EQ(GameTool::Random(rows, &C_Event_item::weight), &rows[2]);
  rows.clear();
  EXPECT_EQ(GameTool::Random(rows, &C_Event_item::weight), nullptr);
}

TEST(WeightedPick, SeveralPicksRepeatOnlyWhenAllowed) {
  const std::vector<int> items{0, 2, 5};
  // Roll 2 of 7 passes the item 2, which covers 0 and 1, and picks 5. With 5 taken out the total
  // is 2, and roll 1 picks 2. Just the weightless 0 is left then, so two items come back although
  // four were asked for. With repeats allowed the total stays 7.
  RulesChance().Script({2, 1, 6, 6});
  EXPECT_THAT(GameTool::Random(items, 4, false, std::identity()), ElementsAre(5, 2));
  EXPECT_THAT(GameTool::Random(items, 2, true, std::identity()), ElementsAre(5, 5));
}

TEST(Draws, OfBirthsAndAroundAMean) {
  RulesChance().Script({59, 5, 59, 6});
  // A birthday on the day itself counts as reached: aged 20 on 5 March 2024 gives 5 March 2004.
  // The 6th is still to come, so the next line goes back to 2003.
  EXPECT_EQ(GameTool::RandomBirth(2024'03'05, 20), 2004'03'05);
  EXPECT_EQ(GameTool::RandomBirth(2024'03'05, 20), 2003'03'06);
  // The weights of 10 to 13 are 3, 4, 3 and 0.
  for (const auto& [roll, expected] : {std::pair{2, 10}, {3, 11}, {6, 11}, {9, 12}}) {
    // They sum to 10, so rolls 0 to 2 give 10, 3 to 6 give 11, and 7 to 9 give 12.
    RulesChance().Script({roll});
    EXPECT_EQ(ChiefTool::RandomMean(10, 13, 11), expected);
  }
}

TEST(RandomName, DrawsShapeBaseAffixCoinAndCharacterInThatOrder) {
  ConfManager& conf = ConfManager::Instance();
  conf.sur_Name.Edit(1) = {"青云", "玄𠀀"};
  conf.qz_name_type.Edit(1) = {"太", "上"};
  conf.hz_name_type.Edit(1) = {"子", "真人"};
  // The first draw is the shape: 0 is the base alone, 1 puts a prefix before it, 2 a suffix after
  // it. Coin 1 keeps the whole base, and coin 0 takes one character of it by the last draw. So 1,
  // 1, 0, 0, 1 reads: prefix, base 玄𠀀, affix 太, one character, the second. 𠀀 takes four bytes in
  // UTF-8, so the index has to count characters.
  const std::pair<std::deque<int64_t>, const char*> cases[] = {{{0, 1}, "玄𠀀"},
                                                               {{1, 0, 1, 1}, "上青云"},
                                                               {{1, 1, 0, 0, 1}, "太𠀀"},
                                                               {{2, 0, 1, 1}, "青云真人"},
                                                               {{2, 1, 0, 0, 0}, "玄子"}};
  for (const auto& [draws, name] : cases) {
    RulesChance().Script(draws);
    EXPECT_EQ(GameScript::RandomName(1), name);
  }
  // Without a base to draw from, the affix makes the name alone.
  conf.sur_Name.Edit(1).clear();
  RulesChance().Script({2, 0, 0});
  EXPECT_EQ(GameScript::RandomName(1), "子");
}

TEST(NumberText, CutsItsDecimals) {
  // Two decimals are cut, not rounded, and trailing zeros go: 10099 is 1.0099万 and shows as 1万.
  // The whole form leaves negative values without a unit. INT64_MIN is here because its absolute
  // value does not fit into int64_t.
  const std::tuple<int64_t, const char*, const char*> cases[] = {
      {0, "0", "0"},
      {9999, "9999", "9999"},
      {10099, "1万", "1万"},
      {10100, "1.01万", "1万"},
      {15000, "1.5万", "1万"},
      {99'999'999, "9999.99万", "9999万"},
      {100'000'000, "1亿", "1亿"},
      {259'999'999, "2.59亿", "2亿"},
      {-12345, "-1.23万", "-12345"},
      {INT64_MIN, "-92233720368.54亿", "-9223372036854775808"}};
  for (const auto& [value, fine, whole] : cases) {
    EXPECT_EQ(GameScript::ValueAddUnit(value), fine);
    EXPECT_EQ(GameScript::Value_Int_AddUnit(value), whole);
  }
  // Below 10^12 the decimals are dropped, so 9999.99亿 shows as 9999亿; from there on two are kept.
  // 亿亿 starts at 10^16, and negative values stay plain digits.
  const std::pair<int64_t, const char*> large[] = {
      {341'600'000'000, "3416亿"},           {999'999'999'999, "9999亿"},
      {1'000'000'000'000, "1万亿"},          {1'024'819'000'000'000, "1024.81万亿"},
      {30'744'573'400'000'000, "3.07亿亿"},  {INT64_MAX, "922.33亿亿"},
      {-1'000'000'000'000, "-1000000000000"}};
  for (const auto& [value, text] : large) EXPECT_EQ(LargeValueText(value), text);
  EXPECT_EQ(GameTool::Format(-1.239, 2), -1.23);
  // As a double 1.15 lies slightly below its decimal value, and cutting could yield 1.14; Decimal
  // holds it exactly.
  for (const char* text : {"-1.15", "-1.159"}) EXPECT_EQ(GameTool::Format(Decimal(text), 2), Decimal("-1.15"));
  EXPECT_EQ(GameScript::GetCompany(20), "千京");
  EXPECT_EQ(GameScript::GetCompany(21), "无法计算了");
}

TEST(NumberText, FloatsHaveSevenDigits) {
  // The seventh digit is rounded here, not cut: 1.2345678 ends in 68. Negative zero loses its
  // sign.
  const std::pair<float, const char*> cases[] = {
      {0.1f, "0.1"}, {2, "2"}, {-0.f, "0"}, {100 / 3.f, "33.33333"}, {12'345'678, "1.234568E+07"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FloatText(value), text);
}

TEST(Texts, AreTranslatedFilledAndStoodUpright) {
  const TempDataFolder folder;
  ConfManager::Instance().LangInfos.Edit("qi") = {"qi", "灵气", "靈氣"};
  LanguageTool::Set(LanguageKind::TChinese);
  // Inserted text is not filled again, so the "{0}" put in for {1} stays as it is. {4} has no
  // value and vanishes here, whereas FillPattern throws for a missing one.
  EXPECT_EQ(DescribeTool::GetInfoDesc("{1}{0}{4}", std::vector<std::string>{"qi", "{0}"}), "{0}靈氣");
  EXPECT_THROW(FillPattern("{1}", {"a"}), Error);
  EXPECT_EQ(GameTool::StrToVert("天a道"), "天\na\n道");
}

TEST(Collections, MergeAddsAndAnEmptyCheckSelectsAllButSeeksNothing) {
  std::map<int, int> stock{{1, INT32_MAX}, {2, 1}};
  GameTool::Merge(stock, Amounts{{1, 1}, {2, 2}, {3, 4}});
  // The first sum would overflow and stops at INT32_MAX instead.
  EXPECT_THAT(stock, ElementsAre(Pair(1, INT32_MAX), Pair(2, 3), Pair(3, 4)));
  std::set<int> ids{1};
  GameTool::Merge(ids, std::vector{2, 1});
  EXPECT_THAT(GameTool::Select(ids, nullptr), ElementsAre(1, 2));
  EXPECT_TRUE(GameTool::Exist(ids, nullptr));
  EXPECT_EQ(GameTool::Seek(ids, nullptr), nullptr);
  EXPECT_EQ(*GameTool::Seek(ids, [](int id) { return id > 1; }), 2);
}

TEST(InstallCodes, OutliveTheRunAndLeaveTheRulesChanceAlone) {
  const TempDataFolder folder;
  Preferences::SetString("DeviceTool.UniqueIdent", "device");
  Chance untouched = RulesChance();
  DecorChance().Script({10'000, 99'998});
  EXPECT_EQ(GameTool::UserCode(), "device_" + PackageId() + "_10000");
  const std::string second = GameTool::NewUser();
  // Reads the preferences anew, so the second code is found just if NewUser had stored it.
  Preferences::Reload();
  EXPECT_EQ(GameTool::UserCode(), second);
  EXPECT_THAT(second, testing::EndsWith("_99998"));
  EXPECT_EQ(RulesChance().Below(1'000'000), untouched.Below(1'000'000));
}

TEST(ListItems, AreReusedOrClonedFromTheFirst) {
  Stage stage;
  Node& list = stage.InstantiateText(
      R"(<Scene><Node name="list"><Node name="item" active="false"><Node name="nameT"/></Node></Node></Scene>)",
      stage.Root());
  // Index 1 does not exist yet, so the first item is cloned. The clone is switched on while the
  // first stays inactive, and asking again returns the same node.
  Node& second = GameScript::GetParentItem(list, 1);
  EXPECT_TRUE(second.IsActive());
  EXPECT_TRUE(second.Find("nameT"));
  EXPECT_FALSE(list.ChildAt(0).IsActive());
  EXPECT_EQ(&GameScript::GetParentItem(list, 1), &second);
  // Takes the first inactive child, which is item 0. On the next call both are active, so a third
  // is cloned at index 2.
  EXPECT_EQ(GameScript::GetParentItem1(list).SiblingIndex(), 0);
  EXPECT_EQ(GameScript::GetParentItem1(list).SiblingIndex(), 2);
  // nameT has no child that could be cloned.
  EXPECT_THROW(GameScript::GetParentItem(second.Child("nameT"), 0), Error);
}

}  // namespace
}  // namespace quillon
