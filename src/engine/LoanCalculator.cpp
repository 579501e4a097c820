#include "engine/LoanCalculator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/ErrorDisplay.h"
#include "common/Exceptions.h"
#include "common/Translate.h"
#include "engine/CustomFileType.h"
#include "engine/LoanProperties.h"
#include "engine/SolverTrials.h"

namespace ozmira {

namespace {

// The payment search's first step, in hundredths of money (327.68).
constexpr std::int64_t kFirstStep = 32768;
// Fixed-size rounds walked one by one before the walk gallops.
constexpr std::int64_t kPlainRounds = 16;
// Trial payments stay this far inside the money range (in ten-thousandths).
constexpr std::int64_t kPaymentLimit = std::int64_t{1} << 61;

Money Hundredths(std::int64_t count) {
  return Money::FromCount(count * 100);
}

}  // namespace

TLoanCalculator::TLoanCalculator(TComponent* owner) : TLoanRateCalculator(owner) {
  aprCalculator_ = new TLoanAPRCalculator(this);
}

TLoanCalculator::~TLoanCalculator() {
  // The APR calculator leaves this loan's components as it goes.
  delete aprCalculator_;
  aprCalculator_ = nullptr;
}

// ---- Properties ---------------------------------------------------------------------

int TLoanCalculator::AmortizedIn() const {
  return dueMode_ == dmShort ? amortizedIn_ : NoPmts();
}

void TLoanCalculator::SetAmortizedIn(int count) {
  count = std::max(count, 0);
  if (count == amortizedIn_) return;
  amortizedIn_ = count;
  Changed();
}

void TLoanCalculator::SetDueMode(TDueMode mode) {
  if (mode == dueMode_) return;
  dueMode_ = mode;
  if (mode == dmShort && !IsLoading()) amortizedIn_ = NoPmts();
  Changed();
}

void TLoanCalculator::SetWhatToCalc(TWhatToCalc what) {
  if (what == whatToCalc_) return;
  whatToCalc_ = what;
  Changed();
}

Money TLoanCalculator::PaymentResidual() const {
  return Residual(IsBalloonLast() ? BalloonAmount() : Payment(), LastPayment());
}

// ---- Calculation ----------------------------------------------------------------------

void TLoanCalculator::Calculate() {
  CalculateFor(whatToCalc_);
}

void TLoanCalculator::CalculateFor(TWhatToCalc what) {
  StartCalculating();
  try {
    if ((State() == lsConstruction && dueMode_ == dmShort) || what != sfNothing) {
      HoldingNotify(*this, [&] {
        if (dueMode_ == dmShort) {
          SolveShortDue();
          return;
        }
        switch (what) {
          case sfAmount:
            SolveAmount();
            break;
          case sfNoPmts:
            SolveNoPmts();
            break;
          case sfRate:
            SolveScheduleRate([this] { return PaymentResidual(); });
            break;
          case sfPayment:
            SolvePayment();
            break;
          case sfNothing:
            break;
        }
      });
    }
  } catch (...) {
    // The window hides its indicator also after a failed solve; the solve's
    // own error is the one the user must see.
    try {
      EndCalculating();
    } catch (...) {
      ShowCurrentException();
    }
    throw;
  }
  EndCalculating();
}

void TLoanCalculator::StartCalculating() {
  if (onStartCalculating_) onStartCalculating_(*this);
  calculating_ = true;
}

void TLoanCalculator::EndCalculating() {
  calculating_ = false;
  UpdateAPR();
  if (onEndCalculating_) onEndCalculating_(*this);
}

void TLoanCalculator::UpdateAPR() {
  if (calculating_ || aprCalculator_ == nullptr) return;
  HoldingNotify(*this, [this] { aprPending_ = true; });
}

long double TLoanCalculator::APR() const {
  if (aprPending_ && aprCalculator_ != nullptr) {
    // Pending until it succeeds: a failure is raised again at the next read.
    apr_ = aprCalculator_->Compute();
    aprPending_ = false;
  }
  return apr_;
}

bool TLoanCalculator::IsAPRDefined() const {
  APR();
  return aprCalculator_ == nullptr || aprCalculator_->RateBracketed();
}

const TLoanAPRCalculator& TLoanCalculator::APRCalculator() const {
  APR();
  return *aprCalculator_;
}

void TLoanCalculator::BeforeNotify() {
  APR();
}

void TLoanCalculator::SetLiteralTrials(bool on) {
  TLoanRateCalculator::SetLiteralTrials(on);
  if (aprCalculator_ != nullptr) aprCalculator_->SetLiteralTrials(on);
}

// ---- Payment ------------------------------------------------------------------------

void TLoanCalculator::SolvePayment() {
  HoldingNotify(*this, [this] { SearchPayment(); });
}

void TLoanCalculator::SearchPayment() {
  const int n = NoPmts();
  if (n <= 1) {
    SetPayment(LastPayment());
    return;
  }

  // The annuity payment, blind to the interest year, compounding, balloons
  // and the exact dates; the search corrects it.
  const long double amount = LoanAmount().ToReal();
  long double estimate = amount / n;
  if (Rate() != 0) {
    const long double i = PaymentFrequency().PeriodicRate(Rate());
    const long double annuity = i * amount / (1 - std::pow(1 + i, static_cast<long double>(-n)));
    // A rate too small to move (1 + i) away from 1 is no rate at all.
    if (std::isfinite(annuity)) estimate = annuity;
  }
  SetPayment(Money::FromReal(estimate));

  TrialBudget budget;
  Money r = PaymentResidual();
  if (r.IsZero()) return;
  int direction = r >= Money() ? -1 : 1;
  Money best = Payment();
  std::uint64_t bestResidual = Magnitude(r);
  const auto consider = [&](Money payment, Money residual) {
    if (Magnitude(residual) < bestResidual) {
      bestResidual = Magnitude(residual);
      best = payment;
    }
  };
  // The search went past the answer: the residual left the side it started
  // on (or reached 0).
  const auto crossed = [&](Money residual) { return (residual < Money()) != (direction > 0); };
  const auto stepOnce = [&](std::int64_t step) {
    SetPayment(RoundMoney(Payment() + Hundredths(direction * step)));
    return PaymentResidual();
  };

  // Fixed steps of 327.68 until the residual changes sign. A payment far
  // from the answer (a huge balloon, say) would take very many of them, so
  // after a few the walk gallops to the round where it turns.
  std::int64_t round = 0;
  for (; round < kPlainRounds; ++round) {
    if (!budget.Take()) {
      SetPayment(best);
      return;
    }
    r = stepOnce(kFirstStep);
    if (r.IsZero()) return;
    consider(Payment(), r);
    if (crossed(r)) break;
  }
  if (round == kPlainRounds) {
    const Turn turn = GallopToTurn(direction, budget);
    for (const Trial& trial : turn.rounds) consider(trial.payment, trial.residual);
    if (!turn.found) {
      SetPayment(best);
      return;
    }
    r = turn.residual;
    if (r.IsZero()) return;
  }

  // Past the answer: back and forth with halving steps, down to a hundredth.
  direction = -direction;
  for (std::int64_t step = kFirstStep / 2; step > 0 && budget.Take(); step /= 2) {
    r = stepOnce(step);
    if (r.IsZero()) return;
    consider(Payment(), r);
    if (crossed(r)) direction = -direction;
  }
  SetPayment(best);
}

// The fixed-step walk, continued without walking every round. The walk's
// payments lie on the currency grid, so each round adds the same amount:
// round j after the current payment P pays P + j * delta. The residual grows
// with the payment, so every round before the turn lies on the side the walk
// started on and every round from the turn on lies on the other: doubling j
// finds a round past the turn, halving the gap finds the turn itself.
//
// The rounds the walk would really have made (those up to the turn) are
// answered in order, for the best-payment rule; they include the round just
// before the turn, which has the smallest residual of the rounds before it.
// Without a turn before the payments leave a sane range, found is false and
// every round tried is answered.
TLoanCalculator::Turn TLoanCalculator::GallopToTurn(int direction, TrialBudget& budget) {
  Turn turn;
  const Money base = Payment();
  const Money delta = RoundMoney(base + Hundredths(direction * kFirstStep)) - base;
  if (delta.IsZero() || (delta > Money()) != (direction > 0)) return turn;

  const std::int64_t position = std::clamp(base.Count(), -kPaymentLimit, kPaymentLimit);
  const std::int64_t room = direction > 0 ? kPaymentLimit - position : position + kPaymentLimit;
  const std::int64_t lastRound = room / (direction > 0 ? delta.Count() : -delta.Count());

  std::vector<Trial> tried;
  const auto paymentOf = [&](std::int64_t j) {
    return Money::FromCount(base.Count() + j * delta.Count());
  };
  const auto beforeTurn = [&](std::int64_t j) {
    SetPayment(paymentOf(j));
    const Money residual = PaymentResidual();
    tried.push_back({j, Payment(), residual});
    return !residual.IsZero() && (residual < Money()) == (direction > 0);
  };

  std::int64_t before = 0;  // a round before the turn (0: the current one)
  std::int64_t after = 0;   // a round at or past the turn, once found
  for (std::int64_t j = 1; before < lastRound && budget.Take(); j = std::min(2 * j, lastRound)) {
    if (!beforeTurn(j)) {
      after = j;
      break;
    }
    before = j;
  }
  if (after > 0) {
    while (after - before > 1 && budget.Take()) {
      const std::int64_t middle = before + (after - before) / 2;
      if (beforeTurn(middle)) {
        before = middle;
      } else {
        after = middle;
      }
    }
  }

  std::sort(tried.begin(), tried.end(),
            [](const Trial& a, const Trial& b) { return a.round < b.round; });
  for (const Trial& trial : tried) {
    if (after > 0 && trial.round > after) break;
    turn.rounds.push_back(trial);
    if (trial.round == after) turn.residual = trial.residual;
  }
  if (after > 0) {
    turn.found = true;
    // The halving steps go on from the payment of the turn.
    if (Payment() != paymentOf(after)) SetPayment(paymentOf(after));
  }
  return turn;
}

// ---- Amount -------------------------------------------------------------------------

void TLoanCalculator::SolveAmount() {
  HoldingNotify(*this, [this] { SearchAmount(); });
}

void TLoanCalculator::SearchAmount() {
  const int n = NoPmts();
  Money total;
  if (n > 0 && Balloon() && BalloonPos() >= 1) {
    total = Money::FromReal((n - 1) * Payment().ToReal()) + BalloonAmount();
  } else if (n > 0) {
    total = Money::FromReal(n * Payment().ToReal());
  }

  long double bestAmount = 0;
  // Starting at the total itself: an amount must pay off better than
  // lending nothing to win.
  const std::uint64_t start = total < Money() ? 0 : static_cast<std::uint64_t>(total.Count());
  std::uint64_t bestResidual = start;
  bool failed = false;
  Money lastGood;
  long double low = 0;
  long double high = total.ToReal();
  long double answer = 0;
  TrialBudget budget;
  for (;;) {
    if (!budget.Take()) {
      answer = failed ? lastGood.ToReal() : bestAmount;
      break;
    }
    const long double middle = (low + high) / 2;
    try {
      SetLoanAmount(Money::FromReal(middle));
      lastGood = LoanAmount();
    } catch (const EInvalidOp&) {
      // Search below the failing amount, from the last one that worked. A
      // failure that does not depend on the amount must still end.
      failed = true;
      low = lastGood.ToReal();
      high = middle;
      if (high - low < 0.01L) {
        answer = low;
        break;
      }
      continue;
    }
    const Money f = Residual(total, TotalPayment());
    if (Magnitude(f) < bestResidual) {
      bestResidual = Magnitude(f);
      bestAmount = middle;
    }
    if (high - low < 0.01L || f.IsZero()) {
      answer = failed ? lastGood.ToReal() : bestAmount;
      break;
    }
    if (f > Money()) {
      low = middle;
    } else {
      high = middle;
    }
  }
  SetLoanAmount(Money::FromReal(answer));
}

// ---- Number of payments -----------------------------------------------------------

void TLoanCalculator::SolveNoPmts() {
  HoldingNotify(*this, [this] { SearchNoPmts(); });
}

void TLoanCalculator::SearchNoPmts() {
  if (LoanAmount().IsZero() || Payment() <= Money()) {
    SetNoPmts(0);
    return;
  }

  // The annuity count. A payment that does not cover the interest (x <= 0),
  // a rate of 0 (ln 1 = 0) or a count beyond the largest give the largest.
  int estimate = kMaxPayments;
  const long double perYear = PaymentFrequency().PeriodsPerYear();
  const long double i = Rate() / 100 / perYear;
  const long double x = 1 - (Rate() / 100 * LoanAmount().ToReal()) / (perYear * Payment().ToReal());
  if (x > 0) {
    const long double count = std::rint(-std::log(x) / std::log(1 + i) + 0.5L);
    if (std::isfinite(count) && count >= 0 && count <= kMaxPayments) {
      estimate = static_cast<int>(count);
    }
  }
  SetNoPmts(estimate);

  TrialBudget budget;
  // Bisection on the sign of the last payment.
  int low = 0;
  int high = NoPmts();
  if (LastPayment() > Money()) {
    low = NoPmts();
    high = kMaxPayments;
  }
  while (high - low > 1 && budget.Take()) {
    SetNoPmts((low + high) / 2);
    if (LastPayment() >= Money()) {
      low = NoPmts();
    } else {
      high = NoPmts();
    }
  }
  SetNoPmts(low);

  // The largest count whose last payment is still positive.
  while (LastPayment() > Money() && NoPmts() < kMaxPayments && budget.Take()) {
    SetNoPmts(NoPmts() + 1);
  }
  while (LastPayment() <= Money() && NoPmts() > 0 && budget.Take()) SetNoPmts(NoPmts() - 1);
}

// ---- Short due mode -----------------------------------------------------------------

void TLoanCalculator::SolveShortDue() {
  const int count = NoPmts();
  RunThenEnd(
      [this] {
        SetNoPmts(AmortizedIn());
        SolvePayment();
      },
      [this, count] { SetNoPmts(count); });
}

// ---- Recomputation ------------------------------------------------------------------

void TLoanCalculator::DataChanged() {
  HoldingNotify(*this, [this] {
    TLoanRateCalculator::DataChanged();
    UpdateAPR();
  });
}

void TLoanCalculator::Loaded() {
  HoldingNotify(*this, [this] {
    TLoanRateCalculator::Loaded();
    UpdateAPR();
  });
}

// ---- Loan file ----------------------------------------------------------------------

void TLoanCalculator::SaveToFile(TCustomFileType& file, const std::string& section) {
  TLoanRateCalculator::SaveToFile(file, section);
  SaveLevel(PropertyLevel::Calculator, *this, file, section);
}

void TLoanCalculator::LoadFromFile(TCustomFileType& file, const std::string& section) {
  TLoanRateCalculator::LoadFromFile(file, section);
  InBatch(*this, [&] { LoadLevel(PropertyLevel::Calculator, *this, file, section); });
}

}  // namespace ozmira
