// The price of an action, in resources of the world in play. It can be shown, checked and paid:
//
//   const Cost cost(row.up_cost);
//   if (!cost.Pay()) return Toast(cost.Shortfall() + " 不足");
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "world/record/world_record.h"

namespace quillon {

class Cost {
 public:
  struct Entry {
    int resource = 0;
    int amount = 0;

    // As in "本源100".
    std::string Text() const;
    bool IsShort() const;
    bool operator==(const Entry&) const = default;
  };

  Cost() = default;
  Cost(int resource, int amount) : entries_{{resource, amount}} {}
  // A resource that is named twice costs the sum.
  Cost(std::initializer_list<Entry> entries);
  // A design table's cost map, in its order.
  explicit Cost(const IntMap& costMap);

  Cost Times(int factor) const;
  // Each amount plus `times` that of the same resource in `growth`, whose other resources add nothing.
  Cost Grown(const Cost& growth, int times) const;

  const std::vector<Entry>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }
  // What a button with room for one entry shows.
  Entry Last() const { return Empty() ? Entry{} : entries_.back(); }
  int AmountOf(int resource) const;

  // Every entry, joined by ";", with those that are short in red.
  std::string Text() const;
  // The last entry that is short, or the empty text.
  std::string Shortfall() const;
  bool CanPay() const;
  // Pays all of it, or nothing when any stock is short. The caller refreshes the resource bar.
  [[nodiscard]] bool Pay() const;

 private:
  void Include(Entry entry);

  std::vector<Entry> entries_;
};

// The text of a cost, with its shortfall in `isCost`.
std::string GetConsume(const Cost& costList, std::string& isCost);

}  // namespace quillon
