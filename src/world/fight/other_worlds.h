// The rules of meeting other worlds: which one is conquered next, which galaxies may be entered, what an exploration
// finds, and what a fight of the whole world wins or loses.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/tables/world_rows.h"
#include "world/record/world_record.h"

namespace quillon {

struct Opponent {
  std::string name;
  int64_t power = 0;
};

// The first unconquered world of the current galaxy, or null.
const C_galaxy_world* NextConquest();
// Whether its prerequisite is conquered, or has no worlds to conquer.
bool IsGateOpen(const C_Galaxy_item& galaxy);

// Without `rWorld`, the find is never another player's world.
const C_seek_kind& DrawSeekKind(bool isAD, bool rWorld);
IntMap DrawSeekReward(const C_seek_kind& kind);
std::string DrawWorldName();
// An opponent whose power is near the world's own.
Opponent DrawOpponent(bool isAD);
// In percent.
double ChanceToWin(int64_t myAtt, int64_t otherAtt);

// The world experience that a fight wins or loses.
int FightStake();

}  // namespace quillon
