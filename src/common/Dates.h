// Dates are day numbers since 30 December 1899 held as doubles, the fraction
// being the time of day. Calendar work goes through std::chrono.
#pragma once

#include <string>

namespace ozmira {

using TDateTime = double;

struct YearMonthDay {
  int year = 0;
  unsigned month = 0;
  unsigned day = 0;
  friend bool operator==(const YearMonthDay&, const YearMonthDay&) = default;
};

// Throws EConvertError for a date outside 1/1/1 .. 31/12/9999 or an invalid day.
TDateTime EncodeDate(int year, unsigned month, unsigned day);
bool TryEncodeDate(int year, unsigned month, unsigned day, TDateTime& date);
// The calendar date of the whole-day part (the fraction dropped toward zero).
YearMonthDay DecodeDate(TDateTime date);

int YearOf(TDateTime date);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// The whole-day part, the fraction dropped toward zero.
TDateTime DateOf(TDateTime date);

// The current local date and time, and today's date at midnight.
TDateTime Now();
TDateTime Today();

// The date in the regional short date format.
std::string FormatDate(TDateTime date);
// The regional short date pattern with every one- or two-digit year made a
// four-digit one; every other part stays. Dates span centuries here (a
// schedule can end in 2105), and "05" would read as 2005.
std::string ShortDateFormat();
std::string WithFourDigitYear(const std::string& pattern);
// A date in a d/dd/M/MM/yy/yyyy pattern; any other character is copied.
std::string FormatDatePattern(TDateTime date, const std::string& pattern);

}  // namespace ozmira
