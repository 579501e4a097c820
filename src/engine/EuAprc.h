// The annual percentage rate of charge of the European consumer-credit and
// mortgage-credit rules (the "effektiver Jahreszins", the "TAEG"): the
// effective yearly rate X at which the drawdowns, on the one hand, and the
// repayments and payments of charges, on the other, have the same present
// value at the first drawdown:
//
//   sum of C_k (1 + X)^-t_k over the drawdowns
//     = sum of D_l (1 + X)^-s_l over the repayments and charges,
//
// t and s in years from the first drawdown. It stands beside the program's
// own APR (a nominal rate) and the Reg Z APR (RegZApr.h); all three differ.
//
// Time. A year has 365 days (366 in a leap year), 52 weeks or 12 equal
// months. From each date, whole periods are counted back towards the first
// drawdown as far as they go, and the days left between the first drawdown
// and the day the count stopped make the rest:
//   - months (payments monthly, every k months, twice a month, yearly):
//     whole calendar months, a year being 12 of them, then days;
//   - weeks (payments weekly or every k weeks): whole weeks, 52 a year,
//     then days;
//   - days (any other frequency): whole years, then days.
// A month counted back from a month's last day lands on the day of the
// month the flows keep (a series on the 30th reaches 30 January from 28
// February), or on the last day when they keep none but month ends.
//
// The days' year. The rule divides the days by "365 or 366", which reads
// two ways: (a) by the days of the complete year counted back from the last
// of those days to the same day a year before (366 when that year holds a
// 29 February), or (b) by the days of the calendar year in which the last
// day falls. The rules' later texts spell (a) out in so many words (the
// days are "expressed in years by dividing ... by the number of days of the
// complete year counted backwards from the last day"), and (a) makes every
// run of days in one year count the same however it lies across New Year;
// this engine takes (a).
//
// The rate is solved by Newton's method inside a bracket to 1e-10 and is
// not defined where no rate above -100 % balances the flows: nothing drawn
// or nothing repaid, a repayment before the first drawdown, or charges at
// the drawdown that take all of it.
#pragma once

#include <vector>

#include "common/Dates.h"

namespace ozmira {

class TMortgageLoan;

// A drawdown, or a repayment or payment of charges: its day (the time of
// day is dropped) and its amount in currency units.
struct EuFlow {
  TDateTime date = 0;
  long double amount = 0;
};

// The whole periods that are counted back from each date (see above).
enum class EuTimeUnit { Days, Weeks, Months };

struct EuAPRCResult {
  bool defined = false;
  // Percent a year, unrounded; 0 when not defined.
  long double aprc = 0;
};

// The time from the first drawdown to a date, in years. The flows' days
// of the month decide where a month counted back from a month's end lands;
// pass the date alone for a series that keeps its day.
long double EuYearsBetween(TDateTime firstDrawdown, TDateTime date, EuTimeUnit unit);

// The APRC of the flows. They may come in any order; amounts of 0 are no
// flows.
EuAPRCResult ComputeEuAPRC(const std::vector<EuFlow>& drawdowns,
                           const std::vector<EuFlow>& repaymentsAndCharges, EuTimeUnit unit);

// The APRC of a loan's schedule as it stands, without amortizing it again:
// the loan amount drawn on the contract-date row and its prepaid finance
// charges paid there (together the amount financed), the draw of any later
// row, and the payment of every payment row (the last row's payoff
// included), with time counted in the unit of the payment frequency. A loan
// whose amortization did not complete has none.
EuAPRCResult EuAPRCOf(const TMortgageLoan& loan);

// The decimals the APRC is shown with: as asked, but never fewer than 1
// (the rules' least) nor more than kMostEuAPRCDecimals.
inline constexpr int kDefaultEuAPRCDecimals = 2;
inline constexpr int kMostEuAPRCDecimals = 6;
int EuAPRCDecimals(int requested);

// The APRC in percent rounded to EuAPRCDecimals(decimals) places, a
// following figure of 5 or more rounding up, as the rules ask.
long double RoundEuAPRC(long double percent, int decimals);

}  // namespace ozmira
