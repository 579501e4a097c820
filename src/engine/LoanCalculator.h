// The top loan level: the loan the calculator window edits and documents
// derive from. It adds the choice of the one unknown a calculation solves
// for (WhatToCalc), the short due mode, and the annual percentage rate,
// which it keeps up to date through its own APR calculator.
//
// A property write never solves anything. It recomputes, in this order,
// with the sources told once at the end:
//   prepaid interest (when marked) -> rebuilt rows (when marked) ->
//   amortization (when stale) -> APR.
// Solving happens only in Calculate / CalculateFor, which the window calls
// after each edit (the loan put back into lsConstruction first). Every trial
// value is written through the ordinary property, so every trial amortizes
// the whole schedule; the sources hear once, then once more with the APR.
//
// The APR of a recomputation is computed when it is read, or when the
// sources are about to be told, whichever comes first: a window that holds
// the notifications across the write and the solve of one edit computes one
// APR for both, not one for the write that the solve's would replace. The
// value read is the one computed at once would have been.
//
// Short due mode: the payment is the one that would amortize the loan in
// AmortizedIn payments, while the schedule falls due after NoPmts payments;
// the last payment then carries the remaining balance.
#pragma once

#include <cstdint>
#include <vector>

#include "common/Money.h"
#include "engine/LoanAPRCalculator.h"
#include "engine/LoanRateCalculator.h"
#include "engine/LoanSet.h"
#include "engine/LoanTypes.h"

namespace ozmira {

class TrialBudget;

class TLoanCalculator : public TLoanRateCalculator {
 public:
  explicit TLoanCalculator(TComponent* owner = nullptr);
  ~TLoanCalculator() override;

  // ---- Properties (a write of the current value does nothing) -------------------

  // The stored count in dmShort, NoPmts in dmFull. A write (negative
  // becomes 0) always stores the count; switching to dmShort overwrites it
  // with NoPmts.
  int AmortizedIn() const;
  void SetAmortizedIn(int count);
  TDueMode DueMode() const { return dueMode_; }
  void SetDueMode(TDueMode mode);
  TWhatToCalc WhatToCalc() const { return whatToCalc_; }
  void SetWhatToCalc(TWhatToCalc what);

  // Raised around every calculation, also one that fails: the start before
  // the first trial value, the end after the result and the APR are set.
  const TLoanEvent& OnStartCalculating() const { return onStartCalculating_; }
  void SetOnStartCalculating(TLoanEvent handler) { onStartCalculating_ = std::move(handler); }
  const TLoanEvent& OnEndCalculating() const { return onEndCalculating_; }
  void SetOnEndCalculating(TLoanEvent handler) { onEndCalculating_ = std::move(handler); }

  // ---- Results ------------------------------------------------------------------------

  // The annual percentage rate in percent (see LoanAPRCalculator.h),
  // computed now when a change left it pending.
  long double APR() const;
  // Whether the APR is a rate at all: no rate makes the payments repay the
  // amount financed when they leave no time for interest (one payment on
  // the contract date, with finance charges), and APR() is then only the
  // bound of the search. Windows, reports and outputs show it as not
  // defined.
  bool IsAPRDefined() const;
  // Between the start and the end of a calculation; the APR waits meanwhile.
  bool IsCalculating() const { return calculating_; }
  // The APR calculator, its computation brought up to date.
  const TLoanAPRCalculator& APRCalculator() const;

  // Also the APR calculator's (see TLoanRateCalculator).
  void SetLiteralTrials(bool on) override;

  // Target payment - LastPayment, the target being BalloonAmount when the
  // balloon is the last payment and Payment otherwise. Positive: the
  // payment is too high, the rate too low or the amount too small.
  Money PaymentResidual() const;

  // ---- Calculation -------------------------------------------------------------------

  // CalculateFor(WhatToCalc).
  void Calculate();
  // Solves for `what` (in dmShort always for the short-due payment; with
  // sfNothing in dmFull only the events and the APR), between the two
  // events. A failure propagates after the end event.
  void CalculateFor(TWhatToCalc what);

  // The solvers. Each holds the notifications for its whole run and ends on
  // a defined value; where the target cannot be met, on the best one seen.
  //
  // Payment: from the annuity estimate, steps of 327.68 until the residual
  // changes sign, then halving steps down to one hundredth; the payment with
  // the smallest residual wins.
  void SolvePayment();
  // LoanAmount: bisection of [0, total of the payments] on the total paid.
  void SolveAmount();
  // NoPmts: the largest count (at most 4095) whose last payment is still
  // positive; a payment that never pays the loan off gives 4095.
  void SolveNoPmts();
  // The payment for AmortizedIn payments, with NoPmts restored afterwards
  // (also on failure).
  void SolveShortDue();

  // Marks the APR for recomputation (not while calculating) and tells the
  // sources, unless a hold is taken; telling them computes it.
  void UpdateAPR();

  // Computes the APR once loading has ended; the sources hear once.
  void Loaded() override;

  // The due mode and WhatToCalc (section "Settings" of the sectioned file,
  // whatever the base section), and AmortizedIn in short due mode only. A
  // load keeps the present mode and unknown where the file has none; a
  // short due mode without a count reads 0.
  void SaveToFile(TCustomFileType& file, const std::string& section) override;
  void LoadFromFile(TCustomFileType& file, const std::string& section) override;

 protected:
  virtual void EndCalculating();
  virtual void StartCalculating();
  void DataChanged() override;
  // Computes the pending APR before the sources hear of it.
  void BeforeNotify() override;

 private:
  // One trial of the payment walk: its round, payment and residual.
  struct Trial {
    std::int64_t round = 0;
    Money payment;
    Money residual;
  };
  struct Turn {
    bool found = false;
    Money residual;             // at the turn
    std::vector<Trial> rounds;  // the walk's rounds that were tried, in order
  };

  void SearchPayment();
  Turn GallopToTurn(int direction, TrialBudget& budget);
  void SearchAmount();
  void SearchNoPmts();

  TDueMode dueMode_ = dmFull;
  TWhatToCalc whatToCalc_ = sfPayment;
  int amortizedIn_ = 0;
  TLoanEvent onEndCalculating_;
  TLoanEvent onStartCalculating_;
  // Owned as a component of this loan; deleted first by the destructor.
  TLoanAPRCalculator* aprCalculator_ = nullptr;
  // Computed on demand by the const readers.
  mutable long double apr_ = 0;
  mutable bool aprPending_ = false;
  bool calculating_ = false;
};

}  // namespace ozmira
