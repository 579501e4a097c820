// Recovery copies of unsaved edits: written by the window's timer after the
// interval, removed by a save, a revert, a new document and a close that
// lets the edits go; offered at the next start (restore, save as, discard);
// and left behind by a program that a signal ends, whose edits the next
// start restores, every typed value of them.
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <cstdint>
#include <memory>
#include <optional>

#include "AppTestSupport.h"
#include "app/MainProForm.h"
#include "app/RecoveryDelay.h"
#include "app/RecoveryForm.h"
#include "common/Dates.h"
#include "common/Money.h"
#include "document/LoanDocument.h"
#include "document/RecoveryCopy.h"
#include "ui/OptionWrapper.h"

using namespace ozmira;
using namespace ozmira::testing;

namespace {

const QString kTitle = QStringLiteral("Ozmira Professional Edition");

Money AmountIn(const QString& path) {
  TDocWrapper loan;
  loan.LoadFromText(ReadFile(path).toStdString());
  return loan.LoanAmount();
}

// The recovery files of the folder (damaged ones set aside not counted).
QStringList RecoveryFiles(const ScopedHome& home) {
  QStringList files;
  const QDir folder(home.RecoveryFolder());
  for (const QString& name : folder.entryList({QStringLiteral("*.ozr")}, QDir::Files))
    files << folder.filePath(name);
  return files;
}

// The copy a recovery file holds, when it reads as a complete one.
std::optional<RecoveryCopy> CopyIn(const QString& file) {
  RecoveryCopy copy;
  if (!ParseRecoveryText(ReadFile(file).toStdString(), copy).empty()) return std::nullopt;
  return copy;
}

// The loan amount the window's recovery copy holds; none without a copy.
std::optional<Money> CopiedAmount(const TMainSingleForm& window) {
  if (window.RecoveryFileName().empty()) return std::nullopt;
  const std::optional<RecoveryCopy> copy =
      CopyIn(QString::fromStdString(window.RecoveryFileName()));
  if (!copy) return std::nullopt;
  TDocWrapper loan;
  loan.LoadFromText(copy->documentText);
  return loan.LoanAmount();
}

// A copy as a program that ended without removing it leaves it.
void LeaveCopyBehind(const ScopedHome& home, const QByteArray& text, const QString& original) {
  RecoveryWriter writer(home.RecoveryFolder().toStdString());
  writer.Write(text.toStdString(), original.toStdString());
  writer.Keep();
}

// What the recovery window lists: "document|borrower|original|since" a line.
QStringList Lines(const QTreeWidget& list) {
  QStringList lines;
  for (int row = 0; row < list.topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = list.topLevelItem(row);
    lines << QStringList{item->text(0), item->text(1), item->text(2), item->text(4)}.join('|');
  }
  return lines;
}

// Chooses the line of the recovery window whose borrower is named, and
// clicks a button.
void ClickFor(RecoveryForm& form, const QString& borrower, const char* button) {
  auto* list = form.findChild<QTreeWidget*>(QStringLiteral("lvCopies"));
  const QList<QTreeWidgetItem*> found = list->findItems(borrower, Qt::MatchExactly, 1);
  if (found.size() != 1) qFatal("no single line for %s", qPrintable(borrower));
  list->setCurrentItem(found.front());
  form.findChild<QPushButton*>(QLatin1String(button))->click();
}

// Starts the typist (the program with a hand that types, in this test's
// home) on the document: it types the fields of typed, then does what then
// says (see RecoveryTypist.cpp). Its standard output stays with the test
// unless forwarded.
void StartTypist(QProcess& program, const QString& document, const QString& typed,
                 const QString& then = QString(),
                 QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel) {
  program.setProgram(QStringLiteral(OZMIRA_TYPIST));
  program.setArguments({document});
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("OZMIRA_TYPE"), typed);
  if (!then.isEmpty()) environment.insert(QStringLiteral("OZMIRA_THEN"), then);
  program.setProcessEnvironment(environment);
  program.setProcessChannelMode(channels);
  program.start();
}

}  // namespace

class RecoveryTest : public QObject {
  Q_OBJECT

 private slots:
  void recoveryDelay_data();
  void recoveryDelay();
  void continuousTypingIsCopiedWithinTheLongestDelay();
  void aCopyFollowsTheUnsavedEditsAndGoesWithThem();
  void turnedOffThereAreNoCopies();
  void theStartOffersEveryCopyLeftBehind();
  void aSignalLeavesTheEditsToTheNextStart_data();
  void aSignalLeavesTheEditsToTheNextStart();
  void aSignalWhileADialogWaitsEndsTheProgram_data();
  void aSignalWhileADialogWaitsEndsTheProgram();
  void aCleanEndLeavesNothingBehind();
  void theProgramEndsOnSIGTERMWithItsLockFileGone();
};

void RecoveryTest::recoveryDelay_data() {
  QTest::addColumn<int>("interval");
  QTest::addColumn<qint64>("pending");  // since the first change no copy holds
  QTest::addColumn<int>("delay");
  QTest::newRow("the first change waits the interval") << 10'000 << qint64(0) << 10'000;
  QTest::newRow("typing on restarts the interval") << 10'000 << qint64(30'000) << 10'000;
  QTest::newRow("near the longest delay, only what is left") << 10'000 << qint64(55'000) << 5'000;
  QTest::newRow("past it, at once") << 10'000 << qint64(70'000) << 0;
  QTest::newRow("a longer interval is the longest delay") << 120'000 << qint64(100'000) << 20'000;
}

void RecoveryTest::recoveryDelay() {
  QFETCH(int, interval);
  QFETCH(qint64, pending);
  QFETCH(int, delay);
  QCOMPARE(RecoveryDelay(interval, pending), delay);
}

void RecoveryTest::continuousTypingIsCopiedWithinTheLongestDelay() {
  ScopedHome home;
  home.CompleteSetup();
  home.Settings().SetRecoveryInterval(10);
  const QString own = home.Document(QStringLiteral("typing.ozp"));
  WriteFile(own, LoanText("Typing", 5000));
  auto window = StartWindow(own);
  // The window's own timer, on a clock that this test moves.
  std::int64_t now = 1'000'000;
  window->SetRecoveryClock([&now] { return now; });
  auto* timer = window->findChild<QTimer*>(QStringLiteral("recoveryTimer"));
  QVERIFY(timer != nullptr);

  struct Keystroke {
    std::int64_t at;  // since the first keystroke
    int amount;
    int wait;  // the timer's wait after it
  };
  // A keystroke every few seconds, never the interval's pause between two.
  const Keystroke typing[] = {{0, 6001, 10'000},     {8'000, 6002, 10'000}, {30'000, 6003, 10'000},
                              {52'000, 6004, 8'000}, {59'000, 6005, 1'000}, {60'000, 6006, 0}};
  const std::int64_t start = now;
  for (const Keystroke& key : typing) {
    now = start + key.at;
    Retype(Edit(*window, "edLoanAmt"), QString::number(key.amount));
    QVERIFY2(timer->isActive() && timer->interval() == key.wait,
             qPrintable(QStringLiteral("%1 at %2 ms: waits %3 ms")
                            .arg(key.amount)
                            .arg(key.at)
                            .arg(timer->isActive() ? timer->interval() : -1)));
    QVERIFY(key.wait == 0 || window->RecoveryFileName().empty());
  }
  // Sixty seconds after the first keystroke the copy holds the last one.
  QTRY_COMPARE_WITH_TIMEOUT(CopiedAmount(*window), Money::FromReal(6006), 5000);
  // The next keystroke starts a new count.
  now += 1'000;
  Retype(Edit(*window, "edLoanAmt"), QStringLiteral("6007"));
  QCOMPARE(timer->interval(), 10'000);
}

void RecoveryTest::aCopyFollowsTheUnsavedEditsAndGoesWithThem() {
  ScopedHome home;
  home.CompleteSetup();
  home.Settings().SetRecoveryInterval(1);
  const QString own = home.Document(QStringLiteral("own.ozp"));
  WriteFile(own, LoanText("Own", 5000));
  MessageScript boxes;
  auto window = StartWindow(own);
  QVERIFY(RecoveryFiles(home).isEmpty());

  // Never on the keystroke: the timer writes it, the interval after.
  Retype(Edit(*window, "edLoanAmt"), QStringLiteral("6000"));
  QVERIFY(window->RecoveryFileName().empty());
  QTRY_COMPARE_WITH_TIMEOUT(CopiedAmount(*window), Money::FromReal(6000), 5000);
  QCOMPARE(RecoveryFiles(home), {QString::fromStdString(window->RecoveryFileName())});
  QCOMPARE(CopyIn(RecoveryFiles(home).front())->originalPath, own.toStdString());
  // The loan file itself is never touched.
  QCOMPARE(AmountIn(own), Money::FromReal(5000));
  // The next edit replaces the same copy.
  Retype(Edit(*window, "edLoanAmt"), QStringLiteral("6100"));
  QTRY_COMPARE_WITH_TIMEOUT(CopiedAmount(*window), Money::FromReal(6100), 5000);
  QCOMPARE(RecoveryFiles(home).size(), 1);

  // A save removes it once the file is in place.
  Action(*window, "SaveFileAction")->trigger();
  QCOMPARE(AmountIn(own), Money::FromReal(6100));
  QVERIFY(window->RecoveryFileName().empty());
  QVERIFY(RecoveryFiles(home).isEmpty());

  // So does an undo back to the saved state.
  Retype(Edit(*window, "edLoanAmt"), QStringLiteral("6500"));
  QTRY_VERIFY_WITH_TIMEOUT(CopiedAmount(*window).has_value(), 5000);
  Action(*window, "UndoAction")->trigger();
  QCOMPARE(window->Loan()->LoanAmount(), Money::FromReal(6100));
  QVERIFY(RecoveryFiles(home).isEmpty());

  // So does a revert.
  Retype(Edit(*window, "edLoanAmt"), QStringLiteral("7000"));
  QTRY_VERIFY_WITH_TIMEOUT(CopiedAmount(*window).has_value(), 5000);
  boxes.Expect(QStringLiteral("Do you want to save changes"), QMessageBox::No);
  boxes.Expect(QStringLiteral("Do you want to revert to saved"), QMessageBox::Ok);
  Action(*window, "RF1Action")->trigger();
  QCOMPARE(window->Loan()->LoanAmount(), Money::FromReal(6100));
  QVERIFY(RecoveryFiles(home).isEmpty());

  // And a new document that lets the edits go.
  Retype(Edit(*window, "edLoanAmt"), QStringLiteral("8000"));
  QTRY_VERIFY_WITH_TIMEOUT(CopiedAmount(*window).has_value(), 5000);
  boxes.Expect(QStringLiteral("Do you want to save changes"), QMessageBox::No);
  WhenShown<QWidget>([](QWidget& dialog) { dialog.close(); });  // the customer dialog
  Action(*window, "NewFileAction")->trigger();
  QVERIFY(RecoveryFiles(home).isEmpty());

  // An untitled loan has a copy too, without an original; closing the
  // window without saving removes it.
  Retype(Edit(*window, "edLoanAmt"), QStringLiteral("9000"));
  QTRY_COMPARE_WITH_TIMEOUT(CopiedAmount(*window), Money::FromReal(9000), 5000);
  QCOMPARE(CopyIn(RecoveryFiles(home).front())->originalPath, std::string());
  boxes.Expect(QStringLiteral("Do you want to save changes"), QMessageBox::No);
  QVERIFY(window->close());
  QVERIFY(RecoveryFiles(home).isEmpty());
  window.reset();
  QVERIFY(RecoveryFiles(home).isEmpty());
  QVERIFY(!QFile::exists(home.Document(QStringLiteral("~$own.ozp"))));
  QVERIFY_SCRIPT_DONE(boxes);
}

void RecoveryTest::turnedOffThereAreNoCopies() {
  ScopedHome home;
  home.CompleteSetup();
  home.Settings().SetRecoveryInterval(1);
  MessageScript boxes;
  auto window = StartWindow(QString());
  Retype(Edit(*window, "edLoanAmt"), QStringLiteral("6000"));
  QTRY_VERIFY_WITH_TIMEOUT(!window->RecoveryFileName().empty(), 5000);

  // The options show the interval; Off removes the copy at once.
  int shown = -1;
  WhenShown<TOptionWrapper>([&shown](TOptionWrapper& dialog) {
    auto* interval = dialog.findChild<QSpinBox*>(QStringLiteral("edRecoveryInterval"));
    shown = interval->value();
    interval->setValue(0);
    QCOMPARE(interval->text(), QStringLiteral("Off"));
    dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
  });
  Action(*window, "GenOptionsAction")->trigger();
  QCOMPARE(shown, 1);
  QCOMPARE(home.Settings().RecoveryInterval(), 0);
  QVERIFY(RecoveryFiles(home).isEmpty());
  Retype(Edit(*window, "edLoanAmt"), QStringLiteral("7000"));
  QTest::qWait(1500);
  QVERIFY(RecoveryFiles(home).isEmpty());
  // Nor does a logout that may not ask keep one.
  QVERIFY(window->CommitBeforeSessionEnd([] { return false; }));
  QVERIFY(RecoveryFiles(home).isEmpty());
  QVERIFY_SCRIPT_DONE(boxes);
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  window.reset();
}

void RecoveryTest::theStartOffersEveryCopyLeftBehind() {
  ScopedHome home;
  home.CompleteSetup();
  const QString own = home.Document(QStringLiteral("own.ozp"));
  const QString gone = home.Document(QStringLiteral("gone.ozp"));
  const QString saved = home.Document(QStringLiteral("newcomer.ozp"));
  WriteFile(own, LoanText("Own", 5000));
  LeaveCopyBehind(home, LoanText("Own", 6500), own);
  LeaveCopyBehind(home, LoanText("Newcomer", 1200), QString());
  LeaveCopyBehind(home, LoanText("Gone", 100), gone);
  WriteFile(home.RecoveryFolder() + QStringLiteral("/bad.ozr"), "Ozmira recovery copy 1\r\nhalf");
  // The original changed after its copy was made.
  WriteFile(own, LoanText("Own", 5001) + "\r\n");
  const QStringList before = RecoveryFiles(home);

  MessageScript boxes;
  auto window = std::make_unique<TMainForm>();
  QStringList lines;
  QString damaged;
  QPoint offCentre;
  int columnsWidth = 0;
  int listWidth = 0;
  WhenShown<RecoveryForm>([&](RecoveryForm& form) {
    // Before the main window is shown: in the middle of the screen.
    offCentre = form.frameGeometry().center() -
                QGuiApplication::primaryScreen()->availableGeometry().center();
    auto* list = form.findChild<QTreeWidget*>(QStringLiteral("lvCopies"));
    lines = Lines(*list);
    columnsWidth = list->header()->length();
    listWidth = list->viewport()->width();
    auto* label = form.findChild<QLabel*>(QStringLiteral("lbDamaged"));
    if (!label->isHidden()) damaged = label->text();
    ChooseInFileDialog(saved);
    ClickFor(form, QStringLiteral("Newcomer"), "btnSaveAs");
    boxes.Expect(QStringLiteral("Discard the recovery copy of gone.ozp (Gone)?"), QMessageBox::Yes);
    ClickFor(form, QStringLiteral("Gone"), "btnDiscard");
    boxes.Expect(own + QStringLiteral(" changed after this copy was made"), QMessageBox::Yes);
    ClickFor(form, QStringLiteral("Own"), "btnRestore");
  });
  OpenStartupDocument(*window, QString());
  window->show();
  QVERIFY_SCRIPT_DONE(boxes);

  // Within the frame's few pixels.
  QVERIFY2(
      offCentre.manhattanLength() <= 8,
      qPrintable(QStringLiteral("%1,%2 off the centre").arg(offCentre.x()).arg(offCentre.y())));
  // Every column in view, without a scroll bar across.
  QVERIFY2(
      columnsWidth <= listWidth,
      qPrintable(QStringLiteral("columns %1 px in a list %2 px").arg(columnsWidth).arg(listWidth)));
  QCOMPARE(lines, (QStringList{"own.ozp|Own|" + own + "|Changed", "Untitled|Newcomer|Untitled|",
                               "gone.ozp|Gone|" + gone + "|No longer there"}));
  QVERIFY2(damaged.contains(QStringLiteral("bad.ozr.damaged")), qPrintable(damaged));
  QVERIFY(QFile::exists(home.RecoveryFolder() + QStringLiteral("/bad.ozr.damaged")));

  // Restored: the copy's edits, unsaved, attached to the original, which
  // is held as Open holds it; the original's content as it was.
  QCOMPARE(window->Loan()->LoanAmount(), Money::FromReal(6500));
  QVERIFY(window->Document()->Modified());
  QCOMPARE(ShownTitle(*window), kTitle + QStringLiteral(" - own.ozp*"));
  QVERIFY(QFile::exists(home.Document(QStringLiteral("~$own.ozp"))));
  QCOMPARE(AmountIn(own), Money::FromReal(5001));
  // Saved as: the file holds the copy's loan.
  QCOMPARE(AmountIn(saved), Money::FromReal(1200));
  // Every old copy is gone; the restored edits are in the window's own.
  const QStringList after = RecoveryFiles(home);
  QCOMPARE(after, {QString::fromStdString(window->RecoveryFileName())});
  QVERIFY(!before.contains(after.front()));
  QCOMPARE(CopiedAmount(*window), Money::FromReal(6500));
  // Held by this program, it is offered to no other start.
  QVERIFY(ListRecoveryCopies(home.RecoveryFolder().toStdString()).copies.empty());

  // Saving it removes the last copy.
  Action(*window, "SaveFileAction")->trigger();
  QCOMPARE(AmountIn(own), Money::FromReal(6500));
  QVERIFY(RecoveryFiles(home).isEmpty());
  window.reset();
}

void RecoveryTest::aSignalLeavesTheEditsToTheNextStart_data() {
  QTest::addColumn<int>("signal");
  QTest::newRow("kill -9") << SIGKILL;
  QTest::newRow("SIGTERM") << SIGTERM;
  QTest::newRow("SIGHUP") << SIGHUP;
  QTest::newRow("SIGINT") << SIGINT;
}

void RecoveryTest::aSignalLeavesTheEditsToTheNextStart() {
  QFETCH(int, signal);
  ScopedHome home;
  home.CompleteSetup();
  home.Settings().SetRecoveryInterval(1);
  const QString document = home.Document(QStringLiteral("typed.ozp"));
  const QString lockFile = home.Document(QStringLiteral("~$typed.ozp"));
  WriteFile(document, LoanText("Before", 5000));
  const QByteArray original = ReadFile(document);

  // The program, in this test's home, types into its document.
  QProcess program;
  StartTypist(
      program, document,
      QStringLiteral("edCustName=Ann Example|edLoanAmt=12345|edInterestRate=7.25|edNoPmts=36"));
  QVERIFY(program.waitForStarted());
  QByteArray output;
  QTRY_VERIFY_WITH_TIMEOUT((output += program.readAllStandardOutput()).contains("typed"), 30000);
  // Past the interval, the copy holds the last typed value.
  auto copied = [&]() -> std::optional<RecoveryCopy> {
    const QStringList files = RecoveryFiles(home);
    return files.size() == 1 ? CopyIn(files.front()) : std::nullopt;
  };
  QTRY_VERIFY_WITH_TIMEOUT(
      copied() && copied()->documentText.find("NoPmts=36") != std::string::npos, 15000);
  QVERIFY(QFile::exists(lockFile));

  ::kill(static_cast<pid_t>(program.processId()), signal);
  QVERIFY(program.waitForFinished(30000));
  if (signal == SIGKILL) {
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
  } else {
    // Ended by itself, its lock file released, its copy kept.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + signal);
    QVERIFY(!QFile::exists(lockFile));
  }
  QCOMPARE(RecoveryFiles(home).size(), 1);
  QCOMPARE(ReadFile(document), original);

  // The next start offers it; Restore brings back every typed value.
  MessageScript boxes;
  auto window = std::make_unique<TMainForm>();
  WhenShown<RecoveryForm>(
      [](RecoveryForm& form) { ClickFor(form, QStringLiteral("Ann Example"), "btnRestore"); });
  OpenStartupDocument(*window, document);
  window->show();
  QApplication::processEvents();
  QCOMPARE(Edit(*window, "edCustName")->text(), QStringLiteral("Ann Example"));
  QCOMPARE(window->Document()->Customer().PersonName(), std::string("Ann Example"));
  QCOMPARE(window->Loan()->LoanAmount(), Money::FromReal(12345));
  QCOMPARE(static_cast<double>(window->Loan()->Rate()), 7.25);
  QCOMPARE(window->Loan()->NoPmts(), 36);
  QCOMPARE(Edit(*window, "edLoanAmt")->text(), QStringLiteral("12345.00"));
  QVERIFY(window->Document()->Modified());
  QCOMPARE(ShownTitle(*window), kTitle + QStringLiteral(" - typed.ozp*"));

  // Letting the edits go at the close leaves nothing behind.
  boxes.Expect(QStringLiteral("Do you want to save changes"), QMessageBox::No);
  QVERIFY(window->close());
  window.reset();
  QVERIFY(RecoveryFiles(home).isEmpty());
  QVERIFY(!QFile::exists(lockFile));
  QVERIFY_SCRIPT_DONE(boxes);
}

void RecoveryTest::aSignalWhileADialogWaitsEndsTheProgram_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("dialog");
  QTest::newRow("Open asks to save the changes") << "OpenFileAction"
                                                 << "QMessageBox";
  QTest::newRow("Save As shows its file dialog") << "SaveAsAction"
                                                 << "QFileDialog";
  QTest::newRow("the options dialog") << "GenOptionsAction"
                                      << "TOptionWrapper";
  QTest::newRow("the customer dialog") << "CustInfoAction"
                                       << "TCustWrapper";
}

void RecoveryTest::aSignalWhileADialogWaitsEndsTheProgram() {
  QFETCH(QString, command);
  QFETCH(QString, dialog);
  ScopedHome home;
  home.CompleteSetup();
  home.Settings().SetRecoveryInterval(60);
  const QString document = home.Document(QStringLiteral("asked.ozp"));
  const QString lockFile = home.Document(QStringLiteral("~$asked.ozp"));
  WriteFile(document, LoanText("Asked", 5000));

  // Typed (no copy yet: the interval is long), then a command that waits
  // for an answer when the signal comes.
  QProcess program;
  StartTypist(program, document, QStringLiteral("edLoanAmt=12345"), command);
  QVERIFY(program.waitForStarted());
  QByteArray output;
  QTRY_VERIFY_WITH_TIMEOUT((output += program.readAllStandardOutput()).contains("modal "), 30000);
  QVERIFY2(output.contains(dialog.toLatin1()), output.constData());
  QVERIFY(RecoveryFiles(home).isEmpty());

  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  QVERIFY(program.waitForFinished(30000));
  // Ended by itself, at once: no question waited for an answer on the way
  // out (a program that hangs there is ended by its alarm, a crash exit).
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), 128 + SIGTERM);
  QVERIFY(!QFile::exists(lockFile));
  const QStringList copies = RecoveryFiles(home);
  QCOMPARE(copies.size(), 1);
  TDocWrapper loan;
  loan.LoadFromText(CopyIn(copies.front())->documentText);
  QCOMPARE(loan.LoanAmount(), Money::FromReal(12345));
}

void RecoveryTest::aCleanEndLeavesNothingBehind() {
  ScopedHome home;
  home.CompleteSetup();
  home.Settings().SetRecoveryInterval(1);
  const QString document = home.Document(QStringLiteral("clean.ozp"));
  WriteFile(document, LoanText("Before", 5000));

  // Typed, copied, saved and closed by the program itself.
  QProcess program;
  StartTypist(program, document, QStringLiteral("edLoanAmt=12345"),
              QStringLiteral("save-and-close"), QProcess::ForwardedChannels);
  QVERIFY(program.waitForFinished(60000));
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), 0);
  QCOMPARE(AmountIn(document), Money::FromReal(12345));
  QVERIFY(QDir(home.RecoveryFolder()).exists());  // a copy was written
  QVERIFY(RecoveryFiles(home).isEmpty());
  QVERIFY(!QFile::exists(home.Document(QStringLiteral("~$clean.ozp"))));
}

void RecoveryTest::theProgramEndsOnSIGTERMWithItsLockFileGone() {
  ScopedHome home;
  home.CompleteSetup();
  const QString document = home.Document(QStringLiteral("held.ozp"));
  const QString lockFile = home.Document(QStringLiteral("~$held.ozp"));
  WriteFile(document, LoanText("Held", 5000));
  QProcess program;
  program.setProgram(QStringLiteral(OZMIRA_PROGRAM));
  program.setArguments({document});
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  program.start();
  QVERIFY(program.waitForStarted());
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lockFile), 30000);
  QTest::qWait(200);  // into its loop
  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  QVERIFY(program.waitForFinished(30000));
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), 128 + SIGTERM);
  QVERIFY(!QFile::exists(lockFile));
  // Nothing unsaved: nothing to recover.
  QVERIFY(RecoveryFiles(home).isEmpty());
}

QTEST_MAIN(RecoveryTest)
#include "RecoveryTest.moc"
