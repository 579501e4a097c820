// The terms of a loan (amount, rate, number of payments, payment, payment
// and compounding frequencies, contract and first due date, amortization
// method, balloon) and the schedule rows built from them: one row per
// payment, compounding rows for the actuarial method, and the contract-date
// row that carries the amount and the rate.
//
// Two states:
//   lsConstruction  the rows belong to the terms. A change of the dates,
//                   count, frequencies or method rebuilds them (Generate) at
//                   the next recomputation; a change of amount, rate, payment
//                   or balloon is written straight into the existing rows.
//   lsPermanent     the rows are the master (edited from outside, or read
//                   from a file): term changes leave them alone and only the
//                   amortization runs.
// Any row change that the generator did not make itself turns the loan
// permanent; writing State = lsConstruction rebuilds the rows from the terms.
//
// The generator edits rows inside a "generator batch": a loan batch during
// which row changes do not count as edits from outside.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "common/Dates.h"
#include "common/Money.h"
#include "common/ScopeGuard.h"
#include "engine/LoanHistory.h"
#include "engine/LoanTypes.h"
#include "engine/UnitPeriod.h"

namespace ozmira {

class TLoanGenerator : public TLoanHistory {
 public:
  // The largest number of payments (kMaxRows, of the rows once compounding
  // rows are added, comes from the history level).
  static constexpr int kMaxPayments = 4095;

  // Monthly payments and compounding, contract date today, first due date
  // one month later, no payments: one contract-date row.
  explicit TLoanGenerator(TComponent* owner = nullptr);
  ~TLoanGenerator() override;

  // ---- The virtual operations of this level, in the order they keep -----------------

  TAmortizationMethod AmortizationMethod() const { return amortizationMethod_; }
  virtual void SetAmortizationMethod(TAmortizationMethod method);
  // Where compounding starts: the earlier of FirstDueDate and ContractDate.
  virtual TDateTime CompoundStartDate() const;
  // Rebuilds the rows from the terms and recomputes. Never raises: an error
  // (a due date past the year 9998, say) is shown with the standard error
  // display, the rows keep what was done, and no rebuild is retried until a
  // term changes again.
  virtual void Generate();
  TDateTime ContractDate() const { return contractDate_; }
  // Cut to whole days.
  virtual void SetContractDate(TDateTime date);
  Money LoanAmount() const { return loanAmount_; }
  // Negative amounts become 0; rounded with RoundMoney.
  virtual void SetLoanAmount(Money amount);
  // Yearly rate in percent. The schedule accrues at the rate rounded to 4
  // decimals (the contract row holds it as text).
  long double Rate() const { return rate_; }
  // A negative rate or one that is not a number becomes 0.
  virtual void SetRate(long double rate);
  // FirstDueDate := one payment period after ContractDate.
  virtual void ResetFirstDueDate();

  // ---- Further terms -------------------------------------------------------------------

  TDateTime FirstDueDate() const { return firstDueDate_; }
  // Cut to whole days.
  void SetFirstDueDate(TDateTime date);
  int NoPmts() const { return noPmts_; }
  // 0..kMaxPayments: a negative count becomes 0, a larger one raises an
  // error. A balloon beyond the new count moves to its last payment.
  void SetNoPmts(int count);
  Money Payment() const { return payment_; }
  // Rounded with RoundMoney; negative payments are kept.
  void SetPayment(Money payment);
  // The payment period. Its changes (through either accessor) rebuild the
  // rows in lsConstruction.
  const TUnitPeriod& PaymentFrequency() const { return *paymentFrequency_; }
  TUnitPeriod& PaymentFrequency() { return *paymentFrequency_; }
  void SetPaymentFrequency(const TUnitPeriod& period);
  // The compounding period of the actuarial method.
  const TUnitPeriod& CompoundFrequency() const { return *compoundFrequency_; }
  TUnitPeriod& CompoundFrequency() { return *compoundFrequency_; }
  void SetCompoundFrequency(const TUnitPeriod& period);

  // One scheduled payment (number BalloonPos, from 1) is BalloonAmount.
  bool Balloon() const { return balloon_; }
  void SetBalloon(bool on);
  Money BalloonAmount() const { return balloonAmount_; }
  // Negative amounts become 0; rounded with RoundMoney.
  void SetBalloonAmount(Money amount);
  int BalloonPos() const { return balloonPos_; }
  // Negative positions become 0, positions beyond NoPmts become NoPmts.
  void SetBalloonPos(int position);
  // Balloon is on and it is the last payment.
  bool IsBalloonLast() const { return balloon_ && balloonPos_ == noPmts_; }

  TLoanState State() const { return state_; }
  // lsConstruction rebuilds the rows from the terms.
  void SetState(TLoanState state);

  // The prepaid interest the contract-date row books (a mortgage's, see the
  // mortgage level; 0 otherwise).
  Money PrepaidInterest() const { return prepaidInterest_; }

  // Replaces all rows by copies of the source's rows (THistoryRow::Assign).
  void SetHist(const TCustomHistory& source);

  std::string AmortizationMethodName() const;
  // Looks the text up among the method names; an unknown text changes nothing.
  void SetAmortizationMethodName(const std::string& text);

  // ---- Row operations (each in a generator batch) -------------------------------

  // PaymentRow(BalloonPos) pays BalloonAmount, when 0 < BalloonPos <= NoPmts.
  void ApplyBalloon();
  // The same row pays Payment again.
  void RemoveBalloon();
  // The contract-date row (made when missing) gets the rate text with 4
  // decimals, the loan amount as draw and the prepaid interest.
  void UpdateContractRow();
  // Actuarial method only: compounding rows from CompoundStartDate up to
  // the first due date, and from the first due date up to (not including)
  // the last row.
  void AddCompoundRows();
  // Marks start and every compounding period after it (each computed from
  // start) that lies before end as a compounding row, inserting rows where
  // no row has that date. Stops when a period does not advance (0 weeks or
  // 0 years). More than kMaxRows rows: "Too many compound periods!". Errors
  // are shown with the standard error display and stop the marking; the
  // rows marked so far stay.
  void MarkCompounding(TDateTime start, TDateTime end);

  // ---- Results ---------------------------------------------------------------------------

  // ContractDate without payments, else the date of the last payment; raises
  // "Period too long!..." when that lies in the year 9999 or later.
  TDateTime MaturityDate() const;
  // The date of the balloon payment row, else MaturityDate.
  TDateTime BalloonDate() const;
  // Rate, or its U.S. equivalent for a Canadian mortgage.
  long double USRate() const;
  // Percent per day: the calculator's daily rate of USRate.
  long double DailyRate() const;
  long double PaymentsPerYear() const;

  // ---- Overrides ------------------------------------------------------------------------

  // The loan file stores the rows when they are the master (lsPermanent).
  bool IsHistStored() const override;
  // A row change from outside the generator turns the loan permanent.
  void RowChanged(THistoryRow* row) override;
  // Rebuilds the rows in lsConstruction; the sources hear of it once.
  void Loaded() override;
  // Back to a new loan's terms (today's date, nothing lent, U.S. rule,
  // lsConstruction); the frequencies and the interest settings stay.
  void Clear() override;

  // The payment period (section + "\\PaymentPeriod"), the compounding period
  // (section + "\\CompoundPeriod", actuarial loans only), then the terms.
  void SaveToFile(TCustomFileType& file, const std::string& section) override;
  // In one batch, with the rows held as they are while the terms are read
  // (the loan counts as permanent meanwhile): the payment period, the
  // terms, the method and, for an actuarial loan, the compounding period.
  // A stored State other than 1 rebuilds the rows from the terms. Missing
  // amounts, counts and the rate read as 0, a missing contract date as
  // today, a missing first due date as the contract date.
  void LoadFromFile(TCustomFileType& file, const std::string& section) override;

 protected:
  // Rebuilds the rows when a term asked for it, then amortizes and notifies.
  void DataChanged() override;

  // Runs body in a generator batch: the row edits it makes are the
  // generator's own, and the loan recomputes once, at the end (also when
  // body fails; body's exception then propagates).
  template <class Body>
  void InGeneratorBatch(Body&& body);

  bool NeedsGenerate() const { return needsGenerate_; }
  void SetNeedsGenerate(bool value) { needsGenerate_ = value; }
  // Not loading, lsConstruction and no rebuild pending: a term change must
  // be written into the rows (a pending rebuild picks it up anyway).
  bool RowsFollowTerms() const;
  // Stores the prepaid interest without touching the rows.
  void StorePrepaidInterest(Money value) { prepaidInterest_ = value; }

 private:
  void PeriodChanged();
  // Sets the RegularPmt of PaymentRow(BalloonPos), when in range.
  void SetBalloonRowPayment(Money payment);

  bool needsGenerate_ = false;
  int generatorDepth_ = 0;
  bool balloon_ = false;
  Money payment_;
  Money loanAmount_;
  Money balloonAmount_;
  long double rate_ = 0;
  int balloonPos_ = 0;
  int noPmts_ = 0;
  TAmortizationMethod amortizationMethod_ = amUSRule;
  TDateTime firstDueDate_ = 0;
  TDateTime contractDate_ = 0;
  std::unique_ptr<TUnitPeriod> paymentFrequency_;
  std::unique_ptr<TUnitPeriod> compoundFrequency_;
  TLoanState state_ = lsConstruction;
  Money prepaidInterest_;
};

template <class Body>
void TLoanGenerator::InGeneratorBatch(Body&& body) {
  // The recomputation that ends the batch still counts as the generator's.
  ++generatorDepth_;
  const ScopeGuard leave([this] { --generatorDepth_; });
  InBatch(*this, std::forward<Body>(body));
}

}  // namespace ozmira
