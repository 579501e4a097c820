// What the European APRC adds to a keystroke. The calculator window
// computes it from the schedule's rows on every refresh while it is shown,
// after the engine's keystroke (one property write, then Calculate, then
// the program's own APR). Each iteration runs that keystroke and then the
// APRC of the loan it left, each timed on this thread's CPU clock, so that
// other work on the machine moves neither.
//
// The loans: 250000 at 7.5 % from 1 January 2024, 360-day U.S. year, 1500
// of finance charges, monthly from 1 February or weekly from 10 January
// (an odd first period of 9 days: a week and 2 days); 360 or 4095 payments.
//
// Counters, per keystroke:
//   keystroke_ms  the engine's keystroke (write, solve, the program's APR)
//   aprc_ms       the APRC of the resulting schedule
//   added_pct     aprc_ms / keystroke_ms x 100: the goal is at most 10
#include <benchmark/benchmark.h>

#include <time.h>

#include <string>

#include "common/Dates.h"
#include "common/ErrorDisplay.h"
#include "common/Money.h"
#include "common/RegionalSettings.h"
#include "engine/EuAprc.h"
#include "engine/LoanCalculator.h"

namespace ozmira {
namespace {

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void SetUpLoan(TLoanCalculator& loan, int noPmts, int frequency, TWhatToCalc what) {
  loan.BeginUpdate();
  loan.SetAccumulateCents(false);
  loan.PaymentFrequency().SetAsInteger(frequency);
  loan.CompoundFrequency().SetAsInteger(frequency);
  loan.SetContractDate(EncodeDate(2024, 1, 1));
  loan.SetFirstDueDate(frequency == kWeeklyPeriod ? EncodeDate(2024, 1, 10)
                                                  : EncodeDate(2024, 2, 1));
  loan.SetLoanAmount(Money::FromReal(250000));
  loan.SetRate(7.5);
  loan.SetNoPmts(noPmts);
  loan.SetPFCFixedAmount(Money::FromReal(1500));
  loan.EndUpdate();
  loan.CalculateFor(sfPayment);
  loan.SetWhatToCalc(what);
}

void BM_EuAPRCBesideKeystroke(benchmark::State& state) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  const ErrorDisplayHook previous = SetErrorDisplayHook([](const std::string&, int) {});
  const auto noPmts = static_cast<int>(state.range(0));
  const auto frequency = static_cast<int>(state.range(1));
  const auto what = static_cast<TWhatToCalc>(state.range(2));
  TLoanCalculator loan;
  SetUpLoan(loan, noPmts, frequency, what);
  const Money amount = loan.LoanAmount();
  const Money payment = loan.Payment();

  double keystroke = 0;
  double aprc = 0;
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
    const EuAPRCResult result = EuAPRCOf(loan);
    benchmark::DoNotOptimize(result.aprc);
    aprc += ThreadCpuSeconds() - solved;
    keystroke += solved - start;
    if (!result.defined) state.SkipWithError("the APRC is not defined");
  }
  SetErrorDisplayHook(previous);

  const double n = static_cast<double>(state.iterations());
  state.counters["rows"] = loan.Hist().Count();
  state.counters["keystroke_ms"] = keystroke / n * 1e3;
  state.counters["aprc_ms"] = aprc / n * 1e3;
  state.counters["added_pct"] = keystroke > 0 ? aprc / keystroke * 100 : 0;
}
BENCHMARK(BM_EuAPRCBesideKeystroke)
    ->ArgNames({"payments", "frequency", "solve"})
    ->ArgsProduct({{360, 4095}, {kMonthlyPeriod, kWeeklyPeriod}, {sfPayment, sfRate}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ozmira
