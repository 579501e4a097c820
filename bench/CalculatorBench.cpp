// The cost of one keystroke in the calculator window: one property write
// and Calculate solving for the payment or for the rate, inside the
// window's notification hold, then the APR, computed once when the hold
// ends. Every trial value of a solve and every distinct trial rate of the
// APR amortizes a whole schedule, so a keystroke can cost no less than its
// passes times one pass; the counters put the measured time beside that
// limit.
//
// Counters, per keystroke:
//   passes        every amortization pass of the keystroke (the sum below)
//   write_passes  passes of the write itself (the loan's and its APR's)
//   solve_passes  trial passes of the solve
//   apr_passes    passes of the APR computed at the end
//   limit_ms      the passes times one bare pass over the same rows
//   ratio         measured time / limit_ms
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdint>
#include <string>

#include "common/Dates.h"
#include "common/ErrorDisplay.h"
#include "common/Money.h"
#include "common/RegionalSettings.h"
#include "engine/LoanCalculator.h"
#include "engine/LoanGenerator.h"

namespace ozmira {
namespace {

// Both sides of the ratio are read from this thread's CPU clock, so that
// other work on the machine does not move them.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

enum Shape { kMonthly360, kMonthly4095, kDailyCompounding };

// 250000 at 7.5 % from 1 January 2024, 360-day U.S. year, documents' way of
// not carrying sub-cents. The daily-compounding loan is actuarial with 525
// monthly payments, about 16000 rows.
void SetUp(TLoanCalculator& loan, Shape shape) {
  loan.BeginUpdate();
  loan.SetAccumulateCents(false);
  loan.SetContractDate(EncodeDate(2024, 1, 1));
  loan.SetFirstDueDate(EncodeDate(2024, 2, 1));
  loan.SetLoanAmount(Money::FromReal(250000));
  loan.SetRate(7.5);
  switch (shape) {
    case kMonthly360:
      loan.SetNoPmts(360);
      break;
    case kMonthly4095:
      loan.SetNoPmts(TLoanGenerator::kMaxPayments);
      break;
    case kDailyCompounding:
      loan.SetAmortizationMethod(amActuarial);
      loan.CompoundFrequency().SetAsInteger(1);
      loan.SetNoPmts(525);
      break;
  }
  loan.SetPFCFixedAmount(Money::FromReal(1500));
  loan.EndUpdate();
  loan.CalculateFor(sfPayment);
}

// A loan holding a copy of another's rows, to time bare amortization passes
// over the same rows.
class PassClock {
 public:
  explicit PassClock(const TLoanGenerator& loan) {
    copy_.BeginUpdate();
    copy_.SetAccumulateCents(loan.AccumulateCents());
    copy_.SetRateYear(loan.RateYear());
    copy_.SetHist(loan.Hist());
    copy_.EndUpdate();
  }
  // Times one pass over warm rows, as the keystroke's passes run over the
  // rows its previous pass left in the cache; Average() is the mean.
  void Time() {
    copy_.Recalculate();
    const double start = CpuSeconds();
    copy_.Recalculate();
    benchmark::DoNotOptimize(copy_.LastPayment());
    seconds_ += CpuSeconds() - start;
    ++runs_;
  }
  double Average() const { return runs_ == 0 ? 0 : seconds_ / runs_; }

 private:
  TLoanGenerator copy_;
  double seconds_ = 0;
  int runs_ = 0;
};

void BM_Keystroke(benchmark::State& state) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  const ErrorDisplayHook previous = SetErrorDisplayHook([](const std::string&, int) {});
  const auto shape = static_cast<Shape>(state.range(0));
  const auto what = static_cast<TWhatToCalc>(state.range(1));
  TLoanCalculator loan;
  SetUp(loan, shape);
  loan.SetWhatToCalc(what);
  const Money payment = loan.Payment();
  const Money amount = loan.LoanAmount();
  const TLoanAPRCalculator& apr = loan.APRCalculator();
  // Timed beside every keystroke, so that a change of the machine's load
  // moves both sides of the ratio.
  PassClock loanPasses(loan);
  PassClock aprPasses(apr);

  std::int64_t loanWritePasses = 0, aprWritePasses = 0, solvePasses = 0, aprEndPasses = 0;
  double seconds = 0;
  bool flip = false;
  for (auto _ : state) {
    const double start = CpuSeconds();
    const std::int64_t loanStart = loan.Passes();
    const std::int64_t aprStart = apr.Passes();

    // As the window runs it: the write inside the notification hold, then
    // back to construction and Calculate.
    flip = !flip;
    loan.DisableNotify();
    if (what == sfPayment) {
      loan.SetLoanAmount(flip ? amount + Money::FromReal(1) : amount);
    } else {
      loan.SetPayment(flip ? payment + Money::FromReal(0.01L) : payment);
    }
    const std::int64_t loanWritten = loan.Passes();
    const std::int64_t aprWritten = apr.Passes();
    loan.SetState(lsConstruction);
    loan.Calculate();
    loan.EnableNotify();

    seconds += CpuSeconds() - start;
    loanWritePasses += loanWritten - loanStart;
    aprWritePasses += aprWritten - aprStart;
    solvePasses += loan.Passes() - loanWritten;
    aprEndPasses += apr.Passes() - aprWritten;

    state.PauseTiming();
    loanPasses.Time();
    aprPasses.Time();
    state.ResumeTiming();
  }
  SetErrorDisplayHook(previous);

  const double n = static_cast<double>(state.iterations());
  const double loanPass = loanPasses.Average();
  const double aprPass = aprPasses.Average();
  const double limit = static_cast<double>(loanWritePasses + solvePasses) * loanPass +
                       static_cast<double>(aprWritePasses + aprEndPasses) * aprPass;
  state.counters["rows"] = loan.Hist().Count();
  state.counters["apr_rows"] = apr.Hist().Count();
  state.counters["passes"] =
      static_cast<double>(loanWritePasses + aprWritePasses + solvePasses + aprEndPasses) / n;
  state.counters["write_passes"] = static_cast<double>(loanWritePasses + aprWritePasses) / n;
  state.counters["solve_passes"] = static_cast<double>(solvePasses) / n;
  state.counters["apr_passes"] = static_cast<double>(aprEndPasses) / n;
  state.counters["pass_us"] = loanPass * 1e6;
  state.counters["limit_ms"] = limit / n * 1e3;
  state.counters["ratio"] = seconds / limit;
}
BENCHMARK(BM_Keystroke)
    ->ArgNames({"shape", "solve"})
    ->ArgsProduct({{kMonthly360, kMonthly4095, kDailyCompounding}, {sfPayment, sfRate}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ozmira
