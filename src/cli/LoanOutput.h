// The machine-readable outputs of a calculated loan.
//
// JSON: one object {"inputs": {...}, "results": {...}, "rows": [...]} whose
// members are named after the engine's properties (the inputs are those of
// engine/LoanProperties.h that have a place among them). Money is the exact
// four-decimal number, reals carry every digit they need (null where a
// result is not a number), dates are YYYY-MM-DD, enumerations their
// identifiers (iy360US, amUSRule), periods their integer codes (8193).
//
// CSV: the payment schedule, a header line and one line per payment, each
// line ended by CR LF:
//   PaymentNo,Date,Balance,RegularPmt,PrincipalPaid,InterestPaid,
//   InterestNotCollected,EscrowPayment
// with the same number and date forms as the JSON rows. Balance is the
// principal left after the payment.
#pragma once

#include <string>

namespace ozmira {
class TLoanCalculator;
}

namespace ozmira::cli {

std::string LoanJson(const TLoanCalculator& loan);
std::string ScheduleCsv(const TLoanCalculator& loan);

}  // namespace ozmira::cli
