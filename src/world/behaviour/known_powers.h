// The powers that hunters have already weighed in this yearly turn: every hunt compares the same holders again.
// During a turn a power changes only in the being's own step, or as it is taught or robbed, and each of these forgets
// it.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace quillon {

class KnownPowers {
 public:
  // While none exists, nothing is remembered.
  KnownPowers();
  KnownPowers(const KnownPowers&) = delete;
  KnownPowers& operator=(const KnownPowers&) = delete;
  ~KnownPowers();

  // The `GetAtt` of a being that exists, as hunters compare it.
  static float Of(int npcID) {
    const float* place = PlaceOf(npcID);
    return place && *place != kUnknown && !std::isnan(*place) ? *place : Weigh(npcID);
  }

  static void Forget(int npcID) {
    if (float* place = PlaceOf(npcID); place && !std::isnan(*place)) *place = kUnknown;
  }

  // Whether a being of this id exists, in the same look as its power rather than a visit to the table.
  static bool Exists(int npcID);

 private:
  static constexpr float kUnknown = -1;
  static constexpr float kAbsent = std::numeric_limits<float>::quiet_NaN();  // no being has this id

  // Ids are handed out in sequence; a being whose id lies outside it is weighed every time.
  static float* PlaceOf(int npcID) {
    if (!current_) return nullptr;
    const auto index = static_cast<uint64_t>(npcID - current_->firstID_);
    return index < current_->powers_.size() ? &current_->powers_[index] : nullptr;
  }
  static float Weigh(int npcID);

  static inline KnownPowers* current_ = nullptr;

  int64_t firstID_;
  std::vector<float> powers_;
};

}  // namespace quillon
