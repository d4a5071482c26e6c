// The element of every blessed land and treasure, packed side by side, so that a hunter in a crowded world looks only
// at the things that suit it. A thing's element is drawn anew only by the player, never during a yearly turn, so one
// index serves a whole turn; the things made during it are added as the hunters come to them.
#pragma once

#include <vector>

#include "world/record/record_table.h"
#include "world/record/things.h"

namespace quillon {

class ThingElements {
 public:
  // While none exists, hunters look at every thing.
  ThingElements();
  ThingElements(const ThingElements&) = delete;
  ThingElements& operator=(const ThingElements&) = delete;
  ~ThingElements();

  // The elements of the table's things in its order, or null outside a turn.
  static const std::vector<int>* Of(const RecordTable<D_Cave>& lands) {
    return current_ ? current_->Take(lands, current_->lands_) : nullptr;
  }
  static const std::vector<int>* Of(const RecordTable<D_Goods>& treasures) {
    return current_ ? current_->Take(treasures, current_->treasures_) : nullptr;
  }

 private:
  template <class Thing>
  static const std::vector<int>* Take(const RecordTable<Thing>& things, std::vector<int>& elements) {
    for (size_t position = elements.size(); position < things.size(); ++position) {
      elements.push_back(things.Nth(position).elem);
    }
    return &elements;
  }

  static inline ThingElements* current_ = nullptr;

  std::vector<int> lands_;
  std::vector<int> treasures_;
};

}  // namespace quillon
