// A keyed design table. It is walked in row order, a small integer key costs one array access, and a missing key
// throws, naming the table and the key.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"

namespace quillon {

template <class Key, class Row>
class Table {
 public:
  using value_type = Row;
  using const_iterator = typename std::vector<Row>::const_iterator;

  explicit Table(std::string name = {}) : name_(std::move(name)) {}

  const Row& operator[](const Key& key) const { return at(key); }
  const Row& at(const Key& key) const {
    const Row* row = Find(key);
    if (!row) FailOnMissing(key);
    return *row;
  }
  const Row* Find(const Key& key) const {
    const int position = PositionOf(key);
    return position == kAbsent ? nullptr : &rows_[position];
  }
  bool contains(const Key& key) const { return PositionOf(key) != kAbsent; }

  // Iteration gives the rows; Keys gives their keys in the same order.
  const_iterator begin() const { return rows_.begin(); }
  const_iterator end() const { return rows_.end(); }
  const std::vector<Key>& Keys() const { return keys_; }
  size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }

  // For the load and for tests: the row of `key`, added when it is missing. Adding moves the other rows.
  Row& Edit(const Key& key) {
    if (const int position = PositionOf(key); position != kAbsent) return rows_[position];
    Index(key, static_cast<int>(rows_.size()));
    keys_.push_back(key);
    if constexpr (requires(Row row) { row.Keys(); }) {
      return rows_.emplace_back(fmt::format("{}[{}]", name_, key));
    } else {
      return rows_.emplace_back();
    }
  }
  void clear() { *this = Table(name_); }

 private:
  static constexpr int kAbsent = -1;
  static constexpr unsigned kDirectKeys = 1 << 14;

  int PositionOf(const Key& key) const {
    if constexpr (std::is_same_v<Key, int>) {
      if (const auto slot = static_cast<unsigned>(key); slot < kDirectKeys) {
        return slot < direct_.size() ? direct_[slot] : kAbsent;
      }
    }
    const auto found = hashed_.find(key);
    return found == hashed_.end() ? kAbsent : found->second;
  }

  void Index(const Key& key, int position) {
    if constexpr (std::is_same_v<Key, int>) {
      if (const auto slot = static_cast<unsigned>(key); slot < kDirectKeys) {
        if (slot >= direct_.size()) direct_.resize(slot + 1, kAbsent);
        direct_[slot] = position;
        return;
      }
    }
    hashed_.emplace(key, position);
  }

  [[noreturn, gnu::noinline]] void FailOnMissing(const Key& key) const {
    Fail("The table {} has no key {}", name_, key);
  }

  std::string name_;
  std::vector<Key> keys_;
  std::vector<Row> rows_;
  std::vector<int> direct_;
  std::unordered_map<Key, int> hashed_;
};

template <class Row>
using IntTable = Table<int, Row>;
template <class Row>
using TextTable = Table<std::string, Row>;

}  // namespace quillon
