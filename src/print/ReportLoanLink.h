// The report's link to its loan document. It asks the document for a
// removal notice, so a report that outlives its document holds no dangling
// pointer: the link simply becomes empty and the report prints nothing of
// the loan.
#pragma once

#include "common/Component.h"

namespace ozmira {
class TLoanDocument;
}

namespace ozmira::print {

class ReportLoanLink : public TComponent {
 public:
  ReportLoanLink() = default;
  ~ReportLoanLink() override;

  TLoanDocument* Loan() const { return loan_; }
  void SetLoan(TLoanDocument* loan);

 protected:
  void Notification(TComponent* component, Operation operation) override;

 private:
  TLoanDocument* loan_ = nullptr;
};

}  // namespace ozmira::print
