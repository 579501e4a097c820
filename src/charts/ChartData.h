// What the charts show of a loan, taken from its computed schedule: the
// balance after each payment, the interest paid so far at each payment, and
// principal and interest per fiscal year. Qt-free, so that the figures are
// tested without windows; the charts window only draws them.
#pragma once

#include <vector>

#include "common/Dates.h"
#include "common/Money.h"
#include "engine/FiscalYears.h"

namespace ozmira {

class TLoanHistory;

struct ChartPoint {
  TDateTime date = 0;
  Money value;
};

struct LoanChartData {
  // One point per payment row, at its date: the principal left after it.
  std::vector<ChartPoint> balance;
  // One point per payment row: the interest paid by every row up to and
  // including it (capitalised interest of compounding rows included), so
  // that the last point is the loan's total interest.
  std::vector<ChartPoint> cumulativeInterest;
  // Principal and interest per fiscal year. Every row that pays principal
  // or interest counts in the year of its date, payment row or not, so that
  // the years add up to the loan's totals.
  std::vector<FiscalYear> years;
};

// The balance points alone (for a second curve).
std::vector<ChartPoint> BalancePoints(const TLoanHistory& loan);
// Everything, in one pass over the rows.
LoanChartData ChartDataOf(const TLoanHistory& loan);

}  // namespace ozmira
