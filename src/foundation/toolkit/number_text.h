// Numbers as the player reads them.
// Decimals after 万 and 亿 are cut, never rounded, so a stock is never shown as more than it is.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>

namespace quillon {

// A float on the screen: general format, up to 7 significant digits.
std::string FloatText(double value);

namespace GameScript {

// 9999, 1.23万, 1.5亿.
std::string ValueAddUnit(int64_t value);
// The same in whole units. A negative value keeps all its digits.
std::string Value_Int_AddUnit(int64_t value);
// The unit word of a number of 1 to 20 digits.
std::string GetCompany(int digits);

}  // namespace GameScript

// A figure whose form is the game's own choice: whole below 万亿 as Value_Int_AddUnit writes it, and past that in 万亿
// and 亿亿 with two decimals cut, so that no figure runs to more than four digits before its unit: 3416亿, 1.02万亿,
// 922.33亿亿. A negative value keeps all its digits.
std::string LargeValueText(int64_t value);

namespace GameTool {

// Cuts towards zero after `point` decimals. A negative `point` changes nothing.
template <std::floating_point T>
T Format(T value, int point) {
  const auto scale = static_cast<T>(std::pow(10.0L, point));
  return point < 0 || !std::isfinite(value * scale) ? value : std::trunc(value * scale) / scale;
}

}  // namespace GameTool
}  // namespace quillon
