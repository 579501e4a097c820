#include "print/ReportLoanLink.h"

#include "document/LoanDocument.h"

namespace ozmira::print {

ReportLoanLink::~ReportLoanLink() {
  SetLoan(nullptr);
}

void ReportLoanLink::SetLoan(TLoanDocument* loan) {
  if (loan == loan_) return;
  if (loan_) RemoveFreeNotification(loan_);
  loan_ = loan;
  if (loan_) FreeNotification(loan_);
}

void ReportLoanLink::Notification(TComponent* component, Operation operation) {
  TComponent::Notification(component, operation);
  if (operation == Operation::Remove && component == loan_) loan_ = nullptr;
}

}  // namespace ozmira::print
