/*
 * Integer draws pass through Between, which prefers a script to the generator; fractional draws go
 * straight to Next.
 */
#include "engine/core/chance.h"

#include <bit>

#include "engine/core/log.h"

namespace quillon {

// xoshiro256**, seeded through splitmix64: the standard distributions differ between libraries, and a seed must not.
void Chance::Seed(uint64_t seed) {
  for (uint64_t& word : state_) {
    // Each word mixes a different counter value, and the mixing is one-to-one, so even seed 0
    // cannot give the all-zero state in which the generator would stick.
    word = seed += 0x9e3779b97f4a7c15;
    word = (word ^ (word >> 30)) * 0xbf58476d1ce4e5b9;
    word = (word ^ (word >> 27)) * 0x94d049bb133111eb;
    word ^= word >> 31;
  }
  script_.clear();
}

uint64_t Chance::Next() {
  auto& [a, b, c, d] = state_;
  const uint64_t result = std::rotl(b * 5, 7) * 9;
  const uint64_t shifted = b << 17;
  c ^= a;
  d ^= b;
  b ^= c;
  a ^= d;
  c ^= shifted;
  d = std::rotl(d, 45);
  return result;
}

int64_t Chance::Between(int64_t min, int64_t max) {
  // An empty range uses up neither a scripted result nor a step of the generator.
  if (min >= max) return min;
  if (script_.empty()) {
    // Scales the draw by the span without a division: for [10, 16), a draw of 2^63 gives 10 + 3.
    return min + static_cast<int64_t>((static_cast<__uint128_t>(Next()) * static_cast<uint64_t>(max - min)) >> 64);
  }
  const int64_t result = script_.front();
  script_.pop_front();
  if (result < min || result >= max) Fail("The scripted draw {} lies outside [{}, {})", result, min, max);
  return result;
}

int Chance::Range(int min, int max) {
  // Range(5, 2) becomes Between(3, 6), hence 3 to 5. The 64-bit sums cannot overflow.
  return static_cast<int>(min <= max ? Between(min, max) : Between(int64_t{max} + 1, int64_t{min} + 1));
}

int64_t Chance::Below(int64_t bound) { return Between(0, bound); }

float Chance::Range(float min, float max) {
  // 24 bits fit a float exactly, and the largest gives 1, so max can be drawn.
  constexpr float kLargest = (1 << 24) - 1;
  return min + (max - min) * (static_cast<float>(Next() >> 40) / kLargest);
}

Chance& RulesChance() {
  static Chance chance;
  return chance;
}

Chance& DecorChance() {
  static Chance chance(1);
  return chance;
}

}  // namespace quillon
