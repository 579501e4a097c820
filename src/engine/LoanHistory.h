// The loan level that owns a schedule (History.h) and amortizes it: for every
// row, how much of the payment went to interest and to principal, what
// interest accrued until the next row and what is left owing; for the last
// row, the payment that clears the loan. It knows no loan terms; whatever
// the rows hold, generated or edited, is amortized the same way.
//
// The amortization, row by row (P, I, C: closing balances of the principal,
// interest and prepaid accounts of the previous row; a: interest accrued but
// not yet booked, in hundredths of money, an extended real; r: the rate in
// force):
//   1. open the accounts with P, I, C; the draw goes into principal, the
//      row's prepaid interest makes the prepaid balance a credit;
//   2. the credit pays interest owed; then the payment pays interest owed
//      first and principal with the rest;
//   3. on a compounding row unpaid interest joins the principal;
//   4. a row rate takes effect (a Canadian rate as its U.S. equivalent);
//   5. a += (DailyRate(r) * (days to the next row * balance in ten-thousandths)
//      + a * 10000) / 10000, in long double, in that order;
//   6. the whole cents of a are booked as interest (rounded to ten-thousandths,
//      ties to even, then RoundMoney); with AccumulateCents the rest carries
//      on, otherwise it is dropped; the credit pays what was just booked.
// The last row accrues nothing: it uses up the remaining credit, and its
// payment becomes the interest owed plus the principal (negative when the
// loan was overpaid).
//
// A run that meets the floating-point invalid operation (EInvalidOp: an
// amount too large for money) stops at that row and leaves IsUndefined set;
// the rows after it are cleared. Any other error is shown with the standard
// error display; the rows keep what the run wrote.
#pragma once

#include <memory>
#include <string>

#include "common/Dates.h"
#include "common/Money.h"
#include "engine/History.h"
#include "engine/InterestCalculator.h"
#include "engine/LoanSet.h"
#include "engine/LoanTypes.h"

namespace ozmira {

class TLoanHistory : public TLoanSet {
 public:
  // The most rows a schedule has: the generator stops adding compounding
  // rows beyond it, and a stored row count above it is damage.
  static constexpr int kMaxRows = 16380;

  explicit TLoanHistory(TComponent* owner = nullptr);
  ~TLoanHistory() override;

  // The rows; their owning loan is this loan.
  THistory& Hist() { return *hist_; }
  const THistory& Hist() const { return *hist_; }

  // ---- Properties (a write of the current value does nothing) ---------------

  bool AccumulateCents() const { return accumulateCents_; }
  virtual void SetAccumulateCents(bool value);
  bool CanadianMortgage() const { return canadianMortgage_; }
  virtual void SetCanadianMortgage(bool value);
  // A stored flag the engine computes nothing from; reads false while the
  // loan is loading.
  bool Locked() const { return locked_ && !IsLoading(); }
  virtual void SetLocked(bool value);
  // Whether the loan file stores the rows themselves; every concrete loan
  // answers (the base raises an error).
  virtual bool IsHistStored() const;
  // Told by the history of every row change (row: nullptr when rows were
  // added, deleted or moved): the results are stale, recompute.
  virtual void RowChanged(THistoryRow* row);
  TInterestYear RateYear() const { return rateYear_; }
  // Replaces the interest calculator by the new year's.
  virtual void SetRateYear(TInterestYear value);

  // The escrow of every payment row without its own. Not rounded; it takes
  // no part in the amortization.
  Money DefaultEscrowPayment() const { return defaultEscrowPayment_; }
  void SetDefaultEscrowPayment(Money value);

  // The last day of the fiscal year (month 1..12, day 1..31); a value out of
  // range raises an error and keeps the old one.
  int FiscalYearEndMonth() const { return fiscalYearEndMonth_; }
  void SetFiscalYearEndMonth(int month);
  int FiscalYearEndDay() const { return fiscalYearEndDay_; }
  void SetFiscalYearEndDay(int day);

  // The display text of RateYear; writing looks the text up among the
  // interest-year names and raises an error for an unknown one.
  std::string RateYearName() const;
  void SetRateYearName(const std::string& text);

  // The convention of RateYear.
  const TInterestCalculator& Calculator() const { return *calculator_; }

  // ---- Amortization ------------------------------------------------------------

  // Runs the amortization over all rows with the history detached from this
  // loan (the run's own writes are not reported back). Shows any error but
  // the invalid operation the run handles itself; clears the stale mark.
  void Recalculate();
  // The last run stopped on the floating-point invalid operation.
  bool IsUndefined() const { return undefined_; }

  // ---- Results (valid after the last recomputation) ------------------------------

  // RegularPmt of the last row (the payoff); 0 without rows.
  Money LastPayment() const;
  Money TotalInterest() const;
  Money TotalPayment() const;
  Money TotalPrincipal() const;
  Money TotalEscrow() const;
  Money TotalPaymentWithEscrow() const;
  // The n-th row (from 1) that carries rtPayment; nullptr when there are
  // fewer (or n < 1). Constant time (TCustomHistory::PaymentRow).
  THistoryRow* PaymentRow(int n) const { return hist_->PaymentRow(n); }
  // The fiscal year a date belongs to: its calendar year while it is on or
  // before the fiscal year end of that year, else the next. EConvertError
  // when the end is no date in that year (31 in a 30-day month).
  int FiscalYearOf(TDateTime date) const;

  // Notifies the sources once, after the schedule is recomputed; escrow
  // amounts equal to the default become the default again.
  void Loaded() override;
  // Deletes all rows; the other properties keep their values.
  void Clear() override;

  // Accumulate, CanadianMortgage, Locked, Default Escrow Payment and the
  // interest year under `section`. File types with tables also get the rows
  // of a permanent loan (section "LoanHistory"); the sectioned text file
  // never holds rows.
  void SaveToFile(TCustomFileType& file, const std::string& section) override;
  // The same keys, in one batch, each missing one keeping the present
  // value (the escrow default becomes 0). Then the rows of section
  // "LoanHistory", replacing the schedule: "HistSize" rows, none when the
  // section is missing.
  void LoadFromFile(TCustomFileType& file, const std::string& section) override;

 protected:
  void DataChanged() override;

  bool IsStale() const { return stale_; }

 private:
  // The run itself; see the top of this file.
  void Amortize();
  // After an invalid operation at row `failed`, which the balances given
  // opened: that row and the rows after it are cleared and opened with
  // them; the last row gets a stand-in payment.
  void StopUndefined(int failed, Money principal, Money interest, Money prepaid);
  void SaveRows(TCustomFileType& file) const;
  void LoadRows(TCustomFileType& file);

  bool stale_ = false;
  std::unique_ptr<THistory> hist_;
  std::unique_ptr<TInterestCalculator> calculator_;
  TInterestYear rateYear_ = iy360US;
  bool accumulateCents_ = true;
  bool canadianMortgage_ = false;
  bool undefined_ = false;
  Money defaultEscrowPayment_;
  bool locked_ = false;
  int fiscalYearEndMonth_ = 12;
  int fiscalYearEndDay_ = 31;
};

}  // namespace ozmira
