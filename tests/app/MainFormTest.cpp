// The main window driven as a user drives it: documents made, typed, saved,
// saved under another name, reverted and found again in the recent list and
// at the next start; the close request; the start-up document; the options
// and customer dialogs through the window's commands; the print commands
// with their checks; Import and Export; the menus and the tool bar.
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <string>

#include "AppTestSupport.h"
#include "app/MainProForm.h"
#include "app/SessionCommit.h"
#include "common/Dates.h"
#include "common/Exceptions.h"
#include "common/Money.h"
#include "document/LoanDocument.h"
#include "document/RecoveryCopy.h"
#include "document/ScheduleExport.h"
#include "settings/ProductInformation.h"
#include "settings/RegIniFileKS.h"
#include "ui/CustWrapper.h"
#include "ui/ExportScheduleDialog.h"
#include "ui/OptionWrapper.h"
#include "ui/platform/DesktopNames.h"

using namespace ozmira;
using namespace ozmira::testing;

namespace {

const QString kTitle = QStringLiteral("Ozmira Professional Edition");

// The loan amount a document file (or a recovery file) holds.
Money AmountIn(const QString& path, bool recovery = false) {
  std::string text = ReadFile(path).toStdString();
  RecoveryCopy copy;
  if (recovery && ParseRecoveryText(text, copy).empty()) text = copy.documentText;
  TDocWrapper loan;
  loan.LoadFromText(text);
  return loan.LoanAmount();
}

// The recent files as the "&File" menu lists them, most recent first.
QStringList RecentFiles(QWidget& window) {
  QStringList files;
  for (const char* name : {"RF1Action", "RF2Action", "RF3Action", "RF4Action"}) {
    QAction* action = Action(window, name);
    if (action->isVisible()) files << action->toolTip();
  }
  return files;
}

// Fills the customer dialog once it is up and confirms (or cancels) it.
void AnswerCustomerDialog(const QString& name, const QString& address, bool ok = true) {
  WhenShown<TCustWrapper>([=](TCustWrapper& dialog) {
    if (ok) {
      Retype(dialog.findChild<QLineEdit*>(QStringLiteral("edName")), name);
      Retype(dialog.findChild<QLineEdit*>(QStringLiteral("edAddress")), address);
    }
    dialog.findChild<QPushButton*>(ok ? QStringLiteral("OKBtn") : QStringLiteral("CancelBtn"))
        ->click();
  });
}

// Types the terms of a twelve-payment loan solved for its payment.
void TypeTerms(QWidget& window, const QString& amount) {
  Action(window, "CalcPmtAction")->trigger();
  Retype(Edit(window, "edLoanAmt"), amount);
  Retype(Edit(window, "edInterestRate"), QStringLiteral("6"));
  Retype(Edit(window, "edNoPmts"), QStringLiteral("12"));
}

// Answers every print preview of its lifetime by closing it, and counts.
class PreviewWatcher {
 public:
  PreviewWatcher() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
        ++shown_;
        preview->reject();
      }
    });
    timer_.start(10);
  }
  int Shown() const { return shown_; }

 private:
  QTimer timer_;
  int shown_ = 0;
};

QStringList VisibleTexts(const QList<QAction*>& actions) {
  QStringList texts;
  for (QAction* action : actions) {
    if (!action->isVisible()) continue;
    texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  return texts;
}

// The program's window with two probes: a new document that fails while
// it is prepared, after it was made (the point where a window that showed
// it first would be left half-way), and a count of the calls to keep the
// unsaved edits safe.
class ProbeForm : public TMainForm {
 public:
  bool failNew = false;
  int keptSafe = 0;

 protected:
  void PrepareDocument(TDocWrapper& document) override {
    TMainForm::PrepareDocument(document);
    if (failNew) throw Exception("No room for a new loan");
  }
  void KeepUnsavedEditsSafe() override {
    TMainForm::KeepUnsavedEditsSafe();
    ++keptSafe;
  }
};

std::unique_ptr<ProbeForm> StartProbeWindow(const QString& argument) {
  auto window = std::make_unique<ProbeForm>();
  window->OpenStartupDocument(argument);
  window->show();
  QApplication::processEvents();
  return window;
}

}  // namespace

class MainFormTest : public QObject {
  Q_OBJECT

 private slots:
  void newTypeSaveSaveAsRevertAndStartAgain();
  void recentListKeepsTheFourLatestFiles();
  void closingWithUnsavedEditsAsks();
  void sessionCommitDecision_data();
  void sessionCommitDecision();
  void loggingOutWithUnsavedEdits();
  void anUnusableFiscalYearEndIsToldOnceAndNewLeavesTheOpenFileAlone();
  void theFirstRecentFileOpensDespiteAnUnusableFiscalYearEnd();
  void aNewThatFailsPartWayLeavesTheDocumentAndItsFile();
  void startupDocument_data();
  void startupDocument();
  void firstRunPromptOffersTheOptions();
  void optionsDialogSetsTheFiscalYearAndTheAPR();
  void optionsDialogSetsTheEUAPRC();
  void printCommandsCheckTheOptionsAndTheBorrowerFirst();
  void importAsksToSaveFirstAndExportLeavesTheDocumentUnsaved();
  void exportAsksAboutTheFileItWrites();
  void exportScheduleWritesTheChosenFormatBesideTheDocument();
  void lockFilesAreListedInNoDialog();
  void menusAndToolBar();
  void openingAndImportTellTheValuesTheyReplaced();
  void hostileTextsAreShownCleaned();
  void creationRegistersTheTypeAndSpendsTheRestartEntry();
};

void MainFormTest::newTypeSaveSaveAsRevertAndStartAgain() {
  ScopedHome home;
  home.CompleteSetup();
  MessageScript boxes;
  auto window = StartWindow();
  QCOMPARE(ShownTitle(*window), kTitle + " - Untitled");
  QVERIFY(!Action(*window, "SaveFileAction")->isEnabled());

  // New asks for the borrower; the name row shows it.
  AnswerCustomerDialog(QStringLiteral("Alex Example"), QStringLiteral("1 Elm Road"));
  Action(*window, "NewFileAction")->trigger();
  QCOMPARE(Edit(*window, "edCustName")->text(), "Alex Example");
  QCOMPARE(window->Document()->Customer().Address(), "1 Elm Road");
  QVERIFY(Action(*window, "SaveFileAction")->isEnabled());
  TypeTerms(*window, QStringLiteral("12000"));
  QCOMPARE(ShownTitle(*window), kTitle + " - Untitled*");

  // Saving an untitled document asks for a name, offering the borrower's.
  const QString alex = home.Document(QStringLiteral("alex.ozp"));
  QString offered;
  ChooseInFileDialog(home.Document(QStringLiteral("alex")), &offered);
  Action(*window, "SaveFileAction")->trigger();
  QCOMPARE(offered, "Alex Example");
  QCOMPARE(AmountIn(alex), Money::FromReal(12000));
  QCOMPARE(ShownTitle(*window), kTitle + " - alex.ozp");
  QVERIFY(!Action(*window, "SaveFileAction")->isEnabled());
  QCOMPARE(RecentFiles(*window), QStringList{alex});

  // A change is saved in place, without a dialog.
  Retype(Edit(*window, "edLoanAmt"), QStringLiteral("15000"));
  QVERIFY(Action(*window, "SaveFileAction")->isEnabled());
  QCOMPARE(ShownTitle(*window), kTitle + " - alex.ozp*");
  Action(*window, "SaveFileAction")->trigger();
  QCOMPARE(AmountIn(alex), Money::FromReal(15000));
  QCOMPARE(ShownTitle(*window), kTitle + " - alex.ozp");

  // Save As moves the document and its lock to the new name.
  const QString copy = home.Document(QStringLiteral("copy.ozp"));
  ChooseInFileDialog(home.Document(QStringLiteral("copy")), &offered);
  Action(*window, "SaveAsAction")->trigger();
  QCOMPARE(offered, "alex.ozp");
  QCOMPARE(ShownTitle(*window), kTitle + " - copy.ozp");
  QVERIFY(!QFile::exists(home.Document(QStringLiteral("~$alex.ozp"))));
  QVERIFY(QFile::exists(home.Document(QStringLiteral("~$copy.ozp"))));
  QCOMPARE(RecentFiles(*window), (QStringList{copy, alex}));

  // Reopening it from the recent list with unsaved edits: not saved, but
  // reverted to what the file holds.
  Retype(Edit(*window, "edLoanAmt"), QStringLiteral("99"));
  boxes.Expect(QStringLiteral("Do you want to save changes you made to\r") + copy, QMessageBox::No);
  boxes.Expect(QStringLiteral("Do you want to revert to saved\r") + copy, QMessageBox::Ok);
  Action(*window, "RF1Action")->trigger();
  QCOMPARE(window->Loan()->LoanAmount(), Money::FromReal(15000));
  QCOMPARE(Edit(*window, "edLoanAmt")->text(), "15000.00");
  QVERIFY(!Action(*window, "SaveFileAction")->isEnabled());
  QVERIFY_SCRIPT_DONE(boxes);

  // The next start opens the most recent document.
  window.reset();
  QVERIFY(!QFile::exists(home.Document(QStringLiteral("~$copy.ozp"))));
  window = StartWindow();
  QCOMPARE(ShownTitle(*window), kTitle + " - copy.ozp");
  QCOMPARE(Edit(*window, "edCustName")->text(), "Alex Example");
  QCOMPARE(Edit(*window, "edLoanAmt")->text(), "15000.00");
  QVERIFY_SCRIPT_DONE(boxes);
}

void MainFormTest::recentListKeepsTheFourLatestFiles() {
  ScopedHome home;
  home.CompleteSetup();
  MessageScript boxes;
  QStringList files;
  for (const char* name : {"a.ozp", "b.ozp", "c.ozp", "d.ozp", "e.ozp"}) {
    files << home.Document(QLatin1String(name));
    WriteFile(files.last(), LoanText(name, 1000));
  }
  auto window = StartWindow();
  QVERIFY(RecentFiles(*window).isEmpty());
  QVERIFY(!Action(*window, "RFSepAction")->isVisible());

  // The first through the open dialog, the others by name.
  ChooseInFileDialog(files[0]);
  Action(*window, "OpenFileAction")->trigger();
  QCOMPARE(ShownTitle(*window), kTitle + " - a.ozp");
  QVERIFY(Action(*window, "RFSepAction")->isVisible());
  for (int index = 1; index < files.size(); ++index)
    window->DocManager().OpenFile(files[index].toStdString());
  QCOMPARE(RecentFiles(*window), (QStringList{files[4], files[3], files[2], files[1]}));
  QVERIFY(Action(*window, "RF1Action")->text().startsWith(QStringLiteral("&1 /")));
  QVERIFY(Action(*window, "RF1Action")->text().endsWith(QStringLiteral("/e.ozp")));

  // The second moves to the top, once.
  Action(*window, "RF2Action")->trigger();
  QCOMPARE(ShownTitle(*window), kTitle + " - d.ozp");
  QCOMPARE(RecentFiles(*window), (QStringList{files[3], files[4], files[2], files[1]}));

  // A new document that is never saved stays out of the list.
  AnswerCustomerDialog(QString(), QString(), false);
  Action(*window, "NewFileAction")->trigger();
  QCOMPARE(ShownTitle(*window), kTitle + " - Untitled");
  QCOMPARE(RecentFiles(*window), (QStringList{files[3], files[4], files[2], files[1]}));

  // A long path is shortened in its middle to 25 "w" of the menu's font.
  const QString deep = home.Document(QStringLiteral("a folder with a long name"));
  QVERIFY(QDir().mkpath(deep));
  const QString far = deep + QStringLiteral("/a document with a long name too.ozp");
  WriteFile(far, LoanText("far", 1000));
  window->DocManager().OpenFile(far.toStdString());
  QAction* first = Action(*window, "RF1Action");
  QCOMPARE(first->toolTip(), far);
  QVERIFY(first->text().startsWith(QStringLiteral("&1 /")));
  QVERIFY(first->text().contains(QChar(0x2026)));
  QVERIFY(first->text().endsWith(QStringLiteral("too.ozp")));
  const QFontMetrics metrics(window->findChild<QMenu*>(QStringLiteral("FileMenu"))->font());
  QVERIFY(metrics.horizontalAdvance(first->text().mid(1)) <=
          metrics.horizontalAdvance(QString(25, QLatin1Char('w'))));
  QVERIFY_SCRIPT_DONE(boxes);
}

void MainFormTest::closingWithUnsavedEditsAsks() {
  ScopedHome home;
  home.CompleteSetup();
  MessageScript boxes;
  auto window = StartWindow();
  QVERIFY(window->close());  // nothing to save: no question
  window->show();
  Retype(Edit(*window, "edLoanAmt"), QStringLiteral("5000"));

  boxes.Expect(QStringLiteral("Do you want to save changes you made to\rUntitled?"),
               QMessageBox::Cancel);
  QVERIFY(!window->close());
  QVERIFY(window->isVisible());
  QCOMPARE(window->Loan()->LoanAmount(), Money::FromReal(5000));

  boxes.Expect(QStringLiteral("Do you want to save changes"), QMessageBox::No);
  QVERIFY(window->close());
  QVERIFY_SCRIPT_DONE(boxes);
}

void MainFormTest::sessionCommitDecision_data() {
  QTest::addColumn<bool>("modified");
  QTest::addColumn<bool>("interaction");  // the session manager allows a question
  QTest::addColumn<int>("answer");        // DocumentUi::Response, when asked
  QTest::addColumn<int>("step");          // SessionCommitStep
  QTest::addColumn<bool>("asked");
  using A = DocumentUi::Response;
  using S = SessionCommitStep;
  auto row = [](const char* name, bool modified, bool interaction, A answer, S step, bool asked) {
    QTest::newRow(name) << modified << interaction << static_cast<int>(answer)
                        << static_cast<int>(step) << asked;
  };
  row("nothing to save, may ask", false, true, A::Yes, S::Nothing, false);
  row("nothing to save, may not ask", false, false, A::Yes, S::Nothing, false);
  row("Yes saves", true, true, A::Yes, S::Save, true);
  row("No lets the edits go", true, true, A::No, S::Discard, true);
  row("Cancel cancels the logout", true, true, A::Cancel, S::CancelLogout, true);
  row("a closed box cancels too", true, true, A::Ok, S::CancelLogout, true);
  row("no question allowed: kept safe", true, false, A::No, S::KeepSafe, false);
}

void MainFormTest::sessionCommitDecision() {
  QFETCH(bool, modified);
  QFETCH(bool, interaction);
  QFETCH(int, answer);
  QFETCH(int, step);
  QFETCH(bool, asked);
  bool wasAsked = false;
  const SessionCommitStep decided = DecideSessionCommit(modified, interaction, [&] {
    wasAsked = true;
    return static_cast<DocumentUi::Response>(answer);
  });
  QCOMPARE(static_cast<int>(decided), step);
  QCOMPARE(wasAsked, asked);
}

void MainFormTest::loggingOutWithUnsavedEdits() {
  ScopedHome home;
  home.CompleteSetup();
  const QString own = home.Document(QStringLiteral("own.ozp"));
  WriteFile(own, LoanText("Own", 5000));
  MessageScript boxes;
  // The application's quit event that ends the program with the session
  // reaches the window's filter, then ends here: the test goes on.
  class QuitSwallower : public QObject {
   protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Quit; }
  } swallower;
  qApp->installEventFilter(&swallower);  // before the window's, so that it is called after it
  auto window = StartProbeWindow(own);
  int leaveAsked = 0;
  auto mayAsk = [&] {
    ++leaveAsked;
    return true;
  };
  auto mayNotAsk = [&] {
    ++leaveAsked;
    return false;
  };

  // Nothing to save: the session manager is not even asked for leave.
  QVERIFY(window->CommitBeforeSessionEnd(mayAsk));
  QCOMPARE(leaveAsked, 0);

  // Cancel keeps the session and the edits.
  Retype(Edit(*window, "edLoanAmt"), QStringLiteral("6000"));
  boxes.Expect(QStringLiteral("Do you want to save changes you made to\r") + own,
               QMessageBox::Cancel);
  QVERIFY(!window->CommitBeforeSessionEnd(mayAsk));
  QVERIFY(window->Document()->Modified());
  QCOMPARE(AmountIn(own), Money::FromReal(5000));

  // Yes saves them.
  boxes.Expect(QStringLiteral("Do you want to save changes"), QMessageBox::Yes);
  QVERIFY(window->CommitBeforeSessionEnd(mayAsk));
  QCOMPARE(AmountIn(own), Money::FromReal(6000));
  QVERIFY(!window->Document()->Modified());
  QVERIFY_SCRIPT_DONE(boxes);

  // No question allowed: kept safe at once in the recovery copy, the
  // document's file untouched, nothing asked.
  Retype(Edit(*window, "edLoanAmt"), QStringLiteral("7000"));
  QVERIFY(window->CommitBeforeSessionEnd(mayNotAsk));
  QCOMPARE(window->keptSafe, 1);
  QCOMPARE(AmountIn(own), Money::FromReal(6000));
  QVERIFY(!window->RecoveryFileName().empty());
  QCOMPARE(AmountIn(QString::fromStdString(window->RecoveryFileName()),
                    /*recovery=*/true),
           Money::FromReal(7000));
  QVERIFY_SCRIPT_DONE(boxes);

  // An untitled document whose save dialog is cancelled keeps the session.
  boxes.Expect(QStringLiteral("Do you want to save changes"), QMessageBox::No);
  AnswerCustomerDialog(QString(), QString(), false);
  Action(*window, "NewFileAction")->trigger();
  Retype(Edit(*window, "edLoanAmt"), QStringLiteral("8000"));
  boxes.Expect(QStringLiteral("Do you want to save changes you made to\rUntitled?"),
               QMessageBox::Yes);
  CancelFileDialog();
  QVERIFY(!window->CommitBeforeSessionEnd(mayAsk));
  QVERIFY(window->Document()->Modified());

  // No lets them go. Should the logout be cancelled elsewhere, closing the
  // window asks as ever; the close that ends the program with the session
  // asks nothing more.
  boxes.Expect(QStringLiteral("Do you want to save changes"), QMessageBox::No);
  QVERIFY(window->CommitBeforeSessionEnd(mayAsk));
  boxes.Expect(QStringLiteral("Do you want to save changes"), QMessageBox::Cancel);
  QVERIFY(!window->close());
  QVERIFY_SCRIPT_DONE(boxes);
  QEvent quit(QEvent::Quit);
  QCoreApplication::sendEvent(qApp, &quit);
  QVERIFY(window->close());
  QCOMPARE(window->keptSafe, 1);
  QVERIFY_SCRIPT_DONE(boxes);
  window.reset();
  qApp->removeEventFilter(&swallower);
}

void MainFormTest::anUnusableFiscalYearEndIsToldOnceAndNewLeavesTheOpenFileAlone() {
  ScopedHome home;
  home.CompleteSetup();
  home.Settings().SetFiscEndDay(40);  // a hand edit: the options dialog cannot write it
  const QString own = home.Document(QStringLiteral("own.ozp"));
  WriteFile(own, LoanText("Own", 5000));
  const QByteArray stored = ReadFile(own);
  MessageScript boxes;
  boxes.Expect(QStringLiteral("The end of the fiscal year stored in the options"), QMessageBox::Ok);
  auto window = StartWindow(own);
  QCOMPARE(ShownTitle(*window), kTitle + " - own.ozp");
  QCOMPARE(window->Loan()->LoanAmount(), Money::FromReal(5000));
  QCOMPARE(window->Loan()->FiscalYearEndDay(), 31);

  // New, type, Ctrl+S: the new loan is untitled, so Save asks for a name,
  // and the open file keeps every byte.
  AnswerCustomerDialog(QString(), QString(), false);
  Action(*window, "NewFileAction")->trigger();
  QCOMPARE(ShownTitle(*window), kTitle + " - Untitled");
  QCOMPARE(window->Loan()->FiscalYearEndDay(), 31);
  TypeTerms(*window, QStringLiteral("12000"));
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  ChooseInFileDialog(home.Document(QStringLiteral("fresh")));
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(AmountIn(home.Document(QStringLiteral("fresh.ozp"))), Money::FromReal(12000));
  QCOMPARE(ReadFile(own), stored);
  QCOMPARE(ShownTitle(*window), kTitle + " - fresh.ozp");
  QVERIFY_SCRIPT_DONE(boxes);  // the message came once
}

void MainFormTest::theFirstRecentFileOpensDespiteAnUnusableFiscalYearEnd() {
  ScopedHome home;
  home.CompleteSetup();
  home.Settings().SetFiscEndMonth(13);
  const QString own = home.Document(QStringLiteral("own.ozp"));
  WriteFile(own, LoanText("Own", 5000));
  TRegIniFileKS& key = ApplicationProduct()->ProductKey();
  key.WriteInteger("Recent files", "Count", 1);
  key.WriteString("Recent files", "0", own.toStdString());
  MessageScript boxes;
  boxes.Expect(QStringLiteral("Month 12, day 31 is used instead"), QMessageBox::Ok);
  auto window = StartWindow();
  QCOMPARE(ShownTitle(*window), kTitle + " - own.ozp");
  QCOMPARE(window->Loan()->LoanAmount(), Money::FromReal(5000));
  QCOMPARE(window->Loan()->FiscalYearEndMonth(), 12);
  QVERIFY(!window->Document()->Modified());
  QVERIFY_SCRIPT_DONE(boxes);
}

void MainFormTest::aNewThatFailsPartWayLeavesTheDocumentAndItsFile() {
  ScopedHome home;
  home.CompleteSetup();
  const QString own = home.Document(QStringLiteral("own.ozp"));
  WriteFile(own, LoanText("Own", 5000));
  const QByteArray stored = ReadFile(own);
  MessageScript boxes;
  auto window = StartProbeWindow(own);
  Retype(Edit(*window, "edLoanAmt"), QStringLiteral("6000"));
  const TDocWrapper* open = window->Document();

  window->failNew = true;
  boxes.Expect(QStringLiteral("Do you want to save changes"), QMessageBox::No);
  boxes.Expect(QStringLiteral("No room for a new loan"), QMessageBox::Ok);
  Action(*window, "NewFileAction")->trigger();
  QVERIFY_SCRIPT_DONE(boxes);
  QCOMPARE(window->Document(), open);
  QCOMPARE(window->Loan()->LoanAmount(), Money::FromReal(6000));
  QVERIFY(window->Document()->Modified());
  QCOMPARE(ShownTitle(*window), kTitle + " - own.ozp*");
  QCOMPARE(ReadFile(own), stored);
  QVERIFY(QFile::exists(home.Document(QStringLiteral("~$own.ozp"))));

  // Save writes the document shown, into its own file.
  Action(*window, "SaveFileAction")->trigger();
  QCOMPARE(AmountIn(own), Money::FromReal(6000));
  QVERIFY_SCRIPT_DONE(boxes);
}

void MainFormTest::startupDocument_data() {
  QTest::addColumn<QString>("existing");  // documents in the folder
  QTest::addColumn<QString>("recent");    // the recent list, newest first
  QTest::addColumn<QString>("argument");  // the command line's
  QTest::addColumn<QString>("title");     // the caption's file part
  QTest::addColumn<QString>("message");   // a part of the message shown

  QTest::newRow("nothing to open: a new document, no message") << ""
                                                               << ""
                                                               << ""
                                                               << "Untitled"
                                                               << "";
  QTest::newRow("a name without its extension") << "loan.ozp"
                                                << ""
                                                << "loan"
                                                << "loan.ozp"
                                                << "";
  QTest::newRow("the most recent file") << "loan.ozp"
                                        << "loan.ozp"
                                        << ""
                                        << "loan.ozp"
                                        << "";
  QTest::newRow("the newest of the recent files") << "new.ozp,old.ozp,older.ozp"
                                                  << "new.ozp,old.ozp,older.ozp"
                                                  << ""
                                                  << "new.ozp"
                                                  << "";
  QTest::newRow("the argument before the recent file") << "loan.ozp"
                                                       << "other.ozp"
                                                       << "loan.ozp"
                                                       << "loan.ozp"
                                                       << "";
  QTest::newRow("a file that is not there") << ""
                                            << ""
                                            << "gone.ozp"
                                            << "Untitled"
                                            << "gone.ozp";
  QTest::newRow("a recent file that went away") << ""
                                                << "gone.ozp"
                                                << ""
                                                << "Untitled"
                                                << "gone.ozp";
  QTest::newRow("another kind of file")
      << "notes.txt"
      << ""
      << "notes.txt"
      << "Untitled"
      << "Cannot load a file that is not a Ozmira Professional Edition file!";
}

void MainFormTest::startupDocument() {
  QFETCH(QString, existing);
  QFETCH(QString, recent);
  QFETCH(QString, argument);
  QFETCH(QString, title);
  QFETCH(QString, message);
  ScopedHome home;
  home.CompleteSetup();
  for (const QString& name : existing.split(QLatin1Char(','), Qt::SkipEmptyParts))
    WriteFile(home.Document(name), LoanText("Sam", 2000));
  const QStringList recentFiles = recent.split(QLatin1Char(','), Qt::SkipEmptyParts);
  if (!recentFiles.isEmpty()) {
    TRegIniFileKS& key = ApplicationProduct()->ProductKey();
    key.WriteInteger("Recent files", "Count", static_cast<int>(recentFiles.size()));
    for (int i = 0; i < recentFiles.size(); ++i) {
      key.WriteString("Recent files", std::to_string(i),
                      home.Document(recentFiles[i]).toStdString());
    }
  }
  MessageScript boxes;
  if (!message.isEmpty()) boxes.Expect(message, QMessageBox::Ok);
  // Relative names are taken from the current folder, as a shell gives them.
  const QString current = QDir::currentPath();
  QDir::setCurrent(home.Document(QString()));
  auto window = StartWindow(argument);
  QDir::setCurrent(current);
  QCOMPARE(ShownTitle(*window), kTitle + " - " + title);
  QVERIFY(!Action(*window, "SaveFileAction")->isEnabled());
  QVERIFY_SCRIPT_DONE(boxes);
}

void MainFormTest::firstRunPromptOffersTheOptions() {
  ScopedHome home;
  MessageScript boxes;
  boxes.Expect(QStringLiteral("You are starting the Ozmira Professional Edition for the first "
                              "time. Do you want to set the application options?"),
               QMessageBox::Yes);
  WhenShown<TOptionWrapper>([](TOptionWrapper& dialog) {
    dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
  });
  auto window = StartWindow();
  QTRY_VERIFY(!ApplicationProduct()->IsSetupIncomplete(home.Settings()));
  QVERIFY_SCRIPT_DONE(boxes);

  // Set once, never asked again.
  window.reset();
  window = StartWindow();
  QApplication::processEvents();
  QVERIFY_SCRIPT_DONE(boxes);
}

void MainFormTest::optionsDialogSetsTheFiscalYearAndTheAPR() {
  ScopedHome home;
  home.CompleteSetup();
  MessageScript boxes;
  auto window = StartWindow();
  QCOMPARE(window->Loan()->FiscalYearEndMonth(), 12);
  QCOMPARE(window->Loan()->FiscalYearEndDay(), 31);
  QVERIFY(window->findChild<QLabel*>(QStringLiteral("lbAPR"))->isVisible());

  WhenShown<TOptionWrapper>([](TOptionWrapper& dialog) {
    dialog.findChild<QComboBox*>(QStringLiteral("cmbMonth"))->setCurrentIndex(1);  // February
    dialog.findChild<QComboBox*>(QStringLiteral("cmbDay"))->setCurrentIndex(14);
    dialog.findChild<QCheckBox*>(QStringLiteral("cbShowAPR"))->setChecked(false);
    dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
  });
  Action(*window, "GenOptionsAction")->trigger();
  QCOMPARE(window->Loan()->FiscalYearEndMonth(), 2);
  QCOMPARE(window->Loan()->FiscalYearEndDay(), 15);
  // Not part of the document file: nothing to save for it.
  QVERIFY(!window->Document()->Modified());
  QVERIFY(!Action(*window, "SaveFileAction")->isEnabled());
  QVERIFY(!window->findChild<QLabel*>(QStringLiteral("lbAPR"))->isVisible());
  QVERIFY(!window->findChild<QWidget*>(QStringLiteral("edAPR"))->isVisible());

  // Cancel changes nothing.
  WhenShown<TOptionWrapper>([](TOptionWrapper& dialog) {
    dialog.findChild<QComboBox*>(QStringLiteral("cmbMonth"))->setCurrentIndex(5);
    dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
  });
  Action(*window, "GenOptionsAction")->trigger();
  QCOMPARE(home.Settings().FiscEndMonth(), 2);
  QCOMPARE(window->Loan()->FiscalYearEndMonth(), 2);

  // A new document takes the options' fiscal year too.
  AnswerCustomerDialog(QString(), QString(), false);
  Action(*window, "NewFileAction")->trigger();
  QCOMPARE(window->Loan()->FiscalYearEndMonth(), 2);
  QVERIFY(!window->Document()->Modified());
  QVERIFY_SCRIPT_DONE(boxes);
}

// The EU APRC is off until the options show it, with their decimals, and
// hides on its own.
void MainFormTest::optionsDialogSetsTheEUAPRC() {
  ScopedHome home;
  home.CompleteSetup();
  MessageScript boxes;
  auto window = StartWindow();
  auto* value = window->findChild<QWidget*>(QStringLiteral("edEUAPRC"));
  QVERIFY(!value->isVisible());
  WhenShown<TOptionWrapper>([](TOptionWrapper& dialog) {
    dialog.findChild<QCheckBox*>(QStringLiteral("cbShowEUAPRC"))->setChecked(true);
    dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
  });
  Action(*window, "GenOptionsAction")->trigger();
  QVERIFY(value->isVisible());
  // 12000 at 6 % over 12 months: (1 + 0.06 / 12)^12 - 1 = 6.1678 %, and a
  // little more for the payment rounded up to 1,032.80: 6.1680 %.
  TypeTerms(*window, QStringLiteral("12000"));
  QCOMPARE(value->property("text").toString(), QStringLiteral("6.17 %"));

  WhenShown<TOptionWrapper>([](TOptionWrapper& dialog) {
    dialog.findChild<QSpinBox*>(QStringLiteral("edEUAPRCDecimals"))->setValue(4);
    dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
  });
  Action(*window, "GenOptionsAction")->trigger();
  QCOMPARE(home.Settings().EUAPRCDecimals(), 4);
  QCOMPARE(value->property("text").toString(), QStringLiteral("6.1680 %"));

  WhenShown<TOptionWrapper>([](TOptionWrapper& dialog) {
    dialog.findChild<QCheckBox*>(QStringLiteral("cbShowEUAPRC"))->setChecked(false);
    dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
  });
  Action(*window, "GenOptionsAction")->trigger();
  QVERIFY(!value->isVisible());
  QVERIFY(!window->findChild<QLabel*>(QStringLiteral("lbEUAPRC"))->isVisible());
  QVERIFY(window->findChild<QLabel*>(QStringLiteral("lbAPR"))->isVisible());
  QVERIFY_SCRIPT_DONE(boxes);
}

void MainFormTest::printCommandsCheckTheOptionsAndTheBorrowerFirst() {
  ScopedHome home;
  MessageScript boxes;
  boxes.Expect(QStringLiteral("for the first time"), QMessageBox::No);
  auto window = StartWindow();
  QVERIFY(!Action(*window, "PrintScheduleAction")->isEnabled());
  QVERIFY(!Action(*window, "SaveSchedulePdfAction")->isEnabled());
  TypeTerms(*window, QStringLiteral("12000"));
  QVERIFY(Action(*window, "PrintScheduleAction")->isEnabled());
  PreviewWatcher previews;

  // The options were never set: their dialog first; Cancel prints nothing.
  bool optionsShown = false;
  WhenShown<TOptionWrapper>([&](TOptionWrapper& dialog) {
    optionsShown = true;
    dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
  });
  Action(*window, "PrintScheduleAction")->trigger();
  QVERIFY(optionsShown);

  // Then the borrower, while the name or address is empty.
  home.CompleteSetup();
  AnswerCustomerDialog(QString(), QString(), false);
  Action(*window, "PrintBookAction")->trigger();
  QCOMPARE(previews.Shown(), 0);
  QVERIFY(window->Document()->Customer().PersonName().empty());

  AnswerCustomerDialog(QStringLiteral("Alex Example"), QStringLiteral("1 Elm Road"));
  Action(*window, "PrintScheduleAction")->trigger();
  QCOMPARE(previews.Shown(), 1);
  Action(*window, "PrintBookAction")->trigger();
  QCOMPARE(previews.Shown(), 2);

  // The same checks, then the PDF.
  ChooseInFileDialog(home.Document(QStringLiteral("schedule")));
  Action(*window, "SaveSchedulePdfAction")->trigger();
  QVERIFY(ReadFile(home.Document(QStringLiteral("schedule.pdf"))).startsWith("%PDF"));
  ChooseInFileDialog(home.Document(QStringLiteral("coupons")));
  Action(*window, "SaveCouponsPdfAction")->trigger();
  QVERIFY(ReadFile(home.Document(QStringLiteral("coupons.pdf"))).startsWith("%PDF"));
  QVERIFY_SCRIPT_DONE(boxes);
}

void MainFormTest::exportScheduleWritesTheChosenFormatBesideTheDocument() {
  ScopedHome home;
  home.CompleteSetup();
  const QString own = home.Document(QStringLiteral("own.ozp"));
  WriteFile(own, LoanText("Own", 5000));
  MessageScript boxes;
  auto window = StartWindow(own);
  const auto answer = [](bool workbook, bool yearTotals) {
    WhenShown<ExportScheduleDialog>([=](ExportScheduleDialog& dialog) {
      dialog.findChild<QComboBox*>(QStringLiteral("edFormat"))->setCurrentIndex(workbook ? 0 : 1);
      dialog.findChild<QCheckBox*>(QStringLiteral("cbYearTotals"))->setChecked(yearTotals);
      dialog.accept();
    });
  };

  // CSV: the dialog offers the document's name with the new extension.
  answer(false, true);
  QString offered;
  ChooseInFileDialog(home.Document(QStringLiteral("own.csv")), &offered);
  Action(*window, "ExportScheduleAction")->trigger();
  QCOMPARE(offered, QStringLiteral("own.csv"));
  TDocWrapper& document = *static_cast<TDocWrapper*>(window->Loan());
  QCOMPARE(ReadFile(home.Document(QStringLiteral("own.csv"))),
           QByteArray::fromStdString(ScheduleCsv(document, {',', true})));
  // The workbook under a name typed without its extension.
  answer(true, false);
  ChooseInFileDialog(home.Document(QStringLiteral("book")));
  Action(*window, "ExportScheduleAction")->trigger();
  QVERIFY(ReadFile(home.Document(QStringLiteral("book.xlsx"))).startsWith("PK"));
  // Cancelled: nothing more written, no message; the document untouched.
  WhenShown<ExportScheduleDialog>([](ExportScheduleDialog& dialog) { dialog.reject(); });
  Action(*window, "ExportScheduleAction")->trigger();
  // (The document's lock file "~$own.ozp" aside.)
  QCOMPARE(QDir(home.Document(QString())).entryList({"*.csv", "*.xlsx", "o*.ozp"}, QDir::Files),
           (QStringList{"book.xlsx", "own.csv", "own.ozp"}));
  QCOMPARE(ShownTitle(*window), kTitle + " - own.ozp");
  QVERIFY_SCRIPT_DONE(boxes);
}

void MainFormTest::importAsksToSaveFirstAndExportLeavesTheDocumentUnsaved() {
  ScopedHome home;
  home.CompleteSetup();
  const QString standard = home.Document(QStringLiteral("standard.ozs"));
  WriteFile(standard, LoanText("Imported", 777));
  const QString own = home.Document(QStringLiteral("own.ozp"));
  WriteFile(own, LoanText("Own", 5000));
  MessageScript boxes;
  auto window = StartWindow(own);
  Retype(Edit(*window, "edLoanAmt"), QStringLiteral("6000"));

  // Import asks about the unsaved edits first; Cancel ends it.
  boxes.Expect(QStringLiteral("Do you want to save changes"), QMessageBox::Cancel);
  Action(*window, "ImportAction")->trigger();
  QCOMPARE(window->Loan()->LoanAmount(), Money::FromReal(6000));

  // No: the imported loan takes the document's place, under its name, as
  // a change still to be saved.
  boxes.Expect(QStringLiteral("Do you want to save changes"), QMessageBox::No);
  ChooseInFileDialog(standard);
  Action(*window, "ImportAction")->trigger();
  QCOMPARE(window->Loan()->LoanAmount(), Money::FromReal(777));
  QCOMPARE(Edit(*window, "edCustName")->text(), "Imported");
  QCOMPARE(ShownTitle(*window), kTitle + " - own.ozp*");
  QVERIFY(Action(*window, "SaveFileAction")->isEnabled());
  QCOMPARE(AmountIn(own), Money::FromReal(5000));

  // Export of a text report, and of a standard-edition copy: the document
  // itself is still unsaved afterwards.
  ChooseInFileDialog(home.Document(QStringLiteral("report")));
  Action(*window, "ExportAction")->trigger();
  QVERIFY(ReadFile(home.Document(QStringLiteral("report.txt")))
              .contains("***** Customer Information *****"));
  boxes.Expect(QStringLiteral("may contain features that are not compatible"), QMessageBox::Ok);
  ChooseInFileDialog(home.Document(QStringLiteral("copy.ozs")));
  Action(*window, "ExportAction")->trigger();
  QCOMPARE(AmountIn(home.Document(QStringLiteral("copy.ozs"))), Money::FromReal(777));
  QVERIFY(window->Document()->Modified());
  QVERIFY(Action(*window, "SaveFileAction")->isEnabled());
  QVERIFY_SCRIPT_DONE(boxes);
}

void MainFormTest::exportAsksAboutTheFileItWrites() {
  ScopedHome home;
  home.CompleteSetup();
  const QString spreadsheet = home.Document(QStringLiteral("x.xls"));
  const QString report = home.Document(QStringLiteral("x.xls.txt"));
  WriteFile(spreadsheet, "a spreadsheet");
  WriteFile(report, "an older report");
  MessageScript boxes;
  auto window = StartWindow();
  TypeTerms(*window, QStringLiteral("12000"));

  // "x.xls" writes "x.xls.txt": that is the file asked about. No shows the
  // dialog again (cancelled here), and nothing is written.
  boxes.Expect(report + " already exists", QMessageBox::No);
  WhenShown<QFileDialog>([spreadsheet](QFileDialog& dialog) {
    CancelFileDialog();  // the dialog shown again after No
    dialog.selectFile(spreadsheet);
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(spreadsheet);
    static_cast<QDialog&>(dialog).accept();
  });
  Action(*window, "ExportAction")->trigger();
  QVERIFY_SCRIPT_DONE(boxes);
  QCOMPARE(ReadFile(report), "an older report");

  // Yes replaces that file, and only it.
  boxes.Expect(report + " already exists", QMessageBox::Yes);
  ChooseInFileDialog(spreadsheet);
  Action(*window, "ExportAction")->trigger();
  QVERIFY_SCRIPT_DONE(boxes);
  QVERIFY(ReadFile(report).contains("***** Customer Information *****"));
  QCOMPARE(ReadFile(spreadsheet), "a spreadsheet");
}

void MainFormTest::lockFilesAreListedInNoDialog() {
  ScopedHome home;
  home.CompleteSetup();
  const QString own = home.Document(QStringLiteral("own.ozp"));
  WriteFile(own, LoanText("Own", 5000));
  // One document of each kind the dialogs offer, one held by another program.
  WriteFile(home.Document(QStringLiteral("other.ozp")), LoanText("Other", 5000));
  WriteFile(home.Document(QStringLiteral("other.ozs")), LoanText("Other", 5000));
  WriteFile(home.Document(QStringLiteral("~$other.ozs")), "someone");
  MessageScript boxes;
  auto window = StartWindow(own);  // its lock "~$own.ozp" beside it
  QVERIFY(QFile::exists(home.Document(QStringLiteral("~$own.ozp"))));
  // Every dialog starts in the documents' folder.
  const QString current = QDir::currentPath();
  QDir::setCurrent(home.Document(QString()));
  for (const char* command : {"OpenFileAction", "SaveAsAction", "ImportAction", "ExportAction"}) {
    QStringList listed;
    WhenShown<QFileDialog>([&listed](QFileDialog& dialog) {
      auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
      auto names = [view] {
        QStringList found;
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
          found << view->model()->index(row, 0, root).data().toString();
        return found;
      };
      // The folder is read in the background.
      QDeadlineTimer deadline(10000);
      auto shown = [&] { return names().filter(QStringLiteral("other.oz")).size() == 1; };
      while (!shown() && !deadline.hasExpired()) QTest::qWait(20);
      listed = names();
      dialog.reject();
    });
    Action(*window, command)->trigger();
    QVERIFY2(listed.filter(QStringLiteral("other.oz")).size() == 1, command);
    for (const QString& name : listed) QVERIFY2(!name.startsWith(QStringLiteral("~$")), command);
  }
  QDir::setCurrent(current);
  QVERIFY_SCRIPT_DONE(boxes);
}

void MainFormTest::menusAndToolBar() {
  ScopedHome home;
  home.CompleteSetup();
  MessageScript boxes;
  auto window = StartWindow();
  QStringList menus;
  for (QAction* menu : window->menuBar()->actions()) menus << menu->text();
  QCOMPARE(menus, (QStringList{"&File", "&Edit", "&Options", "&Help"}));

  auto* file = window->findChild<QMenu*>(QStringLiteral("FileMenu"));
  QCOMPARE(VisibleTexts(file->actions()),
           (QStringList{"&New", "&Open...", "&Save", "Save &As...", "&Customer...", "-", "&Import",
                        "E&xport", "Expor&t Schedule...", "-", "&Print Coupons", "Print Sche&dule",
                        "Print Disc&losure", "Save Co&upons as PDF...", "Save Sc&hedule as PDF...",
                        "Save Disclosure as PD&F...", "-", "&Exit"}));
  auto* options = window->findChild<QMenu*>(QStringLiteral("OptionsMenu"));
  // "Language" waits for its language files.
  QCOMPARE(VisibleTexts(options->actions()), (QStringList{"&View Schedule", "Short &Due Mode",
                                                          "&Solve For", "-", "&General Options"}));
  auto* help = window->findChild<QMenu*>(QStringLiteral("HelpMenu"));
  QVERIFY(VisibleTexts(help->actions()).contains("&About " + kTitle + "..."));
  auto* popup = window->findChild<QMenu*>(QStringLiteral("PopupMenu"));
  QCOMPARE(VisibleTexts(popup->actions()).mid(9),
           (QStringList{"-", "&New", "&Open...", "&Save", "Save &As...", "&Customer..."}));

  QStringList buttons;
  auto* bar = window->findChild<QToolBar*>(QStringLiteral("MainToolBar"));
  for (QAction* action : bar->actions())
    buttons << (action->isSeparator() ? QStringLiteral("-") : action->iconText());
  QCOMPARE(buttons,
           (QStringList{"New", "Open", "Save", "Customer", "-", "Undo", "Redo", "-", "Coupons",
                        "Schedule", "-", "View Schedule", "Short Due Mode", "-", "Exit"}));
  for (const char* name : {"NewFileAction", "OpenFileAction", "SaveFileAction", "CustInfoAction",
                           "PrintBookAction", "GenOptionsAction"})
    QVERIFY2(!Action(*window, name)->icon().isNull(), name);

  QCOMPARE(Action(*window, "NewFileAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
  QCOMPARE(Action(*window, "OpenFileAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  QCOMPARE(Action(*window, "SaveFileAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  QCOMPARE(Action(*window, "CalcNothingAction")->shortcut(),
           QKeySequence(QStringLiteral("Ctrl+T")));

  // The name row: the borrower's name of the document, typed key by key.
  QLineEdit* name = Edit(*window, "edCustName");
  QTest::keyClicks(name, QStringLiteral("Jo"));
  QCOMPARE(window->Document()->Customer().PersonName(), "Jo");
  QVERIFY(Action(*window, "SaveFileAction")->isEnabled());
  QVERIFY_SCRIPT_DONE(boxes);
}

void MainFormTest::openingAndImportTellTheValuesTheyReplaced() {
  ScopedHome home;
  home.CompleteSetup();
  const QString path = home.Document(QStringLiteral("odd.ozp"));
  QByteArray text = LoanText("Odd", 3000);
  text.replace("NoPmts=12", "NoPmts=abc");
  QVERIFY(text.contains("NoPmts=abc"));
  WriteFile(path, text);
  MessageScript boxes;
  boxes.Expect(QStringLiteral("Some values of ") + path, QMessageBox::Ok);
  auto window = StartWindow(path);
  QVERIFY_SCRIPT_DONE(boxes);
  QCOMPARE(ShownTitle(*window), kTitle + " - odd.ozp");
  QVERIFY(!Action(*window, "SaveFileAction")->isEnabled());

  // A clean document opens without a word.
  const QString clean = home.Document(QStringLiteral("clean.ozp"));
  WriteFile(clean, LoanText("Clean", 3000));
  window->DocManager().OpenFile(clean.toStdString());
  QCOMPARE(ShownTitle(*window), kTitle + " - clean.ozp");
  QVERIFY_SCRIPT_DONE(boxes);

  // Import tells them too, once, naming the file imported.
  const QString standard = home.Document(QStringLiteral("odd.ozs"));
  WriteFile(standard, text);
  boxes.Expect(QStringLiteral("Some values of ") + standard, QMessageBox::Ok);
  ChooseInFileDialog(standard);
  Action(*window, "ImportAction")->trigger();
  QVERIFY_SCRIPT_DONE(boxes);
  QCOMPARE(Edit(*window, "edCustName")->text(), "Odd");
  QCOMPARE(ShownTitle(*window), kTitle + " - clean.ozp*");

  const QString cleanStandard = home.Document(QStringLiteral("clean.ozs"));
  WriteFile(cleanStandard, LoanText("Clean", 3000));
  boxes.Expect(QStringLiteral("Do you want to save changes"), QMessageBox::No);
  ChooseInFileDialog(cleanStandard);
  Action(*window, "ImportAction")->trigger();
  QCOMPARE(Edit(*window, "edCustName")->text(), "Clean");
  QVERIFY_SCRIPT_DONE(boxes);
}

// A document whose borrower and file name carry escapes and a bidi
// override: the name row and the caption show them cleaned, the document
// keeps the name as stored, also through the customer dialog left as shown.
void MainFormTest::hostileTextsAreShownCleaned() {
  ScopedHome home;
  home.CompleteSetup();
  const std::string stored = "Alex\x1b[31m \u202eEvil\u202c\x07";
  const QString path = home.Document(QStringLiteral("loan\u202egnp.ozp"));
  WriteFile(path, LoanText(stored, 3000));
  MessageScript boxes;
  auto window = StartWindow(path);
  QVERIFY_SCRIPT_DONE(boxes);
  QCOMPARE(Edit(*window, "edCustName")->text(), QStringLiteral("Alex[31m Evil"));
  QCOMPARE(ShownTitle(*window), kTitle + " - loangnp.ozp");
  QCOMPARE(window->Document()->Customer().PersonName(), stored);

  AnswerCustomerDialog(QStringLiteral("Alex[31m Evil"), QString());
  Action(*window, "CustInfoAction")->trigger();
  QCOMPARE(window->Document()->Customer().PersonName(), stored);
  AnswerCustomerDialog(QStringLiteral("Alex Evil"), QString());
  Action(*window, "CustInfoAction")->trigger();
  QCOMPARE(window->Document()->Customer().PersonName(), "Alex Evil");
}

void MainFormTest::creationRegistersTheTypeAndSpendsTheRestartEntry() {
  ScopedHome home;
  home.CompleteSetup();
  const QString autostart = qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart";
  QVERIFY(QDir().mkpath(autostart));
  const QString spent = autostart + "/" + DesktopEntryId() + "-restart-0123abcd.desktop";
  WriteFile(spent, "[Desktop Entry]\nType=Application\nExec=ozmira\n");
  const QString other = autostart + "/another-program.desktop";
  WriteFile(other, "[Desktop Entry]\nType=Application\nExec=other\n");

  MessageScript boxes;
  auto window = StartWindow();
  QVERIFY(!QFile::exists(spent));
  QVERIFY(QFile::exists(other));
  const QString entry =
      qEnvironmentVariable("XDG_DATA_HOME") + "/applications/" + DesktopEntryId() + ".desktop";
  QVERIFY(ReadFile(entry).contains("Exec="));
  QVERIFY_SCRIPT_DONE(boxes);
}

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
