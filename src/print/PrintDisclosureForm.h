// The Truth in Lending disclosure of one loan, on one Letter page, for the
// lender to hand to the borrower before the loan is made. It is a U.S. form
// and prints in English whatever the interface language.
//
//   title        the form's name; the lender (the company settings) and
//                the borrower (the document's customer); the date of the
//                loan; the four boxed figures with the regulation's words:
//                ANNUAL PERCENTAGE RATE, FINANCE CHARGE, Amount Financed,
//                Total of Payments; the heading of the payment schedule
//   detail       one line per run of equal payments (PaymentGroups.h):
//                the number of payments, their amount, when they are due
//                ("Monthly beginning 06/01/2024", or the one date)
//   summary      the late charge (the late-fee terms of the settings), the
//                prepayment terms and the reference to the contract (the
//                disclosure settings), the legend of the estimate marks,
//                and the itemization of the amount financed
//   page footer  who printed it, and with what
//
// The figures are those of the schedule the program shows
// (DisclosureFigures.h). The APR is the Regulation Z APR to two decimals,
// or the document's disclosed APR when one is entered; the window shows
// the lender whether that one is within tolerance, the page never does.
// With the estimates setting on, the APR, the finance charge, the total of
// payments and the payment amounts carry an "e".
//
// Every run reads the loan and the settings afresh.
#pragma once

#include <QString>
#include <vector>

#include "engine/DisclosureFigures.h"
#include "engine/LateFee.h"
#include "engine/PaymentGroups.h"
#include "print/Report.h"
#include "print/ReportLoanLink.h"

namespace ozmira {
class TLoanDocument;
class TOzmiraSetupPro;
}  // namespace ozmira

namespace ozmira::print {

class PrintDisclosureForm : public Report {
 public:
  PrintDisclosureForm(TLoanDocument& loan, TOzmiraSetupPro& settings);
  ~PrintDisclosureForm() override;

  TLoanDocument* Loan() const { return link_.Loan(); }

  // No loan, or a schedule without payments or one that did not complete.
  bool NothingToPrint() const override;

  // The sentence of the late charge for these terms ("If a payment is more
  // than 10 days late, you will be charged 5 % of the payment, but not more
  // than 10.00.").
  static QString LateChargeText(const TLateFee& terms);
  // The frequency word of a run of payments due every period of that code
  // ("Monthly", "Biweekly", "Every 10 days").
  static QString FrequencyText(int periodCode);

 protected:
  void BeforeReport() override;

 private:
  void BuildTitle();
  void BuildSchedule();
  void BuildSummary();
  void BuildPageFooter();
  bool NextGroup();

  TOzmiraSetupPro& settings_;
  ReportLoanLink link_;

  // The state of a run.
  DisclosureFigures figures_;
  std::vector<PaymentGroup> groups_;
  size_t nextGroup_ = 0;
  bool estimates_ = false;
  bool itemization_ = true;

  ReportLabel* lender_[4] = {};
  ReportLabel* borrower_[3] = {};
  ReportLabel* loanDate_ = nullptr;
  ReportLabel* apr_ = nullptr;
  ReportLabel* financeCharge_ = nullptr;
  ReportLabel* amountFinanced_ = nullptr;
  ReportLabel* totalOfPayments_ = nullptr;
  ReportLabel* count_ = nullptr;
  ReportLabel* amount_ = nullptr;
  ReportLabel* due_ = nullptr;
  ReportLabel* lateCharge_ = nullptr;
  ReportLabel* prepayment_ = nullptr;
  ReportLabel* itemizationTitle_ = nullptr;
  ReportLabel* givenDirectly_ = nullptr;
  ReportLabel* prepaidCharges_ = nullptr;
  ReportLabel* prepaidInterest_ = nullptr;
  ReportLabel* credit_ = nullptr;
};

}  // namespace ozmira::print
