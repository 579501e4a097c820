#include "engine/LoanRateCalculator.h"

#include <cstdint>
#include <limits>

namespace ozmira {

namespace {

constexpr int kBracketTries = 31;
constexpr long double kBracketUnit = 50;
constexpr long double kSmallestStep = 1e-10L;

}  // namespace

TLoanRateCalculator::TLoanRateCalculator(TComponent* owner) : TMortgageLoan(owner) {}

Money TLoanRateCalculator::Residual(Money target, Money actual) {
  return SaturatingDifference(target, actual);
}

void TLoanRateCalculator::RowChanged(THistoryRow* row) {
  pendingPass_ = true;
  TMortgageLoan::RowChanged(row);
}

void TLoanRateCalculator::DataChanged() {
  // Stale now, or made stale below (new prepaid interest, rebuilt rows):
  // either way the levels below amortize once.
  pendingPass_ = pendingPass_ || IsStale();
  TMortgageLoan::DataChanged();
  if (pendingPass_) {
    pendingPass_ = false;
    ++passes_;
  }
}

void TLoanRateCalculator::WriteTrialRate(long double rate) {
  if (rate != Rate()) {
    SetRate(rate);
  } else if (RowsFollowTerms()) {
    UpdateContractRow();
  }
}

void TLoanRateCalculator::SolveRate(const TResidual& residual) {
  HoldingNotify(*this, [&] {
    // Bracket: the first rate of the doubling series that is high enough.
    long double high = 0;
    for (int tries = 0, k = 0; tries < kBracketTries; ++tries, k = k == 0 ? 1 : 2 * k) {
      high = kBracketUnit * k;
      WriteTrialRate(high);
      if (residual() <= Money()) break;
    }

    // Bisect below it, remembering the best rate written.
    long double bestRate = 0;
    std::uint64_t bestResidual = std::numeric_limits<std::int64_t>::max();
    long double rate = high;
    long double step = high;
    for (;;) {
      WriteTrialRate(rate);
      const Money g = residual();
      if (Magnitude(g) < bestResidual) {
        bestResidual = Magnitude(g);
        bestRate = rate;
      }
      if (g.IsZero() || step <= kSmallestStep) break;
      const long double half = step * 0.5L;
      rate = g > Money() ? rate + half : rate - half;
      step = half;
    }
    WriteTrialRate(bestRate);
  });
}

}  // namespace ozmira
