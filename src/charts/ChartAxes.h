// The labelled marks of the charts' axes: round amounts of money and round
// dates, written the way the rest of the program writes money and dates
// (the regional currency form and short date format). Qt-free.
#pragma once

#include <string>
#include <vector>

#include "common/Dates.h"

namespace ozmira {

struct AxisTick {
  double value = 0;
  std::string label;
};

// Amounts at a round step (1, 2 or 5 times a power of ten) from a multiple
// of the step at or below low to one at or above high: at most maxTicks + 1
// of them. Whole-unit steps are labelled without the currency decimals
// ("$250,000"), smaller ones with them.
std::vector<AxisTick> MoneyTicks(long double low, long double high, int maxTicks);

// Round dates from first to last (day numbers): the first days of every
// year, or of every 2nd, 5th, 10th... year, or for spans under two years
// the first days of months; at most maxTicks of them. A span too short for
// any gets its two ends.
std::vector<AxisTick> DateTicks(TDateTime first, TDateTime last, int maxTicks);

}  // namespace ozmira
