// Spoils a save or a reply at random, leaving it well-formed JSON.
#pragma once

#include <algorithm>

#include "engine/core/chance.h"
#include "engine/core/json.h"

namespace quillon {

// As JSON: the ends of the number types, ids that dangle or belong to another record, and values of the wrong kind.
inline constexpr const char* kPoisons[] = {"2147483647", "-2147483648", "1e30",    "-1", "0", "1",
                                           "103",        "301",         "\"{x}\"", "[]", "{}"};

// Puts `poison` in place of about one plain value in `oneIn`, and of a fifth as many records and lists.
inline void Damage(JsonValue& node, const JsonValue& poison, Chance& chance, int oneIn = 12) {
  const auto visit = [&](JsonValue& child) {
    if (chance.Range(0, child.is_structured() ? 5 * oneIn : oneIn) == 0) {
      child = poison;
    } else {
      Damage(child, poison, chance, oneIn);
    }
  };
  if (JsonObject* object = node.if_object()) {
    for (auto& entry : *object) visit(entry.value());
  }
  if (JsonArray* array = node.if_array()) std::ranges::for_each(*array, visit);
}

}  // namespace quillon
