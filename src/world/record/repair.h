// Makes a loaded world sound, so that no rule or screen has to doubt it. A world that the game wrote is left as it is.
// A year beyond the years of play, or before one that the world's records name, becomes the latest of those, and a
// name is cut to what the naming screen takes.
#pragma once

namespace quillon {

class D_Main;

// No record of a save has a higher id, which leaves the counters room to grow.
inline constexpr int kMaxRecordID = 1'000'000'000;
// No world reaches a later year: at the fastest pace, a year in a quarter of a second, that is eight years of play.
// It leaves the years that are counted on from it room to grow.
inline constexpr int kLastYear = 1'000'000'000;
// The naming screen takes no more characters.
inline constexpr int kLongestWorldName = 8;

// Each change that it makes counts as a mend (DataTool::Mends). Afterwards every id names a record or is 0, every
// design row that a record names exists, both sides of a holding agree, and no counter can hand out an id that is in
// use.
void Repair(D_Main& world);

}  // namespace quillon
