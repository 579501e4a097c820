// The calculator window's controls: building the actions, menus, tool bar,
// indicators and the groups of fields, and giving them their texts (again
// on a change of language). What the controls do lives in
// LoanCalcShowForm.cpp.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <memory>
#include <utility>
#include <vector>

#include "engine/LoanCalculator.h"
#include "engine/LoanTypes.h"
#include "ui/CellTextPainter.h"
#include "ui/LoanCalcShowForm.h"
#include "ui/ResultField.h"
#include "ui/common/ActionListEx.h"
#include "ui/common/Controls.h"
#include "ui/common/DateEdit.h"
#include "ui/common/HelpContext.h"
#include "ui/common/Images.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/ToolBars.h"

namespace ozmira {

namespace {

// Help topics of the window's parts.
constexpr int kSolveTopic = 5300;
constexpr int kViewScheduleTopic = 5301;
constexpr int kBaseParametersTopic = 5302;
constexpr int kOutputParametersTopic = 5303;
constexpr int kDueModeTopic = 5318;
constexpr int kPrintScheduleTopic = 5319;
constexpr int kBalloonTopic = 5400;
constexpr int kMortgageTopic = 5401;
constexpr int kPFCTopic = 5402;

// Numeric edits take at most this many typed characters.
constexpr int kEditLength = 10;

QLineEdit* NewNumberEdit(QWidget* parent, const char* name) {
  return NewEdit(parent, name, kEditLength);
}

// Shows and hides widgets with another one, when that one is shown or
// hidden itself (not when its window is).
class VisibilityFollower : public QObject {
 public:
  VisibilityFollower(QWidget* leader, std::vector<QWidget*> followers)
      : QObject(leader), followers_(std::move(followers)) {
    leader->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
      for (QWidget* follower : followers_) {
        follower->setVisible(event->type() == QEvent::ShowToParent);
      }
    }
    return false;
  }

 private:
  std::vector<QWidget*> followers_;
};

}  // namespace

void TLoanCalcShowForm::CreateActions() {
  ActionList = new TActionListEx(this);
  auto add = [this](const char* name, const char* category,
                    TActionListEx::UpdateHandler update = {}) {
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    ActionList->Add(action, QLatin1String(category), std::move(update));
    // Shortcuts act anywhere in the window, menus open or not.
    addAction(action);
    return action;
  };

  solveGroup_ = new QActionGroup(this);
  solveGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  auto addSolve = [&](const char* name, TWhatToCalc what, QKeySequence shortcut) {
    QAction* action = add(name, "Calc", [this, what](QAction& a) { UpdateCalcAction(a, what); });
    action->setCheckable(true);
    action->setShortcut(shortcut);
    action->setIcon(uncheckedImage_);
    solveGroup_->addAction(action);
    SetHelpContextOf(action, kSolveTopic);
    connect(action, &QAction::triggered, this, [this, what] { SolveFor(what); });
    return action;
  };
  CalcAmountAction = addSolve("CalcAmountAction", sfAmount, QKeySequence(Qt::CTRL | Qt::Key_L));
  CalcRateAction = addSolve("CalcRateAction", sfRate, QKeySequence(Qt::CTRL | Qt::Key_I));
  CalcDueInTermsAction =
      addSolve("CalcDueInTermsAction", sfNoPmts, QKeySequence(Qt::CTRL | Qt::Key_D));
  CalcPmtAction = addSolve("CalcPmtAction", sfPayment, QKeySequence(Qt::CTRL | Qt::Key_P));
  CalcNothingAction = addSolve("CalcNothingAction", sfNothing, QKeySequence(Qt::CTRL | Qt::Key_N));
  CalcNothingAction->setChecked(true);
  CalcNothingAction->setIcon(checkedImage_);

  // The four solve buttons share one glyph; it is the one image the window
  // cannot do without.
  const QIcon glyph = SpeedButtonIcon(QStringLiteral("COMPUTER"));
  auto addButtonSolve = [&](const char* name, TWhatToCalc what) {
    QAction* action = add(name, "ButtonCalc");
    action->setCheckable(true);
    action->setIcon(glyph);
    SetHelpContextOf(action, kSolveTopic);
    connect(action, &QAction::triggered, this, [this, what] { ToggleSolveFor(what); });
    return action;
  };
  ButtonCalcAmountAction = addButtonSolve("ButtonCalcAmountAction", sfAmount);
  ButtonCalcRateAction = addButtonSolve("ButtonCalcRateAction", sfRate);
  ButtonCalcDueInAction = addButtonSolve("ButtonCalcDueInAction", sfNoPmts);
  ButtonCalcPmtAction = addButtonSolve("ButtonCalcPmtAction", sfPayment);

  DueModeAction = add("DueModeAction", "Options", [this](QAction& action) {
    action.setChecked(loan_ != nullptr && loan_->DueMode() == dmShort);
  });
  DueModeAction->setCheckable(true);
  SetHelpContextOf(DueModeAction, kDueModeTopic);
  connect(DueModeAction, &QAction::triggered, this, [this] { ToggleDueMode(); });

  ViewScheduleAction = add("ViewScheduleAction", "Options",
                           [this](QAction& action) { action.setChecked(IsScheduleVisible()); });
  ViewScheduleAction->setCheckable(true);
  SetHelpContextOf(ViewScheduleAction, kViewScheduleTopic);
  connect(ViewScheduleAction, &QAction::triggered, this,
          [this] { RunGuarded([this] { SetScheduleVisible(!IsScheduleVisible()); }); });

  auto hasPayments = [this](QAction& action) {
    action.setEnabled(loan_ != nullptr && loan_->NoPmts() != 0);
  };
  PrintScheduleAction = add("PrintScheduleAction", "Print", hasPayments);
  SetHelpContextOf(PrintScheduleAction, kPrintScheduleTopic);
  connect(PrintScheduleAction, &QAction::triggered, this,
          [this] { RunGuarded([this] { PrintScheduleActionExecute(); }); });

  ExitAction = add("ExitAction", "Print");
  connect(ExitAction, &QAction::triggered, this, &QWidget::close);

  PrintBookAction = add("PrintBookAction", "Print", hasPayments);
  PrintBookAction->setVisible(false);
  connect(PrintBookAction, &QAction::triggered, this,
          [this] { RunGuarded([this] { PrintBookActionExecute(); }); });

  SetActionImage(PrintScheduleAction, QStringLiteral("SCHEDULE"));
  SetActionImage(ExitAction, QStringLiteral("EXIT"));
  SetActionImage(DueModeAction, QStringLiteral("COMPUTER"));
  SetActionImage(ViewScheduleAction, QStringLiteral("VIEWSCH"));
}

void TLoanCalcShowForm::CreateMenus() {
  // The menu bar stands where the classic window had its row of menu
  // buttons; it stays inside the window on every desktop.
  menuBar()->setNativeMenuBar(false);
  FileMenu = menuBar()->addMenu(QString());
  FileMenu->setObjectName(QStringLiteral("FileMenu"));
  FileMenu->addAction(PrintBookAction);
  FileMenu->addAction(PrintScheduleAction);
  FileMenu->addSeparator();
  FileMenu->addAction(ExitAction);

  OptionsMenu = menuBar()->addMenu(QString());
  OptionsMenu->setObjectName(QStringLiteral("OptionsMenu"));
  OptionsMenu->addAction(ViewScheduleAction);
  OptionsMenu->addAction(DueModeAction);
  SolveForMenu = OptionsMenu->addMenu(QString());
  SolveForMenu->setObjectName(QStringLiteral("SolveForMenu"));
  SetHelpContextOf(SolveForMenu->menuAction(), kSolveTopic);
  SolveForMenu->addActions(
      {CalcAmountAction, CalcRateAction, CalcDueInTermsAction, CalcPmtAction, CalcNothingAction});

  PopupMenu = new QMenu(this);
  PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
  PopupMenu->addAction(PrintBookAction);
  PopupMenu->addAction(PrintScheduleAction);
  PopupMenu->addSeparator();
  PopupMenu->addAction(DueModeAction);
  PopupMenu->addActions(
      {CalcAmountAction, CalcRateAction, CalcDueInTermsAction, CalcPmtAction, CalcNothingAction});
}

void TLoanCalcShowForm::CreateToolBars() {
  MainToolBar = addToolBar(QString());
  MainToolBar->setObjectName(QStringLiteral("MainToolBar"));
  MainToolBar->setMovable(false);
  MainToolBar->setFloatable(false);
  MainToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  MainToolBar->setIconSize(QSize(16, 16));
  MainToolBar->toggleViewAction()->setVisible(false);
  setContextMenuPolicy(Qt::DefaultContextMenu);

  PrintButton = AppendToolButton(MainToolBar, PrintScheduleAction);
  AppendSeparator(MainToolBar);
  ViewButton = AppendToolButton(MainToolBar, ViewScheduleAction);
  DueModeButton = AppendToolButton(MainToolBar, DueModeAction);
  AppendSeparator(MainToolBar);
  AppendToolButton(MainToolBar, ExitAction);
  PrintButton->setObjectName(QStringLiteral("PrintButton"));
  ViewButton->setObjectName(QStringLiteral("ViewButton"));
  DueModeButton->setObjectName(QStringLiteral("DueModeButton"));
}

void TLoanCalcShowForm::CreateIndicators() {
  indicators_ = new QWidget(menuBar());
  indicators_->setObjectName(QStringLiteral("Indicators"));
  auto* layout = new QHBoxLayout(indicators_);
  layout->setContentsMargins(0, 2, 4, 2);
  layout->setSpacing(4);
  auto indicator = [this, layout](const char* name, const QColor& background) {
    auto* label = new QLabel(indicators_);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(93, 18);
    // A style sheet, because the menu bar paints its children's background
    // in its own colours.
    label->setStyleSheet(
        QStringLiteral("QLabel { font-weight: bold; color: %1; background: %2; }")
            .arg(palette().color(QPalette::HighlightedText).name(), background.name()));
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    label->hide();
    layout->addWidget(label);
    return label;
  };
  lbCalculating = indicator("lbCalculating", palette().color(QPalette::Highlight));
  lbUndef = indicator("lbUndef", Qt::red);
  // Of a fixed size, an indicator shown or hidden on every calculation
  // does not make the menu bar and the window lay themselves out again.
  indicators_->setFixedSize(layout->sizeHint());
  menuBar()->setCornerWidget(indicators_, Qt::TopRightCorner);
}

QWidget* TLoanCalcShowForm::CreateBaseParameters() {
  gbBaseParameters = new QGroupBox(ClientArea());
  gbBaseParameters->setObjectName(QStringLiteral("gbBaseParameters"));
  SetHelpContextOf(gbBaseParameters, kBaseParametersTopic);
  QWidget* group = gbBaseParameters;

  edMethod = NewList(group, "edMethod");
  edCtrDate = NewDateEdit(group, "edCtrDate");
  edPaymentFrequency = NewList(group, "edPaymentFrequency");
  edCompoundPeriod = NewList(group, "edCompoundPeriod");
  edDateOf1stPmt = NewDateEdit(group, "edDateOf1stPmt");
  edIRType = NewList(group, "edIRType");
  edLoanAmt = NewNumberEdit(group, "edLoanAmt");
  edInterestRate = NewNumberEdit(group, "edInterestRate");
  edNoPmts = NewNumberEdit(group, "edNoPmts");
  edAmortizedIn = NewNumberEdit(group, "edAmortizedIn");
  edPeriodicPmt = NewNumberEdit(group, "edPeriodicPmt");
  edIntYear = NewList(group, "edIntYear");
  edUSRate = NewReadOnlyEdit(group, "edUSRate");
  edUSRate->setFocusPolicy(Qt::NoFocus);

  lbMethod = NewLabel(group, "lbMethod", edMethod);
  lbCtrDate = NewLabel(group, "lbCtrDate", edCtrDate);
  lbPaymentFrequency = NewLabel(group, "lbPaymentFrequency", edPaymentFrequency);
  lbCompoundPeriod = NewLabel(group, "lbCompoundPeriod", edCompoundPeriod);
  lbDateOf1stPmt = NewLabel(group, "lbDateOf1stPmt", edDateOf1stPmt);
  lbIRType = NewLabel(group, "lbIRType", edIRType);
  lbLoanAmt = NewLabel(group, "lbLoanAmt", edLoanAmt);
  lbInterestRate = NewLabel(group, "lbInterestRate", edInterestRate);
  lbNoPmts = NewLabel(group, "lbNoPmts", edNoPmts);
  lbPeriodicPmt = NewLabel(group, "lbPeriodicPmt", edPeriodicPmt);
  lbIntYear = NewLabel(group, "lbIntYear", edIntYear);
  lbUSRate = NewLabel(group, "lbUSRate", edUSRate);

  auto solveButton = [group](const char* name, QAction* action) {
    auto* button = new QToolButton(group);
    button->setObjectName(QLatin1String(name));
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setFixedSize(23, 21);
    button->setFocusPolicy(Qt::NoFocus);
    // Short due mode hides the buttons; the fields keep their places.
    QSizePolicy policy = button->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    return button;
  };
  btnCalcA = solveButton("btnCalcA", ButtonCalcAmountAction);
  btnCalcR = solveButton("btnCalcR", ButtonCalcRateAction);
  btnCalcN = solveButton("btnCalcN", ButtonCalcDueInAction);
  btnCalcP = solveButton("btnCalcP", ButtonCalcPmtAction);

  // Two columns of fields, each label right-aligned before its control;
  // the solve buttons stand right of the right column.
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(8, 6, 6, 6);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);
  const std::pair<QLabel*, QWidget*> left[] = {{lbMethod, edMethod},
                                               {lbCtrDate, edCtrDate},
                                               {lbPaymentFrequency, edPaymentFrequency},
                                               {lbCompoundPeriod, edCompoundPeriod},
                                               {lbDateOf1stPmt, edDateOf1stPmt},
                                               {lbIRType, edIRType}};
  for (int row = 0; row < 6; ++row) {
    grid->addWidget(left[row].first, row, 0);
    grid->addWidget(left[row].second, row, 1);
  }
  grid->setColumnMinimumWidth(2, 12);
  grid->addWidget(lbLoanAmt, 0, 3);
  grid->addWidget(edLoanAmt, 0, 4, 1, 2);
  grid->addWidget(btnCalcA, 0, 6);
  grid->addWidget(lbInterestRate, 1, 3);
  grid->addWidget(edInterestRate, 1, 4, 1, 2);
  grid->addWidget(btnCalcR, 1, 6);
  grid->addWidget(lbNoPmts, 2, 3);
  grid->addWidget(edNoPmts, 2, 4);
  grid->addWidget(edAmortizedIn, 2, 5);
  grid->addWidget(btnCalcN, 2, 6);
  grid->addWidget(lbPeriodicPmt, 3, 3);
  grid->addWidget(edPeriodicPmt, 3, 4, 1, 2);
  grid->addWidget(btnCalcP, 3, 6);
  grid->addWidget(lbIntYear, 4, 3);
  grid->addWidget(edIntYear, 4, 4, 1, 2);
  grid->addWidget(lbUSRate, 5, 3);
  grid->addWidget(edUSRate, 5, 4, 1, 2);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(4, 1);
  grid->setColumnStretch(5, 1);
  for (QLineEdit* edit : {edNoPmts, edAmortizedIn}) edit->setMinimumWidth(40);
  return group;
}

QWidget* TLoanCalcShowForm::CreateBalloonGroup() {
  // The check box that switches the balloon on is the group's title.
  cbBalloon = new QGroupBox(ClientArea());
  cbBalloon->setObjectName(QStringLiteral("cbBalloon"));
  cbBalloon->setCheckable(true);
  SetHelpContextOf(cbBalloon, kBalloonTopic);
  QWidget* group = cbBalloon;

  imBalloon = NewIcon(group, "imBalloon", "BALLOON");
  tbBalloon = new QSlider(Qt::Vertical, group);
  tbBalloon->setObjectName(QStringLiteral("tbBalloon"));
  tbBalloon->setTickPosition(QSlider::TicksRight);
  // The first payment at the top, the schedule's end at the bottom.
  tbBalloon->setInvertedAppearance(true);
  tbBalloon->setInvertedControls(true);
  tbBalloon->setRange(0, 0);
  edBalloonPos = NewNumberEdit(group, "edBalloonPos");
  edBalloonDate = NewDateEdit(group, "edBalloonDate");
  edBalloonDate->setEnabled(false);
  edBalloonDate->setFocusPolicy(Qt::NoFocus);
  edBalloonDate->setButtonSymbols(QAbstractSpinBox::NoButtons);
  edBalloonDate->setCalendarPopup(false);
  edBalloonPmt = NewNumberEdit(group, "edBalloonPmt");
  lbBalloonPos = NewLabel(group, "lbBalloonPos", edBalloonPos);
  lbBalloonPos->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  lbBalloonPmt = NewLabel(group, "lbBalloonPmt", edBalloonPmt);

  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(6, 4, 6, 6);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);
  grid->addWidget(imBalloon, 0, 0, Qt::AlignTop | Qt::AlignHCenter);
  grid->addWidget(tbBalloon, 1, 0, 3, 1, Qt::AlignHCenter);
  grid->addWidget(lbBalloonPos, 0, 1, 1, 2);
  grid->addWidget(edBalloonPos, 1, 1, 1, 2);
  grid->addWidget(edBalloonDate, 2, 1, 1, 2);
  grid->addWidget(lbBalloonPmt, 3, 1);
  grid->addWidget(edBalloonPmt, 3, 2);
  grid->setColumnStretch(2, 1);
  return group;
}

QWidget* TLoanCalcShowForm::CreateMortgageGroup() {
  cbMortgage = new QGroupBox(ClientArea());
  cbMortgage->setObjectName(QStringLiteral("cbMortgage"));
  cbMortgage->setCheckable(true);
  SetHelpContextOf(cbMortgage, kMortgageTopic);
  QWidget* group = cbMortgage;

  imMortgage = NewIcon(group, "imMortgage", "HOUSE");
  edMortgageDate = NewDateEdit(group, "edMortgageDate");
  edMortgageInterest = NewReadOnlyEdit(group, "edMortgageInterest");
  lbMortgageDate = NewLabel(group, "lbMortgageDate", edMortgageDate);
  lbMortgageDate->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  lbMortgageInterest = NewLabel(group, "lbMortgageInterest", edMortgageInterest);
  lbMortgageInterest->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(6, 4, 6, 6);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(3);
  grid->addWidget(imMortgage, 0, 0, Qt::AlignTop | Qt::AlignHCenter);
  grid->addWidget(lbMortgageDate, 0, 1);
  grid->addWidget(edMortgageDate, 1, 1);
  grid->addWidget(lbMortgageInterest, 2, 1);
  grid->addWidget(edMortgageInterest, 3, 1);
  grid->setColumnStretch(1, 1);
  return group;
}

QWidget* TLoanCalcShowForm::CreatePFCGroup() {
  gbPFC = new QGroupBox(ClientArea());
  gbPFC->setObjectName(QStringLiteral("gbPFC"));
  SetHelpContextOf(gbPFC, kPFCTopic);
  QWidget* group = gbPFC;

  imPFC = NewIcon(group, "imPFC", "COIN");
  edPFCAsPercent = NewNumberEdit(group, "edPFCAsPercent");
  edPFCAsPercentAmt = NewReadOnlyEdit(group, "edPFCAsPercentAmt");
  edPFCFixed = NewNumberEdit(group, "edPFCFixed");
  lbPFCAsPercent = NewLabel(group, "lbPFCAsPercent", edPFCAsPercent);
  lbPFCAsPercent->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  lbPFCFixed = NewLabel(group, "lbPFCFixed", edPFCFixed);
  lbPFCFixed->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(6, 4, 6, 6);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);
  grid->addWidget(imPFC, 0, 0, Qt::AlignTop | Qt::AlignHCenter);
  grid->addWidget(lbPFCAsPercent, 0, 1, 1, 2);
  grid->addWidget(edPFCAsPercent, 1, 1);
  grid->addWidget(edPFCAsPercentAmt, 1, 2);
  grid->addWidget(lbPFCFixed, 2, 1, 1, 2);
  grid->addWidget(edPFCFixed, 3, 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  return group;
}

QWidget* TLoanCalcShowForm::CreateOutputParameters() {
  gbOutputParameters = new QGroupBox(ClientArea());
  gbOutputParameters->setObjectName(QStringLiteral("gbOutputParameters"));
  SetHelpContextOf(gbOutputParameters, kOutputParametersTopic);
  QWidget* group = gbOutputParameters;

  auto* grid = new QGridLayout(group);
  // Five lines of fields, set close: the window stays short enough that the
  // schedule and the charts find room below it on a screen 800 pixels high.
  grid->setContentsMargins(8, 2, 8, 4);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(1);
  const auto cellText = std::make_shared<CellTextPainter>();
  auto place = [&](OutputField& field, const char* label, const char* value, int row, int column) {
    field.value = new ResultField(group, cellText);
    field.value->setObjectName(QLatin1String(value));
    SetTextColor(field.value, QPalette::WindowText, kOutputText);
    field.label = NewLabel(group, label);
    grid->addWidget(field.label, row, column * 3);
    grid->addWidget(field.value, row, column * 3 + 1);
    grid->setColumnStretch(column * 3 + 1, 1);
    if (column < 2) grid->setColumnMinimumWidth(column * 3 + 2, 10);
  };
  place(totalPFC_, "lbTotalPFC", "edTotalPFC", 0, 0);
  place(amtFinanced_, "lbAmtFinanced", "edAmtFinanced", 1, 0);
  place(lastDate_, "lbLastDate", "edLastDate", 2, 0);
  place(totalPayment_, "lbTotalPayment", "edTotalPayment", 0, 1);
  place(totalInterest_, "lbTotalInterest", "edTotalInterest", 1, 1);
  place(lastPayment_, "lbLastPayment", "edLastPayment", 2, 1);
  place(apr_, "lbAPR", "edAPR", 0, 2);
  place(dailyRate_, "lbDailyRate", "edDailyRate", 1, 2);
  place(pmtsPerYear_, "lbPmtsPerYear", "edPmtsPerYear", 2, 2);
  lbAPR = apr_.label;
  edAPR = apr_.value;

  // A line for a figure a lender discloses: its label and field at the
  // left, the verdict of its check in the middle column.
  auto placeDisclosed = [&](int row, const char* label, const char* edit, const char* verdict,
                            QLabel*& labelWidget, QLineEdit*& editWidget, QLabel*& verdictWidget) {
    editWidget = NewEdit(group, edit);
    editWidget->setAlignment(Qt::AlignRight);
    labelWidget = NewLabel(group, label, editWidget);
    grid->addWidget(labelWidget, row, 0);
    grid->addWidget(editWidget, row, 1);
    verdictWidget = NewLabel(group, verdict);
    verdictWidget->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(verdictWidget, row, 3, 1, 2);
  };

  // A line of its own below, for the APR a lender must disclose: the
  // disclosed APR, the verdict, and Regulation Z's APR in the APR's column.
  placeDisclosed(3, "lbDisclosedAPR", "edDisclosedAPR", "lbAPRTolerance", lbDisclosedAPR,
                 edDisclosedAPR, lbAPRTolerance);
  place(regZAPR_, "lbRegZAPR", "edRegZAPR", 3, 2);
  lbRegZAPR = regZAPR_.label;
  edRegZAPR = regZAPR_.value;
  new VisibilityFollower(edAPR,
                         {lbRegZAPR, edRegZAPR, lbDisclosedAPR, edDisclosedAPR, lbAPRTolerance});

  // Below it the finance charge of the disclosure, checked the same way.
  placeDisclosed(4, "lbDisclosedFinanceCharge", "edDisclosedFinanceCharge",
                 "lbFinanceChargeTolerance", lbDisclosedFinanceCharge, edDisclosedFinanceCharge,
                 lbFinanceChargeTolerance);
  place(financeCharge_, "lbFinanceCharge", "edFinanceCharge", 4, 2);
  // The European APRC in the same column, on a line of its own below (no
  // height taken while it is hidden); shown or hidden on its own.
  place(euAPRC_, "lbEUAPRC", "edEUAPRC", 5, 2);
  lbEUAPRC = euAPRC_.label;
  edEUAPRC = euAPRC_.value;
  return group;
}

void TLoanCalcShowForm::SetTabOrder() {
  QWidget* const order[] = {edMethod,           edCtrDate,
                            edPaymentFrequency, edCompoundPeriod,
                            edDateOf1stPmt,     edIRType,
                            edLoanAmt,          edInterestRate,
                            edNoPmts,           edAmortizedIn,
                            edPeriodicPmt,      edIntYear,
                            cbBalloon,          tbBalloon,
                            edBalloonPos,       edBalloonPmt,
                            cbMortgage,         edMortgageDate,
                            edPFCAsPercent,     edPFCFixed,
                            edDisclosedAPR,     edDisclosedFinanceCharge};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TLoanCalcShowForm::RetranslateUi() {
  const bool wasLoading = loading_;
  loading_ = true;

  FileMenu->setTitle(tr("&File"));
  OptionsMenu->setTitle(tr("&Options"));
  SolveForMenu->setTitle(tr("&Solve For"));
  MainToolBar->setWindowTitle(tr("Main"));

  struct ActionText {
    QAction* action;
    QString caption;
    QString hint;
  };
  const ActionText texts[] = {
      {CalcAmountAction, tr("Solve for &Loan Amount"),
       tr("Turn on/off automatic loan amount calculation")},
      {CalcRateAction, tr("Solve for &Interest Rate"),
       tr("Turn on/off automatic rate calculation")},
      {CalcDueInTermsAction, tr("Solve for &Due in Terms"),
       tr("Turn on/off automatic number of pmt calculation")},
      {CalcPmtAction, tr("Solve for &Periodic Payment"),
       tr("Turn on/off automatic periodic payment calculation")},
      {CalcNothingAction, tr("Solve for &Nothing"), QString()},
      {DueModeAction, tr("Short &Due Mode"), tr("Turn on/off the short due mode")},
      {ViewScheduleAction, tr("&View Schedule"), tr("Show the payment schedule")},
      {PrintScheduleAction, tr("Print Sche&dule"), tr("Print the payment schedule")},
      {ExitAction, tr("&Exit"), tr("Exit the %1").arg(QApplication::applicationDisplayName())},
      {PrintBookAction, tr("&Print Coupons"), QString()},
  };
  for (const ActionText& text : texts) {
    text.action->setText(text.caption);
    text.action->setToolTip(text.hint.isEmpty() ? QString(text.caption).remove(QLatin1Char('&'))
                                                : text.hint);
    text.action->setStatusTip(text.hint);
  }
  // The solve buttons have no caption, only the hint of their menu command.
  const std::pair<QAction*, QAction*> buttons[] = {{ButtonCalcAmountAction, CalcAmountAction},
                                                   {ButtonCalcRateAction, CalcRateAction},
                                                   {ButtonCalcDueInAction, CalcDueInTermsAction},
                                                   {ButtonCalcPmtAction, CalcPmtAction}};
  for (const auto& [button, menu] : buttons) {
    button->setToolTip(menu->statusTip());
    button->setStatusTip(menu->statusTip());
  }
  // The print button says only "Schedule".
  PrintScheduleAction->setIconText(tr("Schedule"));

  gbBaseParameters->setTitle(tr("Base Parameters"));
  lbMethod->setText(tr("Amortization &Method"));
  lbCtrDate->setText(tr("Contract &Date"));
  lbPaymentFrequency->setText(tr("Paymen&t Frequency"));
  lbCompoundPeriod->setText(tr("&Compound Period"));
  lbDateOf1stPmt->setText(tr("First D&ue Date"));
  lbIRType->setText(tr("Interest &Rate Type"));
  lbLoanAmt->setText(tr("Loan &Amount"));
  lbInterestRate->setText(tr("&Interest Rate"));
  lbNoPmts->setText(tr("Due/Amortized i&n terms"));
  lbPeriodicPmt->setText(tr("Periodic Pa&yment"));
  lbIntYear->setText(tr("Intere&st Year"));
  lbUSRate->setText(tr("U.S. Rate"));

  cbBalloon->setTitle(tr("&Balloon Payment"));
  cbBalloon->setToolTip(tr("Turn on/off the balloon mode"));
  tbBalloon->setToolTip(tr("Change the position of the balloon payment"));
  lbBalloonPos->setText(tr("Position in sch&edule"));
  lbBalloonPmt->setText(tr("Amount"));
  cbMortgage->setTitle(tr("Mortgage &Loan"));
  cbMortgage->setToolTip(tr("Turn on/off the mortgage mode"));
  lbMortgageDate->setText(tr("Mort&gage date"));
  lbMortgageInterest->setText(tr("Prepaid Interest"));
  gbPFC->setTitle(tr("Prepaid Finance Charges"));
  lbPFCAsPercent->setText(tr("&% from Loan Amount"));
  lbPFCFixed->setText(tr("Fi&xed Amount"));

  gbOutputParameters->setTitle(tr("Output Parameters"));
  totalPFC_.label->setText(tr("Total PFC"));
  amtFinanced_.label->setText(tr("Amt Financed"));
  lastDate_.label->setText(tr("Last Date"));
  totalPayment_.label->setText(tr("Total Payment"));
  totalInterest_.label->setText(tr("Total Interest"));
  lastPayment_.label->setText(tr("Last Payment"));
  apr_.label->setText(tr("APR"));
  dailyRate_.label->setText(tr("Daily Rate"));
  pmtsPerYear_.label->setText(tr("Pmts Per Year"));
  regZAPR_.label->setText(tr("Reg Z APR"));
  regZAPR_.label->setToolTip(tr("The annual percentage rate of Regulation Z (actuarial method)"));
  euAPRC_.label->setText(tr("EU APRC"));
  euAPRC_.label->setToolTip(
      tr("The annual percentage rate of charge of the European consumer-credit rules: an "
         "effective yearly rate"));
  lbDisclosedAPR->setText(tr("Disclosed A&PR"));
  edDisclosedAPR->setToolTip(
      tr("The APR you disclose, checked against the Reg Z APR; empty for none"));
  RetranslateFinanceCharge();

  lbCalculating->setText(tr("Calculating..."));
  lbUndef->setText(tr("UNDEF"));
  lbUndef->setToolTip(tr("The loan is set incorrectly. Check the loan parameters."));

  // The engine's names follow the interface language too.
  FillList(edMethod, AmortizationMethodNames());
  FillList(edPaymentFrequency, FrequencyNames());
  FillList(edCompoundPeriod, FrequencyNames());
  FillList(edIntYear, InterestYearNames());
  FillList(edIRType, {tr("US TYPE"), tr("CANADIAN MORTGAGE")});

  loading_ = wasLoading;
  // The lists are refilled with nothing selected: show the loan again.
  if (!loading_ && LoanSrc.Enabled()) RunGuarded([this] { RefreshControls(); });
}

void TLoanCalcShowForm::changeEvent(QEvent* event) {
  TKSCustForm::changeEvent(event);
  if (event->type() == QEvent::LanguageChange && !loading_) RetranslateUi();
}

}  // namespace ozmira
