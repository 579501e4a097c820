// Counting whole calendar months back from a day, as the APRs that measure
// time in months do (RegZApr.h, EuAprc.h): a month back from the 15th is the
// 15th, and a month back from a month's last day lands on the day of the
// month the series of payments keeps.
#pragma once

#include <cstdint>

#include "common/Dates.h"

namespace ozmira {

bool IsMonthEnd(const YearMonthDay& date);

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
  int AnchorOf(const YearMonthDay& date) const;

 private:
  std::uint32_t days_ = 0;
};

// The day number (DateOf) `months` months before date, on the anchor day of
// that month or its last day.
std::int64_t MonthsBefore(const YearMonthDay& date, int months, int anchor);

// base to a whole power of 0 or more, by squaring.
long double PowerOf(long double base, std::int64_t exponent);

}  // namespace ozmira
