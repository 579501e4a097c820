// Undo and redo of the main window's document: every kind of change taken
// back and made again exactly, one step per field edit, the saved state as
// the clean state, and the commands that start the steps afresh.
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>

#include "AppTestSupport.h"
#include "app/MainProForm.h"
#include "common/Money.h"
#include "document/LoanDocument.h"
#include "engine/HistoryRow.h"
#include "ui/CustWrapper.h"
#include "ui/common/ActionListEx.h"

using namespace ozmira;
using namespace ozmira::testing;

namespace {

const QString kTitle = QStringLiteral("Ozmira Professional Edition");

// The window over the document "own.ozp" of the home's documents folder (a
// loan of 5,000.00 of "Own", as saved), active as on a desktop: the focus
// moves as the user moves it.
std::unique_ptr<TMainForm> OpenOwnDocument(ScopedHome& home) {
  const QString own = home.Document(QStringLiteral("own.ozp"));
  WriteFile(own, LoanText("Own", 5000));
  auto window = StartWindow(own);
  window->activateWindow();
  QApplication::processEvents();
  return window;
}

// The document as its file holds it, and every payment row the window
// would list: what an undone step must bring back.
struct State {
  std::string text;
  QStringList rows;
  friend bool operator==(const State&, const State&) = default;
};

State StateOf(TMainForm& window) {
  auto& document = *static_cast<TDocWrapper*>(window.Loan());
  State state{document.SaveToText(), {}};
  for (int n = 1; n <= document.NoPmts(); ++n) {
    const THistoryRow* row = document.PaymentRow(n);
    if (row == nullptr) break;
    state.rows << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(static_cast<double>(row->Date()))
                      .arg(qint64{row->Balance().Count()})
                      .arg(qint64{row->RegularPmt().Count()})
                      .arg(qint64{row->PrincipalPaid().Count()})
                      .arg(qint64{row->InterestPaid().Count()});
  }
  return state;
}

QString Report(const State& got, const State& expected) {
  return QStringLiteral("got:\n%1\nexpected:\n%2")
      .arg(QString::fromStdString(got.text), QString::fromStdString(expected.text));
}

void TypeAndEnter(QWidget& window, const char* edit, const QString& text) {
  Retype(Edit(window, edit), text);
  QTest::keyClick(Edit(window, edit), Qt::Key_Return);
}

template <class Control>
Control* Find(QWidget& window, const char* name) {
  auto* control = window.findChild<Control*>(QLatin1String(name));
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}

}  // namespace

class UndoTest : public QObject {
  Q_OBJECT

 private slots:
  void everyChangeIsUndoneAndRedoneExactly();
  void aStepIsOneFieldEditAndATypedFieldUndoesItsOwnTyping();
  void undoingToTheSavedStateLeavesTheDocumentUnmodified();
  void aRevertIsAStepAndNewOpenAndALanguageSwitchStartAfresh();
  void theEditMenuAndTheToolBar();
};

void UndoTest::everyChangeIsUndoneAndRedoneExactly() {
  ScopedHome home;
  home.CompleteSetup();
  const QString standard = home.Document(QStringLiteral("standard.ozs"));
  WriteFile(standard, LoanText("Imported", 777));
  MessageScript boxes;
  auto window = OpenOwnDocument(home);

  struct Case {
    const char* change;
    QString undoText;
    std::function<void(TMainForm&)> make;
  };
  const Case cases[] = {
      {"typed field", "&Undo Loan Amount",
       [](TMainForm& w) { TypeAndEnter(w, "edLoanAmt", QStringLiteral("6543.21")); }},
      {"typed field left for another", "&Undo Interest Rate",
       [](TMainForm& w) {
         Retype(Edit(w, "edInterestRate"), QStringLiteral("7.25"));
         Edit(w, "edNoPmts")->setFocus();
       }},
      {"list choice", "&Undo Payment Frequency",
       [](TMainForm& w) {
         auto* list = Find<QComboBox>(w, "edPaymentFrequency");
         list->setCurrentIndex(list->currentIndex() == 0 ? 1 : 0);
       }},
      {"check box", "&Undo Mortgage Loan",
       [](TMainForm& w) { Find<QGroupBox>(w, "cbMortgage")->setChecked(true); }},
      {"balloon", "&Undo Balloon Payment",
       [](TMainForm& w) { Find<QGroupBox>(w, "cbBalloon")->setChecked(true); }},
      {"solve command", "&Undo Solve for Interest Rate",
       [](TMainForm& w) { Action(w, "CalcRateAction")->trigger(); }},
      {"short due mode", "&Undo Short Due Mode",
       [](TMainForm& w) { Action(w, "DueModeAction")->trigger(); }},
      {"borrower's name", "&Undo Borrower's Name",
       [](TMainForm& w) {
         // Typed as an input method types what a keyboard has no key for.
         QLineEdit* name = Edit(w, "edCustName");
         name->setFocus();
         name->selectAll();
         name->insert(QStringLiteral("Zoë Ångström"));
         QTest::keyClick(name, Qt::Key_Return);
       }},
      {"customer dialog", "&Undo Customer",
       [](TMainForm& w) {
         WhenShown<TCustWrapper>([](TCustWrapper& dialog) {
           Retype(dialog.findChild<QLineEdit*>(QStringLiteral("edAddress")),
                  QStringLiteral("2 High Street"));
           dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
         });
         Action(w, "CustInfoAction")->trigger();
       }},
      {"import", "&Undo Import",
       [&](TMainForm& w) {
         ChooseInFileDialog(standard);
         Action(w, "ImportAction")->trigger();
       }},
  };
  for (const Case& c : cases) {
    const State before = StateOf(*window);
    c.make(*window);
    QApplication::processEvents();
    const State after = StateOf(*window);
    QVERIFY2(after.text != before.text, c.change);
    QCOMPARE(Action(*window, "UndoAction")->text(), c.undoText);

    Action(*window, "UndoAction")->trigger();
    QVERIFY2(StateOf(*window) == before, qPrintable(c.change + Report(StateOf(*window), before)));
    QVERIFY2(!window->isWindowModified(), c.change);
    Action(*window, "RedoAction")->trigger();
    QVERIFY2(StateOf(*window) == after, qPrintable(c.change + Report(StateOf(*window), after)));
    QVERIFY2(window->isWindowModified(), c.change);
    // Back to the file's state for the next change.
    Action(*window, "UndoAction")->trigger();
    QVERIFY2(!Action(*window, "UndoAction")->isEnabled(), c.change);
  }
  QVERIFY_SCRIPT_DONE(boxes);
}

void UndoTest::aStepIsOneFieldEditAndATypedFieldUndoesItsOwnTyping() {
  ScopedHome home;
  home.CompleteSetup();
  MessageScript boxes;
  auto window = OpenOwnDocument(home);
  QLineEdit* amount = Edit(*window, "edLoanAmt");
  const State start = StateOf(*window);

  // Key by key into one field: one step.
  TypeAndEnter(*window, "edLoanAmt", QStringLiteral("8000"));
  const State typedAmount = StateOf(*window);
  // Then another field, and a command from the keyboard while it still
  // has the focus: three steps, none merged into another.
  Retype(Edit(*window, "edNoPmts"), QStringLiteral("24"));
  const State typedCount = StateOf(*window);
  Action(*window, "CalcRateAction")->trigger();
  QApplication::processEvents();

  // The field with the focus undoes its own typing first.
  Retype(amount, QStringLiteral("9"));
  QTest::keyClick(amount, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(amount->text(), QStringLiteral("8000.00"));
  QCOMPARE(window->Loan()->LoanAmount(), Money::FromReal(8000));

  Action(*window, "UndoAction")->trigger();  // the typing of "9" and back: no step
  QCOMPARE(StateOf(*window), typedCount);
  Action(*window, "UndoAction")->trigger();
  QCOMPARE(StateOf(*window), typedAmount);
  QCOMPARE(Action(*window, "UndoAction")->text(), QStringLiteral("&Undo Loan Amount"));
  Action(*window, "UndoAction")->trigger();
  QCOMPARE(StateOf(*window), start);
  QVERIFY(!Action(*window, "UndoAction")->isEnabled());
  QCOMPARE(Action(*window, "RedoAction")->text(), QStringLiteral("&Redo Loan Amount"));
  QCOMPARE(amount->text(), QStringLiteral("5000.00"));
  QVERIFY_SCRIPT_DONE(boxes);
}

void UndoTest::undoingToTheSavedStateLeavesTheDocumentUnmodified() {
  ScopedHome home;
  home.CompleteSetup();
  MessageScript boxes;
  auto window = OpenOwnDocument(home);

  TypeAndEnter(*window, "edLoanAmt", QStringLiteral("6000"));
  Action(*window, "SaveFileAction")->trigger();
  const QByteArray saved = ReadFile(home.Document(QStringLiteral("own.ozp")));
  QCOMPARE(ShownTitle(*window), kTitle + " - own.ozp");
  TypeAndEnter(*window, "edLoanAmt", QStringLiteral("7000"));
  QCOMPARE(ShownTitle(*window), kTitle + " - own.ozp*");

  Action(*window, "UndoAction")->trigger();
  QCOMPARE(ShownTitle(*window), kTitle + " - own.ozp");
  QVERIFY(!Action(*window, "SaveFileAction")->isEnabled());
  QCOMPARE(QByteArray::fromStdString(StateOf(*window).text), saved);
  // Before the saved state the document is modified again.
  Action(*window, "UndoAction")->trigger();
  QCOMPARE(ShownTitle(*window), kTitle + " - own.ozp*");
  QCOMPARE(window->Loan()->LoanAmount(), Money::FromReal(5000));
  Action(*window, "RedoAction")->trigger();
  QCOMPARE(ShownTitle(*window), kTitle + " - own.ozp");
  QVERIFY_SCRIPT_DONE(boxes);
}

void UndoTest::aRevertIsAStepAndNewOpenAndALanguageSwitchStartAfresh() {
  ScopedHome home;
  home.CompleteSetup();
  const QString other = home.Document(QStringLiteral("other.ozp"));
  WriteFile(other, LoanText("Other", 900));
  MessageScript boxes;
  auto window = OpenOwnDocument(home);

  TypeAndEnter(*window, "edLoanAmt", QStringLiteral("6000"));
  const State edited = StateOf(*window);
  boxes.Expect(QStringLiteral("Do you want to save changes"), QMessageBox::No);
  boxes.Expect(QStringLiteral("revert to saved"), QMessageBox::Ok);
  window->DocManager().OpenFile(home.Document(QStringLiteral("own.ozp")).toStdString());
  QCOMPARE(window->Loan()->LoanAmount(), Money::FromReal(5000));
  QCOMPARE(Action(*window, "UndoAction")->text(), QStringLiteral("&Undo Revert"));
  QCOMPARE(ShownTitle(*window), kTitle + " - own.ozp");
  Action(*window, "UndoAction")->trigger();
  QCOMPARE(StateOf(*window), edited);
  QCOMPARE(ShownTitle(*window), kTitle + " - own.ozp*");

  boxes.Expect(QStringLiteral("Do you want to save changes"), QMessageBox::No);
  window->DocManager().OpenFile(other.toStdString());
  QVERIFY(!Action(*window, "UndoAction")->isEnabled());
  QVERIFY(!Action(*window, "RedoAction")->isEnabled());
  TypeAndEnter(*window, "edLoanAmt", QStringLiteral("950"));
  boxes.Expect(QStringLiteral("Do you want to save changes"), QMessageBox::No);
  window->DocManager().NewDocument();
  QVERIFY(!Action(*window, "UndoAction")->isEnabled());
  // A language switch names no step in the old language: the steps go, the
  // edits stay.
  TypeAndEnter(*window, "edLoanAmt", QStringLiteral("975"));
  QVERIFY(Action(*window, "UndoAction")->isEnabled());
  QEvent languageChange(QEvent::LanguageChange);
  QApplication::sendEvent(window.get(), &languageChange);
  QVERIFY(!Action(*window, "UndoAction")->isEnabled());
  QCOMPARE(window->Loan()->LoanAmount(), Money::FromReal(975));
  QVERIFY(window->isWindowModified());
  QVERIFY_SCRIPT_DONE(boxes);
}

void UndoTest::theEditMenuAndTheToolBar() {
  ScopedHome home;
  MessageScript boxes;
  TMainForm window;
  QStringList menus;
  for (QAction* menu : window.menuBar()->actions()) menus << menu->text();
  QCOMPARE(menus, (QStringList{"&File", "&Edit", "&Options", "&Help"}));
  auto* edit = window.findChild<QMenu*>(QStringLiteral("EditMenu"));
  QCOMPARE(edit->actions(),
           (QList<QAction*>{Action(window, "UndoAction"), Action(window, "RedoAction")}));
  QCOMPARE(Action(window, "UndoAction")->shortcuts(),
           (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))}));
  QCOMPARE(Action(window, "RedoAction")->shortcuts(),
           (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                QKeySequence(QStringLiteral("Ctrl+Y"))}));
}

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
