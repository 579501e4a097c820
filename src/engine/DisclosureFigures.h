// The figures of a Truth in Lending disclosure, taken from the schedule the
// loan shows, and the check of a disclosed finance charge.
//
//   Amount Financed   the amount financed of the contract date (the loan
//                     amount less the prepaid finance charges and prepaid
//                     interest) plus any later draw: the advances the Reg Z
//                     APR (RegZApr.h) is computed on
//   Total of Payments every payment of the schedule, the last row's payoff
//                     included (escrow is no payment of the credit)
//   Finance Charge    Total of Payments - Amount Financed
//
// The finance charge therefore holds the interest and every prepaid charge;
// it is never the interest of the schedule alone.
//
// Tolerance: a disclosed finance charge is treated as accurate when it is
// not more than $5 above or below the actual one where the amount financed
// is $1,000 or less, or not more than $10 above or below where it is more.
#pragma once

#include <optional>
#include <vector>

#include "common/Dates.h"
#include "common/Money.h"

namespace ozmira {

class TMortgageLoan;

// One payment of the schedule.
struct ScheduledPayment {
  TDateTime date = 0;
  Money amount;

  friend bool operator==(const ScheduledPayment&, const ScheduledPayment&) = default;
};

struct DisclosureFigures {
  // False when the amortization did not complete: then nothing is disclosed.
  bool defined = false;
  Money amountFinanced;
  Money totalOfPayments;
  Money financeCharge;
  // The payments, in the schedule's order.
  std::vector<ScheduledPayment> payments;
};

DisclosureFigures DisclosureFiguresOf(const TMortgageLoan& loan);

struct DisclosedFinanceChargeCheck {
  // Disclosed less actual.
  Money difference;
  // How far below the actual figure a disclosed one may lie.
  Money tolerance;
  bool within = false;
};

// $5 for an amount financed of $1,000 or less, else $10.
Money FinanceChargeTolerance(Money amountFinanced);

// How a disclosed finance charge compares with the actual one; none when
// the figures are not defined. Exactly the tolerance below is within.
std::optional<DisclosedFinanceChargeCheck> CheckDisclosedFinanceCharge(
    Money disclosed, const DisclosureFigures& actual);

}  // namespace ozmira
