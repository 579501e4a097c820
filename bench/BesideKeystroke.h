// What a figure computed from the schedule's rows adds to a keystroke. The
// calculator window computes such figures (the Reg Z APR, the EU APRC) on
// every refresh, after the engine's keystroke: one property write, then
// Calculate, then the program's own APR. Each iteration runs that keystroke
// and then the figure of the loan it left, each timed on this thread's CPU
// clock, so that other work on the machine moves neither.
//
// Counters, per keystroke:
//   keystroke_ms   the engine's keystroke (write, solve, the program's APR)
//   <name>_ms      the figure of the resulting schedule
//   added_pct      <name>_ms / keystroke_ms x 100
#pragma once

#include <benchmark/benchmark.h>

#include <time.h>

#include <string>

#include "common/Dates.h"
#include "common/ErrorDisplay.h"
#include "common/Money.h"
#include "engine/LoanCalculator.h"

namespace ozmira::bench {

inline double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// 250000 at 7.5 % from 1 January 2024, 360-day U.S. year, 1500 of finance
// charges, `noPmts` payments of `frequency` from `firstDue`, solving for
// `what`: the loan of the calculator's keystroke benchmark.
inline void SetUpKeystrokeLoan(TLoanCalculator& loan, int noPmts, TWhatToCalc what,
                               int frequency = kMonthlyPeriod,
                               TDateTime firstDue = EncodeDate(2024, 2, 1)) {
  loan.BeginUpdate();
  loan.SetAccumulateCents(false);
  loan.PaymentFrequency().SetAsInteger(frequency);
  loan.CompoundFrequency().SetAsInteger(frequency);
  loan.SetContractDate(EncodeDate(2024, 1, 1));
  loan.SetFirstDueDate(firstDue);
  loan.SetLoanAmount(Money::FromReal(250000));
  loan.SetRate(7.5);
  loan.SetNoPmts(noPmts);
  loan.SetPFCFixedAmount(Money::FromReal(1500));
  loan.EndUpdate();
  loan.CalculateFor(sfPayment);
  loan.SetWhatToCalc(what);
}

// The keystroke types a loan amount 1 more or less (solving for the
// payment) or a payment a cent more or less (solving for `what` else);
// figure(loan) computes the figure and answers whether it is defined.
template <class Figure>
void TimeBesideKeystroke(benchmark::State& state, TLoanCalculator& loan, TWhatToCalc what,
                         const std::string& name, Figure&& figure) {
  const ErrorDisplayHook previous = SetErrorDisplayHook([](const std::string&, int) {});
  const Money amount = loan.LoanAmount();
  const Money payment = loan.Payment();
  double keystroke = 0;
  double added = 0;
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    const double start = ThreadCpuSeconds();
    loan.DisableNotify();
    if (what == sfPayment) {
      loan.SetLoanAmount(flip ? amount + Money::FromReal(1) : amount);
    } else {
      loan.SetPayment(flip ? payment + Money::FromReal(0.01L) : payment);
    }
    loan.SetState(lsConstruction);
    loan.Calculate();
    loan.EnableNotify();
    const double solved = ThreadCpuSeconds();
    const bool defined = figure(static_cast<const TLoanCalculator&>(loan));
    added += ThreadCpuSeconds() - solved;
    keystroke += solved - start;
    if (!defined) state.SkipWithError((name + " is not defined").c_str());
  }
  SetErrorDisplayHook(previous);

  const double n = static_cast<double>(state.iterations());
  state.counters["rows"] = loan.Hist().Count();
  state.counters["keystroke_ms"] = keystroke / n * 1e3;
  state.counters[name + "_ms"] = added / n * 1e3;
  state.counters["added_pct"] = keystroke > 0 ? added / keystroke * 100 : 0;
}

}  // namespace ozmira::bench
