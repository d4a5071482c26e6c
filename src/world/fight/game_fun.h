// The odds of every fight in the game: two powers select a row of the fight table, and a draw decides.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/tables/world_rows.h"

namespace quillon {

// The row for a ratio of the larger power to the smaller, per mille.
const C_World_fight& GetFight(float ratio);

namespace GameFun {

enum class DethType { 都没死 = 0, 自己死 = 1, 对方死 = 2 };

// `win_chance` is that of the stronger side; a first party that is stronger always wins.
C_World_fight JudWin(int64_t myAtt, int64_t otherAtt);
// Whether the first party wins. On equal powers the second counts as the stronger.
bool AttWin(int64_t myAtt, int64_t otherAtt);
// The same, where a stronger winner may kill the loser.
bool AttWin(int64_t myAtt, int64_t otherAtt, DethType& nType);

// Ids with their powers, weakest first; equals keep their order.
using Powers = std::vector<std::pair<int, int64_t>>;
Powers sortDictByValue(Powers powers);

}  // namespace GameFun
}  // namespace quillon
