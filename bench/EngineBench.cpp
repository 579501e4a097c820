// The amortization runs on every keystroke and on every trial value of the
// solvers, so a pass over the rows must stay linear and cheap; Generate runs
// on every change of the dates, count or frequencies.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "common/Dates.h"
#include "common/ErrorDisplay.h"
#include "common/Money.h"
#include "common/RegionalSettings.h"
#include "engine/InterestCalculator.h"
#include "engine/LoanGenerator.h"
#include "engine/LoanHistory.h"

namespace ozmira {
namespace {

// A schedule of `rows` rows a week apart: the loan on the first row at 7.5 %
// (360-day U.S. year, so every day count splits dates), equal payments on
// the others, a compounding point every fourth row. Documents amortize
// without carrying sub-cents; carrying them chains every row's rounding to
// the previous one's, which is the slower case.
void BuildSchedule(TLoanHistory& loan, int rows, bool accumulateCents) {
  loan.BeginUpdate();
  loan.SetAccumulateCents(accumulateCents);
  const TDateTime start = EncodeDate(2024, 1, 31);
  for (int i = 0; i < rows; ++i) {
    THistoryRow* row = loan.Hist().Add();
    row->SetDate(start + 7.0 * i);
    if (i == 0) {
      row->SetFlags({rtCtrDate});
      row->SetDraw(Money::FromReal(250000));
      row->SetRate("7.5");
    } else {
      row->SetFlags(i % 4 == 0 ? THistoryRowTypes{rtPayment, rtCompound}
                               : THistoryRowTypes{rtPayment});
      row->SetRegularPmt(Money::FromReal(250000.0L * 1.2L / rows + 360));
    }
  }
  loan.EndUpdate();
}

void BM_AmortizationPass(benchmark::State& state) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  const int rows = static_cast<int>(state.range(0));
  TLoanHistory loan;
  BuildSchedule(loan, rows, state.range(1) != 0);
  for (auto _ : state) {
    loan.Recalculate();
    benchmark::DoNotOptimize(loan.LastPayment());
  }
  state.counters["ns/row"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * rows,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_AmortizationPass)
    ->ArgNames({"rows", "accumulate"})
    ->ArgsProduct({{360, 4095, 16380}, {0, 1}});

// The yardstick: the same steps over plain structs in one vector, with the
// same money rounding and day counting, and nothing else (no accounts, no
// collection, no results kept per row beyond the three balances).
struct PlainRow {
  TDateTime date;
  std::int64_t draw, payment;
  bool compound, hasRate;
  long double rate;
  std::int64_t principal, interest;
};

void BM_StraightforwardPass(benchmark::State& state) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  const int count = static_cast<int>(state.range(0));
  const bool accumulateCents = state.range(1) != 0;
  TLoanHistory loan;
  BuildSchedule(loan, count, accumulateCents);
  std::vector<PlainRow> rows;
  for (int i = 0; i < count; ++i) {
    const THistoryRow& r = *loan.Hist().Items(i);
    rows.push_back({r.Date(), r.Draw().Count(), r.RegularPmt().Count(),
                    r.Flags().Contains(rtCompound), r.HasRate(), r.RateValue(), 0, 0});
  }
  const auto calculator = CreateInterestCalculator(iy360US);
  for (auto _ : state) {
    std::int64_t p = 0, in = 0;
    long double a = 0, daily = 0;
    for (int i = 0; i + 1 < count; ++i) {
      PlainRow& row = rows[static_cast<size_t>(i)];
      p += row.draw;
      const std::int64_t paidInterest = row.payment < in ? row.payment : in;
      in -= paidInterest;
      p -= row.payment - paidInterest;
      if (row.compound) {
        p += in;
        in = 0;
      }
      if (row.hasRate) daily = calculator->DailyRate(row.rate);
      const long double days =
          DayCount(*calculator, row.date, rows[static_cast<size_t>(i) + 1].date);
      a = (daily * (days * static_cast<long double>(p)) + a * 10000.0L) / 10000.0L;
      const Money booked = RoundMoney(Money::FromReal(a / 100.0L));
      a = accumulateCents ? a - static_cast<long double>(booked.Count()) / 100.0L : 0;
      in += booked.Count();
      row.principal = p;
      row.interest = in;
    }
    benchmark::DoNotOptimize(p + in);
  }
  state.counters["ns/row"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * count,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_StraightforwardPass)
    ->ArgNames({"rows", "accumulate"})
    ->ArgsProduct({{360, 4095, 16380}, {0, 1}});

// Everything that lists payments (the command line, the schedule grid, the
// printed schedule) asks PaymentRow(1), PaymentRow(2), ... in turn. Listing
// them all must cost a small fraction of one amortization pass: the counter
// "of a pass" is the listing's time over the pass's, both measured in the
// same run.
//
// Observers list the payments after the loan amortized its rows (a loan
// recomputes before it notifies): that is "change" 0. With "change" 1 each
// listing follows a change of the rows that no amortization followed (a
// payment mark taken off a row and put back), the dearer case that a
// listing inside a batch meets.
void BM_ListPaymentRows(benchmark::State& state) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  const int rows = static_cast<int>(state.range(0));
  const bool changed = state.range(1) != 0;
  TLoanHistory loan;
  BuildSchedule(loan, rows, false);
  THistoryRow& marked = *loan.Hist().Items(1);
  const auto list = [&] {
    if (changed) {
      marked.SetFlags({});
      marked.SetFlags({rtPayment});
    }
    int listed = 0;
    for (int n = 1; loan.PaymentRow(n) != nullptr; ++n) ++listed;
    return listed;
  };

  using Clock = std::chrono::steady_clock;
  const auto secondsOf = [](int repeats, const auto& work) {
    work();  // warm
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < repeats; ++i) work();
    return std::chrono::duration<double>(Clock::now() - start).count() / repeats;
  };
  const double pass = secondsOf(50, [&] { loan.Recalculate(); });

  std::int64_t listings = 0;
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    benchmark::DoNotOptimize(list());
    ++listings;
  }
  const double listing =
      std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(listings);
  state.counters["of a pass"] = listing / pass;
}
BENCHMARK(BM_ListPaymentRows)
    ->ArgNames({"rows", "change"})
    ->ArgsProduct({{4095, 16380}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// 4095 monthly payments compounded daily: the rows grow day by day until
// "Too many compound periods!" stops the marking at 16381 rows. The message
// goes to a silent display here.
void BM_GenerateDailyCompounding(benchmark::State& state) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  const ErrorDisplayHook previous = SetErrorDisplayHook([](const std::string&, int) {});
  TLoanGenerator loan;
  loan.BeginUpdate();
  loan.SetContractDate(EncodeDate(2024, 1, 1));
  loan.SetFirstDueDate(EncodeDate(2024, 2, 1));
  loan.SetAmortizationMethod(amActuarial);
  loan.CompoundFrequency().SetAsInteger(1);
  loan.SetNoPmts(TLoanGenerator::kMaxPayments);
  loan.SetLoanAmount(Money::FromReal(250000));
  loan.SetRate(7.5);
  loan.SetPayment(Money::FromReal(1600));
  loan.EndUpdate();
  for (auto _ : state) {
    loan.Generate();
    benchmark::DoNotOptimize(loan.Hist().Count());
  }
  SetErrorDisplayHook(previous);
}
BENCHMARK(BM_GenerateDailyCompounding)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ozmira
