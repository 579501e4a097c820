#include "charts/ChartAxes.h"

#include <algorithm>
#include <cmath>

#include "common/Money.h"
#include "common/NumberText.h"
#include "common/RegionalSettings.h"

namespace ozmira {

namespace {

// The smallest step of 1, 2 or 5 times a power of ten that covers the span
// in at most maxTicks steps.
long double RoundStep(long double span, int maxTicks) {
  const long double rough = span / std::max(maxTicks, 1);
  long double power = std::pow(10.0L, std::floor(std::log10(rough)));
  for (;;) {
    for (long double factor : {1.0L, 2.0L, 5.0L}) {
      if (factor * power >= rough) return factor * power;
    }
    power *= 10;
  }
}

std::string MoneyLabel(long double value, bool wholeUnits) {
  std::string text = FormatMoney(Money::FromReal(value));
  const int decimals = Regional().currencyDecimals;
  if (wholeUnits && decimals > 0) {
    const std::string zeros =
        Regional().decimalSeparator + std::string(static_cast<size_t>(decimals), '0');
    if (size_t at = text.find(zeros); at != std::string::npos) text.erase(at, zeros.size());
  }
  return text;
}

}  // namespace

std::vector<AxisTick> MoneyTicks(long double low, long double high, int maxTicks) {
  if (!(high > low)) high = low + 1;
  // Steps below a cent (the smallest amount money texts show) would repeat
  // the same label.
  const long double step = std::max(RoundStep(high - low, maxTicks), 0.01L);
  const long double first = std::floor(low / step);
  const long double last = std::ceil(high / step);
  const bool wholeUnits = step >= 1;
  std::vector<AxisTick> ticks;
  for (long double k = first; k <= last; ++k) {
    const long double value = k * step;
    ticks.push_back({static_cast<double>(value), MoneyLabel(value, wholeUnits)});
  }
  return ticks;
}

std::vector<AxisTick> DateTicks(TDateTime first, TDateTime last, int maxTicks) {
  std::vector<AxisTick> ticks;
  if (last < first) std::swap(first, last);
  const YearMonthDay from = DecodeDate(first);
  const YearMonthDay to = DecodeDate(last);
  const int months =
      (to.year - from.year) * 12 + static_cast<int>(to.month) - static_cast<int>(from.month);
  auto add = [&](int year, unsigned month) {
    TDateTime date = 0;
    if (TryEncodeDate(year, month, 1, date) && date >= first && date <= last) {
      ticks.push_back({date, FormatDate(date)});
    }
  };
  if (months >= 24) {
    int step = 1;
    for (int candidate : {1, 2, 5, 10, 20, 25, 50, 100, 200, 500, 1000}) {
      step = candidate;
      if ((to.year - from.year) / candidate + 1 <= maxTicks) break;
    }
    for (int year = (from.year + step - 1) / step * step; year <= to.year; year += step)
      add(year, 1);
  } else {
    int step = 1;
    for (int candidate : {1, 2, 3, 6, 12}) {
      step = candidate;
      if (months / candidate + 1 <= maxTicks) break;
    }
    // Months counted from January of the first year, every step-th.
    for (int index = 0; index <= (to.year - from.year) * 12 + 11; index += step) {
      add(from.year + index / 12, static_cast<unsigned>(index % 12 + 1));
    }
  }
  if (ticks.empty()) {
    ticks.push_back({first, FormatDate(first)});
    if (last > first) ticks.push_back({last, FormatDate(last)});
  }
  return ticks;
}

}  // namespace ozmira
