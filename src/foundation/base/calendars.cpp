#include "foundation/base/calendars.h"

#include "engine/core/arithmetic.h"
#include "foundation/base/time_tool.h"

namespace quillon {
namespace {

constexpr int kMonths = 12;
constexpr int kQuarters = 4;

bool IsLeap(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

}  // namespace

void DateMgr::Init(int date) { TimeTool::IntToDate(date, year_, month_, day_); }

void DateMgr::Init(int year, int month, int day) {
  year_ = year;
  month_ = month;
  day_ = day;
}

int DateMgr::CurrentDate() const { return TimeTool::DateToInt(year_, month_, day_); }

void DateMgr::Work() {
  if (day_ < GetDayByMonth()) {
    ++day_;
  } else {
    if (month_ == kMonths) {
      Init(Add(year_, 1), 1, 1);
      OnYearChange();
    } else {
      Init(year_, Add(month_, 1), 1);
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
  int days = Subtract(GetDayByMonth(), day_);
  for (int month = kMonths; month > month_; --month) days = Add(days, GetDayByMonth(month));
  return days;
}

void PeriodMgr::Init(int date) { TimeTool::IntToDate(date, year_, period_); }

void PeriodMgr::Init(int year, int period, int /*day*/) {
  year_ = year;
  period_ = period;
}

int PeriodMgr::CurrentDate() const { return TimeTool::DateToInt(year_, period_); }

void PeriodMgr::Advance(int periodsInYear) {
  if (period_ < periodsInYear) {
    ++period_;
    return;
  }
  Init(Add(year_, 1), 1);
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
  year_ = Add(year_, 1);
  OnYearChange();
}

}  // namespace quillon
