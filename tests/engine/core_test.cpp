/*
 * Pins down the edge cases of the core helpers: saturating arithmetic, seeded random draws, JSON
 * round trips and the repair of malformed UTF-8.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "engine/core/arithmetic.h"
#include "engine/core/chance.h"
#include "engine/core/json.h"
#include "engine/core/utf8.h"

namespace quillon {
namespace {

TEST(Arithmetic, SaturatesInsteadOfWrapping) {
  EXPECT_EQ(Add(INT_MAX, 1), INT_MAX);
  // The 64-bit operand widens the result, so nothing is clamped.
  EXPECT_EQ(Add(INT_MAX, int64_t{1}), int64_t{INT_MAX} + 1);
  EXPECT_EQ(Subtract(INT_MIN, 1), INT_MIN);
  EXPECT_EQ(Multiply(-70'000, 70'000), INT_MIN);
  EXPECT_EQ(Negate(INT_MIN), INT_MAX);
  EXPECT_EQ(ToInt(3e9f), INT_MAX);
  EXPECT_EQ(ToInt(-2.9), -2);
  // Converting NaN to int with a plain cast is undefined in C++, so it needs a defined result.
  EXPECT_EQ(ToInt(NAN), 0);
}

TEST(Chance, CoversItsRangeButNotTheUpperBoundAndRepeatsForASeed) {
  Chance first(7);
  Chance second(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int draw = first.Range(-2, 3);
    EXPECT_EQ(draw, second.Range(-2, 3));
    seen.insert(draw);
  }
  EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
  EXPECT_EQ(first.Range(4, 4), 4);
}

TEST(Json, KeepsKeyOrderLargeIntegersAndPlainDecimals) {
  // The integer is 2^53 + 1, which a double cannot hold, and "z" before "a" would expose sorted
  // keys.
  const std::string text = R"({"z":9007199254740993,"a":[0.5,-3,true,null,"天\"\u000a"]})";
  EXPECT_EQ(WriteJson(*ParseJson(text)), text);
}

TEST(Json, RefusesEndlessNestingAndNeverWritesWhatItCannotRead) {
  EXPECT_FALSE(ParseJson(std::string(100'000, '[')));
  EXPECT_FALSE(ParseJson("{\"a\":"));
  // The two bytes begin a three-byte character and become one replacement mark; JSON has no
  // infinity, so 0 is written.
  EXPECT_EQ(WriteJson(JsonArray{"a\xE5\xA4", INFINITY}), "[\"a\uFFFD\",0]");
}

TEST(Utf8, CountsCodePointsAndReplacesMalformedBytes) {
  EXPECT_EQ(CountCharacters("天a😀"), 3);
  EXPECT_EQ(FirstCharacters("天地玄黄", 2), "天地");
  EXPECT_EQ(DecodeUtf8("a\xFF天\xE5"), U"a\uFFFD天\uFFFD");
}

}  // namespace
}  // namespace quillon
