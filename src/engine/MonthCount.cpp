#include "engine/MonthCount.h"

#include <algorithm>

namespace ozmira {

bool IsMonthEnd(const YearMonthDay& date) {
  return static_cast<int>(date.day) == DaysInMonth(date.year, static_cast<int>(date.month));
}

int SeriesDays::AnchorOf(const YearMonthDay& date) const {
  if (!IsMonthEnd(date)) return static_cast<int>(date.day);
  for (unsigned day = date.day; day <= 31; ++day) {
    if ((days_ & (1u << day)) != 0) return static_cast<int>(day);
  }
  return 31;
}

std::int64_t MonthsBefore(const YearMonthDay& date, int months, int anchor) {
  const int index = date.year * 12 + static_cast<int>(date.month) - 1 - months;
  const int year = index / 12;
  const int month = index % 12 + 1;
  const int day = std::min(anchor, DaysInMonth(year, month));
  return static_cast<std::int64_t>(
      DateOf(EncodeDate(year, static_cast<unsigned>(month), static_cast<unsigned>(day))));
}

long double PowerOf(long double base, std::int64_t exponent) {
  long double result = 1;
  while (exponent > 0) {
    if ((exponent & 1) != 0) result *= base;
    base *= base;
    exponent >>= 1;
  }
  return result;
}

}  // namespace ozmira
