// The rate solver shared by the top-level loan (solving for its rate) and
// the APR calculator: it writes trial rates into the loan, lets the loan
// recompute its whole schedule after each, and watches a residual in money.
//
// The residual must be positive while the rate is too low and zero or
// negative once it is high enough. The search:
//   1. bracket: the rates 0, 50, 100, 200, ... 50 * 2^29 percent (at most 31
//      tries), up to the first one whose residual is not positive; call it R;
//   2. bisect from R with the step R: write the rate, read the residual g;
//      keep the rate with the smallest |g| (the earliest one on ties); stop
//      at g = 0 or once the step is at most 1e-10; otherwise halve the step
//      and move up when g > 0, down when not;
//   3. write the best rate, with all its digits.
// The schedule accrues at the rate rounded to 4 decimals, so residuals
// change in steps and many trials leave the rows as they were. A rate of 0
// whose residual is already not positive is the answer 0.
//
// Once the step falls below 0.0001 most trials give rows already amortized
// by an earlier trial. SolveScheduleRate remembers the residual of every
// distinct input a trial rate puts into the rows (the contract-date row's
// 4-decimal rate and, for a mortgage, its prepaid interest) and answers a
// repeated one without writing and amortizing it again; the trial rates, the
// best one and the rows it leaves are those of SolveRate, which amortizes
// every trial and is kept as the reference (SetLiteralTrials).
#pragma once

#include <cstdint>
#include <functional>

#include "common/Money.h"
#include "engine/MortgageLoan.h"

namespace ozmira {

class TLoanRateCalculator : public TMortgageLoan {
 public:
  // A function of the current loan state, read after each trial rate.
  using ResidualFunction = std::function<Money()>;

  explicit TLoanRateCalculator(TComponent* owner = nullptr);

  // Finds the Rate at which residual() is zero, or as small as it gets, and
  // leaves it in Rate. Observers are told once, at the end.
  void SolveRate(const ResidualFunction& residual);
  // The same search for a residual read from the amortized rows alone (the
  // last payment, say, not Rate itself): a trial whose rows were amortized
  // already is answered from memory. Same trials, same result, same rows.
  void SolveScheduleRate(const ResidualFunction& residual);

  // Whether the last search found a rate high enough: a trial of the
  // bracket whose residual was not positive. When none was (the residual
  // stays positive whatever the rate, as when the payments fall on the day
  // the money is lent), the rate left is the bound of the search, not an
  // answer.
  bool RateBracketed() const { return rateBracketed_; }

  // Makes SolveScheduleRate amortize every trial as SolveRate does: the
  // reference the tests compare it with.
  virtual void SetLiteralTrials(bool on) { literalTrials_ = on; }

  // How many times a recomputation of this loan amortized its schedule. The
  // solvers' cost is counted in these passes.
  std::int64_t Passes() const { return passes_; }

  // A row change makes the next recomputation a pass (counted).
  void RowChanged(THistoryRow* row) override;

 protected:
  void DataChanged() override;

  // Writes a trial rate so that it always reaches the contract-date row,
  // also when it equals the current rate: the rows may have been replaced
  // since the rate was last written, and a trial must be computed on the
  // rows the terms give.
  void WriteTrialRate(long double rate);

  // target - actual, held at the ends of the money range: a trial that left
  // the schedule undefined may report any last payment, and the search must
  // still get an answer it can compare.
  static Money Residual(Money target, Money actual);

 private:
  // The search itself; trial(rate) writes a trial rate and answers its
  // residual.
  template <class Trial>
  void SearchRate(Trial&& trial);

  std::int64_t passes_ = 0;
  bool pendingPass_ = false;
  bool literalTrials_ = false;
  bool rateBracketed_ = true;
};

}  // namespace ozmira
