// What a hunter weighs of every blessed land and treasure, packed side by side, so that a hunter in a crowded world
// reads no record of a thing that it passes over: the element and level of each, which only the player changes, never
// during a yearly turn, and the holder of each land, which is told of every change. The elements that suit a being are
// a design table's. So one index serves a whole turn; the things made during it are added as the hunters come to them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/tables/c_enume.h"
#include "world/record/record_table.h"
#include "world/record/things.h"

namespace quillon {

class HuntIndex {
  // Elements from no element up to this many get a bit of their own.
  static constexpr unsigned kMasked = 64;

 public:
  struct Land {
    int elem;
    int level;
    bool held;   // whether a being holds it
    int holder;  // the id of that being

    static Land Of(const D_Cave& land);
  };
  struct Treasure {
    int elem;
  };

  // The lands of a table in its order, and where the lands of each element stand, so that a hunter need not pass over
  // the lands of the elements that do not suit it.
  class Lands {
   public:
    // Packs the lands that the table has gained since.
    void Follow(const RecordTable<D_Cave>& table);
    void Repack(size_t position, const D_Cave& land);

    std::span<const Land> All() const { return all_; }
    // The positions of the lands of the element whose bit this is, in no order.
    std::span<const uint32_t> OfBit(unsigned bit) const { return byBit_[bit]; }
    // And of the lands of every element beyond the bits.
    std::span<const uint32_t> Beyond() const { return beyond_; }

   private:
    std::vector<uint32_t>& Holding(int elem);

    std::vector<Land> all_;
    std::array<std::vector<uint32_t>, kMasked> byBit_;
    std::vector<uint32_t> beyond_;
  };

  // While none exists, hunters look at every thing.
  HuntIndex();
  HuntIndex(const HuntIndex&) = delete;
  HuntIndex& operator=(const HuntIndex&) = delete;
  ~HuntIndex();

  // The table's things in its order, or null outside a turn.
  static const Lands* Of(const RecordTable<D_Cave>& lands);
  static const std::vector<Treasure>* Of(const RecordTable<D_Goods>& treasures);

  // Every change of a land's holder during a turn must be told, once it is made.
  static void Rehold(const D_Cave& land);

  // Whether a thing of element `thing` suits a being of element `elem`.
  static bool Suits(int elem, int thing);

  // The same for many things: the elements that suit `elem`, each the bit of its number plus one, and no element
  // the first bit. A hunter asks it of every thing, so that it takes no branch that the things decide.
  class Mask {
   public:
    explicit Mask(int elem);
    bool Suits(int thing) const {
      const auto bit = static_cast<unsigned>(thing - C_Enume::kNoElement);
      return bit < kMasked ? (bits_ >> bit & 1) != 0 : HuntIndex::Suits(elem_, thing);
    }
    // Whether every element that suits has its bit. Then no element beyond the bits suits.
    bool Whole() const { return whole_; }
    // The bits of the elements that suit.
    uint64_t Bits() const { return bits_; }

   private:
    static_assert(C_Enume::kNoElement == -1, "no element takes the first bit");

    int elem_;
    uint64_t bits_ = 1;
    bool whole_ = true;
  };

 private:
  static inline HuntIndex* current_ = nullptr;

  Lands lands_;
  std::vector<Treasure> treasures_;
};

}  // namespace quillon
