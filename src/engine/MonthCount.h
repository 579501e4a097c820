// Counting whole calendar months back from a day, as the APRs that measure
// time in months do (RegZApr.h, EuAprc.h): a month back from the 15th is the
// 15th, and a month back from a month's last day lands on the day of the
// month the series of payments keeps. Inline: both APRs run these several
// times per payment on every keystroke.
#pragma once

#include <algorithm>
#include <cstdint>

#include "common/Dates.h"

namespace ozmira {

inline bool IsMonthEnd(const YearMonthDay& date) {
  return static_cast<int>(date.day) == DaysInMonth(date.year, static_cast<int>(date.month));
}

// The days of the month on which a transaction's flows fall, other than
// month ends. A flow on a month's last day belongs to the series of the
// nearest such day at or after it (a series on the 30th is paid on 28
// February), or to a series on the last day of each month.
class SeriesDays {
 public:
  void Add(const YearMonthDay& date) {
    if (!IsMonthEnd(date)) days_ |= 1u << date.day;
  }

  // The day of the month that date stands for when months are counted back
  // from it: its own, or for a month's last day as above (31 for none).
  int AnchorOf(const YearMonthDay& date) const {
    if (!IsMonthEnd(date)) return static_cast<int>(date.day);
    for (unsigned day = date.day; day <= 31; ++day) {
      if ((days_ & (1u << day)) != 0) return static_cast<int>(day);
    }
    return 31;
  }

 private:
  std::uint32_t days_ = 0;
};

// The day number (DateOf) `months` months before date, on the anchor day of
// that month or its last day.
inline std::int64_t MonthsBefore(const YearMonthDay& date, int months, int anchor) {
  const int index = date.year * 12 + static_cast<int>(date.month) - 1 - months;
  const int year = index / 12;
  const int month = index % 12 + 1;
  const int day = std::min(anchor, DaysInMonth(year, month));
  return static_cast<std::int64_t>(
      DateOf(EncodeDate(year, static_cast<unsigned>(month), static_cast<unsigned>(day))));
}

// base to a whole power of 0 or more, by squaring.
inline long double PowerOf(long double base, std::int64_t exponent) {
  long double result = 1;
  while (exponent > 0) {
    if ((exponent & 1) != 0) result *= base;
    base *= base;
    exponent >>= 1;
  }
  return result;
}

}  // namespace ozmira
