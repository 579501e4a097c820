// What Regulation Z's APR adds to a keystroke. The calculator window
// computes it from the schedule's rows on every refresh, after the engine's
// keystroke (one property write, then Calculate, then the program's own
// APR). Each iteration runs that keystroke and then the Reg Z APR of the
// loan it left, each timed on this thread's CPU clock, so that other work on
// the machine moves neither.
//
// Counters, per keystroke:
//   keystroke_ms  the engine's keystroke (write, solve, the program's APR)
//   regz_ms       the Reg Z APR of the resulting schedule
//   added_pct     regz_ms / keystroke_ms x 100: the goal is at most 10
#include <benchmark/benchmark.h>

#include <time.h>

#include <string>

#include "common/Dates.h"
#include "common/ErrorDisplay.h"
#include "common/Money.h"
#include "common/RegionalSettings.h"
#include "engine/LoanCalculator.h"
#include "engine/RegZApr.h"

namespace ozmira {
namespace {

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// 250000 at 7.5 % from 1 January 2024, monthly, 360-day U.S. year, 1500 of
// finance charges: the loan of the calculator's keystroke benchmark.
void SetUp(TLoanCalculator& loan, int noPmts, TWhatToCalc what) {
  loan.BeginUpdate();
  loan.SetAccumulateCents(false);
  loan.SetContractDate(EncodeDate(2024, 1, 1));
  loan.SetFirstDueDate(EncodeDate(2024, 2, 1));
  loan.SetLoanAmount(Money::FromReal(250000));
  loan.SetRate(7.5);
  loan.SetNoPmts(noPmts);
  loan.SetPFCFixedAmount(Money::FromReal(1500));
  loan.EndUpdate();
  loan.CalculateFor(sfPayment);
  loan.SetWhatToCalc(what);
}

void BM_RegZAPRBesideKeystroke(benchmark::State& state) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  const ErrorDisplayHook previous = SetErrorDisplayHook([](const std::string&, int) {});
  const auto noPmts = static_cast<int>(state.range(0));
  const auto what = static_cast<TWhatToCalc>(state.range(1));
  TLoanCalculator loan;
  SetUp(loan, noPmts, what);
  const Money amount = loan.LoanAmount();
  const Money payment = loan.Payment();

  double keystroke = 0;
  double regZ = 0;
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    const double start = CpuSeconds();
    loan.DisableNotify();
    if (what == sfPayment) {
      loan.SetLoanAmount(flip ? amount + Money::FromReal(1) : amount);
    } else {
      loan.SetPayment(flip ? payment + Money::FromReal(0.01L) : payment);
    }
    loan.SetState(lsConstruction);
    loan.Calculate();
    loan.EnableNotify();
    const double solved = CpuSeconds();
    const RegZAPRResult result = RegZAPROf(loan);
    benchmark::DoNotOptimize(result.apr);
    regZ += CpuSeconds() - solved;
    keystroke += solved - start;
    if (!result.defined) state.SkipWithError("the Reg Z APR is not defined");
  }
  SetErrorDisplayHook(previous);

  const double n = static_cast<double>(state.iterations());
  state.counters["rows"] = loan.Hist().Count();
  state.counters["keystroke_ms"] = keystroke / n * 1e3;
  state.counters["regz_ms"] = regZ / n * 1e3;
  state.counters["added_pct"] = keystroke > 0 ? regZ / keystroke * 100 : 0;
}
BENCHMARK(BM_RegZAPRBesideKeystroke)
    ->ArgNames({"payments", "solve"})
    ->ArgsProduct({{360, 4095}, {sfPayment, sfRate}})
    ->Unit(benchmark::kMillisecond);

// The Reg Z APR alone, of the same schedules.
void BM_RegZAPR(benchmark::State& state) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  TLoanCalculator loan;
  SetUp(loan, static_cast<int>(state.range(0)), sfPayment);
  for (auto _ : state) benchmark::DoNotOptimize(RegZAPROf(loan).apr);
}
BENCHMARK(BM_RegZAPR)->ArgName("payments")->Arg(360)->Arg(4095)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ozmira
