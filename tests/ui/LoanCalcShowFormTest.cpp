// The calculator window driven through its real widgets: keystrokes into the
// edits, clicks on the solve buttons, the window's shortcuts. Each test
// starts from the same worked loan (10000 at 12 % over 12 monthly payments,
// solving for the payment, 888.49) in a freshly shown window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QSlider>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "common/Dates.h"
#include "common/Money.h"
#include "common/NumberText.h"
#include "common/RegionalSettings.h"
#include "document/LoanDocument.h"
#include "engine/LoanCalculator.h"
#include "engine/LoanSource.h"
#include "engine/LoanTypes.h"
#include "settings/RegIniFileKS.h"
#include "ui/LoanCalcShowForm.h"
#include "ui/PmtScheduleForm.h"
#include "ui/ResultField.h"
#include "ui/UiTestSupport.h"
#include "ui/common/Controls.h"

using namespace ozmira;
using ozmira::testing::Retype;
using ozmira::testing::ScopedProduct;
using ozmira::testing::ScriptedMessageBoxes;

Q_DECLARE_METATYPE(TWhatToCalc)

namespace {

template <class Loan = TLoanCalculator>
std::unique_ptr<Loan> WorkedLoan() {
  auto loan = std::make_unique<Loan>();
  loan->SetAccumulateCents(false);
  loan->BeginUpdate();
  loan->SetRateYear(iy360US);
  loan->SetAmortizationMethod(amUSRule);
  loan->SetContractDate(EncodeDate(2023, 1, 1));
  loan->SetFirstDueDate(EncodeDate(2023, 2, 1));
  loan->SetLoanAmount(Money::FromReal(10000));
  loan->SetRate(12);
  loan->SetNoPmts(12);
  loan->SetWhatToCalc(sfPayment);
  loan->EndUpdate();
  loan->Calculate();
  return loan;
}

QString MoneyText(Money money) {
  return QString::fromStdString(FormatMoneyFixed(money));
}

// Counts how often a widget is shown.
class ShowCounter : public QObject {
 public:
  explicit ShowCounter(QWidget* widget) { widget->installEventFilter(this); }
  int shows = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shows;
    return false;
  }
};

// A window derived with a class name of its own, as a main window is.
class DerivedCalcForm : public TLoanCalcShowForm {
  Q_OBJECT

 public:
  using TLoanCalcShowForm::TLoanCalcShowForm;
};

}  // namespace

class LoanCalcShowFormTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void typedLoanAmountIsWrittenPerKeystrokeAndKeepsItsText();
  void invalidNumberShowsTheConversionErrorAndKeepsTheValue_data();
  void invalidNumberShowsTheConversionErrorAndKeepsTheValue();
  void solvedFieldIsBlueReadOnlyAndSkippedByTab();
  void solveButtonTogglesItsUnknown();
  void solveForShortcutsSetTheUnknownWithoutToggling_data();
  void solveForShortcutsSetTheUnknownWithoutToggling();
  void labelAcceleratorsFocusTheirControls_data();
  void labelAcceleratorsFocusTheirControls();
  void shortDueModeHidesTheSolveButtonsAndAmortizesInTheSecondTerm();
  void balloonTrackBarScalesToTheSchedule_data();
  void balloonTrackBarScalesToTheSchedule();
  void mortgageContractDateMovesMortgageAndFirstDueDates();
  void eachEditorWritesItsTermAndWhatFollows();
  void financeChargesRedrawWithoutSolving();
  void negativeResultsAreRed();
  void everyTextReadsOnADarkPalette();
  void canadianMortgageShowsTheUSEquivalentRate();
  void calculatingIndicatorShowsDuringTheSolve();
  void printCommandsNeedPayments();
  void viewScheduleFollowsTheScheduleWindow();
  void attachedLoanReachesTheScheduleWindow();
  void shownScheduleWindowReappearsInTheNextSession();
  void derivedWindowKeepsItsScheduleSettingUnderItsOwnName();
  void scheduleWindowFirstAppearsBelowItsOwnerInsideTheScreen();
  void typedDateBecomesExactlyThatDate_data();
  void typedDateBecomesExactlyThatDate();
  void regZAPRFollowsEveryKeystrokeAndTheAPRField();
  void euAPRCFollowsEveryKeystrokeOnItsOwn();
  void disclosedAPRIsCheckedAgainstTheTolerance_data();
  void disclosedAPRIsCheckedAgainstTheTolerance();
  void disclosedFinanceChargeIsCheckedAgainstTheTolerance_data();
  void disclosedFinanceChargeIsCheckedAgainstTheTolerance();

 private:
  template <class T>
  T* Find(const char* name) const {
    T* widget = form_->findChild<T*>(QLatin1String(name));
    if (widget == nullptr) qFatal("no %s", name);
    return widget;
  }
  TLoanCalculator& Loan() const { return *form_->Loan(); }
  // The text of a result field of the output group.
  QString ResultText(const char* name) const {
    return Find<QWidget>(name)->property("text").toString();
  }

  std::unique_ptr<ScopedRegionalSettings> regional_;
  std::unique_ptr<ScriptedMessageBoxes> boxes_;
  std::unique_ptr<TLoanCalcShowForm> form_;
};

void LoanCalcShowFormTest::init() {
  regional_ = std::make_unique<ScopedRegionalSettings>(RegionalSettings::UnitedStates());
  boxes_ = std::make_unique<ScriptedMessageBoxes>();
  form_ = std::make_unique<TLoanCalcShowForm>();
  form_->AttachLoan(WorkedLoan());
  form_->show();
  // Focus, Tab and shortcuts need the active window.
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  QCOMPARE(Find<QLineEdit>("edPeriodicPmt")->text(), QStringLiteral("888.49"));
}

void LoanCalcShowFormTest::cleanup() {
  form_.reset();
  boxes_.reset();
  regional_.reset();
}

void LoanCalcShowFormTest::typedLoanAmountIsWrittenPerKeystrokeAndKeepsItsText() {
  auto* amount = Find<QLineEdit>("edLoanAmt");
  auto* payment = Find<QLineEdit>("edPeriodicPmt");
  Retype(amount, QString());
  QCOMPARE(Loan().LoanAmount(), Money());

  // The window's own source and this one are told alike: once per keystroke,
  // for the write and the solve together, with the APR computed once.
  int told = 0;
  TLoanSource source;
  source.SetOnDataChanged([&](TLoanSource&) { ++told; });
  source.SetLoan(&Loan());
  const TLoanAPRCalculator& apr = Loan().APRCalculator();

  QString typed;
  Money previousPayment = Loan().Payment();
  for (QChar digit : QStringLiteral("1500")) {
    typed += digit;
    told = 0;
    const std::int64_t aprPasses = apr.Passes();
    QTest::keyClick(amount, digit.toLatin1());
    QCOMPARE(told, 1);
    // One APR solve: a few bracket trials and the bisection's distinct rows.
    QVERIFY(apr.Passes() - aprPasses <= 30);
    QCOMPARE(Loan().LoanAmount(), Money::FromReal(typed.toDouble()));
    // The edit keeps the typed text ("15", not "15.00") ...
    QCOMPARE(amount->text(), typed);
    // ... while the loan solved again and every other field followed.
    QVERIFY(Loan().Payment() != previousPayment);
    previousPayment = Loan().Payment();
    QCOMPARE(payment->text(), MoneyText(Loan().Payment()));
    QCOMPARE(ResultText("edTotalPayment"),
             QString::fromStdString(FormatMoney(Loan().TotalPayment())));
  }
  QVERIFY(boxes_->Messages().isEmpty());

  // The next refresh that is not caused by the edit itself formats it.
  Retype(Find<QLineEdit>("edInterestRate"), QStringLiteral("6"));
  QCOMPARE(amount->text(), QStringLiteral("1500.00"));
}

void LoanCalcShowFormTest::invalidNumberShowsTheConversionErrorAndKeepsTheValue_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("message");
  QTest::addColumn<double>("value");

  const QString noMessage;
  QTest::newRow("letter in rate") << "edInterestRate"
                                  << "12x"
                                  << "'12x' is not a valid floating point value" << 12.0;
  QTest::newRow("empty rate is 0") << "edInterestRate"
                                   << "" << noMessage << 0.0;
  QTest::newRow("currency symbol in amount")
      << "edLoanAmt"
      << "10000$"
      << "'10000$' is not a valid floating point value" << 10000.0;
  QTest::newRow("decimal point in a count") << "edNoPmts"
                                            << "12."
                                            << "'12.' is not a valid integer value" << 12.0;
  QTest::newRow("letter in charge percent") << "edPFCAsPercent"
                                            << "2%"
                                            << "'2%' is not a valid floating point value" << 2.0;
}

void LoanCalcShowFormTest::invalidNumberShowsTheConversionErrorAndKeepsTheValue() {
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(QString, message);
  QFETCH(double, value);
  auto valueOf = [&]() -> double {
    if (field == QLatin1String("edInterestRate")) return static_cast<double>(Loan().Rate());
    if (field == QLatin1String("edLoanAmt"))
      return static_cast<double>(Loan().LoanAmount().ToReal());
    if (field == QLatin1String("edNoPmts")) return Loan().NoPmts();
    return static_cast<double>(Loan().PFCPercent());
  };

  auto* edit = Find<QLineEdit>(field.toLatin1().constData());
  Retype(edit, typed);

  QCOMPARE(boxes_->Messages(), message.isEmpty() ? QStringList() : QStringList{message});
  QCOMPARE(valueOf(), value);
  QCOMPARE(edit->text(), typed);
  // The frame was closed: the next text is written again.
  Retype(edit, QStringLiteral("7"));
  QCOMPARE(valueOf(), 7.0);
  QCOMPARE(boxes_->Messages().size(), message.isEmpty() ? 0 : 1);
}

void LoanCalcShowFormTest::solvedFieldIsBlueReadOnlyAndSkippedByTab() {
  auto* payment = Find<QLineEdit>("edPeriodicPmt");
  QCOMPARE(payment->palette().color(QPalette::Text), QColor(Qt::blue));
  QVERIFY(payment->isReadOnly());
  QVERIFY(Find<QToolButton>("btnCalcP")->isChecked());

  // From the number of payments the focus passes the disabled second term
  // and the solved payment.
  auto* noPmts = Find<QLineEdit>("edNoPmts");
  noPmts->setFocus();
  QTest::keyClick(noPmts, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Find<QComboBox>("edIntYear"));

  auto* amount = Find<QLineEdit>("edLoanAmt");
  QCOMPARE(amount->palette().color(QPalette::Text), QColor(Qt::black));
  QVERIFY(!amount->isReadOnly());
}

void LoanCalcShowFormTest::solveButtonTogglesItsUnknown() {
  auto* buttonP = Find<QToolButton>("btnCalcP");
  auto* buttonA = Find<QToolButton>("btnCalcA");
  auto* payment = Find<QLineEdit>("edPeriodicPmt");

  QTest::mouseClick(buttonP, Qt::LeftButton);
  QCOMPARE(Loan().WhatToCalc(), sfNothing);
  QVERIFY(!buttonP->isChecked());
  QVERIFY(!payment->isReadOnly());
  QCOMPARE(payment->palette().color(QPalette::Text), QColor(Qt::black));
  QVERIFY(Find<QAction>("CalcNothingAction")->isChecked());

  QTest::mouseClick(buttonA, Qt::LeftButton);
  QCOMPARE(Loan().WhatToCalc(), sfAmount);
  QVERIFY(buttonA->isChecked());
  QVERIFY(!buttonP->isChecked());
  QVERIFY(Find<QLineEdit>("edLoanAmt")->isReadOnly());
  QVERIFY(Find<QAction>("CalcAmountAction")->isChecked());
  // Solving for the amount of the worked payment gives the worked amount
  // back, to within the payment's rounding.
  QVERIFY(qAbs(Loan().LoanAmount().ToReal() - 10000) < 1);
}

void LoanCalcShowFormTest::solveForShortcutsSetTheUnknownWithoutToggling_data() {
  QTest::addColumn<QKeySequence>("shortcut");
  QTest::addColumn<QString>("action");
  QTest::addColumn<TWhatToCalc>("what");
  QTest::newRow("loan amount") << QKeySequence(Qt::CTRL | Qt::Key_L) << "CalcAmountAction"
                               << sfAmount;
  QTest::newRow("interest rate") << QKeySequence(Qt::CTRL | Qt::Key_I) << "CalcRateAction"
                                 << sfRate;
  QTest::newRow("due in terms") << QKeySequence(Qt::CTRL | Qt::Key_D) << "CalcDueInTermsAction"
                                << sfNoPmts;
  QTest::newRow("periodic payment")
      << QKeySequence(Qt::CTRL | Qt::Key_P) << "CalcPmtAction" << sfPayment;
  QTest::newRow("nothing") << QKeySequence(Qt::CTRL | Qt::Key_N) << "CalcNothingAction"
                           << sfNothing;
}

void LoanCalcShowFormTest::solveForShortcutsSetTheUnknownWithoutToggling() {
  QFETCH(QKeySequence, shortcut);
  QFETCH(QString, action);
  QFETCH(TWhatToCalc, what);
  // Typing is where the hand is: the shortcuts work from inside an edit.
  Find<QLineEdit>("edInterestRate")->setFocus();

  for (int press = 0; press < 2; ++press) {
    QTest::keySequence(QApplication::focusWidget(), shortcut);
    QCOMPARE(Loan().WhatToCalc(), what);
    QVERIFY(Find<QAction>(action.toLatin1().constData())->isChecked());
  }
  const QList<QAction*> actions = form_->findChildren<QAction*>();
  const auto checked = std::count_if(actions.cbegin(), actions.cend(), [](QAction* a) {
    return a->actionGroup() != nullptr && a->isChecked();
  });
  QCOMPARE(checked, 1);
}

void LoanCalcShowFormTest::labelAcceleratorsFocusTheirControls_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("control");
  QTest::newRow("Loan &Amount") << int(Qt::Key_A) << "edLoanAmt";
  QTest::newRow("&Interest Rate") << int(Qt::Key_I) << "edInterestRate";
  QTest::newRow("Due/Amortized i&n terms") << int(Qt::Key_N) << "edNoPmts";
  QTest::newRow("Amortization &Method") << int(Qt::Key_M) << "edMethod";
  QTest::newRow("Intere&st Year") << int(Qt::Key_S) << "edIntYear";
  QTest::newRow("Fi&xed Amount") << int(Qt::Key_X) << "edPFCFixed";
}

void LoanCalcShowFormTest::labelAcceleratorsFocusTheirControls() {
  QFETCH(int, key);
  QFETCH(QString, control);
  auto* start = Find<QLineEdit>("edPFCAsPercent");
  start->setFocus();
  QTest::keyClick(start, static_cast<Qt::Key>(key), Qt::AltModifier);
  QVERIFY(QApplication::focusWidget() != nullptr);
  QCOMPARE(QApplication::focusWidget()->objectName(), control);
}

void LoanCalcShowFormTest::shortDueModeHidesTheSolveButtonsAndAmortizesInTheSecondTerm() {
  Retype(Find<QLineEdit>("edLoanAmt"), QStringLiteral("100000"));
  Retype(Find<QLineEdit>("edInterestRate"), QStringLiteral("6"));
  Retype(Find<QLineEdit>("edNoPmts"), QStringLiteral("60"));

  Find<QAction>("DueModeAction")->trigger();
  QCOMPARE(Loan().DueMode(), dmShort);
  QVERIFY(Find<QToolButton>("DueModeButton")->isChecked());
  for (const char* button : {"btnCalcA", "btnCalcR", "btnCalcN", "btnCalcP"})
    QVERIFY2(Find<QToolButton>(button)->isHidden(), button);
  for (const char* action : {"CalcAmountAction", "CalcRateAction", "CalcDueInTermsAction",
                             "CalcPmtAction", "CalcNothingAction"})
    QVERIFY2(!Find<QAction>(action)->isEnabled(), action);

  auto* amortizedIn = Find<QLineEdit>("edAmortizedIn");
  QVERIFY(amortizedIn->isEnabled());
  Retype(amortizedIn, QStringLiteral("360"));
  QCOMPARE(Loan().AmortizedIn(), 360);
  QCOMPARE(Loan().NoPmts(), 60);
  // The payment of a 30-year loan; the 60th payment carries the rest.
  QCOMPARE(Find<QLineEdit>("edPeriodicPmt")->text(), QStringLiteral("599.55"));
  QVERIFY(Loan().LastPayment() > Money::FromReal(90000));

  Find<QAction>("DueModeAction")->trigger();
  QCOMPARE(Loan().DueMode(), dmFull);
  QVERIFY(!Find<QToolButton>("DueModeButton")->isChecked());
  QVERIFY(!Find<QToolButton>("btnCalcP")->isHidden());
  QVERIFY(!amortizedIn->isEnabled());
}

void LoanCalcShowFormTest::balloonTrackBarScalesToTheSchedule_data() {
  QTest::addColumn<int>("noPmts");
  QTest::addColumn<int>("step");
  QTest::newRow("9 payments") << 9 << 1;
  QTest::newRow("10 payments") << 10 << 1;
  QTest::newRow("360 payments") << 360 << 36;
  QTest::newRow("365 payments") << 365 << 37;
  QTest::newRow("no payments") << 0 << 1;
}

void LoanCalcShowFormTest::balloonTrackBarScalesToTheSchedule() {
  QFETCH(int, noPmts);
  QFETCH(int, step);
  Retype(Find<QLineEdit>("edNoPmts"), QString::number(noPmts));
  auto* trackBar = Find<QSlider>("tbBalloon");
  QCOMPARE(trackBar->minimum(), 0);
  QCOMPARE(trackBar->maximum(), noPmts);
  QCOMPARE(trackBar->tickInterval(), step);
  QCOMPARE(trackBar->pageStep(), step);
}

void LoanCalcShowFormTest::mortgageContractDateMovesMortgageAndFirstDueDates() {
  auto* mortgage = Find<QGroupBox>("cbMortgage");
  auto* mortgageDate = Find<QDateEdit>("edMortgageDate");
  QVERIFY(!mortgageDate->isEnabled());
  mortgage->setChecked(true);
  QVERIFY(Loan().IsMortgage());
  QVERIFY(mortgageDate->isEnabled());

  Find<QDateEdit>("edCtrDate")->setDate(QDate(2023, 3, 15));
  QCOMPARE(Loan().ContractDate(), EncodeDate(2023, 3, 15));
  QCOMPARE(Loan().MortgageDate(), EncodeDate(2023, 4, 1));
  QCOMPARE(Loan().FirstDueDate(), EncodeDate(2023, 5, 1));
  QCOMPARE(mortgageDate->date(), QDate(2023, 4, 1));
  QCOMPARE(Find<QDateEdit>("edDateOf1stPmt")->date(), QDate(2023, 5, 1));
  // Seventeen days of interest are prepaid at the contract.
  QVERIFY(Loan().PrepaidInterest() > Money());
  QCOMPARE(Find<QLineEdit>("edMortgageInterest")->text(), MoneyText(Loan().PrepaidInterest()));
}

// Each editor writes its term and then does what the window does after
// that term: the loan ends as a loan given the same write and that step
// directly (a new frequency also moves the first due date, every term
// solves again).
void LoanCalcShowFormTest::eachEditorWritesItsTermAndWhatFollows() {
  struct Case {
    const char* control;
    std::function<void(TLoanCalcShowForm&)> edit;
    std::function<void(TLoanCalculator&)> expected;
  };
  auto retype = [this](const char* name, const char* text) {
    return [this, name, text](TLoanCalcShowForm&) {
      Retype(Find<QLineEdit>(name), QString::fromLatin1(text));
    };
  };
  auto choose = [this](const char* name, int index) {
    return
        [this, name, index](TLoanCalcShowForm&) { Find<QComboBox>(name)->setCurrentIndex(index); };
  };
  const Case cases[] = {
      {"edNoPmts", retype("edNoPmts", "24"), [](TLoanCalculator& loan) { loan.SetNoPmts(24); }},
      {"edInterestRate", retype("edInterestRate", "9"),
       [](TLoanCalculator& loan) { loan.SetRate(9); }},
      {"edLoanAmt", retype("edLoanAmt", "12500"),
       [](TLoanCalculator& loan) { loan.SetLoanAmount(Money::FromReal(12500)); }},
      {"edPaymentFrequency", choose("edPaymentFrequency", 7),
       [](TLoanCalculator& loan) {
         loan.PaymentFrequency().SetName(FrequencyName(7));
         loan.ResetFirstDueDate();
       }},
      {"edIntYear", choose("edIntYear", 3),
       [](TLoanCalculator& loan) { loan.SetRateYear(static_cast<TInterestYear>(3)); }},
      {"edMethod", choose("edMethod", 0),
       [](TLoanCalculator& loan) { loan.SetAmortizationMethod(amActuarial); }},
      {"edDateOf1stPmt",
       [this](TLoanCalcShowForm&) {
         Find<QDateEdit>("edDateOf1stPmt")->setDate(QDate(2023, 3, 1));
       },
       [](TLoanCalculator& loan) { loan.SetFirstDueDate(EncodeDate(2023, 3, 1)); }},
  };
  for (const Case& c : cases) {
    form_->AttachLoan(WorkedLoan());
    c.edit(*form_);
    auto expected = WorkedLoan();
    c.expected(*expected);
    expected->SetState(lsConstruction);
    expected->Calculate();
    const QByteArray what(c.control);
    QVERIFY2(Loan().Payment() == expected->Payment(), what);
    QVERIFY2(Loan().FirstDueDate() == expected->FirstDueDate(), what);
    QVERIFY2(Loan().MaturityDate() == expected->MaturityDate(), what);
    QVERIFY2(Loan().RateYear() == expected->RateYear(), what);
    QVERIFY2(Loan().AmortizationMethod() == expected->AmortizationMethod(), what);
    QCOMPARE(Find<QLineEdit>("edPeriodicPmt")->text(), MoneyText(expected->Payment()));
  }
  QVERIFY(boxes_->Messages().isEmpty());
}

void LoanCalcShowFormTest::financeChargesRedrawWithoutSolving() {
  // A payment that is not the solved one: a re-solve would change it.
  Find<QToolButton>("btnCalcP")->click();
  Retype(Find<QLineEdit>("edPeriodicPmt"), QStringLiteral("900"));
  Loan().SetWhatToCalc(sfPayment);
  const Money payment = Loan().Payment();

  Retype(Find<QLineEdit>("edPFCAsPercent"), QStringLiteral("2"));
  QCOMPARE(Loan().Payment(), payment);
  QCOMPARE(Find<QLineEdit>("edPFCAsPercentAmt")->text(), QStringLiteral("200.00"));
  QCOMPARE(ResultText("edTotalPFC"), QString::fromStdString(FormatMoney(Loan().TotalPFC())));
  QCOMPARE(ResultText("edAmtFinanced"), QStringLiteral("$9,800.00"));
}

void LoanCalcShowFormTest::negativeResultsAreRed() {
  auto* financed = Find<QWidget>("edAmtFinanced");
  const QColor navy(0, 0, 0x80);
  QCOMPARE(financed->palette().color(QPalette::WindowText), navy);
  Retype(Find<QLineEdit>("edPFCFixed"), QStringLiteral("12000"));
  QCOMPARE(financed->palette().color(QPalette::WindowText), QColor(Qt::red));
  QCOMPARE(Loan().AmountFinanced(), Money::FromReal(-2000));
  QCOMPARE(ResultText("edAmtFinanced"),
           QString::fromStdString(FormatMoney(Loan().AmountFinanced())));
  QCOMPARE(Find<QWidget>("edTotalPFC")->palette().color(QPalette::WindowText), navy);
}

// A dark desktop theme: every text of the window, the results in their
// navy and red included, keeps a contrast of at least 4.5:1 (WCAG AA) with
// the background it is drawn on.
void LoanCalcShowFormTest::everyTextReadsOnADarkPalette() {
  const QPalette before = QApplication::palette();
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
  dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
  QApplication::setPalette(dark);
  struct Restore {
    QPalette palette;
    ~Restore() { QApplication::setPalette(palette); }
  } restore{before};

  TLoanCalcShowForm form;
  form.AttachLoan(WorkedLoan());
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // A negative result (red) beside the others (navy), a solved field (blue).
  Retype(form.findChild<QLineEdit*>(QStringLiteral("edPFCFixed")), QStringLiteral("12000"));

  QStringList unreadable;
  QMap<QString, double> lowest;  // per kind of text
  auto check = [&](const QWidget* widget, const QString& kind, QPalette::ColorRole text,
                   QPalette::ColorRole background) {
    if (!widget->isVisible() || !widget->isEnabled()) return;
    const double ratio =
        ContrastRatio(widget->palette().color(text), widget->palette().color(background));
    lowest[kind] = lowest.contains(kind) ? std::min(lowest[kind], ratio) : ratio;
    if (ratio < 4.5)
      unreadable
          << QStringLiteral("%1 %2: %3").arg(kind, widget->objectName()).arg(ratio, 0, 'f', 2);
  };
  for (const QWidget* widget : form.findChildren<QWidget*>()) {
    if (qobject_cast<const ResultField*>(widget) != nullptr) {
      const bool negative = widget->objectName() == QLatin1String("edAmtFinanced");
      check(widget, negative ? QStringLiteral("negative result") : QStringLiteral("result"),
            QPalette::WindowText, QPalette::Window);
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
      check(edit, edit->isReadOnly() ? QStringLiteral("read-only field") : QStringLiteral("field"),
            QPalette::Text, QPalette::Base);
    } else if (qobject_cast<const QLabel*>(widget) != nullptr) {
      check(widget, QStringLiteral("label"), QPalette::WindowText, QPalette::Window);
    }
  }
  // The schedule's cells: red amounts and the balloon's yellow row.
  const QPalette grid = form.palette();
  lowest[QStringLiteral("schedule, negative")] =
      ContrastRatio(ReadableOn(Qt::red, grid.color(QPalette::Base)), grid.color(QPalette::Base));
  lowest[QStringLiteral("schedule, balloon row")] =
      ContrastRatio(ReadableOn(grid.color(QPalette::Text), Qt::yellow), Qt::yellow);
  for (auto it = lowest.cbegin(); it != lowest.cend(); ++it) {
    qInfo("%s: lowest contrast %.2f:1", qPrintable(it.key()), it.value());
    if (it.value() < 4.5) unreadable << it.key();
  }
  QVERIFY2(lowest.contains(QStringLiteral("negative result")), "no negative result shown");
  QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
}

void LoanCalcShowFormTest::canadianMortgageShowsTheUSEquivalentRate() {
  auto* usRate = Find<QLineEdit>("edUSRate");
  QCOMPARE(usRate->text(), QStringLiteral("12.0000 %"));
  Find<QComboBox>("edIRType")->setCurrentText(QStringLiteral("CANADIAN MORTGAGE"));
  QVERIFY(Loan().CanadianMortgage());
  QCOMPARE(usRate->text(), QString::fromStdString(FormatPercent(Loan().USRate(), 4)));
  // Compounded half-yearly, 12 % nominal is less than 12 % monthly.
  QVERIFY(Loan().USRate() < 12);
  QCOMPARE(ResultText("edDailyRate"), QString::fromStdString(FormatPercent(Loan().DailyRate(), 4)));
}

void LoanCalcShowFormTest::calculatingIndicatorShowsDuringTheSolve() {
  auto* calculating = Find<QLabel>("lbCalculating");
  ShowCounter counter(calculating);
  Retype(Find<QLineEdit>("edInterestRate"), QStringLiteral("8"));
  QCOMPARE(counter.shows, 1);
  QVERIFY(calculating->isHidden());
}

void LoanCalcShowFormTest::printCommandsNeedPayments() {
  auto* print = Find<QAction>("PrintScheduleAction");
  auto* coupons = Find<QAction>("PrintBookAction");
  QVERIFY(print->isEnabled());
  QVERIFY(!coupons->isVisible());
  Retype(Find<QLineEdit>("edNoPmts"), QStringLiteral("0"));
  QVERIFY(!print->isEnabled());
  QVERIFY(!coupons->isEnabled());
}

void LoanCalcShowFormTest::viewScheduleFollowsTheScheduleWindow() {
  auto* view = Find<QAction>("ViewScheduleAction");
  QVERIFY(form_->ScheduleForm() == nullptr);
  view->trigger();
  TPmtScheduleForm* schedule = form_->ScheduleForm();
  QVERIFY(schedule != nullptr);
  QVERIFY(schedule->isVisible());
  QVERIFY(view->isChecked());
  QCOMPARE(schedule->LoanSrc().Loan(), static_cast<TLoanSet*>(&Loan()));

  // Its close box hides it; the command follows and shows the same window.
  schedule->close();
  QVERIFY(!view->isChecked());
  view->trigger();
  QCOMPARE(form_->ScheduleForm(), schedule);
  QVERIFY(schedule->isVisible());
}

void LoanCalcShowFormTest::attachedLoanReachesTheScheduleWindow() {
  form_->SetScheduleVisible(true);
  auto loan = WorkedLoan();
  loan->SetLoanAmount(Money::FromReal(5000));
  loan->Calculate();
  TLoanCalculator* attached = loan.get();
  form_->AttachLoan(std::move(loan));
  QCOMPARE(form_->ScheduleForm()->LoanSrc().Loan(), static_cast<TLoanSet*>(attached));
  QCOMPARE(Find<QLineEdit>("edLoanAmt")->text(), QStringLiteral("5000.00"));
  QCOMPARE(Find<QLineEdit>("edPeriodicPmt")->text(), MoneyText(attached->Payment()));
}

void LoanCalcShowFormTest::shownScheduleWindowReappearsInTheNextSession() {
  ScopedProduct product;
  for (bool shown : {true, false}) {
    {
      TLoanCalcShowForm form;
      form.AttachLoan(WorkedLoan());
      form.show();
      form.SetScheduleVisible(shown);
      form.close();
    }
    TLoanCalcShowForm next;
    next.AttachLoan(WorkedLoan());
    next.show();
    QCOMPARE(next.IsScheduleVisible(), shown);
  }
}

void LoanCalcShowFormTest::derivedWindowKeepsItsScheduleSettingUnderItsOwnName() {
  ScopedProduct product;
  {
    DerivedCalcForm form;
    form.AttachLoan(WorkedLoan());
    form.show();
    form.SetScheduleVisible(true);
    form.close();
  }
  // Read at load under the derived class's name, so written there too.
  QVERIFY(product.Key().ReadBool("DerivedCalcForm", "ViewSchedule", false));
  QVERIFY(!product.Key().ValueExists("TLoanCalcShowForm", "ViewSchedule"));
  DerivedCalcForm next;
  next.AttachLoan(WorkedLoan());
  next.show();
  QVERIFY(next.IsScheduleVisible());
}

void LoanCalcShowFormTest::scheduleWindowFirstAppearsBelowItsOwnerInsideTheScreen() {
  const QRect available = form_->screen()->availableGeometry();
  struct Case {
    const char* name;
    int roomBelow;  // between the owner and the end of the available area
    bool stored;
  };
  for (const Case& c : {Case{"room below", 400, false}, Case{"little room below", 200, false},
                        Case{"no room below", 40, false}, Case{"stored placement", 400, true}}) {
    // Each case is a first start: the placement the last one saved is gone.
    ScopedProduct product;
    if (c.stored) {
      product.Key().WriteInteger("TPmtScheduleForm\\FormSetup", "Top", 33);
      product.Key().WriteInteger("TPmtScheduleForm\\FormSetup", "Left", 44);
      product.Key().WriteInteger("TPmtScheduleForm\\FormSetup", "Height", 200);
      product.Key().WriteInteger("TPmtScheduleForm\\FormSetup", "Width", 300);
      product.Key().WriteInteger("TPmtScheduleForm\\FormSetup", "State", 0);
    }
    TLoanCalcShowForm form;
    form.AttachLoan(WorkedLoan());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // As much of the room asked for as the screen has.
    const int room = std::min(c.roomBelow, available.height() - form.frameGeometry().height() - 1);
    form.move(available.left() + 20, available.bottom() + 1 - form.frameGeometry().height() - room);
    form.SetScheduleVisible(true);
    TPmtScheduleForm* schedule = form.ScheduleForm();
    QVERIFY2(QTest::qWaitForWindowExposed(schedule), c.name);
    const QRect owner = form.frameGeometry();
    const QRect placed = schedule->frameGeometry();
    if (c.stored) {
      QCOMPARE(schedule->geometry().topLeft(), QPoint(44, 33));
      continue;
    }
    QVERIFY2(available.contains(placed), c.name);
    QCOMPARE(placed.left(), owner.left());
    QCOMPARE(schedule->width(), form.width());
    QCOMPARE(available.bottom() - owner.bottom(), room);
    if (room >= schedule->minimumSizeHint().height() + placed.height() - schedule->height()) {
      // Below the owner, outside its frame, made shorter where the screen
      // ends too soon.
      QCOMPARE(placed.top(), owner.bottom() + 1);
      QVERIFY2(placed.height() <= room, c.name);
    } else {
      // No room even for a few lines: as far down as the screen lets it.
      QCOMPARE(placed.bottom(), available.bottom());
    }
  }
}

void LoanCalcShowFormTest::typedDateBecomesExactlyThatDate_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<bool>("german");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QDate>("expected");  // invalid: refused
  QTest::addColumn<int>("clickedAt");   // -1: over the selected text, else a click there (%)
  for (const char* field : {"edCtrDate", "edDateOf1stPmt", "edMortgageDate"}) {
    const QString name = QLatin1String(field);
    QTest::newRow(qPrintable(name + " U.S."))
        << name << false << "01/15/2027" << QDate(2027, 1, 15) << -1;
    QTest::newRow(qPrintable(name + " U.S. December"))
        << name << false << "12/31/2026" << QDate(2026, 12, 31) << -1;
    QTest::newRow(qPrintable(name + " German"))
        << name << true << "15.01.2027" << QDate(2027, 1, 15) << -1;
    QTest::newRow(qPrintable(name + " U.S. impossible"))
        << name << false << "13/45/2026" << QDate() << -1;
    QTest::newRow(qPrintable(name + " German impossible"))
        << name << true << "31.02.2027" << QDate() << -1;
    // Typed after a click into the date, wherever the cursor landed.
    for (int at : {10, 50, 95}) {
      const QString where = QStringLiteral(" after a click at %1%").arg(at);
      QTest::newRow(qPrintable(name + " U.S." + where))
          << name << false << "01/02/2027" << QDate(2027, 1, 2) << at;
      QTest::newRow(qPrintable(name + " German" + where))
          << name << true << "01.02.2027" << QDate(2027, 2, 1) << at;
    }
    QTest::newRow(qPrintable(name + " U.S. impossible after a click"))
        << name << false << "02/30/2027" << QDate() << 50;
  }
}

void LoanCalcShowFormTest::typedDateBecomesExactlyThatDate() {
  QFETCH(QString, field);
  QFETCH(bool, german);
  QFETCH(QString, typed);
  QFETCH(QDate, expected);
  QFETCH(int, clickedAt);
  if (german) {
    // The window takes its date pattern when it is built.
    form_.reset();
    regional_.reset();
    regional_ = std::make_unique<ScopedRegionalSettings>(RegionalSettings::Germany());
    form_ = std::make_unique<TLoanCalcShowForm>();
    form_->AttachLoan(WorkedLoan());
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }
  Find<QGroupBox>("cbMortgage")->setChecked(true);
  auto dateOf = [&] {
    if (field == QLatin1String("edCtrDate")) return Loan().ContractDate();
    if (field == QLatin1String("edDateOf1stPmt")) return Loan().FirstDueDate();
    return Loan().MortgageDate();
  };
  const TDateTime before = dateOf();
  const int messages = boxes_->Messages().size();

  auto* edit = Find<QDateEdit>(field.toLatin1().constData());
  if (clickedAt < 0) {
    edit->setFocus();
    edit->selectAll();
  } else {
    auto* text = edit->findChild<QLineEdit*>();
    const QRect inside = text->contentsRect();
    QTest::mouseClick(
        text, Qt::LeftButton, {},
        QPoint(inside.left() + inside.width() * clickedAt / 100, inside.center().y()));
    QVERIFY(edit->hasFocus());
    QVERIFY(!text->hasSelectedText());
  }
  QTest::keyClicks(edit, typed);
  QTest::keyClick(edit, Qt::Key_Tab);

  if (expected.isValid()) {
    QCOMPARE(dateOf(), EncodeDate(expected.year(), static_cast<unsigned>(expected.month()),
                                  static_cast<unsigned>(expected.day())));
    QCOMPARE(edit->date(), expected);
    QCOMPARE(boxes_->Messages().size(), messages);
  } else {
    QCOMPARE(dateOf(), before);
    QCOMPARE(boxes_->Messages().size(), messages + 1);
    QVERIFY2(boxes_->Messages().last().contains(typed), qPrintable(boxes_->Messages().last()));
    QCOMPARE(edit->date(), QDate(1899, 12, 30).addDays(static_cast<qint64>(before)));
  }
}

// The worked loan's payments (11 of 888.49, then 888.47) give Regulation Z's
// APR 12.000115 %; with 200 of finance charges, 15.854644 %.
void LoanCalcShowFormTest::regZAPRFollowsEveryKeystrokeAndTheAPRField() {
  QCOMPARE(ResultText("edRegZAPR"), QStringLiteral("12.0001 %"));
  auto* fixed = Find<QLineEdit>("edPFCFixed");
  Retype(fixed, QStringLiteral("200"));
  QCOMPARE(ResultText("edRegZAPR"), QStringLiteral("15.8546 %"));
  // More financed than all the payments repay.
  Retype(fixed, QStringLiteral("-1000"));
  QCOMPARE(ResultText("edRegZAPR"), QStringLiteral("not defined"));
  QCOMPARE(ResultText("edAPR"), QStringLiteral("0.0000 %"));
  // One weekly payment on the contract date: no time for interest, and with
  // a charge no rate repays the amount financed; neither APR is a rate.
  Retype(fixed, QStringLiteral("0"));
  InBatch(Loan(), [&] {
    Loan().PaymentFrequency().SetAsInteger(kWeeklyPeriod);
    Loan().SetFirstDueDate(Loan().ContractDate());
  });
  Retype(Find<QLineEdit>("edNoPmts"), QStringLiteral("1"));
  Retype(Find<QLineEdit>("edPFCAsPercent"), QStringLiteral("1.929"));
  QCOMPARE(ResultText("edAPR"), QStringLiteral("not defined"));
  QCOMPARE(ResultText("edRegZAPR"), QStringLiteral("not defined"));

  // Only a loan document has a disclosed APR.
  QVERIFY(!Find<QLineEdit>("edDisclosedAPR")->isEnabled());

  // Whoever hides the APR hides the Reg Z APR and the check with it.
  const char* const beside[] = {"lbRegZAPR", "edRegZAPR", "lbDisclosedAPR", "edDisclosedAPR",
                                "lbAPRTolerance"};
  Find<QWidget>("edAPR")->hide();
  for (const char* name : beside) QVERIFY2(Find<QWidget>(name)->isHidden(), name);
  Find<QWidget>("edAPR")->show();
  for (const char* name : beside) QVERIFY2(!Find<QWidget>(name)->isHidden(), name);
}

// The same payments whole months apart: the European APRC is the monthly
// rate compounded, (1 + 0.12000115 / 12)^12 - 1 = 12.6826 %; with 200 of
// finance charges paid out of the drawdown, 17.0590 %. It is shown with two
// decimals and stays when the APR is hidden.
void LoanCalcShowFormTest::euAPRCFollowsEveryKeystrokeOnItsOwn() {
  QCOMPARE(ResultText("edEUAPRC"), QStringLiteral("12.68 %"));
  auto* fixed = Find<QLineEdit>("edPFCFixed");
  Retype(fixed, QStringLiteral("200"));
  QCOMPARE(ResultText("edEUAPRC"), QStringLiteral("17.06 %"));
  // All of the loan amount taken as charges: nothing is left to repay at a rate.
  Retype(fixed, QStringLiteral("10000"));
  QCOMPARE(ResultText("edEUAPRC"), QStringLiteral("not defined"));

  Find<QWidget>("edAPR")->hide();
  Retype(fixed, QStringLiteral("0"));
  QVERIFY(!Find<QWidget>("edEUAPRC")->isHidden());
  QVERIFY(!Find<QWidget>("lbEUAPRC")->isHidden());
  QCOMPARE(ResultText("edEUAPRC"), QStringLiteral("12.68 %"));
}

void LoanCalcShowFormTest::disclosedAPRIsCheckedAgainstTheTolerance_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("balloonBetween");
  QTest::addColumn<QString>("verdict");
  QTest::addColumn<bool>("within");
  // Regulation Z's APR is 12.000115 % (above).
  QTest::newRow("1/8 above, inside") << "12.1" << false << "Within 1/8: +0.0999" << true;
  QTest::newRow("1/8 above, outside") << "12.13" << false << "Outside 1/8: +0.1299" << false;
  QTest::newRow("1/8 below, inside") << "11.88" << false << "Within 1/8: -0.1201" << true;
  QTest::newRow("1/8 below, outside") << "11.87" << false << "Outside 1/8: -0.1301" << false;
  // A balloon between the payments makes the transaction irregular.
  QTest::newRow("1/4, inside") << "12.2" << true << "Within 1/4: +0." << true;
  QTest::newRow("1/4, outside") << "12.3" << true << "Outside 1/4: +0." << false;
  QTest::newRow("none") << "" << false << "" << true;
}

void LoanCalcShowFormTest::disclosedAPRIsCheckedAgainstTheTolerance() {
  QFETCH(QString, typed);
  QFETCH(bool, balloonBetween);
  QFETCH(QString, verdict);
  QFETCH(bool, within);
  form_->AttachLoan(WorkedLoan<TDocWrapper>());
  auto& document = static_cast<TLoanDocument&>(Loan());
  if (balloonBetween) {
    InBatch(document, [&] {
      document.SetBalloon(true);
      document.SetBalloonPos(6);
      document.SetBalloonAmount(Money::FromReal(3000));
      document.SetState(lsConstruction);
    });
    document.Calculate();
  }
  document.SetDisclosedAPR(9.5L);
  document.SetModified(false);

  auto* edit = Find<QLineEdit>("edDisclosedAPR");
  QVERIFY(edit->isEnabled());
  QCOMPARE(edit->text(), QStringLiteral("9.5000"));
  Retype(edit, typed);
  QCOMPARE(edit->text(), typed);
  QCOMPARE(document.DisclosedAPR().has_value(), !typed.isEmpty());
  if (!typed.isEmpty()) QCOMPARE(static_cast<double>(*document.DisclosedAPR()), typed.toDouble());
  QVERIFY(document.Modified());
  auto* label = Find<QLabel>("lbAPRTolerance");
  if (verdict.isEmpty()) {
    QVERIFY2(label->text().isEmpty(), qPrintable(label->text()));
  } else {
    QVERIFY2(label->text().startsWith(verdict), qPrintable(label->text()));
  }
  if (!typed.isEmpty()) {
    QCOMPARE(label->palette().color(QPalette::WindowText),
             within ? QColor(0, 0x80, 0) : QColor(Qt::red));
  }
  QVERIFY(boxes_->Messages().isEmpty());
}

void LoanCalcShowFormTest::disclosedFinanceChargeIsCheckedAgainstTheTolerance_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("verdict");
  QTest::addColumn<bool>("within");
  // The finance charge is 661.86 on 10,000.00 financed: 10.00 either way.
  QTest::newRow("exact") << "661.86"
                         << "Within 10.00: 0.00" << true;
  QTest::newRow("10.00 under") << "651.86"
                               << "Within 10.00: -10.00" << true;
  QTest::newRow("10.01 under") << "651.85"
                               << "Outside 10.00: -10.01" << false;
  QTest::newRow("10.00 over") << "671.86"
                              << "Within 10.00: +10.00" << true;
  QTest::newRow("38.14 over") << "700"
                              << "Outside 10.00: +38.14" << false;
  QTest::newRow("none") << ""
                        << "" << true;
}

void LoanCalcShowFormTest::disclosedFinanceChargeIsCheckedAgainstTheTolerance() {
  QFETCH(QString, typed);
  QFETCH(QString, verdict);
  QFETCH(bool, within);
  form_->AttachLoan(WorkedLoan<TDocWrapper>());
  auto& document = static_cast<TLoanDocument&>(Loan());
  document.SetDisclosedFinanceCharge(Money::FromReal(600));
  document.SetModified(false);
  QCOMPARE(Find<ResultField>("edFinanceCharge")->Text(), QStringLiteral("$661.86"));

  auto* edit = Find<QLineEdit>("edDisclosedFinanceCharge");
  QVERIFY(edit->isEnabled());
  QCOMPARE(edit->text(), QStringLiteral("600.00"));
  Retype(edit, typed);
  QCOMPARE(edit->text(), typed);
  QCOMPARE(document.DisclosedFinanceCharge().has_value(), !typed.isEmpty());
  if (!typed.isEmpty()) {
    QCOMPARE(*document.DisclosedFinanceCharge(), Money::FromReal(typed.toDouble()));
  }
  QVERIFY(document.Modified());
  auto* label = Find<QLabel>("lbFinanceChargeTolerance");
  QCOMPARE(label->text(), verdict);
  if (!typed.isEmpty()) {
    QCOMPARE(label->palette().color(QPalette::WindowText),
             within ? QColor(0, 0x80, 0) : QColor(Qt::red));
  }
  QVERIFY(boxes_->Messages().isEmpty());
}

QTEST_MAIN(LoanCalcShowFormTest)
#include "LoanCalcShowFormTest.moc"
