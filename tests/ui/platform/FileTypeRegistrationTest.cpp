// The per-user registration of loan documents: written once, rewritten only
// when its content changes, the update tools run only after a write, and
// the same entry and type as the package's.
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include "DesktopSandbox.h"
#include "ui/platform/DesktopNames.h"
#include "ui/platform/FileTypeRegistration.h"
#include "ui/platform/WriteProblem.h"

namespace ozmira::testing {
namespace {

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class FileTypeRegistrationTest : public QObject {
  Q_OBJECT

 private:
  QString EntryPath(const DesktopSandbox& desktop) const {
    return desktop.DataHome() + QStringLiteral("/applications/") + DesktopEntryId() +
           QStringLiteral(".desktop");
  }
  QString PackagePath(const DesktopSandbox& desktop) const {
    return desktop.DataHome() + QStringLiteral("/mime/packages/") + DesktopEntryId() +
           QStringLiteral(".xml");
  }

 private slots:
  void firstStartWritesBothAndUpdatesTheDatabases() {
    DesktopSandbox desktop;
    const QString program = QStringLiteral("/opt/Loan Tools/bin/ozmira");
    const FileTypeRegistration registration = RegisterFileType(program);
    QVERIFY(registration.desktopEntryWritten);
    QVERIFY(registration.mimePackageWritten);
    QCOMPARE(ReadFile(PackagePath(desktop)), MimePackage());
    QCOMPARE(ReadFile(EntryPath(desktop)), UserDesktopEntry(program));
    QCOMPARE(desktop.ToolCalls(),
             QStringList({QStringLiteral("update-mime-database ") + desktop.DataHome() +
                              QStringLiteral("/mime"),
                          QStringLiteral("update-desktop-database ") + desktop.DataHome() +
                              QStringLiteral("/applications")}));
    QCOMPARE(desktop.Validate(EntryPath(desktop)), QString());
  }

  void secondStartWritesNothingAndRunsNoTool() {
    DesktopSandbox desktop;
    const QString program = QStringLiteral("/usr/bin/ozmira");
    RegisterFileType(program);
    // An old time stamp shows whether the files are written again.
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
    for (const QString& path : {EntryPath(desktop), PackagePath(desktop)}) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadWrite));
      QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QStringList callsBefore = desktop.ToolCalls();

    const FileTypeRegistration again = RegisterFileType(program);
    QVERIFY(!again.desktopEntryWritten);
    QVERIFY(!again.mimePackageWritten);
    QCOMPARE(desktop.ToolCalls(), callsBefore);
    for (const QString& path : {EntryPath(desktop), PackagePath(desktop)}) {
      QCOMPARE(QFileInfo(path).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
    }
  }

  void anotherProgramRewritesTheEntryOnly() {
    DesktopSandbox desktop;
    RegisterFileType(QStringLiteral("/home/lee/ozmira/build/src/ui/ozmira"));
    const int callsBefore = desktop.ToolCalls().size();

    const FileTypeRegistration moved = RegisterFileType(QStringLiteral("/usr/bin/ozmira"));
    QVERIFY(moved.desktopEntryWritten);
    QVERIFY(!moved.mimePackageWritten);
    QCOMPARE(desktop.ToolCalls().mid(callsBefore),
             QStringList(QStringLiteral("update-desktop-database ") + desktop.DataHome() +
                         QStringLiteral("/applications")));
    QVERIFY(ReadFile(EntryPath(desktop)).contains("Exec=\"/usr/bin/ozmira\" %f\n"));
  }

  // The user's entry stands in for the package's: the same lines but the
  // two that name the program.
  void userEntryIsThePackagesWithTheProgramsPath() {
    const QList<QByteArray> system = SystemDesktopEntry().split('\n');
    const QList<QByteArray> user = UserDesktopEntry(QStringLiteral("/srv/a b/ozmira")).split('\n');
    QCOMPARE(user.size(), system.size());
    int differing = 0;
    for (qsizetype i = 0; i < user.size(); ++i) {
      if (user[i] == system[i]) continue;
      ++differing;
      QVERIFY2(user[i] == "Exec=\"/srv/a b/ozmira\" %f" || user[i] == "TryExec=/srv/a b/ozmira",
               user[i].constData());
    }
    QCOMPARE(differing, 2);
    QVERIFY(SystemDesktopEntry().contains("MimeType=" + DocumentMimeType().toUtf8() + ";\n"));
    QVERIFY(MimePackage().contains("type=\"" + DocumentMimeType().toUtf8() + "\""));
  }

  void withoutUpdateToolsTheFilesAreStillWritten() {
    DesktopSandbox desktop;
    desktop.RemoveTools();
    const FileTypeRegistration registration = RegisterFileType(QStringLiteral("/usr/bin/ozmira"));
    QVERIFY(registration.desktopEntryWritten);
    QVERIFY(registration.mimePackageWritten);
    QVERIFY(QFileInfo::exists(EntryPath(desktop)));
  }

  void anUnwritableDataFolderStopsNothing() {
    DesktopSandbox desktop;
    QFile blocker(desktop.DataHome());  // a file where the folder should be
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The warnings say what is in the way.
    const QRegularExpression warning(
        QStringLiteral("cannot create the folder of .*: a file is in the way \\(") +
        QRegularExpression::escape(desktop.DataHome()) + QStringLiteral("\\)"));
    QTest::ignoreMessage(QtWarningMsg, warning);
    QTest::ignoreMessage(QtWarningMsg, warning);
    const FileTypeRegistration registration = RegisterFileType(QStringLiteral("/usr/bin/ozmira"));
    QVERIFY(!registration.desktopEntryWritten);
    QVERIFY(!registration.mimePackageWritten);
    QVERIFY(desktop.ToolCalls().isEmpty());
  }

  // What WriteProblem finds: a file where a folder should be, a folder
  // where the file should be, a folder that cannot be written to (not for
  // root), and nothing wrong.
  void writeProblemsSayWhatIsInTheWay() {
    QTemporaryDir folder;
    const QString blocker = folder.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(WriteProblem(blocker + QStringLiteral("/a/entry.desktop")),
             QStringLiteral("a file is in the way (%1)").arg(blocker));
    const QString aFolder = folder.filePath(QStringLiteral("made/entry.desktop"));
    QVERIFY(QDir().mkpath(aFolder));
    QCOMPARE(WriteProblem(aFolder), QStringLiteral("Is a directory (%1)").arg(aFolder));
    QCOMPARE(WriteProblem(folder.filePath(QStringLiteral("new/deeper/entry.desktop")), "fine"),
             QStringLiteral("fine"));
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("new/deeper"))).isDir());
    const QString readOnly = folder.filePath(QStringLiteral("read-only"));
    QVERIFY(QDir().mkpath(readOnly));
    QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    if (::geteuid() != 0) {
      QCOMPARE(WriteProblem(readOnly + QStringLiteral("/entry.desktop")),
               QStringLiteral("Permission denied (%1)").arg(readOnly));
    }
  }
};

}  // namespace ozmira::testing

QTEST_MAIN(ozmira::testing::FileTypeRegistrationTest)
#include "FileTypeRegistrationTest.moc"
