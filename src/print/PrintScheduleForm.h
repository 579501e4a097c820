// The schedule report: one loan on Letter paper, in three blocks.
//
//   header (first page)  the title with the customer; the loan's parameters;
//                        balloon, mortgage and prepaid finance charges; the
//                        totals ("Additional Information")
//   schedule             one line per payment row, grouped by the fiscal
//                        year of its date, a totals line after each year
//                        and a summary line at the end; the column numbers
//                        head the schedule on every page
//   page footer          who printed it (the company settings) and with what
//
// Fields that do not apply to the loan print "N/A", label and value in
// silver grey; amounts of the schedule print in red when negative and not
// at all when zero.
//
// Three layers, each adding to the one before; only TPrintScheduleForm is
// ever created:
//   TPrintLoanSchForm   page setup, page header and footer, the header block
//   TPrintSchSmallForm  the schedule with its fiscal-year groups and summary;
//                       leaves out "Total Escrow"
//   TPrintScheduleForm  bound to a loan document; prints the APR only while
//                       the ShowAPR setting is on, and the EU APRC, with the
//                       EUAPRCDecimals setting's decimals, only while the
//                       ShowEUAPRC setting is on
//
// Every run (each preview, each print) reads the loan and the settings
// afresh and starts the schedule again from its first row. The schedule
// groups by the fiscal year end that the loan carries: the caller copies it
// from the settings into the loan, as the main window does.
#pragma once

#include <QCoreApplication>
#include <array>
#include <cstdint>
#include <vector>

#include "common/Money.h"
#include "engine/FiscalYears.h"
#include "print/Report.h"
#include "print/ReportLoanLink.h"

namespace ozmira {
class THistoryRow;
class TLoanDocument;
class TOzmiraSetupPro;
}  // namespace ozmira

namespace ozmira::print {

// A label and its value on the header block.
struct ReportField {
  ReportLabel* label = nullptr;
  ReportLabel* value = nullptr;
  void SetVisible(bool visible) const;
  // The value in black, or "N/A" with label and value in silver grey when
  // the field does not apply to the loan.
  void Show(const QString& text, bool applies = true) const;
};

class TPrintLoanSchForm : public Report {
  Q_DECLARE_TR_FUNCTIONS(TPrintLoanSchForm)

 public:
  explicit TPrintLoanSchForm(TOzmiraSetupPro& settings);
  ~TPrintLoanSchForm() override;

  TLoanDocument* Loan() const { return link_.Loan(); }
  void SetLoan(TLoanDocument* loan) { link_.SetLoan(loan); }
  // A line per payment.
  int ExpectedRecords() const override;

  // A fixed time for every later run instead of the clock's (for tests).
  void SetFixedPrintTime(double time) { fixedPrintTime_ = time; }

 protected:
  void BeforeReport() override;
  TOzmiraSetupPro& Settings() const { return settings_; }

  ReportField totalEscrow_;
  ReportField apr_;
  // The European APRC on a line of its own below the APR: hidden, and the
  // band without that line, until ShowEUAPRC(true).
  ReportField euAPRC_;
  void ShowEUAPRC(bool shown);

 private:
  void BuildPageHeader();
  void BuildTitle();
  // The header block: bands attached to the title, in print order.
  void BuildParameters(ReportBand& title);
  void BuildAdditionalParameters(ReportBand& title);
  void BuildAdditionalInformation(ReportBand& title);
  void BuildPageFooter();
  // A label and its value, right-aligned in their boxes, kept in fields_.
  ReportField AddField(ReportBand& band, double top, double labelLeft, double labelWidth,
                       double valueLeft, double valueWidth, const QString& caption);
  void FillHeader(const TLoanDocument& loan);

  TOzmiraSetupPro& settings_;
  ReportLoanLink link_;
  double printTime_ = 0;
  double fixedPrintTime_ = -1;

  ReportLabel* pageDate_ = nullptr;
  ReportLabel* pageNumber_ = nullptr;
  ReportLabel* customerName_ = nullptr;
  ReportLabel* customerAddress_ = nullptr;
  ReportLabel* printedBy_ = nullptr;
  ReportLabel* generatedBy_ = nullptr;
  ReportBand* additionalInformation_ = nullptr;
  // Every field of the header block, in the order they were made.
  std::vector<ReportField> fields_;
  // Loan parameters, left and right column, top to bottom.
  std::array<ReportField, 6> left_;
  std::array<ReportField, 6> right_;
  ReportField balloonAmount_, balloonDate_;
  ReportField mortgageDate_, prepaidInterest_;
  ReportField pfcPercentAmount_, pfcFixedAmount_;
  ReportField totalPFC_, amountFinanced_, accumulateCents_;
  ReportField totalPrincipal_, totalInterest_, totalPayments_;
  ReportField maturityDate_, lastPayment_, dailyRate_, paymentsPerYear_;
};

class TPrintSchSmallForm : public TPrintLoanSchForm {
  Q_DECLARE_TR_FUNCTIONS(TPrintSchSmallForm)

 public:
  // The seven schedule columns: left edge and width in millimetres.
  struct Column {
    double left;
    double width;
  };
  static const std::array<Column, 7> kColumns;

  explicit TPrintSchSmallForm(TOzmiraSetupPro& settings);

 protected:
  void BeforeReport() override;

 private:
  void BuildColumnTitles(ReportBand& above);
  void BuildColumnHeader();
  void BuildSchedule();
  void BuildSummary();
  // Texts in the seven column boxes of a band.
  std::array<ReportLabel*, 7> AddColumnLabels(ReportBand& band, double top,
                                              const ReportFontStyle& font);

  bool NextGroup();
  bool NextLine();
  const THistoryRow& PaymentRow(int n) const { return *paymentRows_[static_cast<size_t>(n - 1)]; }
  // The fiscal year being printed (NextGroup opened it).
  const FiscalYear& CurrentYear() const { return years_[nextYear_ - 1]; }

  // Payment rows 1..NoPmts (fewer when the history holds fewer).
  std::vector<const THistoryRow*> paymentRows_;
  // Their fiscal years with the years' totals.
  std::vector<FiscalYear> years_;
  int rowCounter_ = 1;
  size_t nextYear_ = 0;

  std::array<ReportLabel*, 7> line_{};
  std::array<ReportLabel*, 7> totals_{};
  std::array<ReportLabel*, 7> summary_{};
};

class TPrintScheduleForm : public TPrintSchSmallForm {
 public:
  TPrintScheduleForm(TLoanDocument& loan, TOzmiraSetupPro& settings);

 protected:
  void BeforeReport() override;
};

}  // namespace ozmira::print
