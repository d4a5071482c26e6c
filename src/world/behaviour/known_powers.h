// The powers already weighed in this yearly step: every hunt compares the same holders again, and the world's figure
// at the end of the step adds up every being's. During a yearly step a power changes only in the being's own turn, or
// as it is taught or robbed. Teaching and robbing forget it; a being's own turn forgets it when the turn changes what
// the power stands on. What the step does after the beings' turns bears beings, but changes no power.
#pragma once

#include <array>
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
    const int64_t* known = Known(npcID);
    return static_cast<float>(known ? *known : Weigh(npcID));
  }
  // The `GetAtt` itself, outside the being's own turn.
  static int64_t Exact(const D_Npc& npc) {
    const int64_t* known = Known(npc.id);
    return known ? *known : Weigh(npc);
  }

  static void Forget(int npcID) {
    const std::optional<size_t> index = IndexOf(npcID);
    if (!index || current_->powers_[*index] == kAbsent) return;
    current_->powers_[*index] = kUnknown;
    current_->shares_[*index] = kUnknown;
  }

  // A being's share of the world's figure, noted in this step while its record is at hand, so that the figure reads
  // no record. It is 0 for a dead being. Forgetting the power forgets the share; so do a change of its 敬畏, its
  // death and its return to life.
  static void NoteShare(int npcID, int64_t share) {
    if (int64_t* place = ShareAt(npcID)) *place = share;
  }
  static void ForgetShare(int npcID) { NoteShare(npcID, kUnknown); }
  // Null when none is noted.
  static const int64_t* ShareOf(int npcID) {
    const int64_t* place = ShareAt(npcID);
    return place && *place != kUnknown ? place : nullptr;
  }

  static bool Active() { return current_ != nullptr; }

  // Whether a being of this id exists, in the same look as its power rather than a visit to the table.
  static bool Exists(int npcID);
  // The powers as they are known at one moment, for a loop that looks up many beings and weighs none meanwhile.
  class Glance {
   public:
    // The power that hunters compare, when it is known. Otherwise NaN, which no power is.
    float Of(int npcID) const {
      const auto index = static_cast<uint64_t>(npcID - firstID_);
      const int64_t power = index < size_ ? powers_[index] : kUnknown;
      return power > kAbsent ? static_cast<float>(power) : std::numeric_limits<float>::quiet_NaN();
    }

   private:
    friend class KnownPowers;

    const int64_t* powers_ = nullptr;
    uint64_t size_ = 0;
    int64_t firstID_ = 0;
  };
  static Glance Now() {
    Glance glance;
    if (current_) {
      glance.powers_ = current_->powers_.data();
      glance.size_ = current_->powers_.size();
      glance.firstID_ = current_->firstID_;
    }
    return glance;
  }
  // Asks the memory for what the being's power stands on: a hunter asks so of all the holders that it may weigh
  // before it weighs the first, so that their records are on their way together.
  static void Ask(int npcID);

  // What of a being's own its power stands on, of the being's step. The rest is the world's, which no step changes.
  class Own {
   public:
    // Null when its power is not known, and so there is nothing to keep.
    static std::optional<Own> IfKnown(const D_Npc& npc);
    // Forgets the power when the being has died or this changed.
    void Settle(const D_Npc& npc) const;

   private:
    // A being that holds more than these is forgotten after every step.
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
    bool kept_;      // whether the treasures fit below
    // A step only ever adds a skill, so their number tells whether they changed.
    uint32_t skillCount_;
    uint8_t treasureCount_ = 0;
    std::array<int, kTreasures> goods_{};
  };

 private:
  // No power comes near these.
  static constexpr int64_t kUnknown = std::numeric_limits<int64_t>::min();
  static constexpr int64_t kAbsent = kUnknown + 1;  // no being has this id

  // Ids are handed out in sequence; a being whose id lies outside it is weighed every time.
  static std::optional<size_t> IndexOf(int npcID) {
    if (!current_) return std::nullopt;
    const auto index = static_cast<uint64_t>(npcID - current_->firstID_);
    if (index >= current_->powers_.size()) return std::nullopt;
    return static_cast<size_t>(index);
  }
  static int64_t* PlaceOf(int npcID) {
    const std::optional<size_t> index = IndexOf(npcID);
    return index ? &current_->powers_[*index] : nullptr;
  }
  // The place of the being's power when the power is known.
  static const int64_t* Known(int npcID) {
    const int64_t* place = PlaceOf(npcID);
    return place && *place > kAbsent ? place : nullptr;
  }
  static int64_t* ShareAt(int npcID) {
    const std::optional<size_t> index = IndexOf(npcID);
    return index ? &current_->shares_[*index] : nullptr;
  }
  static int64_t Weigh(int npcID);
  static int64_t Weigh(const D_Npc& npc);

  static inline KnownPowers* current_ = nullptr;

  int64_t firstID_;
  std::vector<int64_t> powers_;
  std::vector<int64_t> shares_;  // by the same index
};

}  // namespace quillon
