/*
 * Reads rows that derive a sum of weights or look-ups by effect key in their constructors.
 */
#include "foundation/tables/generic_rows.h"

#include "engine/core/arithmetic.h"

namespace quillon::inline Tessel::inline Conf {

WeightObject::WeightObject(JsonTable row) {
  DataTool::Parse(row, "weight", weights);
  for (const int weight : weights) total_weight = Add(total_weight, weight);
}

EffectObject::EffectObject(JsonTable row) {
  constexpr int kMostEffects = 7;
  for (int number = 1; number <= kMostEffects; ++number) {
    const std::string suffix = std::to_string(number);
    // A gap in the numbering ends the list: with only effect_key1 and effect_key3 present, just
    // the first is read.
    if (!row.Find("effect_key" + suffix)) break;
    const int key = DataTool::Get<int>(row, "effect_key" + suffix);
    // Such a slot is skipped, but later ones still count.
    if (key <= 0) continue;
    effects[key] = DataTool::Get<float>(row, "effect_num" + suffix);
    if (row.Find("effect_lmt" + suffix)) limits[key] = DataTool::Get<int>(row, "effect_lmt" + suffix);
  }
}

}  // namespace quillon::inline Tessel::inline Conf
