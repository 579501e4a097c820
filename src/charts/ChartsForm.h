// The charts window: the loan of the calculator window drawn three ways,
// one chart per page:
//   Balance            the principal left after each payment, and with an
//                      extra amount typed in, the same for the loan paid
//                      with that much more each time (WhatIf);
//   Principal and Interest per Year
//                      stacked bars, one per fiscal year of the loan;
//   Interest Paid      the interest paid so far, payment by payment.
// Above the pages the "what if" line: the extra amount per payment and what
// it saves (payments, interest) and the new last date.
//
// A secondary window of the calculator window, owned, shown and placed like
// its schedule window, and observing the same loan through a loan source of
// its own. It computes only while it is shown, and at most once for all the
// changes one edit of the loan brings: the loan's notifications only mark
// the charts out of date, and one refresh follows when the event loop runs
// again. Of the pages only the one shown is drawn anew; the others follow
// when they are turned to.
#pragma once

#include <QString>
#include <array>
#include <memory>

#include "charts/ChartData.h"
#include "charts/WhatIf.h"
#include "common/Money.h"
#include "ui/common/KSCustForm.h"

class QAction;
class QBarSet;
class QCategoryAxis;
class QChart;
class QChartView;
class QLabel;
class QLineEdit;
class QLineSeries;
class QStackedBarSeries;
class QTabWidget;

namespace ozmira {

class TLoanCalcShowForm;
class TLoanSource;

class ChartsForm : public TKSCustForm {
  Q_OBJECT

 public:
  // The pages, in their order.
  enum ChartPage { kBalancePage, kYearsPage, kInterestPage, kPageCount };

  // owner: the calculator window whose loan it draws and which destroys it.
  explicit ChartsForm(TLoanCalcShowForm* owner);
  ~ChartsForm() override;

  // ---- What the window shows -----------------------------------------------------

  QChart* Chart(ChartPage page) const;
  QChartView* ChartView(ChartPage page) const;
  void ShowPage(ChartPage page);
  QLineSeries* BalanceSeries() const { return balance_; }
  QLineSeries* TwinBalanceSeries() const { return twinBalance_; }
  QLineSeries* InterestSeries() const { return interest_; }
  QBarSet* PrincipalSet() const { return principalSet_; }
  QBarSet* InterestSet() const { return interestSet_; }
  // The axes of a page: x below, y on the left.
  QCategoryAxis* XAxis(ChartPage page) const;
  QCategoryAxis* YAxis(ChartPage page) const;

  // ---- What if -------------------------------------------------------------------------

  QLineEdit* ExtraEdit() const { return edExtra_; }
  const WhatIf& WhatIfTwin() const { return whatIf_; }

  // ---- Refresh -------------------------------------------------------------------------

  // Brings the window up to date at once when a refresh is pending (the
  // event loop does it otherwise).
  void RefreshNow();
  // Refreshes so far, for the tests and the benchmark.
  int Refreshes() const { return refreshes_; }

  // ---- Export ---------------------------------------------------------------------------

  // Writes the chart of the page as it is shown: an SVG drawing when the
  // name ends in ".svg" (any case), a PNG picture otherwise. A file that
  // cannot be written raises an error naming it.
  void ExportChart(ChartPage page, const QString& fileName);

 signals:
  // Shown or hidden (also by the close box), so the owner's command can
  // follow.
  void VisibilityChanged(bool visible);

 protected:
  void FormShow() override;
  void FormHide() override;
  void changeEvent(QEvent* event) override;

 private:
  struct Page {
    QChart* chart = nullptr;
    QChartView* view = nullptr;
    QCategoryAxis* x = nullptr;
    QCategoryAxis* y = nullptr;
    bool stale = true;
  };

  void CreatePages();
  void CreateWhatIf(QWidget* parent);
  void RetranslateUi();
  void LoanChanged();
  void Refresh();
  void UpdatePage(ChartPage page);
  void UpdateBalance();
  void UpdateYears();
  void UpdateInterest();
  void UpdateFigures();
  void ExtraEdited();
  void ExportActionExecute();

  TLoanCalcShowForm* owner_;
  std::unique_ptr<TLoanSource> loanSrc_;
  bool pending_ = false;
  int refreshes_ = 0;

  LoanChartData data_;
  WhatIf whatIf_;
  Money extra_;
  QString extraProblem_;

  QTabWidget* pages_ = nullptr;
  std::array<Page, kPageCount> page_{};
  QLineSeries* balance_ = nullptr;
  QLineSeries* twinBalance_ = nullptr;
  QLineSeries* interest_ = nullptr;
  QStackedBarSeries* years_ = nullptr;
  QBarSet* principalSet_ = nullptr;
  QBarSet* interestSet_ = nullptr;

  QLabel* lbExtra_ = nullptr;
  QLineEdit* edExtra_ = nullptr;
  QLabel* lbPaymentsSaved_ = nullptr;
  QLabel* paymentsSaved_ = nullptr;
  QLabel* lbInterestSaved_ = nullptr;
  QLabel* interestSaved_ = nullptr;
  QLabel* lbNewLastDate_ = nullptr;
  QLabel* newLastDate_ = nullptr;
  QLabel* whatIfNote_ = nullptr;
  QAction* exportAction_ = nullptr;
};

}  // namespace ozmira
