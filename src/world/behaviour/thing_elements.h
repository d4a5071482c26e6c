// The element and level of every blessed land and treasure, packed side by side, so that a hunter in a crowded world
// looks only at the records of the things that suit it. Both are changed only by the player, never during a yearly
// turn, and the elements that suit a being are a design table's, so one index serves a whole turn; the things made
// during it are added as the hunters come to them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/tables/c_enume.h"
#include "world/record/record_table.h"
#include "world/record/things.h"

namespace quillon {

class ThingElements {
 public:
  struct Packed {
    int elem;
    int level;
  };

  // While none exists, hunters look at every thing.
  ThingElements();
  ThingElements(const ThingElements&) = delete;
  ThingElements& operator=(const ThingElements&) = delete;
  ~ThingElements();

  // The table's things in its order, or null outside a turn.
  static const std::vector<Packed>* Of(const RecordTable<D_Cave>& lands) {
    return current_ ? Take(lands, current_->lands_) : nullptr;
  }
  static const std::vector<Packed>* Of(const RecordTable<D_Goods>& treasures) {
    return current_ ? Take(treasures, current_->treasures_) : nullptr;
  }

  // Whether a thing of element `thing` suits a being of element `elem`.
  static bool Suits(int elem, int thing);

  // The same for many things, in a turn: the elements that suit `elem`, each the bit of its number.
  class Mask {
   public:
    explicit Mask(int elem);
    bool Suits(int thing) const {
      if (thing == C_Enume::kNoElement) return true;
      return static_cast<unsigned>(thing) < kMasked ? (bits_ >> thing & 1) != 0 : ThingElements::Suits(elem_, thing);
    }

   private:
    static constexpr unsigned kMasked = 64;

    int elem_;
    uint64_t bits_ = 0;
  };

 private:
  template <class Thing>
  static const std::vector<Packed>* Take(const RecordTable<Thing>& things, std::vector<Packed>& packed) {
    for (size_t position = packed.size(); position < things.size(); ++position) {
      const Thing& thing = things.Nth(position);
      packed.push_back({thing.elem, thing.level});
    }
    return &packed;
  }

  static inline ThingElements* current_ = nullptr;

  std::vector<Packed> lands_;
  std::vector<Packed> treasures_;
};

}  // namespace quillon
