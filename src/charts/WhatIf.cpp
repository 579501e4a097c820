#include "charts/WhatIf.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "common/ErrorDisplay.h"
#include "common/Exceptions.h"
#include "document/LoanDocument.h"
#include "document/StdFile.h"
#include "engine/LoanCalculator.h"
#include "engine/LoanSet.h"

namespace ozmira {

namespace {

// The key of the periodic payment in a loan's file form.
constexpr const char* kPaymentKey = "PeriodicPmt";

// Messages the engine shows while the twin computes are the twin's problem,
// not the user's: the loan shows its own.
class CollectShownErrors {
 public:
  CollectShownErrors()
      : previous_(SetErrorDisplayHook([this](const std::string& message, int) {
          if (first_.empty()) first_ = message;
        })) {}
  ~CollectShownErrors() { SetErrorDisplayHook(previous_); }
  CollectShownErrors(const CollectShownErrors&) = delete;
  CollectShownErrors& operator=(const CollectShownErrors&) = delete;
  const std::string& First() const { return first_; }

 private:
  ErrorDisplayHook previous_;
  std::string first_;
};

}  // namespace

// A loan that stays "calculating" for its whole life, so that it never
// computes an APR: nothing of the what-if needs one, and it would cost as
// much as the solve itself.
class WhatIf::TwinLoan : public TLoanCalculator {
 public:
  TwinLoan() { StartCalculating(); }

 protected:
  void EndCalculating() override {}
};

WhatIf::WhatIf() = default;
WhatIf::~WhatIf() = default;

const TLoanCalculator* WhatIf::Twin() const {
  return hasTwin_ ? twin_.get() : nullptr;
}

long long WhatIf::Passes() const {
  return twin_ != nullptr ? static_cast<long long>(twin_->Passes()) : 0;
}

void WhatIf::Reset() {
  twin_.reset();
  lastTerms_.clear();
  lastExtra_ = Money();
  hasTwin_ = false;
  problem_.clear();
  figures_ = WhatIfFigures();
  lastAnswer_ = 0;
  lastEstimate_ = 0;
}

bool WhatIf::Update(TLoanCalculator& loan, Money extra) {
  const bool hadTwin = hasTwin_;
  const WhatIfFigures before = figures_;
  const std::string problemBefore = problem_;

  CollectShownErrors shown;
  bool solved = false;
  try {
    if (extra <= Money() || loan.NoPmts() <= 0 || loan.IsUndefined()) {
      hasTwin_ = false;
      problem_.clear();
      lastTerms_.clear();
    } else {
      // The loan's file form: what a copy of its document would hold.
      TStdFile file;
      loan.SaveToFile(file, kLoanSection);
      std::string terms = file.Text();
      if (terms != lastTerms_ || extra != lastExtra_ || twin_ == nullptr) {
        lastTerms_.clear();  // until this solve has succeeded
        file.WriteMoney(kLoanSection, kPaymentKey, std::string(), loan.Payment() + extra);
        if (loan.DueMode() == dmShort) file.WriteDueMode(dmFull, std::string());
        Solve(file, loan.NoPmts());
        solved = true;
        lastTerms_ = std::move(terms);
        lastExtra_ = extra;
      }
      if (!shown.First().empty()) throw Exception(shown.First());
      hasTwin_ = true;
      problem_.clear();
    }
  } catch (const std::exception& error) {
    hasTwin_ = false;
    problem_ = error.what();
    lastTerms_.clear();
    lastAnswer_ = 0;
  }

  if (hasTwin_) {
    figures_.payments = twin_->NoPmts();
    figures_.totalInterest = twin_->TotalInterest();
    figures_.maturityDate = twin_->MaturityDate();
    figures_.paymentsSaved = loan.NoPmts() - figures_.payments;
    figures_.interestSaved = loan.TotalInterest() - figures_.totalInterest;
  } else {
    figures_ = WhatIfFigures();
  }
  const bool sameFigures = figures_.payments == before.payments &&
                           figures_.totalInterest == before.totalInterest &&
                           figures_.maturityDate == before.maturityDate &&
                           figures_.paymentsSaved == before.paymentsSaved &&
                           figures_.interestSaved == before.interestSaved;
  return solved || hadTwin != hasTwin_ || problem_ != problemBefore || !sameFigures;
}

void WhatIf::Solve(TStdFile& file, int loanPayments) {
  // A new loan each time: read into a fresh loan, the file gives exactly
  // the copy a document would, with nothing left over from the last one.
  auto twin = std::make_unique<TwinLoan>();
  // Not with a balloon: a count below the balloon's position pulls the
  // balloon along, so the answer depends on every count tried on the way,
  // and only the full solve tries the same ones as any other copy.
  int guess = -1;
  int estimate = 0;
  InBatch(*twin, [&] {
    twin->LoadFromFile(file, kLoanSection);
    twin->SetWhatToCalc(sfNoPmts);
    twin->SetState(lsConstruction);
    if (twin->Balloon() || twin->LoanAmount() <= Money() || twin->Payment() <= Money()) return;
    // The annuity count misses the answer by about as much as it did last
    // time: the dates, the interest year and prepaid interest change
    // little from one keystroke to the next.
    estimate = AnnuityCount(*twin);
    guess = lastAnswer_ > 0 ? estimate + (lastAnswer_ - lastEstimate_) : estimate;
    guess = std::clamp(guess, 0, TLoanGenerator::kMaxPayments);
    // The first look is one count above the guess: when the guess is the
    // answer, that count leaves nothing to pay at the end, and one step
    // down settles it.
    twin->SetNoPmts(std::min(guess + 1, TLoanGenerator::kMaxPayments));
  });
  twin_ = std::move(twin);
  lastAnswer_ = 0;
  if (guess < 0) {
    // Nothing to learn from for the next guess.
    twin_->Calculate();
  } else {
    HoldingNotify(*twin_, [&] { SearchFromHere(); });
    lastAnswer_ = twin_->NoPmts();
    lastEstimate_ = estimate;
  }
  // Paying more never makes the loan run longer than it does.
  if (twin_->NoPmts() > loanPayments) twin_->SetNoPmts(loanPayments);
}

int WhatIf::AnnuityCount(const TLoanCalculator& loan) {
  // The count of level payments that repay the amount at the periodic
  // rate; the largest count when the payment never does.
  const long double perYear = loan.PaymentFrequency().PeriodsPerYear();
  const long double i = loan.Rate() / 100 / perYear;
  const long double amount = loan.LoanAmount().ToReal();
  const long double payment = loan.Payment().ToReal();
  long double count =
      i > 0 ? -std::log(1 - i * amount / payment) / std::log(1 + i) : amount / payment;
  if (!std::isfinite(count) || count > TLoanGenerator::kMaxPayments) {
    return TLoanGenerator::kMaxPayments;
  }
  return static_cast<int>(std::lround(std::max(count, 0.0L)));
}

void WhatIf::SearchFromHere() {
  // The largest count whose last payment is still positive: where the last
  // payment turns from positive to nothing or less. More payments of the
  // same amount leave less for the last one, so the turn lies above the
  // present count when its last payment is positive and below otherwise.
  // Steps of 1, 2, 4... away from the present count find two counts around
  // the turn, halving the gap between them finds it.
  TwinLoan& twin = *twin_;
  const Money zero;
  auto pays = [&](int count) {
    if (twin.NoPmts() != count) twin.SetNoPmts(count);
    return twin.LastPayment() > zero;
  };
  const int start = twin.NoPmts();
  int low = start;   // its last payment is positive
  int high = start;  // its last payment is not
  if (pays(start)) {
    for (int step = 1;; step *= 2) {
      if (low >= TLoanGenerator::kMaxPayments) return;
      high = std::min(start + step, TLoanGenerator::kMaxPayments);
      if (!pays(high)) break;
      low = high;
    }
  } else {
    for (int step = 1;; step *= 2) {
      if (high <= 0) return;
      low = std::max(start - step, 0);
      if (pays(low)) break;
      high = low;
    }
  }
  while (high - low > 1) {
    const int middle = low + (high - low) / 2;
    if (pays(middle)) {
      low = middle;
    } else {
      high = middle;
    }
  }
  if (twin.NoPmts() != low) twin.SetNoPmts(low);
}

}  // namespace ozmira
