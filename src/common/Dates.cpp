#include "common/Dates.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "common/Exceptions.h"
#include "common/RegionalSettings.h"
#include "common/Translate.h"

namespace ozmira {

namespace {
using namespace std::chrono;

constexpr sys_days kEpoch = sys_days{year{1899} / December / 30};

bool InRange(const year_month_day& date) {
  return date.ok() && date.year() >= year{1} && date.year() <= year{9999};
}

std::string TwoDigits(unsigned value) {
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}
}  // namespace

bool TryEncodeDate(int y, unsigned m, unsigned d, TDateTime& date) {
  const year_month_day ymd{year{y}, month{m}, day{d}};
  if (!InRange(ymd)) return false;
  date = static_cast<TDateTime>((sys_days{ymd} - kEpoch).count());
  return true;
}

TDateTime EncodeDate(int y, unsigned m, unsigned d) {
  TDateTime date = 0;
  if (!TryEncodeDate(y, m, d, date)) {
    throw EConvertError(translate("Common", "Invalid argument to date encode"));
  }
  return date;
}

YearMonthDay DecodeDate(TDateTime date) {
  const year_month_day ymd{kEpoch + days{static_cast<long>(std::trunc(date))}};
  return {static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
          static_cast<unsigned>(ymd.day())};
}

int YearOf(TDateTime date) {
  return DecodeDate(date).year;
}

bool IsLeapYear(int y) {
  return year{y}.is_leap();
}

int DaysInMonth(int y, int m) {
  const year_month_day_last last{year{y} / month{static_cast<unsigned>(m)} / std::chrono::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

TDateTime DateOf(TDateTime date) {
  return std::trunc(date);
}

TDateTime Now() {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  const TDateTime date = EncodeDate(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                    static_cast<unsigned>(local.tm_mday));
  return date + (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 86400.0;
}

TDateTime Today() {
  return DateOf(Now());
}

std::string FormatDatePattern(TDateTime date, const std::string& pattern) {
  const YearMonthDay ymd = DecodeDate(date);
  std::string out;
  size_t i = 0;
  auto run = [&](char c) {
    size_t n = 0;
    while (i + n < pattern.size() && pattern[i + n] == c) ++n;
    i += n;
    return n;
  };
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == 'y') {
      const size_t n = run('y');
      out += n <= 2 ? TwoDigits(static_cast<unsigned>(ymd.year % 100)) : std::to_string(ymd.year);
    } else if (c == 'M') {
      const size_t n = run('M');
      out += n >= 2 ? TwoDigits(ymd.month) : std::to_string(ymd.month);
    } else if (c == 'd') {
      const size_t n = run('d');
      out += n >= 2 ? TwoDigits(ymd.day) : std::to_string(ymd.day);
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

std::string FormatDate(TDateTime date) {
  return FormatDatePattern(date, ShortDateFormat());
}

std::string ShortDateFormat() {
  return WithFourDigitYear(Regional().shortDateFormat);
}

std::string WithFourDigitYear(const std::string& pattern) {
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    if (pattern[i] != 'y') {
      out += pattern[i++];
      continue;
    }
    size_t n = 0;
    while (i + n < pattern.size() && pattern[i + n] == 'y') ++n;
    out.append(std::max<size_t>(n, 4), 'y');
    i += n;
  }
  return out;
}

}  // namespace ozmira
