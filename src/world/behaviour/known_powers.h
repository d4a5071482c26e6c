// The powers that hunters have already weighed in this yearly turn: every hunt compares the same holders again.
// During a turn a power changes only in the being's own step, or as it is taught or robbed. Teaching and robbing
// forget it; a being's own step forgets it when the step changes what the power stands on.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "world/being/d_npc.h"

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

  // What of a being's own its power stands on, of the being's step. The rest is the world's, which no step changes.
  class Own {
   public:
    // Null when its power is not known, and so there is nothing to keep.
    static std::optional<Own> IfKnown(const D_Npc& npc);
    // Forgets the power when the being has died or this changed.
    void Settle(const D_Npc& npc) const;

   private:
    // A being that has learnt or holds more than these is forgotten after every step.
    static constexpr size_t kSkills = 12;
    static constexpr size_t kTreasures = 6;

    explicit Own(const D_Npc& npc);
    bool operator==(const Own&) const = default;

    int level_;
    int force_;
    int race_;
    int caveID_;
    int holyKind_;
    int bonus_;      // its 战力加成
    int foodBonus_;  // and what foods add to it
    bool kept_;      // whether the skills and treasures fit below
    uint8_t skillCount_ = 0;
    uint8_t treasureCount_ = 0;
    std::array<int, kSkills> skills_{};
    std::array<int, kTreasures> goods_{};
  };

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
