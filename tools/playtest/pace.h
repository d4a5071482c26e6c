// The pace that the design tables are tuned to, as demands on the journal of a playtest.
#pragma once

#include <string>
#include <vector>

#include "foundation/tables/c_enume.h"

namespace quillon {

class Journal;

inline constexpr int kPowers[] = {C_Enume::Func_Item::天演, C_Enume::Func_Item::天眼, C_Enume::Func_Item::天赐,
                                  C_Enume::Func_Item::天罚, C_Enume::Func_Item::天诛, C_Enume::Func_Item::天劫,
                                  C_Enume::Func_Item::天命, C_Enume::Func_Item::天育};
inline constexpr int kResources[] = {C_Enume::prop_item::本源, C_Enume::prop_item::劫力, C_Enume::prop_item::灵元,
                                     C_Enume::prop_item::灵魂, C_Enume::prop_item::混沌};

// One line for each demand that is missed. A milestone that is not yet due is not missed, and what a whole game must
// hold is asked only of one that is won.
std::vector<std::string> MissesOfThePace(const Journal& journal);

}  // namespace quillon
