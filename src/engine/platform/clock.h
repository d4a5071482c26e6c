// Real time, as opposed to the stage's frame time: the calendar clock, which the user can set, and a monotonic one,
// which nobody can. A test stops both with a ManualClock. Safe on any thread.
#pragma once

#include <chrono>

namespace quillon {

using WallTime = std::chrono::system_clock::time_point;

// Universal time.
WallTime WallClockNow();
// What the user's time zone adds to universal time at that moment.
std::chrono::seconds LocalOffset(WallTime time);
// The time since the machine started, its sleep included.
std::chrono::nanoseconds MonotonicNow();

// While one of these lives, both clocks stand still but for what it does.
class ManualClock {
 public:
  explicit ManualClock(WallTime start = WallClockNow());
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;
  ~ManualClock();

  // Time passes on both clocks.
  void Advance(std::chrono::nanoseconds time);
  // The user sets the calendar clock; the monotonic one does not notice.
  void SetWallClock(WallTime time);
};

}  // namespace quillon
