#include "ui/LoanCalcShowForm.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "common/Money.h"
#include "common/NumberText.h"
#include "common/RegionalSettings.h"
#include "engine/LoanCalculator.h"
#include "settings/ProductInformation.h"
#include "settings/RegIniFileKS.h"
#include "ui/CellTextPainter.h"
#include "ui/PmtScheduleForm.h"
#include "ui/common/ActionListEx.h"
#include "ui/common/AppProduct.h"
#include "ui/common/HelpContext.h"
#include "ui/common/Images.h"
#include "ui/common/Menus.h"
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

const QColor kSolvedText = Qt::blue;
const QColor kInputText = Qt::black;
const QColor kOutputText = QColor(0x00, 0x00, 0x80);  // navy
const QColor kNegativeText = Qt::red;

const QDate kDayZero(1899, 12, 30);

QDate ToQDate(TDateTime date) {
  return kDayZero.addDays(static_cast<qint64>(DateOf(date)));
}

TDateTime FromQDate(const QDate& date) {
  return static_cast<TDateTime>(kDayZero.daysTo(date));
}

std::string Text(const QLineEdit* edit) {
  return edit->text().toStdString();
}

// The number of characters the user may type, like a classic edit's maximum
// length: typing cannot make the text longer than that, while a longer value
// that the program writes (a solved loan amount of 12345678.90) is shown in
// full and can still be shortened. QLineEdit::setMaxLength would cut it.
class TypedLengthValidator : public QValidator {
 public:
  TypedLengthValidator(QLineEdit* edit, int maxLength)
      : QValidator(edit), edit_(edit), maxLength_(maxLength) {}

  State validate(QString& input, int&) const override {
    if (input.size() <= maxLength_ || input.size() <= edit_->text().size()) return Acceptable;
    return Invalid;
  }

 private:
  QLineEdit* edit_;
  int maxLength_;
};

// Sets the text only when it differs, so that an unchanged field neither
// repaints nor loses its cursor position.
void SetText(QLineEdit* edit, const std::string& text) {
  const QString value = QString::fromStdString(text);
  if (edit->text() != value) edit->setText(value);
}

void SetDate(QDateEdit* edit, TDateTime date) {
  const QDate value = ToQDate(date);
  if (edit->date() != value) edit->setDate(value);
}

// Selects the first item equal to the name ignoring case; none when the name
// is not in the list.
void SelectName(QComboBox* list, const std::string& name) {
  const int index = list->findText(QString::fromStdString(name), Qt::MatchFixedString);
  if (list->currentIndex() != index) list->setCurrentIndex(index);
}

void SetTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  if (widget->palette().color(role) == color) return;
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

void SetEnabled(QWidget* widget, bool enabled) {
  if (widget->isEnabled() != enabled) widget->setEnabled(enabled);
}

// Fills a drop-down list and sizes it to its longest text once. A list that
// kept adjusting to its contents would lay the window out again on every
// refresh.
void FillList(QComboBox* list, const QStringList& names) {
  const QSignalBlocker blocker(list);
  list->clear();
  list->addItems(names);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
}

void FillList(QComboBox* list, const std::vector<std::string>& names) {
  QStringList texts;
  for (const std::string& name : names) texts << QString::fromStdString(name);
  FillList(list, texts);
}

QLineEdit* NewEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setValidator(new TypedLengthValidator(edit, kEditLength));
  return edit;
}

// A grey field that shows a result; the user can select but not change it.
QLineEdit* NewReadOnlyEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::ClickFocus);
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  edit->setPalette(palette);
  return edit;
}

QDateEdit* NewDateEdit(QWidget* parent, const char* name) {
  auto* edit = new QDateEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setCalendarPopup(true);
  edit->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
  // The regional short date pattern uses the same letters as Qt's.
  edit->setDisplayFormat(QString::fromStdString(Regional().shortDateFormat));
  return edit;
}

QComboBox* NewList(QWidget* parent, const char* name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QLatin1String(name));
  return list;
}

QLabel* NewLabel(QWidget* parent, const char* name, QWidget* buddy = nullptr) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (buddy != nullptr) label->setBuddy(buddy);
  return label;
}

QLabel* NewIcon(QWidget* parent, const char* name, const char* image) {
  auto* icon = new QLabel(parent);
  icon->setObjectName(QLatin1String(name));
  LoadImageResource(icon, QLatin1String(image));
  return icon;
}

// The tick step of the balloon track bar: ten ticks over the schedule, at
// least one payment apart.
int BalloonTickStep(int noPmts) {
  if (noPmts <= 9) return 1;
  return noPmts / 10 + (noPmts % 10 != 0 ? 1 : 0);
}

// Raises the refresh depth for one refresh, also when it fails.
class RefreshScope {
 public:
  explicit RefreshScope(int& depth) : depth_(depth) { ++depth_; }
  ~RefreshScope() { --depth_; }
  RefreshScope(const RefreshScope&) = delete;
  RefreshScope& operator=(const RefreshScope&) = delete;

 private:
  int& depth_;
};

}  // namespace

// A sunken field that shows one result, right-aligned. It paints itself,
// opaque and at a size that does not depend on its text: a new result
// repaints the field alone, without a new layout of the window and without
// its group's frame drawn again.
class TResultField : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QString text READ Text)

 public:
  // The fields of a window share one cell text painter: they draw in one
  // font, measured once.
  TResultField(QWidget* parent, std::shared_ptr<TCellTextPainter> cellText)
      : QFrame(parent), cellText_(std::move(cellText)) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }

  const QString& Text() const { return text_; }
  void SetText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
  }
  void SetText(const std::string& text) { SetText(QString::fromStdString(text)); }

  QSize sizeHint() const override {
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(QStringLiteral("($9,999,999.99)")) + 2 * kPadding +
                2 * frameWidth(),
            metrics.height() + 2 + 2 * frameWidth()};
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    drawFrame(&painter);
    painter.setPen(palette().color(QPalette::WindowText));
    // Every keystroke repaints several fields: their texts are drawn from
    // measured glyphs, as the schedule's cells are, not laid out anew.
    cellText_->DrawRightAlignedCentred(&painter, contentsRect().adjusted(kPadding, 0, -kPadding, 0),
                                       text_);
  }

 private:
  static constexpr int kPadding = 3;
  QString text_;
  std::shared_ptr<TCellTextPainter> cellText_;
};

// ---- Creation --------------------------------------------------------------------------

TLoanCalcShowForm::TLoanCalcShowForm(QWidget* parent) : TKSCustForm(parent) {
  setObjectName(QStringLiteral("LoanCalcShowForm"));
  SetBorderStyle(TFormBorderStyle::bsSingle);
  // A single fixed border: minimise, but no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  // A hidden window does not refresh; showing it enables the source.
  LoanSrc.SetEnabled(false);
  LoanSrc.SetOnDataChanged([this](TLoanSource&) { RefreshControls(); });

  checkedImage_ = ImageFromResource(QStringLiteral("COMPUTERHOT"));
  uncheckedImage_ = ImageFromResource(QStringLiteral("COMPUTER"));

  CreateActions();
  CreateMenus();
  CreateToolBars();

  auto* client = new QVBoxLayout(ClientArea());
  client->setContentsMargins(6, 4, 6, 6);
  client->setSpacing(6);
  client->addWidget(CreateBaseParameters());
  auto* middle = new QHBoxLayout;
  middle->setSpacing(6);
  middle->addWidget(CreateBalloonGroup(), 1);
  middle->addWidget(CreateMortgageGroup(), 1);
  middle->addWidget(CreatePFCGroup(), 1);
  client->addLayout(middle);
  client->addWidget(CreateOutputParameters());

  CreateIndicators();
  SetTabOrder();
  RetranslateUi();
  ConnectEditors();
  loading_ = false;
}

TLoanCalcShowForm::~TLoanCalcShowForm() {
  RunGuarded([this] {
    if (TProductInformation* product = ApplicationProduct()) {
      product->ProductKey().WriteBool(FormClassName().toStdString(), "ViewSchedule",
                                      IsScheduleVisible());
    }
  });
  // The schedule window and this window stop observing before the loan goes.
  delete scheduleForm_;
  LoanSrc.SetLoan(nullptr);
  loan_.reset();
}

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
  connect(DueModeAction, &QAction::triggered, this, [this] {
    RunLoanCommand([this](TLoanCalculator& loan) {
      loan.SetDueMode(loan.DueMode() == dmShort ? dmFull : dmShort);
      CalcLoan();
    });
  });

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
  edLoanAmt = NewEdit(group, "edLoanAmt");
  edInterestRate = NewEdit(group, "edInterestRate");
  edNoPmts = NewEdit(group, "edNoPmts");
  edAmortizedIn = NewEdit(group, "edAmortizedIn");
  edPeriodicPmt = NewEdit(group, "edPeriodicPmt");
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
  edBalloonPos = NewEdit(group, "edBalloonPos");
  edBalloonDate = NewDateEdit(group, "edBalloonDate");
  edBalloonDate->setEnabled(false);
  edBalloonDate->setFocusPolicy(Qt::NoFocus);
  edBalloonDate->setButtonSymbols(QAbstractSpinBox::NoButtons);
  edBalloonDate->setCalendarPopup(false);
  edBalloonPmt = NewEdit(group, "edBalloonPmt");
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
  edPFCAsPercent = NewEdit(group, "edPFCAsPercent");
  edPFCAsPercentAmt = NewReadOnlyEdit(group, "edPFCAsPercentAmt");
  edPFCFixed = NewEdit(group, "edPFCFixed");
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
  grid->setContentsMargins(8, 4, 8, 6);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);
  const auto cellText = std::make_shared<TCellTextPainter>();
  auto place = [&](OutputField& field, const char* label, const char* value, int row, int column) {
    field.value = new TResultField(group, cellText);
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
  return group;
}

void TLoanCalcShowForm::SetTabOrder() {
  QWidget* const order[] = {edMethod,       edCtrDate,      edPaymentFrequency, edCompoundPeriod,
                            edDateOf1stPmt, edIRType,       edLoanAmt,          edInterestRate,
                            edNoPmts,       edAmortizedIn,  edPeriodicPmt,      edIntYear,
                            cbBalloon,      tbBalloon,      edBalloonPos,       edBalloonPmt,
                            cbMortgage,     edMortgageDate, edPFCAsPercent,     edPFCFixed};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TLoanCalcShowForm::ConnectEditors() {
  auto onText = [this](QLineEdit* edit, auto write) {
    connect(edit, &QLineEdit::textChanged, this,
            [this, edit, write] { WriteField(edit, [&](TLoanCalculator& loan) { write(loan); }); });
  };
  auto onList = [this](QComboBox* list, auto write) {
    connect(list, &QComboBox::currentIndexChanged, this, [this, list, write](int index) {
      // A refill or a name that is not in the list selects nothing.
      if (index < 0) return;
      WriteField(list, [&](TLoanCalculator& loan) { write(loan, list->itemText(index)); });
    });
  };
  auto onDate = [this](QDateEdit* edit, auto write) {
    connect(edit, &QDateEdit::dateChanged, this, [this, edit, write](const QDate& date) {
      WriteField(edit, [&](TLoanCalculator& loan) { write(loan, FromQDate(date)); });
    });
  };

  onList(edMethod, [this](TLoanCalculator& loan, const QString& name) {
    loan.SetAmortizationMethodName(name.toStdString());
    CalcLoan();
  });
  onDate(edCtrDate, [this](TLoanCalculator& loan, TDateTime date) {
    loan.SetContractDate(DateOf(date));
    AlignMortgageDateAndCalc();
  });
  onList(edPaymentFrequency, [this](TLoanCalculator& loan, const QString& name) {
    loan.PaymentFrequency().SetName(name.toStdString());
    ResetDueDateAndCalc();
  });
  onList(edCompoundPeriod, [this](TLoanCalculator& loan, const QString& name) {
    loan.CompoundFrequency().SetName(name.toStdString());
    CalcLoan();
  });
  onDate(edDateOf1stPmt, [this](TLoanCalculator& loan, TDateTime date) {
    loan.SetFirstDueDate(DateOf(date));
    CalcLoan();
  });
  onList(edIRType, [this](TLoanCalculator& loan, const QString& name) {
    loan.SetCanadianMortgage(name.compare(tr("CANADIAN MORTGAGE"), Qt::CaseInsensitive) == 0);
    CalcLoan();
  });
  onText(edLoanAmt, [this](TLoanCalculator& loan) {
    loan.SetLoanAmount(ParseMoney(Text(edLoanAmt), Money()));
    CalcLoan();
  });
  onText(edInterestRate, [this](TLoanCalculator& loan) {
    loan.SetRate(ParseFloat(Text(edInterestRate), 0));
    CalcLoan();
  });
  onText(edNoPmts, [this](TLoanCalculator& loan) {
    loan.SetNoPmts(ParseInt(Text(edNoPmts), 0));
    CalcLoan();
  });
  onText(edAmortizedIn, [this](TLoanCalculator& loan) {
    loan.SetAmortizedIn(ParseInt(Text(edAmortizedIn), 0));
    CalcLoan();
  });
  onText(edPeriodicPmt, [this](TLoanCalculator& loan) {
    loan.SetPayment(ParseMoney(Text(edPeriodicPmt), Money()));
    CalcLoan();
  });
  onList(edIntYear, [this](TLoanCalculator& loan, const QString& name) {
    loan.SetRateYearName(name.toStdString());
    CalcLoan();
  });

  connect(cbBalloon, &QGroupBox::toggled, this, [this](bool checked) {
    WriteField(cbBalloon, [&](TLoanCalculator& loan) {
      loan.SetBalloon(checked);
      CalcLoan();
    });
  });
  connect(tbBalloon, &QSlider::valueChanged, this, [this](int position) {
    WriteField(tbBalloon, [&](TLoanCalculator& loan) {
      loan.SetBalloonPos(position);
      CalcLoan();
    });
  });
  onText(edBalloonPos, [this](TLoanCalculator& loan) {
    loan.SetBalloonPos(ParseInt(Text(edBalloonPos), 0));
    CalcLoan();
  });
  onText(edBalloonPmt, [this](TLoanCalculator& loan) {
    loan.SetBalloonAmount(ParseMoney(Text(edBalloonPmt), Money()));
    CalcLoan();
  });

  connect(cbMortgage, &QGroupBox::toggled, this, [this](bool checked) {
    WriteField(cbMortgage, [&](TLoanCalculator& loan) {
      loan.SetIsMortgage(checked);
      AlignMortgageDateAndCalc();
    });
  });
  onDate(edMortgageDate, [this](TLoanCalculator& loan, TDateTime date) {
    loan.SetMortgageDate(date);
    ResetDueDateAndCalc();
  });

  // The charges change results only; the loan's own notification redraws.
  onText(edPFCAsPercent, [this](TLoanCalculator& loan) {
    loan.SetPFCPercent(ParseFloat(Text(edPFCAsPercent), 0));
  });
  onText(edPFCFixed, [this](TLoanCalculator& loan) {
    loan.SetPFCFixedAmount(ParseMoney(Text(edPFCFixed), Money()));
  });
}

// ---- Texts -------------------------------------------------------------------------------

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
      {PrintScheduleAction, tr("Print &Schedule"), tr("Print the payment schedule")},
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

// ---- Life cycle -------------------------------------------------------------------------

void TLoanCalcShowForm::Loaded() {
  TKSCustForm::Loaded();
  // Commands without a topic of their own open the window's.
  SetMenuHelpContexts(FileMenu, HelpContext());
  SetMenuHelpContexts(OptionsMenu, HelpContext());
  SetMenuHelpContexts(PopupMenu, HelpContext());
  HideRedundantSeparators(FileMenu);
  HideRedundantSeparators(PopupMenu);

  static const char* const kRestoredProperty = "scheduleRestored";
  if (!property(kRestoredProperty).toBool()) {
    setProperty(kRestoredProperty, true);
    RunGuarded([this] {
      if (TProductInformation* product = ApplicationProduct()) {
        SetScheduleVisible(
            product->ProductKey().ReadBool(FormClassName().toStdString(), "ViewSchedule", false));
      }
    });
  }
}

void TLoanCalcShowForm::FormShow() {
  TKSCustForm::FormShow();
  LoanSrc.SetEnabled(true);
}

void TLoanCalcShowForm::FormHide() {
  LoanSrc.SetEnabled(false);
  TKSCustForm::FormHide();
}

void TLoanCalcShowForm::contextMenuEvent(QContextMenuEvent* event) {
  PopupMenu->exec(event->globalPos());
  event->accept();
}

// ---- The loan ---------------------------------------------------------------------------

void TLoanCalcShowForm::AttachLoan(std::unique_ptr<TLoanCalculator> loan) {
  if (loan_ == loan) return;
  // Everything that observes the old loan lets go of it before it goes.
  LoanSrc.SetLoan(nullptr);
  if (scheduleForm_ != nullptr) scheduleForm_->SetLoan(nullptr);
  loan_ = std::move(loan);
  if (loan_ == nullptr) return;

  loan_->SetOnStartCalculating([this](TLoanSet&) { ShowCalculating(true); });
  loan_->SetOnEndCalculating([this](TLoanSet&) { ShowCalculating(false); });
  LoanSrc.SetLoan(loan_.get());
  for (TPmtScheduleForm* schedule : findChildren<TPmtScheduleForm*>())
    schedule->SetLoan(loan_.get());
  UpdateActions();
}

void TLoanCalcShowForm::ShowCalculating(bool visible) {
  lbCalculating->setVisible(visible);
  if (!visible) {
    // Hidden, it goes with the refresh that follows the calculation at once.
    lastCalculationNs_ = calculationClock_.nsecsElapsed();
    lastCalculationPayments_ = loan_ != nullptr ? loan_->NoPmts() : 0;
    return;
  }
  // The calculation holds the event loop: without painting now the
  // indicator would never be seen. A calculation that ends within a tenth
  // of a second feels immediate and needs no indicator on the screen; to
  // paint one anyway would only flash it and slow every keystroke. How long
  // this one takes is judged by the last one, scaled to the number of
  // payments, which the time grows with; the first one is always painted.
  if (ExpectedCalculationNs() >= kImmediateResponseNs) lbCalculating->repaint();
  calculationClock_.start();
}

qint64 TLoanCalcShowForm::ExpectedCalculationNs() const {
  if (lastCalculationNs_ < 0 || loan_ == nullptr) return kImmediateResponseNs;
  const qint64 payments = std::max(loan_->NoPmts(), 1);
  return lastCalculationNs_ * payments / std::max(lastCalculationPayments_, 1);
}

// ---- The schedule window ---------------------------------------------------------------

bool TLoanCalcShowForm::IsScheduleVisible() const {
  // Shown by the user, whether or not this window is on the screen now.
  return scheduleForm_ != nullptr && !scheduleForm_->isHidden();
}

void TLoanCalcShowForm::SetScheduleVisible(bool visible) {
  if (visible == IsScheduleVisible()) return;
  if (scheduleForm_ == nullptr) {
    scheduleForm_ = new TPmtScheduleForm(this, loan_.get());
    // Its own close box hides it: the command and the tool button follow.
    connect(scheduleForm_, &TPmtScheduleForm::VisibilityChanged, this, [this] { UpdateActions(); });
    connect(scheduleForm_, &QObject::destroyed, this, [this] {
      scheduleForm_ = nullptr;
      UpdateActions();
    });
  }
  scheduleForm_->setVisible(visible);
  UpdateActions();
}

// ---- The edit frame ---------------------------------------------------------------------

bool TLoanCalcShowForm::BeginFieldEdit(QWidget* control) {
  if (loading_ || refreshDepth_ > 0 || editedControl_ != nullptr || loan_ == nullptr) return false;
  editedControl_ = control;
  loan_->DisableNotify();
  return true;
}

void TLoanCalcShowForm::EndFieldEdit(QWidget* control) {
  if (editedControl_ != control) return;
  // The refresh that the release runs must still skip the control.
  struct Clear {
    QWidget*& edited;
    ~Clear() { edited = nullptr; }
  } clear{editedControl_};
  loan_->EnableNotify();
}

template <class Write>
void TLoanCalcShowForm::WriteField(QWidget* control, Write&& write) {
  if (!BeginFieldEdit(control)) return;
  std::exception_ptr failure;
  try {
    write(*loan_);
  } catch (...) {
    failure = std::current_exception();
  }
  EndFieldEdit(control);
  if (failure) RunGuarded([&] { std::rethrow_exception(failure); });
}

template <class Command>
void TLoanCalcShowForm::RunLoanCommand(Command&& command) {
  if (loan_ == nullptr || refreshDepth_ > 0) return;
  RunGuarded([&] {
    // One notification when the command is done, not one per step.
    TLoanCalculator& loan = *loan_;
    loan.DisableNotify();
    try {
      command(loan);
    } catch (...) {
      loan.EnableNotify();
      throw;
    }
    loan.EnableNotify();
  });
}

void TLoanCalcShowForm::CalcLoan() {
  loan_->SetState(lsConstruction);
  loan_->Calculate();
}

void TLoanCalcShowForm::ResetDueDateAndCalc() {
  loan_->ResetFirstDueDate();
  CalcLoan();
}

void TLoanCalcShowForm::AlignMortgageDateAndCalc() {
  loan_->AlignMortgageDate();
  ResetDueDateAndCalc();
}

// ---- Solving ------------------------------------------------------------------------------

void TLoanCalcShowForm::SolveFor(TWhatToCalc what) {
  RunLoanCommand([this, what](TLoanCalculator& loan) {
    loan.SetWhatToCalc(what);
    CalcLoan();
  });
  // A command that changed nothing does not refresh: the radio group must
  // still show the loan's choice.
  UpdateActions();
}

void TLoanCalcShowForm::ToggleSolveFor(TWhatToCalc what) {
  RunLoanCommand([this, what](TLoanCalculator& loan) {
    loan.SetWhatToCalc(loan.WhatToCalc() == what ? sfNothing : what);
    CalcLoan();
  });
}

void TLoanCalcShowForm::UpdateCalcAction(QAction& action, TWhatToCalc what) {
  const bool checked = loan_ != nullptr && loan_->WhatToCalc() == what;
  if (action.isChecked() != checked || action.icon().isNull()) {
    action.setChecked(checked);
    action.setIcon(checked ? checkedImage_ : uncheckedImage_);
  }
  action.setEnabled(loan_ != nullptr && loan_->DueMode() == dmFull);
}

void TLoanCalcShowForm::UpdateActions() {
  ActionList->UpdateActions();
}

// ---- Refresh -----------------------------------------------------------------------------

void TLoanCalcShowForm::RefreshControls() {
  if (LoanSrc.Loan() == nullptr || loan_ == nullptr) return;
  const TLoanCalculator& loan = *loan_;
  RefreshScope scope(refreshDepth_);
  // The control being written keeps what the user typed.
  auto input = [this](QWidget* control) { return control != editedControl_; };

  // 1-2. Method, dates and periods.
  if (input(edMethod)) SelectName(edMethod, loan.AmortizationMethodName());
  if (input(edCtrDate)) SetDate(edCtrDate, loan.ContractDate());
  if (input(edPaymentFrequency)) SelectName(edPaymentFrequency, loan.PaymentFrequency().Name());
  if (input(edCompoundPeriod)) SelectName(edCompoundPeriod, loan.CompoundFrequency().Name());
  const bool actuarial = loan.AmortizationMethod() == amActuarial;
  SetEnabled(lbCompoundPeriod, actuarial);
  SetEnabled(edCompoundPeriod, actuarial);

  // 3. The terms.
  if (input(edDateOf1stPmt)) SetDate(edDateOf1stPmt, loan.FirstDueDate());
  if (input(edIRType)) {
    SelectName(edIRType,
               (loan.CanadianMortgage() ? tr("CANADIAN MORTGAGE") : tr("US TYPE")).toStdString());
  }
  if (input(edLoanAmt)) SetText(edLoanAmt, FormatMoneyFixed(loan.LoanAmount()));
  if (input(edInterestRate)) SetText(edInterestRate, FormatFixed(loan.Rate(), 4));
  if (input(edNoPmts)) SetText(edNoPmts, std::to_string(loan.NoPmts()));
  if (input(edAmortizedIn)) SetText(edAmortizedIn, std::to_string(loan.AmortizedIn()));
  if (input(edPeriodicPmt)) SetText(edPeriodicPmt, FormatMoneyFixed(loan.Payment()));
  if (input(edIntYear)) SelectName(edIntYear, loan.RateYearName());
  SetText(edUSRate, FormatPercent(loan.USRate(), 4));

  // 4. Balloon.
  const bool balloon = loan.Balloon();
  if (input(cbBalloon) && cbBalloon->isChecked() != balloon) cbBalloon->setChecked(balloon);
  if (input(edBalloonPos)) SetText(edBalloonPos, std::to_string(loan.BalloonPos()));
  if (input(edBalloonPmt)) SetText(edBalloonPmt, FormatMoneyFixed(loan.BalloonAmount()));
  SetDate(edBalloonDate, loan.BalloonDate());
  const int step = BalloonTickStep(loan.NoPmts());
  if (tbBalloon->maximum() != loan.NoPmts()) tbBalloon->setRange(0, loan.NoPmts());
  if (tbBalloon->tickInterval() != step) tbBalloon->setTickInterval(step);
  if (tbBalloon->pageStep() != step) tbBalloon->setPageStep(step);
  if (input(tbBalloon) && tbBalloon->value() != loan.BalloonPos())
    tbBalloon->setValue(loan.BalloonPos());
  // The checkable group switches all its children; only these follow the
  // balloon, the rest stays as designed.
  for (QWidget* control : {static_cast<QWidget*>(tbBalloon), static_cast<QWidget*>(edBalloonPos),
                           static_cast<QWidget*>(lbBalloonPos), static_cast<QWidget*>(edBalloonPmt),
                           static_cast<QWidget*>(lbBalloonPmt)})
    SetEnabled(control, balloon);
  SetEnabled(imBalloon, true);

  // 5. Mortgage.
  const bool mortgage = loan.IsMortgage();
  if (input(cbMortgage) && cbMortgage->isChecked() != mortgage) cbMortgage->setChecked(mortgage);
  if (input(edMortgageDate)) SetDate(edMortgageDate, loan.MortgageDate());
  SetText(edMortgageInterest, FormatMoneyFixed(loan.PrepaidInterest()));
  SetEnabled(edMortgageDate, mortgage);
  SetEnabled(lbMortgageDate, mortgage);
  for (QWidget* control :
       {static_cast<QWidget*>(edMortgageInterest), static_cast<QWidget*>(lbMortgageInterest),
        static_cast<QWidget*>(imMortgage)})
    SetEnabled(control, true);

  // 6. Prepaid finance charges.
  if (input(edPFCAsPercent)) SetText(edPFCAsPercent, FormatFixed(loan.PFCPercent(), 4));
  if (input(edPFCFixed)) SetText(edPFCFixed, FormatMoneyFixed(loan.PFCFixedAmount()));
  SetText(edPFCAsPercentAmt, FormatMoneyFixed(loan.PFCPercentAmount()));

  // 7. Results.
  auto money = [this](OutputField& field, Money value) {
    RefreshMoneyOutput(field, value.Count(), FormatMoney(value));
  };
  money(totalPFC_, loan.TotalPFC());
  money(amtFinanced_, loan.AmountFinanced());
  money(totalPayment_, loan.TotalPayment());
  money(totalInterest_, loan.TotalInterest());
  money(lastPayment_, loan.LastPayment());
  pmtsPerYear_.value->SetText(FormatFixed(loan.PaymentFrequency().PeriodsPerYear(), 2));
  apr_.value->SetText(FormatPercent(loan.APR(), 4));
  dailyRate_.value->SetText(FormatPercent(loan.DailyRate(), 4));
  lastDate_.value->SetText(FormatDate(loan.MaturityDate()));

  // 8. The unknown being solved for.
  const TWhatToCalc what = loan.WhatToCalc();
  RefreshSolveField(edLoanAmt, btnCalcA, ButtonCalcAmountAction, what == sfAmount);
  RefreshSolveField(edNoPmts, btnCalcN, ButtonCalcDueInAction, what == sfNoPmts);
  RefreshSolveField(edInterestRate, btnCalcR, ButtonCalcRateAction, what == sfRate);
  RefreshSolveField(edPeriodicPmt, btnCalcP, ButtonCalcPmtAction, what == sfPayment);

  // 9. Due mode: the payment is computed for AmortizedIn payments, and the
  // choice of the unknown is off.
  const bool shortDue = loan.DueMode() == dmShort;
  DueModeAction->setChecked(shortDue);
  SetEnabled(edAmortizedIn, shortDue);
  for (QAction* action : ActionList->ActionsInCategory(QStringLiteral("ButtonCalc")))
    action->setVisible(!shortDue);
  for (QToolButton* button : {btnCalcA, btnCalcR, btnCalcN, btnCalcP})
    if (button->isHidden() != shortDue) button->setVisible(!shortDue);

  // 10. A schedule that did not amortize to the end.
  if (lbUndef->isHidden() == loan.IsUndefined()) lbUndef->setVisible(loan.IsUndefined());

  UpdateActions();
}

void TLoanCalcShowForm::RefreshSolveField(QLineEdit* edit, QToolButton* button,
                                          QAction* buttonAction, bool solved) {
  SetTextColor(edit, QPalette::Text, solved ? kSolvedText : kInputText);
  edit->setReadOnly(solved);
  // A solved field leaves the tab order but can still be clicked and copied.
  edit->setFocusPolicy(solved ? Qt::ClickFocus : Qt::StrongFocus);
  buttonAction->setChecked(solved);
  if (button->isChecked() != solved) button->setChecked(solved);
}

void TLoanCalcShowForm::RefreshMoneyOutput(OutputField& field, long long count,
                                           const std::string& text) {
  SetTextColor(field.value, QPalette::WindowText, count < 0 ? kNegativeText : kOutputText);
  field.value->SetText(text);
}

}  // namespace ozmira

#include "LoanCalcShowForm.moc"
