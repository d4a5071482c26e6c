// The draws behind nearly every rule, all from the rules' generator.
// The rest of GameTool is in the neighbouring headers, in codec/record_codec.h and in storage/game_files.h.
#pragma once

#include <boost/container/small_vector.hpp>
#include <cstdint>
#include <functional>
#include <iterator>
#include <span>
#include <vector>

#include "engine/core/chance.h"

namespace quillon {

template <class T>
using GameWeightEvent = std::function<int(const T&)>;

// The items that have a chance, each weighed once and in order: some weights have side effects.
template <class Item>
class WeightedPool {
 public:
  WeightedPool(auto& items, auto& weight) {
    for (Item& item : items) {
      const int64_t share = std::invoke(weight, item);
      if (share <= 0) continue;
      entries_.push_back({&item, share});
      total_ += share;
    }
  }

  // Null, and no draw is made, when the pool is empty.
  Item* Draw(bool putBack = true) {
    if (entries_.empty()) return nullptr;
    auto entry = entries_.begin();
    for (int64_t roll = RulesChance().Below(total_); roll >= entry->share; ++entry) roll -= entry->share;
    Item* item = entry->item;
    if (!putBack) {
      total_ -= entry->share;
      entries_.erase(entry);
    }
    return item;
  }

 private:
  struct Entry {
    Item* item;
    int64_t share;
  };

  boost::container::small_vector<Entry, 32> entries_;
  int64_t total_ = 0;
};

namespace GameTool {

template <class Items>
using ItemOf = std::remove_reference_t<decltype(*std::begin(std::declval<Items&>()))>;

// Uniform from `min` up to but excluding `max`; `min` when they are equal.
inline int Random(int min, int max) { return RulesChance().Range(min, max); }
// The same for a table's range of two numbers. Throws when it has fewer.
int RandomIn(std::span<const int> range);

// The weighted pick. `weight` is a function or a member, as in Random(conf.eventItem, &C_Event_item::weight).
// Integers and pointers are returned as they are, anything else by its address; 0 or null when nothing has weight.
template <class Items, std::invocable<ItemOf<Items>&> Weight>
auto Random(Items&& items, Weight weight) {
  using Item = std::remove_const_t<ItemOf<Items>>;
  auto* picked = WeightedPool<ItemOf<Items>>(items, weight).Draw();
  if constexpr (std::is_scalar_v<Item> || requires(Item item) { item.use_count(); }) {
    return picked ? *picked : Item{};
  } else {
    static_assert(std::is_lvalue_reference_v<Items>, "the pick would point into a temporary");
    return picked;
  }
}

// Up to `count` picks. Without `repeat`, a picked item leaves the pool.
template <class Items, std::invocable<const ItemOf<Items>&> Weight>
auto Random(const Items& items, int count, bool repeat, Weight weight) {
  WeightedPool<const ItemOf<Items>> pool(items, weight);
  std::vector<std::remove_const_t<ItemOf<Items>>> picks;
  for (; count > 0; --count) {
    const auto* picked = pool.Draw(repeat);
    if (!picked) break;
    picks.push_back(*picked);
  }
  return picks;
}

// A uniform pick, with the draw that a weight of 1 for each item would make. Null for no items.
template <class Items>
ItemOf<Items>* RandomOne(Items& items) {
  if (std::empty(items)) return nullptr;
  return &*std::next(std::begin(items), RulesChance().Below(std::ssize(items)));
}

// From `min` to `max`, both included, cut to `point` decimals.
float Random(float min, float max, int point);

// The birth date, as yyyymmdd, of someone who is `age` years old on `date`.
int RandomBirth(int date, int age);

}  // namespace GameTool

namespace ChiefTool {

// From `min` to `max`, the likelier the nearer to `mean`. The end farther from it is never drawn.
int RandomMean(int min, int max, int mean);

}  // namespace ChiefTool
}  // namespace quillon
