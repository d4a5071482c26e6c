// Arithmetic that is defined for every input: a result that does not fit its type becomes the nearest value that does.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace quillon {

template <std::integral To, std::integral From>
constexpr To Saturate(From value) {
  if (std::cmp_less(value, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
  if (std::cmp_greater(value, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
  return static_cast<To>(value);
}

// Truncates towards zero. Not-a-number gives 0.
template <std::integral To, std::floating_point From>
constexpr To Saturate(From value) {
  if (__builtin_isnan(value)) return 0;
  if (value <= static_cast<From>(std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
  if (value >= static_cast<From>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
  return static_cast<To>(value);
}

constexpr int ToInt(auto value) { return Saturate<int>(value); }
constexpr int64_t ToInt64(auto value) { return Saturate<int64_t>(value); }

// These three give the wider of their operands' types.
template <std::signed_integral A, std::signed_integral B, class Result = std::common_type_t<A, B>>
constexpr Result Add(A a, B b) {
  Result result{};
  if (!__builtin_add_overflow(a, b, &result)) return result;
  return b > 0 ? std::numeric_limits<Result>::max() : std::numeric_limits<Result>::min();
}

template <std::signed_integral A, std::signed_integral B, class Result = std::common_type_t<A, B>>
constexpr Result Subtract(A a, B b) {
  Result result{};
  if (!__builtin_sub_overflow(a, b, &result)) return result;
  return b < 0 ? std::numeric_limits<Result>::max() : std::numeric_limits<Result>::min();
}

template <std::signed_integral A, std::signed_integral B, class Result = std::common_type_t<A, B>>
constexpr Result Multiply(A a, B b) {
  Result result{};
  if (!__builtin_mul_overflow(a, b, &result)) return result;
  return (a < 0) == (b < 0) ? std::numeric_limits<Result>::max() : std::numeric_limits<Result>::min();
}

template <std::signed_integral T>
constexpr T Negate(T value) {
  return Subtract(T{0}, value);
}

// The size of a container, as the rules count it.
constexpr int Count(const auto& container) { return ToInt(container.size()); }

// A running key that tells what went into it apart, with `word` folded in, as the FNV-1a hash folds in a byte.
constexpr uint64_t kKeyStart = 0xCBF29CE484222325ULL;
constexpr uint64_t Folded(uint64_t key, uint64_t word) { return (key ^ word) * 0x100000001B3ULL; }

}  // namespace quillon
