/*
 * Shortens numbers to the text shown on the screen. UnitOf picks the larger of 亿 and 万 that fits,
 * and the formatters divide by it in integers, which drops digits instead of rounding them.
 * LargeValueText tries its own two stacked units first and leaves smaller figures to
 * Value_Int_AddUnit.
 */
#include "foundation/toolkit/number_text.h"

#include <fmt/format.h>

#include <string_view>

namespace quillon {
namespace {

struct Unit {
  uint64_t size;
  std::string_view word;
};

// The first unit that fits wins, so the table must run from large to small. Below 10,000 the size
// is 1, so callers can divide without a test.
Unit UnitOf(uint64_t magnitude) {
  constexpr Unit kUnits[] = {{100'000'000, "亿"}, {10'000, "万"}};
  for (const Unit& unit : kUnits) {
    if (magnitude >= unit.size) return unit;
  }
  return {1, ""};
}

}  // namespace

// Zero is tested apart because negative zero would be written as "-0".
std::string FloatText(double value) { return value == 0 ? "0" : fmt::format("{:.7G}", value); }

std::string GameScript::ValueAddUnit(int64_t value) {
  // Negating after the cast to unsigned also works for the smallest int64_t, whose magnitude no
  // int64_t can hold.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : value;
  const Unit unit = UnitOf(magnitude);
  // 12345 leaves 2345, and 2345 * 100 / 10000 is 23, so it reads 1.23万. 15000 gives ".50", and the
  // last zero is dropped below.
  const uint64_t hundredths = magnitude % unit.size * 100 / unit.size;
  std::string decimals = hundredths == 0 ? "" : fmt::format(".{:02}", hundredths);
  if (decimals.ends_with('0')) decimals.pop_back();
  return fmt::format("{}{}{}{}", value < 0 ? "-" : "", magnitude / unit.size, decimals, unit.word);
}

std::string LargeValueText(int64_t value) {
  constexpr Unit kStacked[] = {{10'000'000'000'000'000, "亿亿"}, {1'000'000'000'000, "万亿"}};
  if (value < 0) return std::to_string(value);
  const auto magnitude = static_cast<uint64_t>(value);
  for (const Unit& unit : kStacked) {
    if (magnitude < unit.size) continue;
    // 1,020,000,000,000 leaves 20,000,000,000, which is 2 hundredths of 万亿; the padding to two
    // places makes that ".02" and not ".2".
    const uint64_t hundredths = magnitude % unit.size / (unit.size / 100);
    std::string decimals = hundredths == 0 ? "" : fmt::format(".{:02}", hundredths);
    if (decimals.ends_with('0')) decimals.pop_back();
    return fmt::format("{}{}{}", magnitude / unit.size, decimals, unit.word);
  }
  return GameScript::Value_Int_AddUnit(value);
}

std::string GameScript::Value_Int_AddUnit(int64_t value) {
  if (value < 0) return std::to_string(value);
  const Unit unit = UnitOf(value);
  return fmt::format("{}{}", value / unit.size, unit.word);
}

std::string GameScript::GetCompany(int digits) {
  constexpr const char* kWords[] = {"元",   "十",   "百", "千",   "万",   "十万", "百万", "千万", "亿",   "十亿",
                                    "百亿", "千亿", "兆", "十兆", "百兆", "千兆", "京",   "十京", "百京", "千京"};
  return digits >= 1 && digits <= std::ssize(kWords) ? kWords[digits - 1] : "无法计算了";
}

}  // namespace quillon
