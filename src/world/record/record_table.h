// The saved records of one kind by id, in the order in which they were added. A record is never removed, and keeps
// its address while the table lives. Walking the table gives the records themselves; a record added during a walk is
// not visited by it.
//
// The records stand side by side in blocks, in the order in which they were added, so that a yearly walk over ten
// thousand beings reads memory in sequence instead of chasing one allocation each.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace quillon {

template <class Record>
class RecordTable {
  template <class Value>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Record;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;

    Iterator() = default;
    Iterator(const RecordTable* table, size_t index) : table_(table), index_(index) {}

    Value& operator*() const { return *table_->entries_[index_].record; }
    Value* operator->() const { return &**this; }
    Iterator& operator++() { return ++index_, *this; }
    Iterator operator++(int) { return {table_, index_++}; }
    bool operator==(const Iterator&) const = default;

   private:
    const RecordTable* table_ = nullptr;
    size_t index_ = 0;
  };

 public:
  using value_type = Record;

  struct Entry {
    int id;
    Record* record;
  };

  RecordTable() = default;
  RecordTable(const RecordTable&) = delete;
  RecordTable& operator=(const RecordTable&) = delete;
  ~RecordTable() { Destroy(); }

  // Null for an id that names no record.
  Record* Find(int id) const {
    if (Record* record = InBlock(id)) return record;
    if (const std::optional<size_t> position = WhereItsIdSays(id)) return entries_[*position].record;
    if (strays_.empty()) return nullptr;
    const auto found = strays_.find(id);
    return found == strays_.end() ? nullptr : found->second;
  }

  Record& at(int id) const {
    Record* record = Find(id);
    if (!record) Fail("the world has no {} with id {}", TypeName(typeid(Record)), id);
    return *record;
  }

  Record& operator[](int id) const { return at(id); }
  bool contains(int id) const { return Find(id) != nullptr; }
  Record& Nth(size_t index) const { return *entries_.at(index).record; }

  // Stores the record under its own id. One that was there before is overwritten where it stands.
  Record& Put(Record record) {
    const int id = record.id;
    return Put(id, std::move(record));
  }
  Record& Put(int id, Record record) {
    if constexpr (kKnowsItsId) {
      if (record.id != id) inOrder_ = false;
    }
    if (Record* stored = Find(id)) return *stored = std::move(record);
    Record& stored = *entries_.emplace_back(Entry{id, Store(std::move(record))}).record;
    if (Find(id) != &stored) strays_[id] = &stored;
    return stored;
  }

  // No rule removes a record; this is for debugging. The record lives on, for whatever still points to it.
  void Remove(int id) {
    const auto found = std::ranges::find(entries_, id, &Entry::id);
    if (found == entries_.end()) return;
    entries_.erase(found);
    inOrder_ = false;
    strays_.clear();
    for (const Entry& entry : entries_) strays_[entry.id] = entry.record;
  }

  // Only a load starts a table afresh.
  void clear() {
    Destroy();
    entries_.clear();
    strays_.clear();
    inOrder_ = true;
  }

  const std::vector<Entry>& Entries() const { return entries_; }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  Iterator<Record> begin() { return {this, 0}; }
  Iterator<Record> end() { return {this, size()}; }
  Iterator<const Record> begin() const { return {this, 0}; }
  Iterator<const Record> end() const { return {this, size()}; }

 private:
  // About 16 KiB a block: few enough allocations, and little left unused by a table of a handful.
  static constexpr size_t kBlockRecords = std::max<size_t>(4, (16 << 10) / sizeof(Record));

  struct Block {
    alignas(Record) std::byte bytes[kBlockRecords * sizeof(Record)];
  };

  // Ids are handed out in sequence, so a record nearly always stands where its id says: this far from the first.
  std::optional<size_t> Guess(int id) const {
    if (entries_.empty()) return std::nullopt;
    const auto guess = static_cast<uint64_t>(int64_t{id} - entries_.front().id);
    if (guess >= entries_.size()) return std::nullopt;
    return static_cast<size_t>(guess);
  }

  std::optional<size_t> WhereItsIdSays(int id) const {
    const std::optional<size_t> guess = Guess(id);
    return guess && entries_[*guess].id == id ? guess : std::nullopt;
  }

  static constexpr bool kKnowsItsId = requires(const Record& record) { record.id; };

  // While every record stands in its block where its id says, a search reads no entry, only the record itself: in
  // a crowded world the entries are one more trip to memory.
  Record* InBlock(int id) const {
    if constexpr (kKnowsItsId) {
      const std::optional<size_t> guess = inOrder_ ? Guess(id) : std::nullopt;
      if (!guess) return nullptr;
      auto* record =
          std::launder(reinterpret_cast<Record*>(blocks_[*guess / kBlockRecords]->bytes) + *guess % kBlockRecords);
      return record->id == id ? record : nullptr;
    }
    return nullptr;
  }

  Record* Store(Record record) {
    if (blocks_.empty() || lastBlockUsed_ == kBlockRecords) {
      blocks_.push_back(std::make_unique_for_overwrite<Block>());
      lastBlockUsed_ = 0;
    }
    void* place = blocks_.back()->bytes + lastBlockUsed_ * sizeof(Record);
    Record* stored = new (place) Record(std::move(record));
    ++lastBlockUsed_;
    return stored;
  }

  // Every record ever stored, a removed one too.
  void Destroy() {
    for (size_t block = 0; block < blocks_.size(); ++block) {
      const size_t used = block + 1 == blocks_.size() ? lastBlockUsed_ : kBlockRecords;
      auto* records = std::launder(reinterpret_cast<Record*>(blocks_[block]->bytes));
      std::destroy_n(records, used);
    }
    blocks_.clear();
    lastBlockUsed_ = 0;
  }

  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<Block>> blocks_;
  size_t lastBlockUsed_ = 0;
  bool inOrder_ = true;                      // no record was removed, and each was stored under its own id
  std::unordered_map<int, Record*> strays_;  // the records that do not stand where their id says
};

}  // namespace quillon
