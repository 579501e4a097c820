// The calculator window's finance charge of the disclosure: the figure of
// the schedule, the one a document discloses, and whether that one is
// within the regulation's tolerance.
#include <QLabel>
#include <QLineEdit>

#include "common/NumberText.h"
#include "document/LoanDocument.h"
#include "engine/DisclosureFigures.h"
#include "ui/LoanCalcShowForm.h"
#include "ui/ResultField.h"
#include "ui/common/Controls.h"

namespace ozmira {

void TLoanCalcShowForm::RefreshFinanceCharge(const TLoanCalculator& loan) {
  const DisclosureFigures figures = DisclosureFiguresOf(loan);
  if (figures.defined) {
    RefreshMoneyOutput(financeCharge_, figures.financeCharge.Count(),
                       FormatMoney(figures.financeCharge));
  } else {
    RefreshMoneyOutput(financeCharge_, 0, tr("not defined").toStdString());
  }

  const auto* document = dynamic_cast<const TLoanDocument*>(&loan);
  const std::optional<Money> disclosed =
      document != nullptr ? document->DisclosedFinanceCharge() : std::nullopt;
  SetEnabled(edDisclosedFinanceCharge, document != nullptr);
  SetEnabled(lbDisclosedFinanceCharge, document != nullptr);
  if (edDisclosedFinanceCharge != EditedControl()) {
    SetText(edDisclosedFinanceCharge, disclosed ? FormatMoneyFixed(*disclosed) : std::string());
  }

  QString verdict;
  bool within = false;
  if (disclosed) {
    if (const auto check = CheckDisclosedFinanceCharge(*disclosed, figures)) {
      within = check->within;
      const QString difference = QString::fromStdString((check->difference > Money() ? "+" : "") +
                                                        FormatMoneyFixed(check->difference));
      const QString tolerance = QString::fromStdString(FormatMoneyFixed(check->tolerance));
      verdict = (within ? tr("Within %1: %2") : tr("Outside %1: %2")).arg(tolerance, difference);
    } else {
      verdict = tr("Nothing to check");
    }
  }
  SetTextColor(lbFinanceChargeTolerance, QPalette::WindowText,
               within ? kWithinToleranceText : kNegativeText);
  lbFinanceChargeTolerance->setText(verdict);
  lbFinanceChargeTolerance->setToolTip(
      disclosed
          ? tr("A disclosed finance charge is accurate when it is not more than 5.00 above or "
               "below the actual one (amount financed of 1,000.00 or less), 10.00 above "
               "1,000.00")
          : QString());
}

void TLoanCalcShowForm::RetranslateFinanceCharge() {
  financeCharge_.label->setText(tr("Finance Charge"));
  financeCharge_.label->setToolTip(
      tr("Total of payments less amount financed: the cost of the credit in money"));
  lbDisclosedFinanceCharge->setText(tr("Disclosed Finance Charge"));
  edDisclosedFinanceCharge->setToolTip(
      tr("The finance charge you disclose, checked against the schedule's; empty for none"));
}

}  // namespace ozmira
