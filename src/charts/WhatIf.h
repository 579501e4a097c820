// "What if I paid more each time?": a twin of a loan whose periodic payment
// is raised by an extra amount, solved for the number of payments.
//
// The twin is a copy of the loan's terms made the way a copy of its document
// is made: the loan writes its file form, the payment in it is raised, and a
// loan of its own reads it back. The twin then solves for the number of
// payments from lsConstruction, as ozmira-cli does for such a document with
// --solve nopmts; balloon, mortgage and every other term stay as in the
// loan. The loan itself is only read: its values, its schedule, its sources
// and (for a document) its Modified flag stay as they are.
//
// Two departures from that copy, both because paying more can never make a
// loan run longer:
//   - a loan in short due mode falls due after NoPmts payments whatever its
//     payment: the twin runs in full due mode on the raised payment;
//   - a twin that would need more payments than the loan has is held to the
//     loan's count; its last payment then carries what is left, as the
//     loan's own last payment does.
//
// The engine's solve for the count starts from scratch: a dozen and more
// passes over the schedule. The twin starts where the answer most likely
// is: the annuity count of its terms, corrected by how far that count
// missed last time. Usually that is the answer or next to it, and two or
// three passes settle it; otherwise steps of growing size and halving find
// it. The answer is the engine's: the largest count whose last payment is
// still positive (more payments of the same amount leave less for the last
// one), or the largest count of all for a payment that never repays.
// A loan with a balloon takes the engine's solve: a count tried below the
// balloon's position moves the balloon with it, so the answer depends on
// the counts tried on the way. The twin never computes an APR.
//
// Qt-free, so that it is tested without windows.
#pragma once

#include <memory>
#include <string>

#include "common/Dates.h"
#include "common/Money.h"

namespace ozmira {

class TLoanCalculator;
class TStdFile;

struct WhatIfFigures {
  // The twin's own results.
  int payments = 0;
  Money totalInterest;
  TDateTime maturityDate = 0;
  // Against the loan: positive when the extra saves.
  int paymentsSaved = 0;
  Money interestSaved;
};

class WhatIf {
 public:
  WhatIf();
  ~WhatIf();
  WhatIf(const WhatIf&) = delete;
  WhatIf& operator=(const WhatIf&) = delete;

  // Brings the twin up to date with the loan and the extra. Nothing is
  // computed when neither changed since the last call. An extra of 0 or
  // less, a loan without payments or one whose schedule did not complete
  // has no twin. Answers whether the twin (and so Figures) changed.
  bool Update(TLoanCalculator& loan, Money extra);

  // No twin, nothing remembered: as new.
  void Reset();

  // There is a twin and it was solved.
  bool HasTwin() const { return hasTwin_; }
  // Why there is no twin after a failure (the engine's message); empty when
  // there is one or when none was asked for.
  const std::string& Problem() const { return problem_; }
  const WhatIfFigures& Figures() const { return figures_; }
  // The twin loan, for its schedule; nullptr without a twin.
  const TLoanCalculator* Twin() const;

  // Amortization passes of the twin so far (to see what the solving costs).
  long long Passes() const;

 private:
  class TwinLoan;
  void Solve(TStdFile& file, int loanPayments);
  void SearchFromHere();
  static int AnnuityCount(const TLoanCalculator& loan);

  std::unique_ptr<TwinLoan> twin_;
  // The loan's file form and the extra of the last update.
  std::string lastTerms_;
  Money lastExtra_;
  bool hasTwin_ = false;
  std::string problem_;
  WhatIfFigures figures_;
  // The twin's answer of the last solve (0: none) and the annuity count of
  // its terms: where the next solve starts looking.
  int lastAnswer_ = 0;
  int lastEstimate_ = 0;
};

}  // namespace ozmira
