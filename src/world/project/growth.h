// What an evolution or a gestation takes, and the draws with which they end.
#pragma once

#include <string>

namespace quillon {

class D_Main;

// The points that the next evolution of this evolvKind needs. The first of each kind needs none.
int EvolutionPoints(const D_Main& world, int kind);
// Rounded up.
int YearsToGo(int points, int pointsPerYear);

// A name that no race of the world bears; empty once all are taken.
std::string DrawRaceName(const D_Main& world);
// Adds the 混沌 that its gestation yields, and returns the amount.
int HarvestChaos(D_Main& world);

}  // namespace quillon
