// Schedule rows grouped by fiscal year, with the sums that a year's totals
// show. The printed schedule and the charts group the same way: runs of
// consecutive rows whose dates fall in the same fiscal year (the loan's
// FiscalYearOf), in the order given, which is date order for any loan's rows.
#pragma once

#include <vector>

#include "common/Money.h"

namespace ozmira {

class THistoryRow;
class TLoanHistory;

struct FiscalYear {
  int year = 0;
  // The year's rows: rows[first] .. rows[first + count - 1] of the list given.
  int first = 0;
  int count = 0;
  // Sums over the year's rows.
  Money payments;   // RegularPmt
  Money principal;  // PrincipalPaid
  Money interest;   // InterestPaid
  // Of the year's last row.
  Money balance;       // Balance
  Money notCollected;  // InterestNotCollected
};

// The fiscal years of the rows, in order; none for no rows. A fiscal year
// end that is no date in some year raises FiscalYearOf's error.
std::vector<FiscalYear> GroupByFiscalYear(const TLoanHistory& loan,
                                          const std::vector<const THistoryRow*>& rows);

}  // namespace ozmira
