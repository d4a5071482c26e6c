/*
 * Gives the wall and monotonic time, from the system or, while isManual is set, from two stored
 * values that ManualClock moves.
 */
#include "engine/platform/clock.h"

#include <atomic>
#include <ctime>

namespace quillon {
namespace {

std::atomic<bool> isManual = false;
std::atomic<WallTime> manualWall;
std::atomic<std::chrono::nanoseconds> manualMonotonic;

}  // namespace

WallTime WallClockNow() { return isManual ? manualWall.load() : std::chrono::system_clock::now(); }

std::chrono::seconds LocalOffset(WallTime time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  // Seconds east of universal time, daylight saving included: two hours ahead is 7200. A failed
  // conversion counts as 0.
  return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

std::chrono::nanoseconds MonotonicNow() {
  if (isManual) return manualMonotonic;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

ManualClock::ManualClock(WallTime start) {
  manualWall = start;
  // Must run before the flag is set, so that manual time goes on from the real reading. The flag
  // comes last because readers use both values once they see it.
  manualMonotonic = MonotonicNow();
  isManual = true;
}

ManualClock::~ManualClock() { isManual = false; }

void ManualClock::Advance(std::chrono::nanoseconds time) {
  manualWall = manualWall.load() + time;
  manualMonotonic = manualMonotonic.load() + time;
}

void ManualClock::SetWallClock(WallTime time) { manualWall = time; }

}  // namespace quillon
