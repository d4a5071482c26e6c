// The codes that tell this installation and its user from others.
// Each is made on first use and then kept in the preferences.
#pragma once

#include <string>

namespace quillon {

namespace DeviceTool {

std::string UniqueCode();

}  // namespace DeviceTool

namespace GameTool {

// The device code, the package and the user's number, joined by "_".
std::string UserCode();
// The same with a newly drawn number, which replaces the stored one.
std::string NewUser();

}  // namespace GameTool
}  // namespace quillon
