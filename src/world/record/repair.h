// Makes a loaded world sound, so that no rule or screen has to doubt it. A world that the game wrote is left as it is.
#pragma once

namespace quillon {

class D_Main;

// No record of a save has a higher id, which leaves the counters room to grow.
inline constexpr int kMaxRecordID = 1'000'000'000;

// Afterwards every id names a record or is 0, every design row that a record names exists, both sides of a holding
// agree, and no counter can hand out an id that is in use.
void Repair(D_Main& world);

}  // namespace quillon
