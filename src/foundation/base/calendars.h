// Calendars that advance by a day, a month, a quarter or a year. Each raises its events, the largest unit first,
// once it holds the new date. The game itself counts years in the world record.
#pragma once

#include "engine/core/event.h"

namespace quillon {

using DateChangeEvent = Event<>;

class ITimeMgr {
 public:
  virtual ~ITimeMgr() = default;
  // The date packed into one number.
  virtual int CurrentDate() const = 0;
};

// Packs as yyyymmdd.
class DateMgr : public ITimeMgr {
 public:
  void Init(int date);
  void Init(int year, int month, int day);
  void Work();

  int CurrentYear() const { return _current_year; }
  int CurrentMonth() const { return _current_month; }
  int CurrentDay() const { return _current_day; }
  int CurrentDate() const override;

  int GetDayByYear() const { return GetDayByYear(_current_year); }
  static int GetDayByYear(int year);
  int GetDayByMonth() const { return GetDayByMonth(_current_month); }
  int GetDayByMonth(int month) const { return GetDayByMonth(_current_year, month); }
  static int GetDayByMonth(int year, int month);
  // The days of this year that come after today.
  int GetSurplusDay() const;

  DateChangeEvent OnDayChange;
  DateChangeEvent OnMonthChange;
  DateChangeEvent OnYearChange;

 private:
  int _current_year = 0;
  int _current_month = 0;
  int _current_day = 0;
};

// A year of equal periods, counted from 1. Packs as year * 100 + period.
class PeriodMgr : public ITimeMgr {
 public:
  void Init(int date);
  void Init(int year, int period, int day = 0);

  int CurrentYear() const { return _current_year; }
  int CurrentDate() const override;

  DateChangeEvent OnYearChange;

 protected:
  int Period() const { return _current_period; }
  void Advance(int periodsInYear);

 private:
  int _current_year = 0;
  int _current_period = 0;
};

class MonthMgr : public PeriodMgr {
 public:
  int CurrentMonth() const { return Period(); }
  void Work();

  DateChangeEvent OnMonthChange;
};

class QuarMgr : public PeriodMgr {
 public:
  int CurrentQuar() const { return Period(); }
  void Work();

  DateChangeEvent OnQuarChange;
};

class YearMgr : public ITimeMgr {
 public:
  void Init(int year) { _current_year = year; }
  void Work() { IncreaseYear(); }
  void IncreaseYear();

  int CurrentYear() const { return _current_year; }
  int CurrentDate() const override { return _current_year; }

  DateChangeEvent OnYearChange;

 private:
  int _current_year = 0;
};

}  // namespace quillon
