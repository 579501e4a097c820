#include "charts/WhatIf.h"

#include <algorithm>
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
// How far from the last answer the twin looks before it solves afresh.
constexpr int kNearSteps = 3;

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
  // The last answer is checked from above: one count more must leave
  // nothing to pay at the end, the answer itself something. Not with a
  // balloon: a count below the balloon's position pulls the balloon along,
  // so its answer depends on every count tried on the way, and only the
  // full solve tries the same ones as any other copy of the loan.
  int start = 0;
  InBatch(*twin, [&] {
    twin->LoadFromFile(file, kLoanSection);
    twin->SetWhatToCalc(sfNoPmts);
    twin->SetState(lsConstruction);
    if (lastAnswer_ > 0 && !twin->Balloon()) {
      start = std::min(lastAnswer_ + 1, TLoanGenerator::kMaxPayments);
      twin->SetNoPmts(start);
    }
  });
  twin_ = std::move(twin);
  lastAnswer_ = 0;
  const bool settled = start > 0 && twin_->LoanAmount() > Money() && twin_->Payment() > Money() &&
                       HoldingNotify(*twin_, [&] { return SettleNear(); });
  if (!settled) twin_->Calculate();
  lastAnswer_ = twin_->NoPmts();
  // Paying more never makes the loan run longer than it does.
  if (twin_->NoPmts() > loanPayments) twin_->SetNoPmts(loanPayments);
}

bool WhatIf::SettleNear() {
  // Looks a few counts up or down from the present one for the count where
  // the last payment turns from positive to nothing or less: the largest
  // count whose last payment is still positive.
  TwinLoan& twin = *twin_;
  const Money zero;
  if (twin.LastPayment() > zero) {
    for (int step = 0; step < kNearSteps; ++step) {
      const int count = twin.NoPmts();
      if (count >= TLoanGenerator::kMaxPayments) return true;
      twin.SetNoPmts(count + 1);
      if (twin.LastPayment() <= zero) {
        twin.SetNoPmts(count);
        return true;
      }
    }
    return false;
  }
  for (int step = 0; step < kNearSteps; ++step) {
    const int count = twin.NoPmts();
    if (count <= 0) return true;
    twin.SetNoPmts(count - 1);
    if (twin.LastPayment() > zero) return true;
  }
  return false;
}

}  // namespace ozmira
