// The payment schedule window: the payments of the current loan, one row
// each, under the loan's totals. A secondary window of the calculator
// window, which creates it on first demand, shows and hides it, and points
// its loan source at whatever loan it attaches. It keeps no loan data: every
// cell is computed from the loan when it is painted, and the grid repaints
// whenever the loan reports new results.
//
// Its width is its owner's, kept in step when the owner's width changes;
// the user can change only its height. Closing it hides it. Without a
// stored placement it first appears right below its owner, inside the
// screen's available area, so that it hides none of the owner's fields.
#pragma once

#include <memory>

#include "ui/common/KSCustForm.h"

namespace ozmira {

class TLoanSet;
class TLoanSource;
class PmtScheduleModel;
class ScheduleGrid;

class TPmtScheduleForm : public TKSCustForm {
  Q_OBJECT

 public:
  static constexpr int kGridHelpContext = 5403;

  // owner: the window whose width this one takes and which destroys it;
  // loan: its current loan (nullptr: none yet).
  explicit TPmtScheduleForm(QWidget* owner, TLoanSet* loan = nullptr);
  ~TPmtScheduleForm() override;

  // The window's loan source, enabled from creation on.
  TLoanSource& LoanSrc() const { return *loanSrc_; }
  // Points the loan source at the loan; the grid follows at once.
  void SetLoan(TLoanSet* loan);

  ScheduleGrid* Grid() const { return grid_; }
  PmtScheduleModel* Model() const { return model_; }

 signals:
  // Shown or hidden (also by the close box), so the owner's View Schedule
  // command can follow.
  void VisibilityChanged(bool visible);

 protected:
  void FormShow() override;
  void FormHide() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FollowOwnerWidth();
  // Copy, and the owner's "ExportScheduleAction" when it has one.
  void ShowContextMenu(const QPoint& at);

  QWidget* owner_;
  PmtScheduleModel* model_;
  ScheduleGrid* grid_;
  std::unique_ptr<TLoanSource> loanSrc_;
};

}  // namespace ozmira
