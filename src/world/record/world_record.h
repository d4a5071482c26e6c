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

namespace world_in_play {
inline D_Main* current = nullptr;  // kept by the worlds themselves as they are made and destroyed
[[noreturn]] void Missing();
}  // namespace world_in_play

// The world in play: of those that exist, the one that was made or loaded last. Throws when there is none.
inline D_Main& World() {
  if (!world_in_play::current) [[unlikely]]
    world_in_play::Missing();
  return *world_in_play::current;
}

inline const ConfTables& Tables() { return ConfManager::Instance(); }

}  // namespace quillon
