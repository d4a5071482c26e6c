// Fills the settings from the command line, from QUILLON_* variables and from a settings file, in that order of rank.
#pragma once

#include <iostream>
#include <optional>

#include "foundation/settings.h"

namespace quillon {

// Nothing when the game should start. Otherwise the exit code: 0 after --help or --version went to `out`, and 2 after
// one line on a bad value went to `errors`. Neither ever shows a key.
std::optional<int> ReadSettings(int argc, const char* const* argv, Settings& settings, std::ostream& out = std::cout,
                                std::ostream& errors = std::cerr);

// Makes them current, sets the log level and the data folder, and seeds chance. Throws when the folder cannot be made.
void ApplySettings(const Settings& settings);

}  // namespace quillon
