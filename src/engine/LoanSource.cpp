#include "engine/LoanSource.h"

#include "common/ErrorDisplay.h"
#include "engine/LoanSet.h"

namespace ozmira {

TLoanSource::TLoanSource(TComponent* owner) : TComponent(owner) {}

TLoanSource::~TLoanSource() {
  Destroying();
  SetLoan(nullptr);
}

void TLoanSource::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (enabled_) Notify();
}

void TLoanSource::SetLoan(TLoanSet* loan) {
  if (loan_ != nullptr) loan_->RemoveSource(this);
  if (loan != nullptr) loan->AddSource(this);
}

void TLoanSource::Notify() {
  if (!enabled_ || IsDestroying() || !onDataChanged_) return;
  try {
    onDataChanged_(*this);
  } catch (...) {
    ShowCurrentException();
  }
}

}  // namespace ozmira
