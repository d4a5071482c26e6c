// Moments as texts: the stamp that a save carries, and the reply of the time server.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/clock.h"

namespace quillon {

// In universal time, as in "2024-03-05T08:30:00Z", so that a change of zone neither earns nor costs anything.
std::string WriteStamp(WallTime time);
// Also reads the local times of older saves: "2024/3/5 16:30:00", "2024-03-05 16:30:00" and "3/5/2024 4:30:00 PM".
std::optional<WallTime> ReadStamp(const std::string& text);

// A reply holds "0=", and after its first "=" the time since 1970 in 10 digits of seconds or 13 of milliseconds.
std::optional<WallTime> ReadTimeReply(std::string_view reply);

}  // namespace quillon
