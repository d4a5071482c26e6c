// What every saved record of the world stands on, and the way from any of them to the world and the design tables.
#pragma once

#include "foundation/base/game_data.h"
#include "foundation/tables/amounts.h"
#include "foundation/tables/c_enume.h"
#include "foundation/tables/conf_manager.h"

namespace quillon {

class ChiefData;
class D_Main;

using WorldRecord = UnitData<ChiefData>;
using IntMap = SmallMap<int>;
using FloatMap = SmallMap<float>;

// The world in play: of those that exist, the one that was made or loaded last. Throws when there is none.
D_Main& World();

inline const ConfTables& Tables() { return ConfManager::Instance(); }

}  // namespace quillon
