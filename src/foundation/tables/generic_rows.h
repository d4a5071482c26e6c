// Two general shapes of table row that work something out from what they read.
// The plain ones, ItemObject and its kin, are in spare_rows.h.
#pragma once

#include <vector>

#include "foundation/base/small_map.h"
#include "foundation/codec/data_tool.h"

namespace quillon::inline Tessel::inline Conf {

struct WeightObject {
  explicit WeightObject(JsonTable row);

  std::vector<int> weights;
  int total_weight = 0;
};

// Up to seven effects, under "effect_key1", "effect_num1", "effect_lmt1" and so on.
struct EffectObject {
  explicit EffectObject(JsonTable row);

  float GetEffect(int key) const { return effects.Get(key); }

  SmallMap<float> effects;
  SmallMap<int> limits;
};

}  // namespace quillon::inline Tessel::inline Conf
