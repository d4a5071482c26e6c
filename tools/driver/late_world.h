// A world as it stands after thirty thousand years of play, for benchmarks, the gallery and tests of screens.
#pragma once

namespace quillon {

class D_Main;

// Fills a new, empty world on the shipped tables: every road and continent open, `living` beings of all ranks with
// their skills and life courses, a fifth as many dead, and the races, forces, lands, treasures and foods of such a
// world. It draws from the rules' generator, so a seed gives one world. The view hears nothing of it: call it before
// the main screen is set up.
void FillLateWorld(D_Main& world, int living);

}  // namespace quillon
