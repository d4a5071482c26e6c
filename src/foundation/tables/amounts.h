// Cost maps (resource id to amount) and effect maps (attribute id to change), in the order in which they were written.
//   for (const auto& [resource, amount] : row.up_cost) ...
#pragma once

#include "foundation/base/small_map.h"

namespace quillon {

using Amounts = SmallMap<int>;

// A map that a table row may leave out, which is not the same as an empty one. It then tests false and has no entries.
struct RowAmounts : Amounts {
  RowAmounts() = default;
  RowAmounts(std::initializer_list<value_type> entries) : Amounts(entries), given(true) {}

  explicit operator bool() const { return given; }

  bool given = false;
};

}  // namespace quillon
