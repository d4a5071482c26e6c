// What the rules silently need of the shipped design tables. The files are read as plain JSON, because the loader
// forgives exactly the slips that are looked for here: it reads a missing field or a mistyped number as 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/platform/resources.h"
#include "engine/render/font.h"
#include "foundation/tables/conf_manager.h"

namespace quillon {
namespace {

using Numbers = std::vector<int64_t>;
using Words = std::vector<std::string>;

constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();
// Has two roles: no reference in a column that may lack one, and no next step at the top of a
// ladder.
constexpr int64_t kNone = -1;

// One row, which knows where it stands so that every complaint can name table, row and field.
struct Row {
  // Reads like "other, row 3". Some checks recognise a table by the start of this text, comma
  // included, so its format cannot be changed without them.
  std::string place;
  JsonObject fields;

  // Records a failure without stopping, so one run can report many bad cells. At and Integer go
  // through Fail instead, because without a proper value there is nothing to go on with.
  void Expect(bool holds, std::string_view field, std::string_view need) const {
    if (!holds) ADD_FAILURE() << place << ", field " << field << ": " << need;
  }
  const JsonValue& At(std::string_view field) const {
    if (!fields.contains(field)) Fail("{}, field {}: is missing", place, field);
    return fields.at(field);
  }
  int64_t Integer(std::string_view field, const JsonValue& value) const {
    // Only a number written without fraction or exponent is held as an int64, so 3.0 is refused.
    if (!value.is_int64()) Fail("{}, field {}: must hold integers", place, field);
    return value.get_int64();
  }
  int64_t operator[](std::string_view field) const { return Integer(field, At(field)); }
  std::string Text(std::string_view field) const { return At(field).as_string().c_str(); }

  // A number by itself, the entries of a list, or the ids that a cost or effect map is keyed by.
  Numbers List(std::string_view field) const {
    const JsonValue& value = At(field);
    Numbers numbers;
    if (value.is_array()) {
      for (const JsonValue& entry : value.get_array()) numbers.push_back(Integer(field, entry));
    } else if (value.is_object()) {
      // Only the keys are taken: {"3": 50} yields 3, and the amount 50 is not looked at.
      // ExpectWithin and Where therefore work on ids when the field is a map. stoll throws on a
      // key that does not begin with a number.
      for (const auto& entry : value.get_object()) numbers.push_back(std::stoll(entry.key_c_str()));
    } else {
      numbers.push_back(Integer(field, value));
    }
    return numbers;
  }
  size_t Size(std::string_view field) const {
    const JsonValue& value = At(field);
    // A lone number is neither, and as_array throws for it, so ExpectSize also demands a list or a
    // map.
    return value.is_object() ? value.get_object().size() : value.as_array().size();
  }
  void ExpectSize(std::string_view field, size_t size) const {
    Expect(Size(field) == size, field, fmt::format("must have {} entries", size));
  }
  // Both ends are allowed, and equal ends demand one exact value. Each entry of a list is tested,
  // so for a range [least, bound] the lower end must reach least as well. An empty list passes.
  void ExpectWithin(std::string_view field, int64_t least, int64_t most = kLargest) const {
    for (int64_t number : List(field)) {
      Expect(least <= number && number <= most, field, fmt::format("{} is outside {} to {}", number, least, most));
    }
  }
};

using Table = std::vector<Row>;

const std::map<std::string, Table>& Tables() {
  // The files are read on the first call and then shared by all tests of the process. The tables
  // are handed out as const, so references from Rows stay valid, and a test that wants to drop
  // rows works on a copy.
  static const auto tables = [] {
    std::map<std::string, Table> all;
    for (const auto& file : std::filesystem::directory_iterator(ResourcePath("Config"))) {
      const std::string name = file.path().stem();
      const auto json = ParseJson(ReadResource("Config/" + name + ".json").value_or(""));
      if (!json || !json->is_array()) Fail("{} is no JSON array", name);
      Table& table = all[name];
      for (const JsonValue& row : json->get_array()) {
        table.push_back({fmt::format("{}, row {}", name, table.size() + 1), row.as_object()});
      }
    }
    return all;
  }();
  return tables;
}

// Rows come in file order, and there is at least one, so callers may use front and back without a
// test.
const Table& Rows(const std::string& table) {
  const auto found = Tables().find(table);
  if (found == Tables().end() || found->second.empty()) Fail("{} is missing or empty", table);
  return found->second;
}

// Copies the matching rows in file order and, like Rows, does not return an empty table. If the
// field is a list or a map, one equal entry or key is enough.
Table Where(const std::string& table, std::string_view field, int64_t value) {
  Table rows;
  for (const Row& row : Rows(table)) {
    if (std::ranges::count(row.List(field), value) > 0) rows.push_back(row);
  }
  if (rows.empty()) Fail("{} has no row whose field {} is {}", table, field, value);
  return rows;
}

Row Find(const std::string& table, std::string_view field, int64_t value) { return Where(table, field, value).front(); }

// Asks for each number from first to last, both included. Find fails by itself, so its result is
// dropped. Other rows may stand in between, unlike in ExpectCounting.
void ExpectSome(const std::string& table, std::string_view field, int64_t first, int64_t last) {
  for (int64_t value = first; value <= last; ++value) Find(table, field, value);
}

// Demands first, first + 1 and so on in file order. The expected number goes on regardless of what
// was found: with 1, 2, 4, 5 both 4 and 5 are reported, since 3 and 4 were due.
void ExpectCounting(const Table& rows, std::string_view field, int64_t first) {
  for (const Row& row : rows) {
    row.Expect(row[field] == first, field, fmt::format("must be {}", first));
    ++first;
  }
}

// Single rows may have a weight of 0, but not a negative one. At least one weight must be
// positive, or there would be nothing to choose from.
void ExpectDrawable(const Table& pool, std::string_view weight) {
  for (const Row& row : pool) row.ExpectWithin(weight, 0);
  const bool any = std::ranges::any_of(pool, [&](const Row& row) { return row[weight] > 0; });
  pool.front().Expect(any, weight, "no row of this pool can be drawn");
}

// Asks only that each key occurs somewhere in the group; further keys and repeated ones pass.
void ExpectTextKeys(const Table& rows, const Words& keys) {
  for (const std::string& key : keys) {
    const bool any = std::ranges::any_of(rows, [&](const Row& row) { return row.Text("key") == key; });
    rows.front().Expect(any, "key", "its group lacks " + key);
  }
}

// A ladder of upgrades: each step leads to the next at a price in one resource, and the last leads nowhere.
void ExpectLadder(const Table& steps, std::string_view level, std::string_view next, std::string_view cost) {
  // The start is taken from the first step, so a ladder may begin at any number. Levels 4, 5, 6
  // need the next values 5, 6, -1.
  ExpectCounting(steps, level, steps.front()[level]);
  for (const Row& step : steps) {
    // Compares addresses, so step must stay a reference into steps; a copy would match no row, and
    // the top would be asked for a price.
    const bool top = &step == &steps.back();
    step.Expect(step[next] == (top ? kNone : step[level] + 1), next, "must be the next level, or -1 at the top");
    if (!top) step.ExpectSize(cost, 1);
  }
}

struct Columns {
  std::string table;
  Words fields;
};

template <typename Check>
void ForEachCell(const std::vector<Columns>& columns, Check check) {
  for (const Columns& column : columns) {
    for (const Row& row : Rows(column.table)) {
      for (const std::string& field : column.fields) check(row, field);
    }
  }
}

// Calls `check(row, field, scalar)` for every number and text of every table, inside lists and maps too.
template <typename Check>
void ForEachScalar(Check check) {
  for (const auto& table : Tables()) {
    for (const Row& row : table.second) {
      for (const auto& field : row.fields) {
        const std::string name = field.key_c_str();
        // Goes one layer deep: a list within a list is handed to check as it is. Of a map only the
        // values are passed, so a bad key has to be caught through List.
        if (const JsonArray* list = field.value().if_array()) {
          for (const JsonValue& entry : *list) check(row, name, entry);
        } else if (const JsonObject* map = field.value().if_object()) {
          for (const auto& entry : *map) check(row, name, entry.value());
        } else {
          check(row, name, field.value());
        }
      }
    }
  }
}

TEST(ShippedTables, AreAllThereAndLoad) {
  EXPECT_EQ(Tables().size(), 64U);
  for (const auto& table : Tables()) EXPECT_FALSE(table.second.empty()) << table.first << " has no rows";
  ConfManager registry;
  registry.Load();
  EXPECT_EQ(registry.skillItem.size(), Rows("skill_item").size());
}

TEST(ShippedTables, HaveUniqueKeys) {
  // Maps a column to the tables in which it must not repeat. Values are compared as JSON text,
  // which serves ids and names alike and keeps the number 1 apart from the text "1".
  const std::map<std::string, Words> tablesByKey = {
      {"id",
       {"advert_item", "asset_item", "cave_char", "cduct_item", "elem_item", "event_item", "figure_char", "figure_prop",
        "food_char", "food_item", "func_item", "galaxy_world", "other", "prop_item", "race_char", "race_item",
        "rule_item", "skill_item"}},
      {"kind", {"figure_mind", "rule_kind", "seek_kind"}},
      {"level", {"seek_power", "skill_level"}},
      {"type", {"cave_type", "equip_type", "food_type"}},
      {"func_open", {"road_item"}},
      {"name",
       {"cave_level", "cave_name", "equip_level", "equip_name", "figure_level", "figure_name", "food_name",
        "force_name", "race_name", "skill_item", "world_name"}}};
  for (const auto& [key, tables] : tablesByKey) {
    for (const std::string& table : tables) {
      std::set<std::string> seen;
      for (const Row& row : Rows(table)) row.Expect(seen.insert(WriteJson(row.At(key))).second, key, "is used twice");
    }
  }
}

TEST(ShippedTables, HaveTheRowsThatTheRulesAskForByNumber) {
  struct Run {
    std::string table, key;
    int64_t first;
    size_t rows = 0;  // 0: as many as the designer likes
  };
  // Each entry gives the table, the column that counts, its first number and, where it is fixed,
  // the exact number of rows. {"figure_grasp", "qualt", 0, 21} thus demands 0 to 20 and nothing
  // after.
  const std::vector<Run> runs = {
      {"figure_level", "level", 1, 20}, {"figure_grasp", "qualt", 0, 21}, {"figure_rbone", "qualt", 0, 21},
      {"figure_kind", "kind", 1, 3},    {"figure_lucky", "kind", 0, 2},   {"peak_kind", "kind", 1, 3},
      {"road_item", "id", 1, 14},       {"evolv_kind", "kind", 1, 2},     {"breed_kind", "kind", 1, 4},
      {"speed_item", "id", 1, 2},       {"asset_kind", "kind", 1, 2},     {"prop_item", "id", 1, 5},
      {"build_kind", "kind", 1, 3},     {"weird_kind", "kind", 1, 3},     {"equip_kind", "kind", 1, 3},
      {"cave_kind", "kind", 1, 3},      {"land_item", "id", 0, 8},        {"master_grade", "grade", 1},
      {"world_level", "level", 1},      {"galaxy_item", "id", 1},         {"equip_level", "level", 1},
      {"cave_level", "level", 1},       {"force_room", "level", 1}};
  for (const Run& run : runs) {
    ExpectCounting(Rows(run.table), run.key, run.first);
    EXPECT_TRUE(run.rows == 0 || Rows(run.table).size() == run.rows) << run.table << " needs " << run.rows << " rows";
  }
  ExpectSome("other", "id", 1, 5);
  ExpectSome("other", "id", 102, 106);
  ExpectSome("func_item", "id", 101, 108);
  ExpectSome("master_grade", "func_open", 101, 108);
  ExpectSome("figure_char", "id", 201, 204);
  ExpectSome("figure_mind", "kind", 1, 8);
  ExpectSome("figure_prop", "id", 5, 10);
  ExpectSome("prompt_item", "kind", 101, 110);
  ExpectSome("prompt_item", "kind", 201, 210);
  ExpectSome("prompt_item", "kind", 301, 303);
  ExpectSome("prompt_item", "kind", 401, 402);
}

TEST(ShippedTables, ReferOnlyToRowsThatExist) {
  struct Reference {
    std::string table, key;
    std::vector<Columns> from;
    std::vector<Columns> fromOrNone = {};  // these may also hold -1
  };
  const std::vector<Reference> references = {
      {"prop_item",
       "id",
       {{"advert_item", {"prop"}},
        {"asset_item", {"prop"}},
        {"build_kind", {"cost_base", "cost_grow"}},
        {"cave_level", {"upg_cost", "upd_cost"}},
        {"equip_level", {"upg_cost", "upd_cost"}},
        {"force_room", {"up_cost"}},
        {"galaxy_item", {"enter_cost"}},
        {"prop_optm", {"prop", "up_cost"}},
        {"prop_recv", {"prop"}},
        {"race_charl", {"up_cost"}}}},
      {"figure_prop",
       "id",
       {{"cave_char", {"effect_prop"}},
        {"event_item", {"effect"}},
        {"food_char", {"id"}},
        {"force_room", {"effect_prop"}},
        {"peak_kind", {"effect"}},
        {"race_char", {"id"}},
        {"rule_opt", {"result"}}}},
      {"elem_item",
       "id",
       {{"elem_item", {"elem_able", "vary_elem"}}, {"figure_kind", {"able_elems"}}},
       {{"cave_kind", {"able_elems"}}, {"equip_kind", {"able_elems"}}, {"skill_item", {"elem"}}}},
      {"figure_level", "level", {{"figure_kind", {"init_level"}}, {"figure_level", {"reborn_level"}}}},
      {"func_item", "id", {{"road_item", {"func_open"}}}, {{"master_grade", {"func_open"}}}},
      {"road_item", "func_open", {{"evolv_kind", {"func_lmt"}}}},
      {"skill_level", "level", {{"skill_item", {"level"}}}},
      {"race_char", "id", {{"race_item", {"char_ident"}}, {"race_charl", {"char_id"}}}},
      {"asset_kind", "kind", {{"asset_item", {"kind"}}}},
      {"cave_kind", "kind", {{"cave_level", {"kind"}}}},
      {"equip_kind", "kind", {{"equip_level", {"kind"}}}},
      {"rule_kind", "kind", {{"rule_item", {"kind"}}}},
      {"rule_item", "id", {{"rule_opt", {"id"}}}},
      {"galaxy_item", "id", {{"galaxy_world", {"galaxy"}}, {"world_level", {"level"}}}},
      {"seek_power", "level", {{"world_level", {"level"}}}}};
  for (const Reference& reference : references) {
    std::set<int64_t> keys;
    for (const Row& row : Rows(reference.table)) keys.insert(row[reference.key]);
    // Takes keys by reference, so the -1 inserted below counts for the second pass only. The
    // columns in from must be checked before that insertion, or a stray -1 in them would pass.
    const auto check = [&](const Row& row, const std::string& field) {
      for (int64_t id : row.List(field)) {
        row.Expect(keys.contains(id), field, fmt::format("{} has no {} {}", reference.table, reference.key, id));
      }
    };
    ForEachCell(reference.from, check);
    keys.insert(kNone);
    ForEachCell(reference.fromOrNone, check);
  }
}

TEST(ShippedTables, HoldIntegersThatFitTheirFields) {
  // The check goes by field name over all tables. Outside the table other, a field in neither set
  // must hold integers, so a new column with texts or fractions has to be entered here.
  const std::set<std::string> floats = {"deed_args", "ord_time", "ads_time", "power_ord", "power_ads"};
  const std::set<std::string> texts = {"name", "desc", "tips", "info", "key"};
  ForEachScalar([&](const Row& row, const std::string& field, const JsonValue& value) {
    if (texts.contains(field)) {
      row.Expect(value.is_string() && !value.get_string().empty(), field, "must be a text");
    } else if (floats.contains(field) || row.place.starts_with("other,")) {
      row.Expect(value.is_number(), field, "must be a number");
    } else {
      // Apart from these two, fields must fit 32 bits: 2147483647 passes and 2147483648 does not.
      // is_int64 stands first because get_int64 may only be called on a value that holds an int64.
      const bool wide = field == "limit" || (field == "power" && row.place.starts_with("galaxy_world,"));
      row.Expect(value.is_int64() && (wide || std::abs(value.get_int64()) <= kLargest), field, "must be an integer");
    }
  });
}

TEST(ShippedTables, GiveEveryDrawSomethingToDraw) {
  const std::vector<Columns> ranges = {{"cave_level", {"value", "upd_ads"}},
                                       {"equip_level", {"value", "upd_ads"}},
                                       {"figure_grasp", {"grant_gain"}},
                                       {"figure_rbone", {"grant_gain"}},
                                       {"figure_level", {"prop2"}},
                                       {"figure_rand", {"value_ord", "value_ads"}},
                                       {"food_char", {"value_ord", "value_ads"}},
                                       {"race_rand", {"value_ord", "value_ads"}},
                                       {"galaxy_item", {"prop3", "prop4"}},
                                       {"seek_power", {"limit", "power_ord", "power_ads"}},
                                       {"world_level", {"energy_eff"}}};
  ForEachCell(ranges, [](const Row& row, const std::string& field) {
    const JsonArray& ends = row.At(field).as_array();
    // to_number lets whole and fractional ends be compared alike. Equal ends pass. The size is
    // tested first so that both entries exist.
    row.Expect(ends.size() == 2 && ends[0].to_number<double>() <= ends[1].to_number<double>(), field,
               "must be [least, bound]");
  });
  ForEachCell({{"figure_kind", {"able_elems"}}, {"cave_kind", {"able_elems"}}, {"equip_kind", {"able_elems"}}},
              [](const Row& row, const std::string& field) { row.Expect(row.Size(field) > 0, field, "is empty"); });

  for (const char* table : {"advert_item", "cduct_item", "event_item"}) ExpectDrawable(Rows(table), "weight");
  // Each kind is a pool of its own: a positive weight under one kind does not help another whose
  // rows all have weight 0.
  for (const Row& kind : Rows("asset_kind")) ExpectDrawable(Where("asset_item", "kind", kind["kind"]), "weight");
  // A copy, because kind 1 is taken out of it. What remains must be drawable by itself, with the
  // ord weights as well as with the ads weights.
  Table foundWithoutServer = Rows("seek_kind");
  std::erase_if(foundWithoutServer, [](const Row& row) { return row["kind"] == 1; });
  ASSERT_FALSE(foundWithoutServer.empty()) << "seek_kind needs a kind besides 1";
  for (const char* weight : {"weight_ord", "weight_ads"}) {
    for (const char* table : {"figure_char", "food_char", "race_char"}) ExpectDrawable(Rows(table), weight);
    ExpectDrawable(foundWithoutServer, weight);
  }

  for (int kind = 1; kind <= 3; ++kind) ExpectTextKeys(Where("figure_rand", "kind", kind), {"rbone", "grasp", "vener"});
  ExpectTextKeys(Rows("race_rand"), {"grow_speed", "std_point", "dev_point", "dev_cost"});

  std::set<std::pair<int64_t, int64_t>> pieces;
  for (const Row& row : Rows("figure_name1")) {
    const Numbers sexes = row.List("sex");
    // A base name that serves both sexes is filed for men alone.
    for (int64_t sex : sexes) pieces.emplace(row["type"] == 0 ? std::ranges::max(sexes) : sex, row["type"]);
  }
  EXPECT_EQ(pieces.size(), 6U) << "figure_name1 needs types 0 to 2 for both sexes";
}

TEST(ShippedTables, KeepDivisorsSpeedsAndPricesAboveZero) {
  // ExpectWithin looks at each entry of a list, so in a range such as value_ord even the least end
  // must be 1 or more.
  ForEachCell({{"master_grade", {"road_anal", "land_open", "evolv_spd", "breed_spd"}},
               {"world_level", {"energy_eff", "fight_loss"}},
               {"evolv_kind", {"std_point", "ads_times"}},
               {"breed_kind", {"per_point", "ads_times"}},
               {"food_char", {"make_cost", "value_ord", "value_ads"}},
               {"race_rand", {"value_ord", "value_ads"}},
               {"skill_level", {"weight", "expect"}},
               {"figure_level", {"cell"}}},
              [](const Row& row, const std::string& field) { row.ExpectWithin(field, 1); });
  for (const Row& row : Rows("weird_kind")) row.ExpectWithin("count_lmt", 2);
}

TEST(ShippedTables, HaveBandsWithoutGaps) {
  // step is the distance from the end of one band to the start of the next. With 1, a band from 0
  // to 99 must be followed by one from 100; with 0, by one from 99.
  const auto expectBands = [](const std::string& table, const char* from, const char* to, int64_t step) {
    int64_t next = 0;
    for (const Row& row : Rows(table)) {
      row.ExpectWithin(from, next, next);
      row.ExpectWithin(to, row[from]);
      // Continues from the end that the row really has, so one gap is reported once and not again
      // for each later row.
      next = row[to] + step;
    }
    // The upper limit is kLargest by default too, so the last band must end exactly there.
    Rows(table).back().ExpectWithin(to, kLargest);
  };
  expectBands("master_grade", "dw_prog", "up_prog", 1);
  expectBands("world_level", "dw_esse", "up_esse", 1);
  // Ratios are floats, so these bands share their ends. Equal powers have the ratio 1000.
  expectBands("world_fight", "dw_ratio", "up_ratio", 0);
  Rows("world_fight").front().ExpectWithin("up_ratio", 1000);
}

TEST(ShippedTables, LetEveryBeingGrowAndAct) {
  for (const Row& row : Rows("figure_level")) {
    const int64_t level = row["level"];
    row.ExpectWithin("up_calc", 0, 999);
    row.Expect((row["up_auto"] != 0) == (level < 19), "up_auto", "must be set on levels 1 to 18 only");
    // The last level has no next one, so its exp and up_next are left open.
    if (level == 20) continue;
    row.ExpectWithin("exp", 1);
    row.ExpectWithin("up_next", level + 1, level + 1);
  }
  for (const Row& row : Rows("figure_rand")) {
    for (const char* range : {"value_ord", "value_ads"}) row.ExpectWithin(range, row.Text("key") == "vener" ? 1 : 205);
  }
  for (const char* table : {"figure_grasp", "figure_rbone"}) Rows(table).back().ExpectWithin("grant_cost", 0, 0);

  for (const Row& row : Rows("figure_mind")) {
    if (row["kind"] != 100) row.ExpectWithin("kind", 1, 8);
  }
  ExpectDrawable(Where("figure_mind", "level_lmt", 1), "weight");
  const Row travel = Find("figure_mind", "kind", 1);
  travel.ExpectSize("deed_args", 4);
  // List insists on integers, so the entries must be whole here, although deed_args may hold
  // fractions in general.
  travel.Expect(travel.List("deed_args").at(0) >= 2, "deed_args", "a journey needs two legs: the last is not walked");
  const Row robbery = Find("figure_mind", "kind", 2);
  robbery.ExpectSize("deed_args", 2);
  // The least weight comes from the first argument of func_item 208, so a change in either table
  // can break this.
  robbery.ExpectWithin("weight", Find("func_item", "id", 208).List("args").at(0));
  for (int kind : {7, 8}) Find("figure_mind", "kind", kind).ExpectSize("deed_args", 1);

  for (const Row& row : Where("figure_char", "kind", 1)) {
    row.Expect(row.Size("args") == 3 && row.List("args")[0] > 0, "args", "must be [years above 0, attribute, amount]");
  }
  for (const Row& row : Where("figure_char", "kind", 3)) row.Expect(row.Size("args") % 2 == 0, "args", "must be pairs");
  for (int id : {201, 202}) Find("figure_char", "id", id).ExpectWithin("kind", 2, 2);
  for (const Row& row : Rows("cduct_item")) {
    row.ExpectWithin("args", 1, 3);
    row.ExpectWithin("prop", 3, 4);
  }
  for (const Row& row : Rows("elem_item")) {
    row.Expect(std::ranges::count(row.List("elem_able"), row["id"]) > 0, "elem_able", "must hold the element itself");
    // vary_cost is optional, and At would fail on a row without it.
    if (!row.fields.contains("vary_cost")) continue;
    row.ExpectSize("vary_cost", 1);
    row.ExpectWithin("vary_cost", 1, 5);
  }
}

TEST(ShippedTables, HaveWholeLaddersOfUpgrades) {
  for (const std::string thing : {"equip", "cave"}) {
    for (const Row& kind : Rows(thing + "_kind")) {
      // Where picks one kind, so each kind has a ladder of its own. As the levels of the whole
      // table count from 1, a second kind may run, say, from 6 to 10, with -1 at 10 and not 11.
      ExpectLadder(Where(thing + "_level", "kind", kind["kind"]), "level", "upg_next", "upg_cost");
      const Row first = Find(thing + "_level", "level", kind["init_level"]);
      kind.Expect(first["kind"] == kind["kind"], "init_level", "belongs to another kind");
    }
    for (const Row& level : Rows(thing + "_level")) level.ExpectSize("upd_cost", 1);
  }
  Find("cave_char", "id", 1).ExpectWithin("effect_prop", 103, 103);
  ExpectLadder(Rows("force_room"), "level", "up_next", "up_cost");
  for (const Row& trait : Rows("race_char")) {
    const Table levels = Where("race_charl", "char_id", trait["id"]);
    ExpectLadder(levels, "level", "up_next", "up_cost");
    // The ladder check wants rising levels, so the first and last rows are the ends of the allowed
    // range.
    trait.ExpectWithin("init_level", levels.front()["level"], levels.back()["level"]);
  }

  // Collects the resources that have a ladder in prop_optm; a set, since each appears once per
  // step. It is needed again below, because a resource may not also be in prop_recv.
  std::set<int64_t> produced;
  for (const Row& row : Rows("prop_optm")) produced.insert(row["prop"]);
  for (int64_t resource : produced) {
    const Table levels = Where("prop_optm", "prop", resource);
    levels.front().ExpectWithin("index", 0, 0);
    ExpectLadder(levels, "index", "up_next", "up_cost");
  }
  Find("prop_recv", "prop", 5);
  for (const Row& row : Rows("prop_recv")) row.Expect(!produced.contains(row["prop"]), "prop", "is in prop_optm too");
}

TEST(ShippedTables, GiveThePowersWhatTheyRead) {
  const std::map<int, size_t> arguments = {{104, 1}, {105, 2}, {106, 3}, {208, 2}, {212, 3}, {214, 2}};
  for (const auto& [id, count] : arguments) Find("func_item", "id", id).ExpectSize("args", count);
  Find("breed_kind", "kind", 3).ExpectSize("args", 4);
  Find("breed_kind", "kind", 4).ExpectSize("args", 2);
  for (const Row& row : Rows("seek_kind")) row.ExpectWithin("award_prop", 1, 4);
  // Two values for the placeholders {0} and {1} that the texts of type 2 may use; type 1 has one
  // value and only {0}.
  for (const Row& row : Where("advert_item", "type", 2)) {
    row.ExpectWithin("prop", 1, 4);
    row.ExpectSize("value", 2);
  }
  for (const Row& row : Where("advert_item", "type", 1)) row.ExpectSize("value", 1);

  Find("rule_item", "id", 111);
  for (const Row& rule : Rows("rule_item")) {
    rule.ExpectWithin("kind", 1, 1);
    rule.ExpectWithin("id", 101, 118);
    // The options of a rule count up from their own first number, and the default has to lie
    // between the first and the last.
    const Table options = Where("rule_opt", "id", rule["id"]);
    ExpectCounting(options, "opt", options.front()["opt"]);
    rule.ExpectWithin("default_opt", options.front()["opt"], options.back()["opt"]);
  }
  for (const Row& option : Rows("rule_opt")) {
    option.ExpectWithin("effect", 102, 102);
    for (const auto& entry : option.At("effect").as_object()) {
      option.Expect(entry.value().as_int64() < 0, "effect", "is shown as a loss, so it must be negative");
    }
    // Results bypass the clamps and are shown as percentages.
    option.ExpectWithin("result", 101, 111);
  }

  for (const Row& galaxy : Rows("galaxy_item")) {
    ExpectCounting(Where("galaxy_world", "galaxy", galaxy["id"]), "id", galaxy["start_world"]);
    // The value must lie below the galaxy's own id, so for galaxy 1 only 0 is left.
    galaxy.ExpectWithin("unlock_cond", 0, galaxy["id"] - 1);
  }
}

TEST(ShippedTables, StartAWorldThatCanFinishTheTutorial) {
  Find("land_item", "total_open", 0);
  const Row being = Find("build_kind", "kind", 1);
  for (const Row& row : Rows("build_kind")) row.ExpectSize("cost_base", being.Size("cost_base"));

  // Sums the cost per resource over cost_base of kind 1 and the first upgrade of each ladder in
  // prop_optm. If these take 100 and 50 of resource 1, bill[1] is 150, and row 1 of other must
  // have a value of at least 150.
  std::map<int64_t, int64_t> bill;
  const auto add = [&](const JsonValue& cost) {
    for (const auto& entry : cost.as_object()) bill[std::stoll(entry.key_c_str())] += entry.value().as_int64();
  };
  add(being.At("cost_base"));
  for (const Row& upgrade : Where("prop_optm", "index", 0)) add(upgrade.At("up_cost"));
  for (const auto& [resource, amount] : bill) Find("other", "id", resource).ExpectWithin("value", amount);
}

TEST(ShippedTables, HaveTextsThatFormatAndThatTheFontCanDraw) {
  const auto expectPlaceholders = [](const Table& rows, const Words& allowed) {
    for (const Row& row : rows) {
      std::string text = row.Text("desc");
      row.Expect(text.find("{0}") != std::string::npos, "desc", "must use {0}");
      for (const std::string& placeholder : allowed) {
        // Each allowed placeholder is removed once, and any brace left over is an error. A second
        // {0} in the same text therefore fails too, while {1} may be absent.
        if (const size_t at = text.find(placeholder); at != std::string::npos) text.erase(at, placeholder.size());
      }
      row.Expect(text.find_first_of("{}") == std::string::npos, "desc", "has a placeholder that nothing fills");
    }
  };
  expectPlaceholders(Rows("event_item"), {"{0}"});
  expectPlaceholders(Where("advert_item", "type", 1), {"{0}"});
  expectPlaceholders(Where("advert_item", "type", 2), {"{0}", "{1}"});

  ForEachScalar([](const Row& row, const std::string& field, const JsonValue& value) {
    if (!value.is_string()) return;
    for (char32_t character : DecodeUtf8(value.get_string())) {
      row.Expect(Font::Get().HasGlyph(character), field, "the font lacks " + EncodeUtf8({&character, 1}));
    }
  });
}

}  // namespace
}  // namespace quillon
