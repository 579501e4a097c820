#include "engine/InterestCalculator.h"

#include <array>
#include <cmath>

#include "common/Exceptions.h"

namespace ozmira {

namespace {

struct SplitDates {
  int y1, m1, d1;
  int y2, m2, d2;
};

SplitDates Split(const CountDate& earlier, const CountDate& later) {
  const YearMonthDay& a = earlier.calendar;
  const YearMonthDay& b = later.calendar;
  return {a.year, static_cast<int>(a.month), static_cast<int>(a.day),
          b.year, static_cast<int>(b.month), static_cast<int>(b.day)};
}

int Days360(const SplitDates& s) {
  return (s.y2 - s.y1) * 360 + (s.m2 - s.m1) * 30 + s.d2 - s.d1;
}

// Month lengths of the 364-day calendar: December has 30 days.
constexpr std::array<int, 13> kMonths364 = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 30};

int Days364Before(int month) {
  int days = 0;
  for (int m = 1; m < month; ++m) days += kMonths364[static_cast<size_t>(m)];
  return days;
}

int Days364After(int month) {
  int days = 0;
  for (int m = month + 1; m <= 12; ++m) days += kMonths364[static_cast<size_t>(m)];
  return days;
}

// The days the 364-day calendar lacks: 31 December and 29 February.
void Adjust364(int month, int& day) {
  if (month == 12 && day == 31) day = 30;
  if (month == 2 && day == 29) day = 28;
}

}  // namespace

long double TInterestCalculator::DailyRate(long double annualRate) const {
  return annualRate / daysInYear_;
}

int TIntCalc360US::CountDays(const CountDate& earlier, const CountDate& later) const {
  SplitDates s = Split(earlier, later);
  if (s.d1 == DaysInMonth(s.y1, s.m1)) s.d1 = 30;
  // The order matters: the end date's rule looks at the adjusted start day.
  if (s.d2 == 31) {
    if (s.d1 >= 30) {
      s.d2 = 30;
    } else {
      s.d2 = 1;
      if (++s.m2 > 12) {
        s.m2 = 1;
        ++s.y2;
      }
    }
  }
  return Days360(s);
}

int TIntCalc360EU::CountDays(const CountDate& earlier, const CountDate& later) const {
  SplitDates s = Split(earlier, later);
  if (s.d1 == 31) s.d1 = 30;
  if (s.d2 == 31) s.d2 = 30;
  return Days360(s);
}

int TIntCalc364::CountDays(const CountDate& earlier, const CountDate& later) const {
  SplitDates s = Split(earlier, later);
  Adjust364(s.m1, s.d1);
  Adjust364(s.m2, s.d2);
  // Rest of the first month and year, the later year up to its date, and
  // the whole years between; within one year the terms cancel to the plain
  // difference.
  return (kMonths364[static_cast<size_t>(s.m1)] - s.d1) + Days364After(s.m1) + Days364Before(s.m2) +
         (s.y2 - s.y1 - 1) * 364 + s.d2;
}

int TIntCalcDaily::CountDays(const CountDate& earlier, const CountDate& later) const {
  return static_cast<int>(DateOf(later.date) - DateOf(earlier.date));
}

long double TIntCalc365360::DailyRate(long double annualRate) const {
  return annualRate / 360;
}

std::unique_ptr<TInterestCalculator> CreateInterestCalculator(TInterestYear rateYear) {
  switch (rateYear) {
    case iy360US:
      return std::make_unique<TIntCalc360US>();
    case iy360EU:
      return std::make_unique<TIntCalc360EU>();
    case iy364:
      return std::make_unique<TIntCalc364>();
    case iy365:
      return std::make_unique<TIntCalc365>();
    case iy366:
      return std::make_unique<TIntCalc366>();
    case iy365360:
      return std::make_unique<TIntCalc365360>();
  }
  throw ERangeError("Out Of Bounds");
}

int DayCount(const TInterestCalculator& calculator, TDateTime a, TDateTime b) {
  if (a == b) return 0;
  return a < b ? calculator.DaysBetween(a, b) : calculator.DaysBetween(b, a);
}

int DayCount(const TInterestCalculator& calculator, const CountDate& a, const CountDate& b) {
  if (a.date == b.date) return 0;
  return a.date < b.date ? calculator.DaysBetween(a, b) : calculator.DaysBetween(b, a);
}

long double CanadianToUSRate(long double rate) {
  return (std::pow(1 + rate / 200, 1.0L / 6) - 1) * 1200;
}

}  // namespace ozmira
