// The calculator window: the editor of one loan. Every input of the loan
// stands in one dialog-like window; each change is written into the loan at
// once, the loan solves for the chosen unknown (WhatToCalc), and the window
// redraws itself from the loan's results. It never caches a computed value.
//
// A window may derive from it to add commands around the loan (the print
// commands here do nothing); the payment schedule window belongs to it and
// is created on first demand.
//
// Writing one control into the loan (the edit frame): a change handler runs
//   BeginFieldEdit(control) -> parse and write one property -> the step after
//   the write (CalcLoan, ResetDueDateAndCalc or AlignMortgageDateAndCalc) ->
//   EndFieldEdit(control)
// with the loan's notification hold taken from Begin to End. The loan
// recomputes on every write but tells its sources once, when End releases
// the hold; that refresh skips the control being written, so the text being
// typed is never rewritten (a typed 1000 stays 1000, not 1000.00).
//
// The controls, actions and menus carry the object names of the classic
// window (edLoanAmt, CalcPmtAction, ...), so that derived windows and the
// tests find them with findChild. The controls are built and given their
// texts in LoanCalcShowFormControls.cpp; what they do is in
// LoanCalcShowForm.cpp.
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QIcon>
#include <memory>
#include <string>
#include <vector>

#include "common/Dates.h"
#include "engine/LoanProperties.h"
#include "engine/LoanSource.h"
#include "engine/LoanTypes.h"
#include "ui/common/KSCustForm.h"

class QAction;
class QActionGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSlider;
class QToolBar;
class QToolButton;

namespace ozmira {

class TActionListEx;
class DateEdit;
class TLoanCalculator;
class TPmtScheduleForm;
class ResultField;

class TLoanCalcShowForm : public TKSCustForm {
  Q_OBJECT

 public:
  explicit TLoanCalcShowForm(QWidget* parent = nullptr);
  // Writes whether the schedule window is shown ("ViewSchedule"), then the
  // base saves the placement; the loan goes with the window.
  ~TLoanCalcShowForm() override;

  // ---- The loan ----------------------------------------------------------------

  // The current loan, owned by the window; nullptr before the first attach.
  TLoanCalculator* Loan() const { return loan_.get(); }
  // Makes the loan current and takes it over; the previous loan is
  // destroyed. The loan's calculation events drive "Calculating...", and
  // the schedule window observes the loan too. Then LoanAttached.
  void AttachLoan(std::unique_ptr<TLoanCalculator> loan);

  // ---- The schedule window -------------------------------------------------

  bool IsScheduleVisible() const;
  // Creates the schedule window on first demand, then shows or hides it.
  void SetScheduleVisible(bool visible);
  TPmtScheduleForm* ScheduleForm() const { return scheduleForm_; }

  // ---- The edit frame ----------------------------------------------------------

  // False (and the caller writes nothing) while the window is loading, while
  // a refresh copies values into the controls, or while another control's
  // change is being written. Otherwise takes the loan's notification hold.
  bool BeginFieldEdit(QWidget* control);
  // Releases the hold when control is the one being written; the loan then
  // tells its sources, and the refresh skips control.
  void EndFieldEdit(QWidget* control);

  // The steps after a write.
  // Back to lsConstruction, then solve for WhatToCalc.
  void CalcLoan();
  // First due date one payment period after the contract (or mortgage)
  // date, then CalcLoan.
  void ResetDueDateAndCalc();
  // A mortgage starts on the first of a month, then ResetDueDateAndCalc.
  void AlignMortgageDateAndCalc();

  // Copies the loan into every control but the one being written. Runs
  // whenever the loan reports a change while the window is shown.
  virtual void RefreshControls();
  // Runs the update rules of the actions (checked, enabled, visible).
  void UpdateActions();

 protected:
  void Loaded() override;
  void FormShow() override;
  void FormHide() override;
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

  // Every caption, hint and list text; run again on a language change.
  virtual void RetranslateUi();

  // The control whose change is being written into the loan, or nullptr. A
  // derived window's refresh skips it as this window's refresh does.
  QWidget* EditedControl() const { return editedControl_; }

  // A new current loan (never nullptr) is in place: a derived window points
  // its own observers at it.
  virtual void LoanAttached() {}

  // The print commands; here they do nothing, a derived window prints.
  virtual void PrintScheduleActionExecute() {}
  virtual void PrintBookActionExecute() {}

  // ---- What the main window builds on ----------------------------------------

  TLoanSource LoanSrc;
  TActionListEx* ActionList = nullptr;
  QMenu* FileMenu = nullptr;
  QMenu* OptionsMenu = nullptr;
  QMenu* SolveForMenu = nullptr;
  QMenu* PopupMenu = nullptr;
  QToolBar* MainToolBar = nullptr;

  QAction* CalcAmountAction = nullptr;
  QAction* CalcRateAction = nullptr;
  QAction* CalcDueInTermsAction = nullptr;
  QAction* CalcPmtAction = nullptr;
  QAction* CalcNothingAction = nullptr;
  QAction* ButtonCalcAmountAction = nullptr;
  QAction* ButtonCalcRateAction = nullptr;
  QAction* ButtonCalcDueInAction = nullptr;
  QAction* ButtonCalcPmtAction = nullptr;
  QAction* DueModeAction = nullptr;
  QAction* ViewScheduleAction = nullptr;
  QAction* PrintScheduleAction = nullptr;
  QAction* ExitAction = nullptr;
  QAction* PrintBookAction = nullptr;

  QToolButton* PrintButton = nullptr;
  QToolButton* ViewButton = nullptr;
  QToolButton* DueModeButton = nullptr;

  QGroupBox* gbBaseParameters = nullptr;
  QGroupBox* gbOutputParameters = nullptr;
  QLabel* lbAPR = nullptr;
  QWidget* edAPR = nullptr;
  // Beside the APR: the APR of Regulation Z, the APR a document discloses
  // (empty: none; only a loan document has one) and whether the disclosed
  // one lies within the regulation's tolerance, with the difference. They
  // show and hide with the APR field, whoever shows or hides it.
  QLabel* lbRegZAPR = nullptr;
  QWidget* edRegZAPR = nullptr;
  QLabel* lbDisclosedAPR = nullptr;
  QLineEdit* edDisclosedAPR = nullptr;
  QLabel* lbAPRTolerance = nullptr;
  // Below them the finance charge of the disclosure, the one a document
  // discloses and its verdict (engine/DisclosureFigures.h).
  QLabel* lbDisclosedFinanceCharge = nullptr;
  QLineEdit* edDisclosedFinanceCharge = nullptr;
  QLabel* lbFinanceChargeTolerance = nullptr;
  // The European APRC, below the Reg Z APR, computed only while shown:
  // whether it is and with how many decimals, the settings' in a window
  // that has them.
  QLabel* lbEUAPRC = nullptr;
  QWidget* edEUAPRC = nullptr;
  virtual bool ShowEUAPRC() { return true; }
  virtual int EUAPRCDecimals() { return 2; }

 private:
  // One row of the output group: a label and its sunken read-only field.
  struct OutputField {
    QLabel* label = nullptr;
    ResultField* value = nullptr;
  };

  void CreateActions();
  void CreateMenus();
  void CreateToolBars();
  void CreateIndicators();
  QWidget* CreateBaseParameters();
  QWidget* CreateBalloonGroup();
  QWidget* CreateMortgageGroup();
  QWidget* CreatePFCGroup();
  QWidget* CreateOutputParameters();
  void SetTabOrder();
  void ConnectEditors();

  // A control that edits one entry of the loan's property list, found by
  // its object name: a line edit (money, real, integer), a date edit, a
  // checkable group (bool) or a drop-down list (enumeration, period).
  struct BoundControl {
    const LoanProperty* property = nullptr;
    QWidget* control = nullptr;
  };
  void ConnectEditor(const BoundControl& bound);
  void RefreshEditor(const BoundControl& bound);
  // What follows a write from a control.
  void FollowWrite(AfterWindowWrite after);

  // The frame around one write: Begin, write and step, End; a failure is
  // shown in the standard error box after End.
  template <class Write>
  void WriteField(QWidget* control, Write&& write);
  // An action's command on the loan, with the sources told once at the end.
  template <class Command>
  void RunLoanCommand(Command&& command);

  void SolveFor(TWhatToCalc what);
  void ToggleDueMode();
  void ToggleSolveFor(TWhatToCalc what);
  void UpdateCalcAction(QAction& action, TWhatToCalc what);

  void ShowCalculating(bool visible);
  // How long the calculation that starts now is likely to take.
  qint64 ExpectedCalculationNs() const;
  void RefreshSolveField(QLineEdit* edit, QToolButton* button, QAction* buttonAction, bool solved);

  // Solved field text blue, other input text black; money results navy,
  // red when negative.
  static inline const QColor kSolvedText = Qt::blue;
  static inline const QColor kInputText = Qt::black;
  static inline const QColor kOutputText = QColor(0x00, 0x00, 0x80);
  static inline const QColor kNegativeText = Qt::red;
  void RefreshMoneyOutput(OutputField& field, long long count, const std::string& text);
  // Regulation Z's APR, the disclosed APR and the tolerance check.
  void RefreshRegZAPR(const TLoanCalculator& loan);
  void RefreshEUAPRC(const TLoanCalculator& loan);
  static inline const QColor kWithinToleranceText = QColor(0x00, 0x80, 0x00);
  // The finance charge, the disclosed one and its check, and their texts
  // (LoanCalcShowFormDisclosure.cpp).
  void RefreshFinanceCharge(const TLoanCalculator& loan);
  void RetranslateFinanceCharge();

  // ---- State ------------------------------------------------------------------------

  // The controls bound to the property list, in the list's order.
  std::vector<BoundControl> boundControls_;

  std::unique_ptr<TLoanCalculator> loan_;
  int refreshDepth_ = 0;
  QWidget* editedControl_ = nullptr;
  bool loading_ = true;
  // Created on first demand; cleared when it is destroyed.
  TPmtScheduleForm* scheduleForm_ = nullptr;
  QIcon checkedImage_;
  QIcon uncheckedImage_;
  QActionGroup* solveGroup_ = nullptr;
  // A response within this time feels immediate.
  static constexpr qint64 kImmediateResponseNs = 100'000'000;
  // The running calculation, and the duration and number of payments of the
  // last one (-1: none yet).
  QElapsedTimer calculationClock_;
  qint64 lastCalculationNs_ = -1;
  int lastCalculationPayments_ = 0;

  // ---- Controls ---------------------------------------------------------------------

  QComboBox* edMethod = nullptr;
  DateEdit* edCtrDate = nullptr;
  QComboBox* edPaymentFrequency = nullptr;
  QComboBox* edCompoundPeriod = nullptr;
  DateEdit* edDateOf1stPmt = nullptr;
  QComboBox* edIRType = nullptr;
  QLineEdit* edLoanAmt = nullptr;
  QLineEdit* edInterestRate = nullptr;
  QLineEdit* edNoPmts = nullptr;
  QLineEdit* edAmortizedIn = nullptr;
  QLineEdit* edPeriodicPmt = nullptr;
  QComboBox* edIntYear = nullptr;
  QLineEdit* edUSRate = nullptr;
  QToolButton* btnCalcA = nullptr;
  QToolButton* btnCalcR = nullptr;
  QToolButton* btnCalcN = nullptr;
  QToolButton* btnCalcP = nullptr;

  QLabel* lbMethod = nullptr;
  QLabel* lbCtrDate = nullptr;
  QLabel* lbPaymentFrequency = nullptr;
  QLabel* lbCompoundPeriod = nullptr;
  QLabel* lbDateOf1stPmt = nullptr;
  QLabel* lbIRType = nullptr;
  QLabel* lbLoanAmt = nullptr;
  QLabel* lbInterestRate = nullptr;
  QLabel* lbNoPmts = nullptr;
  QLabel* lbPeriodicPmt = nullptr;
  QLabel* lbIntYear = nullptr;
  QLabel* lbUSRate = nullptr;

  QGroupBox* cbBalloon = nullptr;
  QSlider* tbBalloon = nullptr;
  QLineEdit* edBalloonPos = nullptr;
  DateEdit* edBalloonDate = nullptr;
  QLineEdit* edBalloonPmt = nullptr;
  QLabel* lbBalloonPos = nullptr;
  QLabel* lbBalloonDate = nullptr;
  QLabel* lbBalloonPmt = nullptr;
  QLabel* imBalloon = nullptr;

  QGroupBox* cbMortgage = nullptr;
  DateEdit* edMortgageDate = nullptr;
  QLineEdit* edMortgageInterest = nullptr;
  QLabel* lbMortgageDate = nullptr;
  QLabel* lbMortgageInterest = nullptr;
  QLabel* imMortgage = nullptr;

  QGroupBox* gbPFC = nullptr;
  QLineEdit* edPFCAsPercent = nullptr;
  QLineEdit* edPFCAsPercentAmt = nullptr;
  QLineEdit* edPFCFixed = nullptr;
  QLabel* lbPFCAsPercent = nullptr;
  QLabel* lbPFCFixed = nullptr;
  QLabel* imPFC = nullptr;

  OutputField totalPFC_;
  OutputField amtFinanced_;
  OutputField lastDate_;
  OutputField totalPayment_;
  OutputField totalInterest_;
  OutputField lastPayment_;
  OutputField apr_;
  OutputField dailyRate_;
  OutputField pmtsPerYear_;
  OutputField regZAPR_;
  OutputField financeCharge_;
  OutputField euAPRC_;

  QWidget* indicators_ = nullptr;
  QLabel* lbCalculating = nullptr;
  QLabel* lbUndef = nullptr;
};

}  // namespace ozmira
