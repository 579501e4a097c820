// What Regulation Z's APR adds to a keystroke (BesideKeystroke.h): the
// counter regz_ms, and added_pct, whose goal is at most 10.
#include <benchmark/benchmark.h>

#include "BesideKeystroke.h"
#include "common/Dates.h"
#include "common/Money.h"
#include "common/RegionalSettings.h"
#include "engine/LoanCalculator.h"
#include "engine/RegZApr.h"

namespace ozmira {
namespace {

void BM_RegZAPRBesideKeystroke(benchmark::State& state) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  const auto what = static_cast<TWhatToCalc>(state.range(1));
  TLoanCalculator loan;
  bench::SetUpKeystrokeLoan(loan, static_cast<int>(state.range(0)), what);
  bench::TimeBesideKeystroke(state, loan, what, "regz", [](const TLoanCalculator& solved) {
    const RegZAPRResult result = RegZAPROf(solved);
    benchmark::DoNotOptimize(result.apr);
    return result.defined;
  });
}
BENCHMARK(BM_RegZAPRBesideKeystroke)
    ->ArgNames({"payments", "solve"})
    ->ArgsProduct({{360, 4095}, {sfPayment, sfRate}})
    ->Unit(benchmark::kMillisecond);

// The Reg Z APR alone, of the same schedules.
void BM_RegZAPR(benchmark::State& state) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  TLoanCalculator loan;
  bench::SetUpKeystrokeLoan(loan, static_cast<int>(state.range(0)), sfPayment);
  for (auto _ : state) benchmark::DoNotOptimize(RegZAPROf(loan).apr);
}
BENCHMARK(BM_RegZAPR)->ArgName("payments")->Arg(360)->Arg(4095)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ozmira
