#include "engine/LoanRateCalculator.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "common/ErrorDisplay.h"
#include "common/NumberText.h"
#include "engine/SolverTrials.h"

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

template <class Trial>
void TLoanRateCalculator::SearchRate(Trial&& trial) {
  HoldingNotify(*this, [&] {
    TrialBudget budget;
    // Bracket: the first rate of the doubling series that is high enough.
    long double high = 0;
    rateBracketed_ = false;
    for (int tries = 0, k = 0; tries < kBracketTries && budget.Take();
         ++tries, k = k == 0 ? 1 : 2 * k) {
      high = kBracketUnit * k;
      if (trial(high) <= Money()) {
        rateBracketed_ = true;
        break;
      }
    }

    // Bisect below it, remembering the best rate written.
    long double bestRate = 0;
    std::uint64_t bestResidual = std::numeric_limits<std::int64_t>::max();
    long double rate = high;
    long double step = high;
    for (;;) {
      const Money g = trial(rate);
      if (Magnitude(g) < bestResidual) {
        bestResidual = Magnitude(g);
        bestRate = rate;
      }
      if (g.IsZero() || step <= kSmallestStep || !budget.Take()) break;
      const long double half = step * 0.5L;
      rate = g > Money() ? rate + half : rate - half;
      step = half;
    }
    WriteTrialRate(bestRate);
  });
}

void TLoanRateCalculator::SolveRate(const ResidualFunction& residual) {
  SearchRate([&](long double rate) {
    WriteTrialRate(rate);
    return residual();
  });
}

void TLoanRateCalculator::SolveScheduleRate(const ResidualFunction& residual) {
  if (literalTrials_) {
    SolveRate(residual);
    return;
  }
  // What a trial puts into the rows, when they follow the terms: the
  // contract-date row takes the rate with 4 decimals and the prepaid
  // interest of the rate; its draw and every other row stay as they are
  // during the search. Rows that do not follow the terms yet (a rebuild
  // pending, kept rows) are written and amortized as they come, unrecorded.
  std::map<std::pair<std::string, std::int64_t>, Money> seen;
  SearchRate([&](long double rate) {
    if (!RowsFollowTerms()) {
      WriteTrialRate(rate);
      return residual();
    }
    // The rate as the write stores it (a negative or undefined one is 0).
    const long double stored = std::isnan(rate) || rate < 0 ? 0 : rate;
    std::pair<std::string, std::int64_t> key;
    try {
      key = std::make_pair(FormatFixed(stored, 4), PrepaidInterestAt(stored).Count());
    } catch (...) {
      // A prepaid interest beyond money: the write fails the same way, after
      // storing the rate, and the solve ends on it.
      WriteTrialRate(rate);
      return residual();
    }
    if (const auto known = seen.find(key); known != seen.end()) return known->second;
    // A trial that showed an error is not remembered: a repeat shows it
    // again, as the search amortizing every trial does.
    const std::uint64_t shown = ShownErrorCount();
    WriteTrialRate(rate);
    const Money g = residual();
    if (RowsFollowTerms() && ShownErrorCount() == shown) seen.emplace(key, g);
    return g;
  });
}

}  // namespace ozmira
