// What the European APRC adds to a keystroke (BesideKeystroke.h), while the
// calculator window shows it: the counter aprc_ms, and added_pct, whose goal
// is at most 10.
//
// The loans: 250000 at 7.5 % from 1 January 2024, 360-day U.S. year, 1500
// of finance charges, monthly from 1 February or weekly from 10 January
// (an odd first period of 9 days: a week and 2 days); 360 or 4095 payments.
#include <benchmark/benchmark.h>

#include "BesideKeystroke.h"
#include "common/Dates.h"
#include "common/Money.h"
#include "common/RegionalSettings.h"
#include "engine/EuAprc.h"
#include "engine/LoanCalculator.h"

namespace ozmira {
namespace {

void BM_EuAPRCBesideKeystroke(benchmark::State& state) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  const auto what = static_cast<TWhatToCalc>(state.range(2));
  TLoanCalculator loan;
  const auto frequency = static_cast<int>(state.range(1));
  bench::SetUpKeystrokeLoan(
      loan, static_cast<int>(state.range(0)), what, frequency,
      frequency == kWeeklyPeriod ? EncodeDate(2024, 1, 10) : EncodeDate(2024, 2, 1));
  bench::TimeBesideKeystroke(state, loan, what, "aprc", [](const TLoanCalculator& solved) {
    const EuAPRCResult result = EuAPRCOf(solved);
    benchmark::DoNotOptimize(result.aprc);
    return result.defined;
  });
}
BENCHMARK(BM_EuAPRCBesideKeystroke)
    ->ArgNames({"payments", "frequency", "solve"})
    ->ArgsProduct({{360, 4095}, {kMonthlyPeriod, kWeeklyPeriod}, {sfPayment, sfRate}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ozmira
