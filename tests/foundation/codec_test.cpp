/*
 * Pins down how JSON values become numbers, texts, collections and records, and how records are
 * written back. DataTool converts leniently: bad text turns into zero, or is skipped inside a
 * collection. A record lists its fields once in Keys, which serves both reading through Init and
 * writing through Pack.
 */
#include <gmock/gmock.h>

#include <bit>
#include <map>
#include <random>
#include <set>

#include "foundation/base/small_map.h"
#include "foundation/codec/archive.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

JsonObject Object(std::string_view text) { return ParseJson(text).value().as_object(); }

template <class T>
T Read(std::string_view node, T init = {}) {
  // The doubled braces are fmt's escape: node 12 gives {"k": 12}. init is what Get returns when it
  // takes k for missing.
  return DataTool::Get<T>(Object(fmt::format(R"({{"k": {}}})", node)), "k", init);
}

TEST(DataTool, AnIntegerIsItsTextParsedOrZeroAndTheDefaultOnlyWhenMissing) {
  // A number is judged by its normal text, so 3.0 reads as 3 while the string "3.0" gives 0.
  // 2147483648 is one above the int range and gives 0 instead of wrapping; null, an object and a
  // list count as missing and give 7.
  const std::pair<const char*, int> cases[] = {
      {"12", 12},      {R"("12")", 12},   {R"(" +12 ")", 12}, {R"("-3")", -3},   {"3.0", 3},
      {"1e3", 1000},   {"3.5", 0},        {R"("3.0")", 0},    {R"("abc")", 0},   {R"("")", 0},
      {R"("+-1")", 0}, {R"("1,000")", 0}, {"true", 0},        {"2147483648", 0}, {"-2147483648", INT32_MIN},
      {"1e300", 0},    {"null", 7},       {"{}", 7},          {"[1]", 7}};
  for (const auto& [node, expected] : cases) EXPECT_EQ(Read(node, 7), expected) << node;
  EXPECT_EQ(DataTool::Get(JsonObject(), "k", 7), 7);
  EXPECT_EQ(DataTool::Get(nullptr, "k", 7), 7);
}

TEST(DataTool, ReadsTheOtherScalarsFromTheirTextForms) {
  // This is 2^53 + 1, which a detour through double would round.
  EXPECT_EQ(Read<int64_t>("9007199254740993"), 9007199254740993);
  EXPECT_EQ(Read<int64_t>("18446744073709551615", 1), 0);
  EXPECT_EQ(Read<float>(R"("-5e-1")"), -0.5f);
  for (const char* node : {"1e39", R"("nan")", R"("inf")", "false"}) EXPECT_EQ(Read(node, 1.f), 0) << node;
  for (const char* node : {"true", R"(" TRUE ")"}) EXPECT_TRUE(Read(node, false)) << node;
  for (const char* node : {"1", R"("yes")", "false"}) EXPECT_FALSE(Read(node, true)) << node;
  const std::pair<const char*, const char*> texts[] = {{"5", "5"},        {"3.0", "3"},     {"0.1", "0.1"},
                                                       {"1e20", "1E+20"}, {"true", "True"}, {R"(" 道 ")", " 道 "}};
  for (const auto& [node, expected] : texts) EXPECT_EQ(Read<std::string>(node), expected);
}

TEST(DataTool, CollectionsSkipWhatDoesNotParse) {
  EXPECT_THAT(Read<std::vector<int>>(R"([1, "2", "x", 3.5, null, 4])"), ElementsAre(1, 2, 4));
  EXPECT_THAT(Read<std::set<int>>("[2, 1, 2]"), ElementsAre(1, 2));
  // The key 03 parses to 3 as well, so its 8 replaces the 7 and keeps the first place. The key a
  // and the value x do not parse, and their entries are dropped. SmallMap keeps the order of
  // insertion, 3 before 1.
  EXPECT_THAT(Read<SmallMap<int>>(R"({"3": 7, "a": "6", "2": "x", "1": "5", "03": 8})"),
              ElementsAre(Pair(3, 8), Pair(1, 5)));
  EXPECT_THAT((Read<std::map<std::string, double>>(R"({"a": "0.5", "b": "x"})")), ElementsAre(Pair("a", 0.5)));
  EXPECT_THAT(Read<std::vector<int>>("5", {1}), IsEmpty());

  std::vector<int> list{1, 2, 3, 4};
  // A null table leaves the list alone, while a table without k empties it, as the last two lines
  // show. Check keeps what its predicate accepts.
  DataTool::Parse(nullptr, "k", list);
  DataTool::Check(list, [](int value) { return value != 2; });
  EXPECT_THAT(list, ElementsAre(1, 3, 4));
  DataTool::Parse(JsonObject(), "k", list);
  EXPECT_THAT(list, IsEmpty());
}

TEST(DataTool, EveryFloatSurvivesTheText) {
  std::mt19937 bits(1);
  for (int i = 0; i < 20'000; ++i) {
    const auto value = std::bit_cast<float>(static_cast<uint32_t>(bits()));
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(Read<float>(WriteJson(DataTool::ToNode(value))), value);
    ASSERT_EQ(DataTool::FromText<float>(DataTool::ToText(value)), value);
  }
}

struct Leaf : SaveData {
  void Keys(Archive& archive) override { archive("n", n); }
  // Differs from the 0 that a missing n is read as, so -1 marks a Leaf that was not read at all.
  int n = -1;
};

struct Tree : SaveData {
  void Keys(Archive& archive) override {
    // A missing id is set to 9, while Keep leaves slot as it was. The order of these calls is the
    // order of the written fields.
    archive("id", id, 9);
    archive.Keep("slot", slot);
    archive("x", x);
    archive("ids", ids);
    archive("rates", rates);
    archive("top", top);
    archive("list", list, [] { return Leaf(); });
    archive("byId", byId, [] { return std::make_unique<Leaf>(); });
  }

  int id = 1;
  int slot = 2;
  float x = 3;
  std::vector<int> ids;
  SmallMap<float> rates;
  Leaf top;
  std::vector<Leaf> list;
  std::map<int, std::unique_ptr<Leaf>> byId;
};

std::string Reread(Tree& tree, std::string_view text) {
  tree.Init(Object(text));
  return WriteJson(tree.Pack());
}

TEST(Archive, WritesWhatItReadInItsOwnOrderAndForgetsItOnTheNextRead) {
  Tree tree;
  const std::string saved = R"({"id":5,"slot":6,"x":0.1,"ids":[5],"rates":{"2":"0.3","1":"4"},"top":{"n":1},)"
                            R"("list":[{"n":2}],"byId":{"7":{"n":3}}})";
  EXPECT_EQ(Reread(tree, saved), saved);
  // The same tree is read again: top is given as 5, which is no object, so it keeps the n of the
  // first read, while lists and maps are emptied.
  EXPECT_EQ(Reread(tree, R"({"x": 2, "other": 1, "top": 5})"),
            R"({"id":9,"slot":6,"x":2,"ids":[],"rates":{},"top":{"n":1},"list":[],"byId":{}})");
}

TEST(RecordCodec, KeepsAFreshRecordForAnElementOfAnotherKindAndSkipsBadIds) {
  Tree tree;
  EXPECT_THAT(Reread(tree, R"({"list": [5, {}], "byId": {"a": {"n": 1}, "1": 5, "2": {"n": 1}, "+2": {"n": 4}}})"),
              testing::EndsWith(R"("list":[{"n":-1},{"n":0}],"byId":{"1":{"n":-1},"2":{"n":4}}})"));
}

TEST(RecordCodec, AMissingRecordIsNeitherMadeNorWritten) {
  std::optional<Leaf> leaf;
  JsonObject table = Object(R"({"a": {"n": 4}})");
  GameTool::Decode(table, "a", leaf);
  GameTool::Encode(table, "b", leaf);
  // The missing c empties leaf, so the Encode to d writes nothing.
  GameTool::Decode(table, "c", leaf);
  GameTool::Encode(table, "d", leaf);
  EXPECT_EQ(WriteJson(table), R"({"a":{"n":4},"b":{"n":4}})");

  std::vector<std::shared_ptr<Leaf>> leaves;
  // A factory that returns null drops the element instead of storing a null pointer.
  GameTool::Decode(
      Object(R"({"k": [{}]})"), "k", [] { return std::shared_ptr<Leaf>(); }, leaves);
  EXPECT_THAT(leaves, IsEmpty());
}

}  // namespace
}  // namespace quillon
