/*
 * Builds labels from names that the records' numbers index in Tables(); kNoElement is answered
 * before the lookup, so it never serves as an index.
 */
#include "ui/kit/labels.h"

#include "world/record/d_main.h"

namespace quillon {

std::string ElementLabel(int elem) { return elem == C_Enume::kNoElement ? "(通用)" : Tables().elemItem[elem].name; }

std::string EffectLabel(const D_Cave& land) {
  return fmt::format("{}+{}%", Tables().caveChar[land.charID].name, land.value);
}

std::string EffectLabel(const D_Food& food) {
  return fmt::format("{}:{}%", Tables().foodChar[food.charID].name, food.v);
}

}  // namespace quillon
