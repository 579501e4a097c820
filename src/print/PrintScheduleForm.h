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
struct TReportField {
  TReportLabel* label = nullptr;
  TReportLabel* value = nullptr;
  void SetVisible(bool visible) const;
  // The value in black, or "N/A" with label and value in silver grey when
  // the field does not apply to the loan.
  void Show(const QString& text, bool applies = true) const;
};

class TPrintLoanSchForm : public TReport {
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

  TReportField totalEscrow_;
  TReportField apr_;
  // The European APRC on a line of its own below the APR: hidden, and the
  // band without that line, until ShowEUAPRC(true).
  TReportField euAPRC_;
  void ShowEUAPRC(bool shown);

 private:
  void BuildPageHeader();
  void BuildTitle();
  // The header block: bands attached to the title, in print order.
  void BuildParameters(TReportBand& title);
  void BuildAdditionalParameters(TReportBand& title);
  void BuildAdditionalInformation(TReportBand& title);
  void BuildPageFooter();
  // A label and its value, right-aligned in their boxes, kept in fields_.
  TReportField AddField(TReportBand& band, double top, double labelLeft, double labelWidth,
                        double valueLeft, double valueWidth, const QString& caption);
  void FillHeader(const TLoanDocument& loan);

  TOzmiraSetupPro& settings_;
  TReportLoanLink link_;
  double printTime_ = 0;
  double fixedPrintTime_ = -1;

  TReportLabel* pageDate_ = nullptr;
  TReportLabel* pageNumber_ = nullptr;
  TReportLabel* customerName_ = nullptr;
  TReportLabel* customerAddress_ = nullptr;
  TReportLabel* printedBy_ = nullptr;
  TReportLabel* generatedBy_ = nullptr;
  TReportBand* additionalInformation_ = nullptr;
  // Every field of the header block, in the order they were made.
  std::vector<TReportField> fields_;
  // Loan parameters, left and right column, top to bottom.
  std::array<TReportField, 6> left_;
  std::array<TReportField, 6> right_;
  TReportField balloonAmount_, balloonDate_;
  TReportField mortgageDate_, prepaidInterest_;
  TReportField pfcPercentAmount_, pfcFixedAmount_;
  TReportField totalPFC_, amountFinanced_, accumulateCents_;
  TReportField totalPrincipal_, totalInterest_, totalPayments_;
  TReportField maturityDate_, lastPayment_, dailyRate_, paymentsPerYear_;
};

class TPrintSchSmallForm : public TPrintLoanSchForm {
  Q_DECLARE_TR_FUNCTIONS(TPrintSchSmallForm)

 public:
  // The seven schedule columns: left edge and width in millimetres.
  struct TColumn {
    double left;
    double width;
  };
  static const std::array<TColumn, 7> kColumns;

  explicit TPrintSchSmallForm(TOzmiraSetupPro& settings);

 protected:
  void BeforeReport() override;

 private:
  void BuildColumnTitles(TReportBand& above);
  void BuildColumnHeader();
  void BuildSchedule();
  void BuildSummary();
  // Texts in the seven column boxes of a band.
  std::array<TReportLabel*, 7> AddColumnLabels(TReportBand& band, double top,
                                               const TReportFontStyle& font);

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

  std::array<TReportLabel*, 7> line_{};
  std::array<TReportLabel*, 7> totals_{};
  std::array<TReportLabel*, 7> summary_{};
};

class TPrintScheduleForm : public TPrintSchSmallForm {
 public:
  TPrintScheduleForm(TLoanDocument& loan, TOzmiraSetupPro& settings);

 protected:
  void BeforeReport() override;
};

}  // namespace ozmira::print
