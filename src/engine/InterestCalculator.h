// Interest-year calculators: the day-count convention of a loan. Each counts
// the days between two dates and divides a yearly rate into a daily one, so
// that the interest of a period is
//
//   balance * DailyRate(rate) * DayCount(calculator, from, to)
//
// with the rate in percent (the product is then in hundredths of money).
//
//   TIntCalc360US   30/360, U.S. rule: a start on the last day of its month
//                   counts as the 30th; an end on the 31st counts as the 30th
//                   when the start is the 30th or later, else as the 1st of
//                   the next month. Daily rate over 360.
//   TIntCalc360EU   30/360, European rule: the 31st counts as the 30th on
//                   both dates. Daily rate over 360.
//   TIntCalc364     a 364-day calendar whose months have 31, 28, 31, 30, 31,
//                   30, 31, 31, 30, 31, 30 and 30 days; 31 December counts as
//                   the 30th and 29 February as the 28th. Daily rate over 364.
//   TIntCalc365     actual days, daily rate over 365.
//   TIntCalc366     actual days, daily rate over 366.
//   TIntCalc365360  actual days, daily rate over 360.
//
// All rates are extended reals (long double).
#pragma once

#include <memory>

#include "common/Dates.h"
#include "engine/LoanTypes.h"

namespace ozmira {

// A date made ready for counting: the date itself and, when the calculator
// counts calendar days, its year, month and day. A caller that walks a run of
// dates, each the end of one period and the start of the next, prepares every
// date once instead of splitting it again for each period it bounds.
struct CountDate {
  TDateTime date = 0;
  YearMonthDay calendar;  // left empty by the calculators of actual days
};

class TInterestCalculator {
 public:
  virtual ~TInterestCalculator() = default;
  TInterestCalculator(const TInterestCalculator&) = delete;
  TInterestCalculator& operator=(const TInterestCalculator&) = delete;

  CountDate Prepare(TDateTime date) const {
    CountDate prepared;
    prepared.date = date;
    if (counting_ == Counting::kCalendarDays) prepared.calendar = DecodeDate(date);
    return prepared;
  }

  // Days from earlier to later (earlier <= later). Use DayCount, which
  // orders the dates, rather than calling these directly.
  int DaysBetween(TDateTime earlier, TDateTime later) const {
    return CountDays(Prepare(earlier), Prepare(later));
  }
  int DaysBetween(const CountDate& earlier, const CountDate& later) const {
    return CountDays(earlier, later);
  }

  // The yearly rate divided by the days of the interest year; the rate keeps
  // its unit (percent a year gives percent a day).
  virtual long double DailyRate(long double annualRate) const;

  int DaysInYear() const { return daysInYear_; }

 protected:
  enum class Counting { kActualDays, kCalendarDays };
  explicit TInterestCalculator(int daysInYear = 0, Counting counting = Counting::kActualDays)
      : daysInYear_(daysInYear), counting_(counting) {}

 private:
  virtual int CountDays(const CountDate& earlier, const CountDate& later) const = 0;

  int daysInYear_;
  Counting counting_;
};

// The 30/360 conventions.
class TIntCalc360 : public TInterestCalculator {
 protected:
  TIntCalc360() : TInterestCalculator(360, Counting::kCalendarDays) {}
};

class TIntCalc360US : public TIntCalc360 {
 public:
  TIntCalc360US() = default;

 private:
  int CountDays(const CountDate& earlier, const CountDate& later) const override;
};

class TIntCalc360EU : public TIntCalc360 {
 public:
  TIntCalc360EU() = default;

 private:
  int CountDays(const CountDate& earlier, const CountDate& later) const override;
};

class TIntCalc364 : public TInterestCalculator {
 public:
  TIntCalc364() : TInterestCalculator(364, Counting::kCalendarDays) {}

 private:
  int CountDays(const CountDate& earlier, const CountDate& later) const override;
};

// The conventions that count actual days (whole days; times are dropped).
class TIntCalcDaily : public TInterestCalculator {
 protected:
  using TInterestCalculator::TInterestCalculator;

 private:
  int CountDays(const CountDate& earlier, const CountDate& later) const override;
};

class TIntCalc365 : public TIntCalcDaily {
 public:
  TIntCalc365() : TIntCalcDaily(365) {}
};

class TIntCalc366 : public TIntCalcDaily {
 public:
  TIntCalc366() : TIntCalcDaily(366) {}
};

// Actual days over a 360-day year; DaysInYear stays 0 and is never used.
class TIntCalc365360 : public TIntCalcDaily {
 public:
  TIntCalc365360() = default;
  long double DailyRate(long double annualRate) const override;
};

// The calculator of an interest year; ERangeError "Out Of Bounds" for a
// value outside TInterestYear.
std::unique_ptr<TInterestCalculator> CreateInterestCalculator(TInterestYear rateYear);

// 0 for equal dates, else the calculator's days from the earlier to the
// later date, whichever order they are given in.
int DayCount(const TInterestCalculator& calculator, TDateTime a, TDateTime b);
// The same count from dates the calculator has prepared.
int DayCount(const TInterestCalculator& calculator, const CountDate& a, const CountDate& b);

// The yearly rate compounded monthly that accrues as much as the given
// Canadian mortgage rate (a yearly rate compounded twice a year), both in
// percent: ((1 + rate / 200) ^ (1/6) - 1) * 1200.
long double CanadianToUSRate(long double rate);

}  // namespace ozmira
