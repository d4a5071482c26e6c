// Every test fails on an error that is logged while it runs, unless it has announced that error.
#pragma once

#include <string>

namespace quillon {

// The running test must log at least one error that contains `fragment`, and may log any number of them.
void ExpectError(std::string fragment);

}  // namespace quillon
