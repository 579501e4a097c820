#include "ui/CreateMainWindow.h"

#include <QApplication>

#include "engine/LoanCalculator.h"
#include "ui/LoanCalcShowForm.h"

namespace ozmira {

std::unique_ptr<TKSCustForm> CreateMainWindow() {
  auto window = std::make_unique<TLoanCalcShowForm>();
  window->setWindowTitle(QApplication::applicationName());
  auto loan = std::make_unique<TLoanCalculator>();
  // A new loan as a new document starts it: cents are not carried over.
  loan->SetAccumulateCents(false);
  window->AttachLoan(std::move(loan));
  return window;
}

}  // namespace ozmira
