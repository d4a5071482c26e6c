// A dictionary of a handful of integer keys that keeps their order of insertion: a being's attributes, a price.
// At that size a search along one array beats hashing, and an empty one costs no allocation.
#pragma once

#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace quillon {

// Adding or erasing a key invalidates references to the values. With `InPlace` above 0, so many entries live inside
// the map itself, which spares a record that is read every year a trip to memory elsewhere.
template <class Value, size_t InPlace = 0>
class SmallMap {
 public:
  using key_type = int;
  using mapped_type = Value;
  using value_type = std::pair<int, Value>;

 private:
  using Storage =
      std::conditional_t<InPlace == 0, std::vector<value_type>, boost::container::small_vector<value_type, InPlace>>;

 public:
  using const_iterator = typename Storage::const_iterator;

  SmallMap() = default;
  SmallMap(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries) insert_or_assign(entry.first, entry.second);
  }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }
  void reserve(size_t count) { entries_.reserve(count); }

  auto find(int key) { return std::ranges::find(entries_, key, &value_type::first); }
  auto find(int key) const { return std::ranges::find(entries_, key, &value_type::first); }
  bool contains(int key) const { return find(key) != end(); }

  Value Get(int key, Value otherwise = {}) const {
    const auto found = find(key);
    return found == end() ? otherwise : found->second;
  }
  const Value& at(int key) const {
    const auto found = find(key);
    if (found == end()) Fail("The map has no key {}", key);
    return found->second;
  }
  Value& operator[](int key) {
    const auto found = find(key);
    return found == end() ? entries_.emplace_back(key, Value{}).second : found->second;
  }

  void insert_or_assign(int key, Value value) { (*this)[key] = std::move(value); }
  size_t erase(int key) {
    return std::erase_if(entries_, [key](const value_type& entry) { return entry.first == key; });
  }

  bool operator==(const SmallMap&) const = default;

 private:
  Storage entries_;
};

}  // namespace quillon
