// The sources of chance. The rules draw from one generator and decoration from another, so the same seed and the
// same taps give the same world whatever is drawn on the screen.
#pragma once

#include <array>
#include <cstdint>
#include <deque>

namespace quillon {

class Chance {
 public:
  explicit Chance(uint64_t seed = 0) { Seed(seed); }

  // Starts the sequence afresh and forgets any script.
  void Seed(uint64_t seed);

  // Uniform in [min, max); min when they are equal, and in (max, min] when they are reversed.
  int Range(int min, int max);
  // Uniform in [0, bound); 0 when the bound is not positive.
  int64_t Below(int64_t bound);
  // Uniform in [min, max].
  float Range(float min, float max);

  // The next integer draws give these results, each of which must lie in the range that is asked for.
  void Script(std::deque<int64_t> results) { script_ = std::move(results); }

 private:
  uint64_t Next();
  int64_t Between(int64_t min, int64_t max);

  std::array<uint64_t, 4> state_{};
  std::deque<int64_t> script_;
};

Chance& RulesChance();
Chance& DecorChance();

}  // namespace quillon
