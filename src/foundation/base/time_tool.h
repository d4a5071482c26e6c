// Dates packed into integers, and the time of day as seconds since 1970.
#pragma once

#include <cstdint>
#include <ctime>

namespace quillon::TimeTool {

int DateToInt(int year, int month);
int DateToInt(int year, int month, int day);
void IntToDate(int date, int& year, int& month);
void IntToDate(int date, int& year, int& month, int& day);

// Rounded to the nearest second.
int64_t GetStamp();
// The local date and time, by the offset that the zone had at the start of 1970.
std::tm GetTime(int64_t stamp);
// The whole hours by which the local zone is ahead of UTC now.
int GetZone();

}  // namespace quillon::TimeTool
