// Shared helpers for the loan engine's tests: dates and amounts written the
// way the examples are, a recorder for the standard error display, and a
// one-call way to set a generated loan's terms.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "common/Dates.h"
#include "common/ErrorDisplay.h"
#include "common/Money.h"
#include "engine/LoanGenerator.h"
#include "engine/LoanSource.h"
#include "engine/LoanTypes.h"

namespace ozmira {

// Test failures show amounts as numbers with their four decimals.
inline void PrintTo(Money money, std::ostream* os) {
  const std::int64_t count = money.Count();
  const std::int64_t whole = count / Money::kScale;
  std::int64_t fraction = count % Money::kScale;
  if (fraction < 0) fraction = -fraction;
  *os << (count < 0 && whole == 0 ? "-" : "") << whole << '.' << fraction / 1000
      << fraction / 100 % 10 << fraction / 10 % 10 << fraction % 10;
}

}  // namespace ozmira

namespace ozmira::test {

inline TDateTime Day(int year, unsigned month, unsigned day) {
  return EncodeDate(year, month, day);
}

// An amount in currency units, exact to the ten-thousandth.
inline Money Amount(long double value) {
  return Money::FromReal(value);
}

inline std::string DateText(TDateTime date) {
  return FormatDatePattern(date, "yyyy-MM-dd");
}

// Collects what the engine shows with the standard error display instead of
// printing it; restores the previous display when it goes.
class ShownErrors {
 public:
  ShownErrors()
      : previous_(SetErrorDisplayHook(
            [this](const std::string& message, int) { messages_.push_back(message); })) {}
  ~ShownErrors() { SetErrorDisplayHook(previous_); }
  ShownErrors(const ShownErrors&) = delete;
  ShownErrors& operator=(const ShownErrors&) = delete;

  const std::vector<std::string>& Messages() const { return messages_; }
  void Clear() { messages_.clear(); }

 private:
  std::vector<std::string> messages_;
  ErrorDisplayHook previous_;
};

// Counts the notifications a loan source receives and what it saw.
class CountingSource : public TLoanSource {
 public:
  explicit CountingSource(TLoanSet* loan = nullptr) {
    SetOnDataChanged([this](TLoanSource& sender) {
      ++count;
      lastLoan = sender.Loan();
    });
    if (loan != nullptr) SetLoan(loan);
    count = 0;
  }
  int count = 0;
  TLoanSet* lastLoan = nullptr;
};

// The terms of a generated loan. The defaults are the worked example's
// conventions: 360-day U.S. year, U.S. rule, monthly, no sub-cent carrying.
struct LoanTerms {
  long double amount = 0;
  long double rate = 0;
  int noPmts = 0;
  long double payment = 0;
  TDateTime contractDate = Day(2023, 1, 1);
  TDateTime firstDueDate = Day(2023, 2, 1);
  TInterestYear rateYear = iy360US;
  TAmortizationMethod method = amUSRule;
  int paymentFrequency = kMonthlyPeriod;
  int compoundFrequency = kMonthlyPeriod;
  bool accumulateCents = false;
};

// The note loan of the solver examples: 10000 at 12 %, 360-day U.S. year,
// U.S. rule, 12 monthly payments from 1 February 2023; with the payment
// 888.49 the last payment is 888.47.
inline LoanTerms NoteTerms(long double payment = 888.49L) {
  LoanTerms terms;
  terms.amount = 10000;
  terms.rate = 12;
  terms.noPmts = 12;
  terms.payment = payment;
  return terms;
}

// Writes the terms in one batch (one recomputation), as a document load does.
inline void SetTerms(TLoanGenerator& loan, const LoanTerms& terms) {
  loan.BeginUpdate();
  loan.SetAccumulateCents(terms.accumulateCents);
  loan.SetRateYear(terms.rateYear);
  loan.SetAmortizationMethod(terms.method);
  loan.PaymentFrequency().SetAsInteger(terms.paymentFrequency);
  loan.CompoundFrequency().SetAsInteger(terms.compoundFrequency);
  loan.SetContractDate(terms.contractDate);
  loan.SetFirstDueDate(terms.firstDueDate);
  loan.SetNoPmts(terms.noPmts);
  loan.SetLoanAmount(Amount(terms.amount));
  loan.SetRate(terms.rate);
  loan.SetPayment(Amount(terms.payment));
  loan.EndUpdate();
}

// The flags of a row as the names of its types, e.g. "rtCtrDate+rtPayment".
inline std::string FlagNames(THistoryRowTypes flags) {
  std::string names;
  for (THistoryRowType type : {rtCtrDate, rtCompound, rtPayment}) {
    if (!flags.Contains(type)) continue;
    if (!names.empty()) names += "+";
    names += IdentifierOf(type);
  }
  return names;
}

}  // namespace ozmira::test
