/*
 * Packed dates are built in 64 bits and narrowed last, and come apart by division and remainder:
 * 20240315 gives 202403 and 15, then 2024 and 3.
 */
#include "foundation/base/time_tool.h"

#include <chrono>

#include "engine/core/arithmetic.h"
#include "engine/platform/clock.h"

namespace quillon::TimeTool {

int DateToInt(int year, int month) { return ToInt(int64_t{year} * 100 + month); }

int DateToInt(int year, int month, int day) { return ToInt((int64_t{year} * 100 + month) * 100 + day); }

void IntToDate(int date, int& year, int& month) {
  year = date / 100;
  month = date % 100;
}

void IntToDate(int date, int& year, int& month, int& day) {
  IntToDate(date / 100, year, month);
  day = date % 100;
}

int64_t GetStamp() { return std::chrono::round<std::chrono::seconds>(WallClockNow().time_since_epoch()).count(); }

std::tm GetTime(int64_t stamp) {
  const std::time_t shifted = Add(stamp, LocalOffset(WallTime()).count());
  std::tm time{};
  // gmtime_r applies no zone, so the stamp is shifted beforehand.
  gmtime_r(&shifted, &time);
  return time;
}

// The cast cuts towards zero: 5:30 ahead gives 5, and 3:30 behind gives -3.
int GetZone() { return ToInt(std::chrono::duration_cast<std::chrono::hours>(LocalOffset(WallClockNow())).count()); }

}  // namespace quillon::TimeTool
