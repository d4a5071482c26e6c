/*
 * Each calendar keeps its date as plain numbers, and Work moves it on by one step. Where a smaller
 * unit is used up, it goes back to 1 and the year or month above it grows. The month and quarter
 * calendars share Advance and differ in the number of periods they pass. Init neither checks its
 * date nor raises events, so Work can use it to land on the new date first.
 */
#include "foundation/base/calendars.h"

#include "engine/core/arithmetic.h"
#include "foundation/base/time_tool.h"

namespace quillon {
namespace {

constexpr int kMonths = 12;
constexpr int kQuarters = 4;

bool IsLeap(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

}  // namespace

void DateMgr::Init(int date) { TimeTool::IntToDate(date, _current_year, _current_month, _current_day); }

void DateMgr::Init(int year, int month, int day) {
  _current_year = year;
  _current_month = month;
  _current_day = day;
}

int DateMgr::CurrentDate() const { return TimeTool::DateToInt(_current_year, _current_month, _current_day); }

void DateMgr::Work() {
  if (_current_day < GetDayByMonth()) {
    ++_current_day;
  } else {
    // From 20231231 the date becomes 20240101, and the year, month and day events follow in that
    // order.
    if (_current_month == kMonths) {
      Init(Add(_current_year, 1), 1, 1);
      OnYearChange();
    } else {
      Init(_current_year, Add(_current_month, 1), 1);
    }
    OnMonthChange();
  }
  OnDayChange();
}

int DateMgr::GetDayByYear(int year) { return IsLeap(year) ? 366 : 365; }

int DateMgr::GetDayByMonth(int year, int month) {
  constexpr int kLengths[kMonths] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A month that does not exist, such as that of the date 0, counts as February.
  if (month == 2 || month < 1 || month > kMonths) return IsLeap(year) ? 29 : 28;
  return kLengths[month - 1];
}

int DateMgr::GetSurplusDay() const {
  int days = Subtract(GetDayByMonth(), _current_day);
  // Adds the whole months after this one. On 30 October that is 1 + 31 + 30 = 62 days.
  for (int month = kMonths; month > _current_month; --month) days = Add(days, GetDayByMonth(month));
  return days;
}

void PeriodMgr::Init(int date) { TimeTool::IntToDate(date, _current_year, _current_period); }

void PeriodMgr::Init(int year, int period, int /*day*/) {
  _current_year = year;
  _current_period = period;
}

int PeriodMgr::CurrentDate() const { return TimeTool::DateToInt(_current_year, _current_period); }

void PeriodMgr::Advance(int periodsInYear) {
  if (_current_period < periodsInYear) {
    ++_current_period;
    return;
  }
  Init(Add(_current_year, 1), 1);
  OnYearChange();
}

void MonthMgr::Work() {
  Advance(kMonths);
  OnMonthChange();
}

void QuarMgr::Work() {
  Advance(kQuarters);
  OnQuarChange();
}

void YearMgr::IncreaseYear() {
  _current_year = Add(_current_year, 1);
  OnYearChange();
}

}  // namespace quillon
