// Money rounding and calendar work run for every row of every amortization,
// so their cost sets the floor of a keystroke.
#include <benchmark/benchmark.h>

#include "common/Dates.h"
#include "common/Money.h"
#include "common/RegionalSettings.h"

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
  TDateTime date = EncodeDate(2024, 1, 31);
  for (auto _ : state) {
    const YearMonthDay ymd = DecodeDate(date);
    benchmark::DoNotOptimize(EncodeDate(ymd.year, ymd.month, ymd.day));
    date += 1;
  }
}
BENCHMARK(BM_EncodeDecodeDate);

}  // namespace
}  // namespace ozmira
