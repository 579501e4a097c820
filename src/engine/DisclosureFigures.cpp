#include "engine/DisclosureFigures.h"

#include "engine/History.h"
#include "engine/HistoryRow.h"
#include "engine/MortgageLoan.h"

namespace ozmira {

DisclosureFigures DisclosureFiguresOf(const TMortgageLoan& loan) {
  DisclosureFigures figures;
  if (loan.IsUndefined()) return figures;
  const THistory& rows = loan.Hist();
  // The same advances and payments as the Reg Z APR reads, so the figures
  // and the rate disclose one transaction.
  for (int i = 0; i < rows.Count(); ++i) {
    const THistoryRow& row = *rows.Items(i);
    const bool contract = row.Flags().Contains(rtCtrDate);
    if (contract) {
      figures.amountFinanced += loan.AmountFinanced();
    } else {
      figures.amountFinanced += row.Draw();
    }
    const bool payoff = i == rows.Count() - 1 && !contract;
    if ((row.Flags().Contains(rtPayment) || payoff) && !row.RegularPmt().IsZero()) {
      figures.payments.push_back({row.Date(), row.RegularPmt()});
      figures.totalOfPayments += row.RegularPmt();
    }
  }
  figures.financeCharge = figures.totalOfPayments - figures.amountFinanced;
  figures.defined = true;
  return figures;
}

Money FinanceChargeTolerance(Money amountFinanced) {
  constexpr Money kSmallCredit = Money::FromCount(1000 * Money::kScale);
  return Money::FromCount((amountFinanced <= kSmallCredit ? 5 : 10) * Money::kScale);
}

std::optional<DisclosedFinanceChargeCheck> CheckDisclosedFinanceCharge(
    Money disclosed, const DisclosureFigures& actual) {
  if (!actual.defined) return std::nullopt;
  DisclosedFinanceChargeCheck check;
  check.difference = disclosed - actual.financeCharge;
  check.tolerance = FinanceChargeTolerance(actual.amountFinanced);
  // Regulation Z's tolerance for credit other than a mortgage is two-sided:
  // "not more than $5 [$10] above or below" the figure required.
  check.within = check.difference >= -check.tolerance && check.difference <= check.tolerance;
  return check;
}

}  // namespace ozmira
