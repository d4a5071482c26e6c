/*
 * Keeps a price as a list of resources and amounts, and checks and pays it against the stocks of
 * the current world. Include merges repeated resources, and CanPay and Pay rely on this, since
 * each entry is compared with the whole stock on its own. Nothing is cached: Text, Shortfall and
 * CanPay read the stocks anew at each call.
 */
#include "world/economy/cost.h"

#include <algorithm>

#include "engine/core/arithmetic.h"
#include "world/record/d_main.h"

namespace quillon {

std::string Cost::Entry::Text() const { return fmt::format("{}{}", C_Enume::ResourceName(resource), amount); }

// A stock equal to the amount is enough.
bool Cost::Entry::IsShort() const { return World().GetAttribute(resource) < amount; }

Cost::Cost(std::initializer_list<Entry> entries) {
  for (const Entry entry : entries) Include(entry);
}

Cost::Cost(const IntMap& costMap) {
  for (const auto& [resource, amount] : costMap) Include({resource, amount});
}

void Cost::Include(Entry entry) {
  const auto known = std::ranges::find(entries_, entry.resource, &Entry::resource);
  if (known == entries_.end()) {
    entries_.push_back(entry);
  } else {
    known->amount = Add(known->amount, entry.amount);
  }
}

Cost Cost::Times(int factor) const {
  Cost scaled = *this;
  for (Entry& entry : scaled.entries_) entry.amount = Multiply(entry.amount, factor);
  return scaled;
}

Cost Cost::Grown(const Cost& growth, int times) const {
  Cost grown = *this;
  for (Entry& entry : grown.entries_) {
    // With an amount of 100, a growth of 20 and times 3, the result is 160.
    entry.amount = Add(entry.amount, Multiply(growth.AmountOf(entry.resource), times));
  }
  return grown;
}

int Cost::AmountOf(int resource) const {
  const auto found = std::ranges::find(entries_, resource, &Entry::resource);
  return found == entries_.end() ? 0 : found->amount;
}

std::string Cost::Text() const {
  std::string text;
  for (const Entry& entry : entries_) {
    if (!text.empty()) text += ';';
    text += entry.IsShort() ? "<color=red>" + entry.Text() + "</color>" : entry.Text();
  }
  return text;
}

std::string Cost::Shortfall() const {
  // Searches from the back, so that of several short entries the last is named.
  const auto last = std::find_if(entries_.rbegin(), entries_.rend(), std::mem_fn(&Entry::IsShort));
  return last == entries_.rend() ? "" : last->Text();
}

bool Cost::CanPay() const { return std::ranges::none_of(entries_, &Entry::IsShort); }

bool Cost::Pay() const {
  // All entries are checked before the first is taken, so a refusal leaves the stocks untouched;
  // an empty cost succeeds.
  if (!CanPay()) return false;
  for (const Entry& entry : entries_) World().SetAttribute(entry.resource, Negate(entry.amount));
  return true;
}

std::string GetConsume(const Cost& costList, std::string& isCost) {
  isCost = costList.Shortfall();
  return costList.Text();
}

}  // namespace quillon
