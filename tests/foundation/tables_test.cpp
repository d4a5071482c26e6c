/*
 * Loads the configuration tables through ConfManager with single files replaced, and checks their
 * order, filing and errors as well as lookups built on them. The fixture lays a temporary folder
 * over the shipped resources, so a test writes just the table it is about and the others come from
 * the shipped files. ConfManager is one shared instance, so a fixture test has to load before it
 * reads.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "driver/temp_data_folder.h"
#include "engine/core/chance.h"
#include "engine/platform/resources.h"
#include "engine/scene/stage.h"
#include "foundation/tables/c_enume.h"
#include "foundation/tables/conf_manager.h"
#include "foundation/tables/generic_rows.h"
#include "foundation/tables/read_row.h"
#include "support/logged_errors.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::ThrowsMessage;

class Tables : public testing::Test {
 protected:
  Tables() { CreateFolder(folder.Path() / "Config"); }

  // Writes the rows over one table and then reloads all of them, so whatever an earlier test left
  // in the shared instance is replaced.
  void Load(std::string_view table, std::string_view rows) {
    ReplaceFile(folder.Path() / fmt::format("Config/{}.json", table), rows);
    conf.Load();
  }

  // Declared before the overlay, which is built from its path and is destroyed before it.
  TempDataFolder folder;
  ResourceOverlay overlay{folder.Path()};
  ConfManager& conf = ConfManager::Instance();
};

TEST_F(Tables, LoadInSixtyEightStepsAndASecondLoadFilesNothingTwice) {
  conf.Load();
  // A copy to compare with after the second load; a list that was appended to instead of rebuilt
  // would come out longer.
  const ConfTables first = conf;
  Stage stage;
  int ends = 0;
  conf.AsyncLoad(stage.Root().AddChild("Loader").Add<Behaviour>(), [&] { ++ends; });
  EXPECT_FALSE(conf.caveLevel.empty());
  EXPECT_TRUE(conf.masterGrade.empty());
  // Starts at 1 because AsyncLoad does its first step before it returns: caveLevel is already
  // filled while masterGrade is still empty. 67 frames then bring the count to 68. The limit of
  // 100 keeps a load that never ends from hanging the test, and the extra frame after the loop
  // would show a second call of the callback.
  int steps = 1;
  for (; ends == 0 && steps < 100; ++steps) stage.Step(0.02f);
  stage.Step(0.02f);
  EXPECT_EQ(steps, 68);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(conf.forceName, first.forceName);
  EXPECT_EQ(conf.sur_Name[1], first.sur_Name[1]);
  EXPECT_EQ(conf.galaxyWorld1[1].size(), first.galaxyWorld1[1].size());
}

TEST_F(Tables, KeepRowOrderAndTheLaterRowOfAKey) {
  // Level 3 occurs twice: its key keeps the place of the first row, but the value is the later
  // one. The bare 5 is no object and becomes a row of defaults, hence the key 0 at the end. In
  // caveLevel1 the rows are filed by kind first, so there the earlier row 3 survives under kind 1.
  Load("cave_level", R"([{"kind": 1, "level": 900000}, {"kind": 1, "level": -2}, {"kind": 1, "level": 3, "name": "甲"},
                         {"kind": 2, "level": 1}, {"kind": 2, "level": 3, "name": "乙"}, 5])");
  EXPECT_THAT(conf.caveLevel.Keys(), ElementsAre(900000, -2, 3, 1, 0));
  for (const C_Cave_level& row : conf.caveLevel) EXPECT_EQ(&conf.caveLevel[row.level], &row);
  EXPECT_EQ(conf.caveLevel[3].name, "乙");
  EXPECT_EQ(conf.caveLevel1[1][3].name, "甲");
  for (const int key : {2, 4, -1, 900001}) EXPECT_FALSE(conf.caveLevel.contains(key)) << key;
}

TEST_F(Tables, AMissingKeyNamesTableAndKey) {
  conf.Load();
  EXPECT_THAT([&] { conf.figureLevel[99]; }, ThrowsMessage<Error>(HasSubstr("figure_level has no key 99")));
  EXPECT_THAT([&] { conf.figureRand[1]["luck"]; }, ThrowsMessage<Error>(HasSubstr("figure_rand[1] has no key luck")));
}

TEST_F(Tables, OneThatIsNoArrayIsLoggedAndTheLoadGoesOn) {
  ExpectError("Config/other");
  Load("other", "{}");
  EXPECT_TRUE(conf.other.empty());
  EXPECT_FALSE(conf.speedItem.empty());
}

TEST_F(Tables, AMissingOneEndsTheLoadWithItsName) {
  // A socket hides the shipped file, and cannot be opened.
  ASSERT_EQ(mknod((folder.Path() / "Config/master_grade.json").c_str(), S_IFSOCK, 0), 0);
  Stage stage;
  std::vector<std::string> heard;
  conf.AsyncLoad(
      stage.Root().AddChild("Loader").Add<Behaviour>(), [&] { heard.emplace_back("end"); },
      [&](const std::string& message) { heard.push_back(message); });
  // More frames than the 68 steps of a whole load, so a wrongly reported end would have been heard
  // as well.
  for (int frame = 0; frame < 100; ++frame) stage.Step(0.02f);
  EXPECT_THAT(heard, ElementsAre(HasSubstr("Config/master_grade")));
}

TEST_F(Tables, NamePiecesAreFiledByTypeAndSex) {
  // A piece of type 0 lands in a single list: "a", with both sexes, in list 1 and "b", with none,
  // in list 0. Types 1 and 2 go into the list of each sex they name. Type 3 reaches none of the
  // three tables.
  Load("figure_name1", R"([{"type": 0, "sex": [0, 1], "name": "a"}, {"type": 0, "name": "b"},
                           {"type": 1, "sex": [0, 1], "name": "c"}, {"type": 2, "sex": [0], "name": "d"},
                           {"type": 3, "sex": [0, 1], "name": "e"}])");
  EXPECT_THAT(conf.sur_Name, ElementsAre(ElementsAre("b"), ElementsAre("a")));
  EXPECT_THAT(conf.qz_name_type, ElementsAre(ElementsAre("c"), ElementsAre("c")));
  EXPECT_THAT(conf.hz_name_type, ElementsAre(ElementsAre("d"), IsEmpty()));
}

TEST_F(Tables, ACostKeepsItsOrderAndAnEmptyOneIsNotAnAbsentOne) {
  // The cost keeps 5 ahead of 1 as written, not sorted, and the text "2" is read as a number. An
  // empty object is a cost of nothing, while the plain 4 leaves the cost unset.
  Load("elem_item", R"([{"id": 1, "vary_cost": {"5": "2", "1": 30}, "elem_able": [1, 3]},
                        {"id": 2, "vary_cost": {}}, {"id": 3, "vary_cost": 4, "elem_able": 1}])");
  EXPECT_THAT(conf.elemItem[1].vary_cost, ElementsAre(Pair(5, 2), Pair(1, 30)));
  EXPECT_TRUE(conf.elemItem[2].vary_cost);
  EXPECT_FALSE(conf.elemItem[3].vary_cost);

  // Item 1 lists element 3, but item 3 has a plain number where a list belongs, so nothing
  // matches. kNoElement is accepted even for 99, which has no row here.
  EXPECT_TRUE(C_Enume::IsProp(1, 3));
  EXPECT_FALSE(C_Enume::IsProp(3, 1));
  EXPECT_TRUE(C_Enume::IsProp(99, C_Enume::kNoElement));
}

TEST_F(Tables, ATipIsDrawnWithoutTheRulesChance) {
  Load("prompt_item", R"([{"kind": 101, "info": "a"}, {"kind": 102, "info": "b"}, {"kind": 101, "info": "c"}])");
  // A copy taken before the draw. If the tip had used the rules' generator, the two would give
  // different next numbers. The scripted 1 picks the second of the two rows of kind 101.
  Chance untouched = RulesChance();
  DecorChance().Script({1});
  EXPECT_EQ(C_Enume::GetTSTips(C_Enume::promptKind::大道), "c");
  EXPECT_EQ(RulesChance().Below(1'000'000), untouched.Below(1'000'000));
}

TEST(Vocabulary, AValueThatIsNoMemberIsShownAsItsDigits) {
  EXPECT_EQ(C_Enume::ResourceName(3), "灵元");
  EXPECT_EQ(C_Enume::AttributeName(1001), "抢夺概率");
  EXPECT_EQ(C_Enume::PeakName(0), "无");
  EXPECT_EQ(C_Enume::RoadName(15), "15");
}

TEST(GenericRows, EffectsStopAtTheFirstMissingKey) {
  // The key 0 in first place is skipped without ending the list. The missing effect_key3 does end
  // it, so effect_key4 is never taken.
  const JsonObject row{{"effect_key1", 0}, {"effect_num1", 9}, {"effect_key2", 5},    {"effect_num2", 1.5},
                       {"effect_lmt2", 3}, {"effect_key4", 6}, {"weight", {1, 2, 3}}, {"id", 4}};
  EXPECT_THAT(EffectObject(row).effects, ElementsAre(Pair(5, 1.5f)));
  EXPECT_THAT(EffectObject(row).limits, ElementsAre(Pair(5, 3)));
  EXPECT_EQ(WeightObject(row).total_weight, 6);
  EXPECT_EQ(ReadRow<ItemObject>(row).id, 4);
}

}  // namespace
}  // namespace quillon
