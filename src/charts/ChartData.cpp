#include "charts/ChartData.h"

#include "engine/History.h"
#include "engine/HistoryRow.h"
#include "engine/LoanHistory.h"

namespace ozmira {

std::vector<ChartPoint> BalancePoints(const TLoanHistory& loan) {
  const THistory& rows = loan.Hist();
  std::vector<ChartPoint> points;
  points.reserve(static_cast<size_t>(rows.PaymentRowCount()));
  for (int i = 0; i < rows.Count(); ++i) {
    const THistoryRow& row = *rows.Items(i);
    if (row.Flags().Contains(rtPayment)) points.push_back({row.Date(), row.Balance()});
  }
  return points;
}

LoanChartData ChartDataOf(const TLoanHistory& loan) {
  const THistory& rows = loan.Hist();
  LoanChartData data;
  const auto payments = static_cast<size_t>(rows.PaymentRowCount());
  data.balance.reserve(payments);
  data.cumulativeInterest.reserve(payments);
  std::vector<const THistoryRow*> paying;
  paying.reserve(static_cast<size_t>(rows.Count()));
  Money interest;
  for (int i = 0; i < rows.Count(); ++i) {
    const THistoryRow& row = *rows.Items(i);
    interest += row.InterestPaid();
    const bool payment = row.Flags().Contains(rtPayment);
    if (payment) {
      data.balance.push_back({row.Date(), row.Balance()});
      data.cumulativeInterest.push_back({row.Date(), interest});
    }
    // The contract row of a loan paid from the first payment on pays
    // nothing: no year of its own before the payments start.
    if (payment || !row.PrincipalPaid().IsZero() || !row.InterestPaid().IsZero()) {
      paying.push_back(&row);
    }
  }
  data.years = GroupByFiscalYear(loan, paying);
  return data;
}

}  // namespace ozmira
