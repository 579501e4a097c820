#include "engine/FiscalYears.h"

#include "engine/HistoryRow.h"
#include "engine/LoanHistory.h"

namespace ozmira {

std::vector<FiscalYear> GroupByFiscalYear(const TLoanHistory& loan,
                                          const std::vector<const THistoryRow*>& rows) {
  std::vector<FiscalYear> years;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const THistoryRow& row = *rows[static_cast<size_t>(i)];
    const int year = loan.FiscalYearOf(row.Date());
    if (years.empty() || years.back().year != year) {
      FiscalYear next;
      next.year = year;
      next.first = i;
      years.push_back(next);
    }
    FiscalYear& current = years.back();
    ++current.count;
    current.payments += row.RegularPmt();
    current.principal += row.PrincipalPaid();
    current.interest += row.InterestPaid();
    current.balance = row.Balance();
    current.notCollected = row.InterestNotCollected();
  }
  return years;
}

}  // namespace ozmira
