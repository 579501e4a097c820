// The "Charts" command of the calculator window (and of every window that
// derives from it): a checkable action in the Options menu right after View
// Schedule and a tool button right after the View Schedule button. It shows
// and hides the charts window (ChartsForm.h), which is created on first
// demand, owned by the window and destroyed with it, like the schedule
// window.
//
// Whether the charts are shown is remembered as the boolean "ViewCharts" in
// the window's settings section, beside "ViewSchedule": written when the
// user shows or hides them, read when the window is first shown, which then
// shows the charts again.
#pragma once

#include <QObject>

class QAction;
class QToolButton;

namespace ozmira {

class ChartsForm;
class TLoanCalcShowForm;

class ChartsCommand : public QObject {
  Q_OBJECT

 public:
  // Use InstallChartsWindow.
  explicit ChartsCommand(TLoanCalcShowForm& window);

  QAction* Action() const { return action_; }
  QToolButton* Button() const { return button_; }
  // The charts window; nullptr until first shown.
  ChartsForm* Form() const { return form_; }
  bool IsChartsVisible() const;
  void SetChartsVisible(bool visible);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RetranslateUi();
  // The user showed or hid the charts: remembered for the next start.
  void Remember(bool visible);

  TLoanCalcShowForm& window_;
  QAction* action_ = nullptr;
  QToolButton* button_ = nullptr;
  ChartsForm* form_ = nullptr;
  bool restored_ = false;
};

// Adds the command to the window (once; a second call answers the first
// command). Call it right after the window is made, before it is shown.
ChartsCommand* InstallChartsWindow(TLoanCalcShowForm& window);
// The command installed in the window, or nullptr.
ChartsCommand* ChartsCommandOf(const TLoanCalcShowForm& window);

}  // namespace ozmira
