// Money rounding and calendar work run for every row of every amortization,
// so their cost sets the floor of a keystroke.
#include <benchmark/benchmark.h>

#include "common/Dates.h"
#include "common/Money.h"
#include "common/RegionalSettings.h"
#include "engine/UnitPeriod.h"

namespace ozmira {
namespace {

void BM_RoundMoney(benchmark::State& state) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  std::int64_t count = 12345678;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RoundMoney(Money::FromCount(count)));
    count += 37;
  }
}
BENCHMARK(BM_RoundMoney);

void BM_MoneyFromReal(benchmark::State& state) {
  long double value = 1234.56789L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Money::FromReal(value));
    value += 0.37L;
  }
}
BENCHMARK(BM_MoneyFromReal);

void BM_EncodeDecodeDate(benchmark::State& state) {
  const TDateTime start = EncodeDate(2024, 1, 31);
  int offset = 0;
  for (auto _ : state) {
    const YearMonthDay ymd = DecodeDate(start + offset);
    benchmark::DoNotOptimize(EncodeDate(ymd.year, ymd.month, ymd.day));
    offset = (offset + 1) % 100000;
  }
}
BENCHMARK(BM_EncodeDecodeDate);

// Every due date of a schedule is stepped from the first due date; a month
// end start is the case that clips days.
void BM_AddPeriodsMonthly(benchmark::State& state) {
  TUnitPeriod monthly;
  monthly.SetAsInteger(kMonthlyPeriod);
  const TDateTime start = EncodeDate(2024, 1, 31);
  int n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(monthly.AddPeriods(n, start));
    n = (n + 1) % 4095;
  }
}
BENCHMARK(BM_AddPeriodsMonthly);

void BM_AddPeriodsHalfMonthly(benchmark::State& state) {
  TUnitPeriod halfMonthly;
  halfMonthly.SetAsInteger(8192);
  const TDateTime start = EncodeDate(2024, 1, 20);
  int n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(halfMonthly.AddPeriods(n, start));
    n = (n + 1) % 4095;
  }
}
BENCHMARK(BM_AddPeriodsHalfMonthly);

}  // namespace
}  // namespace ozmira
