// Two running programs on one document: the program started first holds
// it; this test's own window, the second, is told the document is in use
// and by whom, works on a copy, and never changes the first one's file.
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <memory>

#include "AppTestSupport.h"
#include "app/MainProForm.h"
#include "common/Dates.h"
#include "common/Money.h"
#include "common/Strings.h"
#include "document/LoanDocument.h"

using namespace ozmira;
using namespace ozmira::testing;

class TwoInstancesTest : public QObject {
  Q_OBJECT

 private slots:
  void secondInstanceWorksOnACopy();
};

void TwoInstancesTest::secondInstanceWorksOnACopy() {
  ScopedHome home;
  home.CompleteSetup();
  const QString shared = home.Document(QStringLiteral("shared.ozp"));
  {
    TDocWrapper loan;
    loan.SetLoanAmount(Money::FromReal(4000));
    loan.Customer().SetPersonName("Sam Shared");
    QFile file(shared);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(loan.SaveToText()));
  }
  QFile original(shared);
  QVERIFY(original.open(QIODevice::ReadOnly));
  const QByteArray bytes = original.readAll();
  original.close();

  // The first program, in this test's home, opens the document at start.
  QProcess first;
  first.setProgram(QStringLiteral(OZMIRA_PROGRAM));
  first.setArguments({shared});
  first.setProcessChannelMode(QProcess::ForwardedChannels);
  first.start();
  QVERIFY(first.waitForStarted());
  const QString lockFile = home.Document(QStringLiteral("~$shared.ozp"));
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lockFile), 30000);

  // The second is asked whether to work on a copy, naming the holder.
  MessageScript boxes;
  const QString holder = QString::fromStdString(CurrentUserName());
  boxes.Expect(shared + " is being used by " + holder + ". Do you want to make a copy?",
               QMessageBox::Ok);
  auto window = std::make_unique<TMainForm>();
  window->OpenStartupDocument(shared);
  window->show();
  QApplication::processEvents();
  QVERIFY_SCRIPT_DONE(boxes);
  QCOMPARE(window->windowTitle(), "Ozmira Professional Edition - shared.ozp (Copy)[*]");
  QCOMPARE(window->Loan()->LoanAmount(), Money::FromReal(4000));

  // Saving the copy: refused, then the save dialog (cancelled here).
  Retype(window->findChild<QLineEdit*>(QStringLiteral("edLoanAmt")), QStringLiteral("4500"));
  boxes.Expect("This file is read-only.\r(" + shared + ")", QMessageBox::Ok);
  CancelFileDialog();
  window->findChild<QAction*>(QStringLiteral("SaveFileAction"))->trigger();
  QVERIFY_SCRIPT_DONE(boxes);

  // Saving it under the first one's name is refused too.
  boxes.Expect(QStringLiteral("already exists"), QMessageBox::Yes);
  boxes.Expect(QStringLiteral("This file is in use by another application or user."),
               QMessageBox::Ok);
  ChooseInFileDialog(shared);
  window->findChild<QAction*>(QStringLiteral("SaveAsAction"))->trigger();
  QVERIFY_SCRIPT_DONE(boxes);
  QCOMPARE(window->windowTitle(), "Ozmira Professional Edition - shared.ozp (Copy)[*]");

  // Under a name of its own it saves.
  const QString mine = home.Document(QStringLiteral("mine.ozp"));
  ChooseInFileDialog(mine);
  window->findChild<QAction*>(QStringLiteral("SaveAsAction"))->trigger();
  QCOMPARE(window->windowTitle(), "Ozmira Professional Edition - mine.ozp[*]");
  window.reset();

  // The first one's document and lock are as they were.
  QVERIFY(original.open(QIODevice::ReadOnly));
  QCOMPARE(original.readAll(), bytes);
  QVERIFY(QFile::exists(lockFile));
  QCOMPARE(first.state(), QProcess::Running);
  first.kill();
  first.waitForFinished();
}

QTEST_MAIN(TwoInstancesTest)
#include "TwoInstancesTest.moc"
