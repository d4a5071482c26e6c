// The scales in which the rules and the design tables give chances, shares and spans of real time.
// A chance of c per mille succeeds when a draw below kPerMille is less than c.
#pragma once

namespace quillon {

inline constexpr int kPercent = 100;
inline constexpr int kPerMille = 1000;
inline constexpr int kPerTenThousand = 10'000;

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;

}  // namespace quillon
