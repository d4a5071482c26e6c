// Small helpers over lists, sets and dictionaries.
// A check may be empty; each helper says what that means.
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <unordered_set>
#include <vector>

#include "engine/core/arithmetic.h"

namespace quillon {

template <class T>
using GameCheckEvent = std::function<bool(const T&)>;

namespace GameTool {

// No check accepts every item.
template <class Items>
auto Select(const Items& items, const GameCheckEvent<typename Items::value_type>& check) {
  std::vector<typename Items::value_type> accepted;
  for (const auto& item : items) {
    if (!check || check(item)) accepted.push_back(item);
  }
  return accepted;
}

template <class Items>
bool Exist(const Items& items, const GameCheckEvent<typename Items::value_type>& check) {
  return check ? std::ranges::any_of(items, check) : !items.empty();
}

// The first accepted item. No check finds nothing.
template <class Items>
const typename Items::value_type* Seek(const Items& items, const GameCheckEvent<typename Items::value_type>& check) {
  const auto found = check ? std::ranges::find_if(items, check) : items.end();
  return found == items.end() ? nullptr : &*found;
}

template <class Map>
void Merge(Map& keeper, const typename Map::key_type& key, typename Map::mapped_type amount) {
  auto& kept = keeper[key];
  if constexpr (std::integral<typename Map::mapped_type>) {
    kept = Add(kept, amount);
  } else {
    kept += amount;
  }
}

// Adds amounts to a dictionary, or elements to a set.
template <class Keeper, class Joiner>
void Merge(Keeper& keeper, const Joiner& joiner) {
  if constexpr (requires { typename Keeper::mapped_type; }) {
    for (const auto& [key, amount] : joiner) Merge(keeper, key, amount);
  } else {
    keeper.insert(joiner.begin(), joiner.end());
  }
}

}  // namespace GameTool

class IdentSet {
 public:
  void Init(std::span<const int> ids = {}) { idents = std::unordered_set<int>(ids.begin(), ids.end()); }
  void Add(int id) { idents.insert(id); }
  void Del(int id) { idents.erase(id); }
  bool Has(int id) const { return idents.contains(id); }

 private:
  std::unordered_set<int> idents;
};

}  // namespace quillon
