// The monkey's whole run: world after world, new and old, rich and poor, each in a data folder of its own.
#pragma once

#include <cstdint>

namespace quillon {

// Prints a JSON object with the screens that were reached and missed, and at the first fault the actions that led to
// it. Returns whether there was none. A long run that misses more than a few screens has failed too.
bool LetTheMonkeyLoose(int taps, uint64_t seed);

}  // namespace quillon
