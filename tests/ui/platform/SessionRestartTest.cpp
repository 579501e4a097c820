// The restart entry after a session end, launched by a real desktop
// implementation (GLib's, through `gio launch`): whatever the document's path
// holds, the program starts with exactly that one argument and nothing else
// runs.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QtTest>

#include "DesktopSandbox.h"
#include "ui/platform/DesktopNames.h"
#include "ui/platform/SessionRestart.h"

namespace ozmira::testing {

class SessionRestartTest : public QObject {
  Q_OBJECT

 private:
  // A stand-in for the program, in a folder whose name needs quoting too:
  // it writes its arguments, each ended by a NUL, into "arguments". The
  // sandbox's PATH holds no tools, hence the full paths.
  QString MakeRecorder(const QString& folder) {
    QDir().mkpath(folder);
    const QString program = folder + QStringLiteral("/record args");
    QFile file(program);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write(
        "#!/bin/sh\n"
        "out=\"$(/usr/bin/dirname \"$0\")/arguments\"\n"
        ": > \"$out.part\"\n"
        "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$out.part\"; done\n"
        "/bin/mv \"$out.part\" \"$out\"\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return program;
  }

  // Launches the entry as the desktop would at login; the arguments the
  // program was started with.
  QStringList Launch(const DesktopSandbox& desktop, const QString& entry,
                     const QString& recorderFolder) {
    const QString recorded = recorderFolder + QStringLiteral("/arguments");
    QFile::remove(recorded);
    QProcess gio;
    gio.setProcessChannelMode(QProcess::ForwardedChannels);
    gio.start(desktop.Gio(), {QStringLiteral("launch"), entry});
    if (!gio.waitForFinished(30000) || gio.exitCode() != 0) return {QStringLiteral("gio failed")};
    QDeadlineTimer deadline(30000);
    while (!QFile::exists(recorded) && !deadline.hasExpired()) QTest::qWait(20);
    QFile file(recorded);
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("unreadable")};
    QStringList arguments = QString::fromUtf8(file.readAll()).split(QChar(0));
    arguments.removeLast();  // after the last NUL
    return arguments;
  }

  QStringList RestartEntries(const DesktopSandbox& desktop) {
    return QDir(desktop.ConfigHome() + QStringLiteral("/autostart"))
        .entryList({QStringLiteral("*.desktop")}, QDir::Files);
  }

 private slots:
  void documentPathReachesTheProgramExactly_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("loan.ozp");
    QTest::newRow("spaces") << QStringLiteral("Smith and  Jones loan.ozp");
    QTest::newRow("quotes") << QStringLiteral("the \"big\" one's loan.ozp");
    QTest::newRow("dollar") << QStringLiteral("$HOME ${PATH} $1.ozp");
    QTest::newRow("commands") << QStringLiteral("$(touch MARKER) `touch MARKER`; touch MARKER.ozp");
    QTest::newRow("backslashes") << QStringLiteral("a\\b\\\\c\\.ozp");
    QTest::newRow("percent") << QStringLiteral("100% %f %u %%.ozp");
    QTest::newRow("shell") << QStringLiteral("a|b&c>d<e*?#~(f).ozp");
    QTest::newRow("control") << QStringLiteral("line\nbreak\tand tab.ozp");
    QTest::newRow("unicode") << QStringLiteral("Prêt Müller \u20ac.ozp");
  }
  void documentPathReachesTheProgramExactly() {
    QFETCH(QString, name);
    DesktopSandbox desktop;
    const QString recorderFolder = desktop.Path("my $tools \"x\"");
    const QString program = MakeRecorder(recorderFolder);
    const QString documents = desktop.Path("docs");
    QDir().mkpath(documents);
    const QString document = documents + QLatin1Char('/') + name;

    const QString entry = WriteRestartEntry(document, program);
    QVERIFY(!entry.isEmpty());
    QCOMPARE(QFileInfo(entry).path(), desktop.ConfigHome() + QStringLiteral("/autostart"));
    QCOMPARE(desktop.Validate(entry), QString());
    QCOMPARE(Launch(desktop, entry, recorderFolder), QStringList(document));
    QVERIFY(QDir(documents).entryList(QDir::Files).isEmpty());  // no MARKER
    QVERIFY(!QFile::exists(QStringLiteral("MARKER")));
  }

  void anUntitledDocumentRestartsWithoutOne() {
    DesktopSandbox desktop;
    const QString recorderFolder = desktop.Path("tools");
    const QString program = MakeRecorder(recorderFolder);
    const QString entry = WriteRestartEntry(QString(), program);
    QCOMPARE(Launch(desktop, entry, recorderFolder), QStringList());
  }

  void theNextStartRemovesTheEntriesOnly() {
    DesktopSandbox desktop;
    const QString autostart = desktop.ConfigHome() + QStringLiteral("/autostart");
    QDir().mkpath(autostart);
    QFile other(autostart + QStringLiteral("/mail-client.desktop"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    WriteRestartEntry(QStringLiteral("/loans/a.ozp"), QStringLiteral("/usr/bin/ozmira"));
    QCOMPARE(RestartEntries(desktop).size(), 2);

    QCOMPARE(RemoveRestartEntries(), 1);
    QCOMPARE(RestartEntries(desktop), QStringList(QStringLiteral("mail-client.desktop")));
    QCOMPARE(RemoveRestartEntries(), 0);
  }

  // A logout that was cancelled, a Save As, and the next logout: the
  // program starts once, with the document it holds now.
  void aLaterRequestReplacesThisRunsEntry() {
    DesktopSandbox desktop;
    const QString first =
        WriteRestartEntry(QStringLiteral("/loans/a.ozp"), QStringLiteral("/usr/bin/ozmira"));
    const QString second =
        WriteRestartEntry(QStringLiteral("/loans/b.ozp"), QStringLiteral("/usr/bin/ozmira"));
    QVERIFY(first != second);
    QCOMPARE(RestartEntries(desktop), QStringList(QFileInfo(second).fileName()));
    QVERIFY(
        QFileInfo(second).fileName().startsWith(DesktopEntryId() + QStringLiteral("-restart-")));
  }
};

}  // namespace ozmira::testing

QTEST_MAIN(ozmira::testing::SessionRestartTest)
#include "SessionRestartTest.moc"
