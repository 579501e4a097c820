// The restart entry after a session end, and the desktop entry the program
// writes for its documents, launched by a real desktop implementation
// (GLib's, through `gio launch`): whatever bytes the document's path holds
// (not UTF-8 either) and wherever the program is (a folder with %), the
// program starts with one argument that its command line reads back as
// exactly that path, and nothing else runs.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QtTest>

#include "DesktopSandbox.h"
#include "ui/platform/CommandLine.h"
#include "ui/platform/DesktopNames.h"
#include "ui/platform/FileTypeRegistration.h"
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
  QByteArrayList Launch(const DesktopSandbox& desktop, const QString& entry,
                        const QString& recorderFolder, const QByteArray& file = QByteArray()) {
    const QString recorded = recorderFolder + QStringLiteral("/arguments");
    QFile::remove(recorded);
    QProcess gio;
    gio.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList arguments{QStringLiteral("launch"), entry};
    // QProcess passes QFile::encodeName of each argument: a name that is
    // not UTF-8 goes through the shell instead, as its bytes.
    if (!file.isEmpty()) {
      gio.setProgram(QStringLiteral("/bin/sh"));
      gio.setArguments({QStringLiteral("-c"),
                        QStringLiteral("exec \"$0\" launch \"$1\" \"$(printf '%b' \"$2\")\""),
                        desktop.Gio(), entry, QString::fromLatin1(Escaped(file))});
      gio.start();
    } else {
      gio.start(desktop.Gio(), arguments);
    }
    if (!gio.waitForFinished(30000) || gio.exitCode() != 0) return {"gio failed"};
    QDeadlineTimer deadline(30000);
    while (!QFile::exists(recorded) && !deadline.hasExpired()) QTest::qWait(20);
    QFile record(recorded);
    if (!record.open(QIODevice::ReadOnly)) return {"unreadable"};
    QByteArrayList launched = record.readAll().split('\0');
    launched.removeLast();  // after the last NUL
    return launched;
  }

  // Bytes as printf %b reads them back: every byte as \0ooo.
  static QByteArray Escaped(const QByteArray& bytes) {
    QByteArray escaped;
    for (const char c : bytes)
      escaped +=
          "\\0" + QByteArray::number(static_cast<unsigned char>(c), 8).rightJustified(3, '0');
    return escaped;
  }

  // The program's command line reads what the launcher handed over: the
  // file it opens, as bytes (one for each document argument).
  static QByteArrayList AsTheProgramReadsThem(const QByteArrayList& launched) {
    QByteArrayList argv{"ozmira"};
    argv += launched;
    std::vector<char*> pointers;
    for (QByteArray& argument : argv) pointers.push_back(argument.data());
    const QStringList arguments =
        ProgramArguments(static_cast<int>(pointers.size()), pointers.data());
    if (CheckProgramArguments(arguments)) return {"refused"};
    const QString document = DocumentArgument(arguments);
    if (document.isEmpty()) return {};
    return {LocalFileOfArgument(document)};
  }

  // Names a document may have: the file system's bytes.
  static void DocumentNames() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("plain") << QByteArray("loan.ozp");
    QTest::newRow("spaces") << QByteArray("Smith and  Jones loan.ozp");
    QTest::newRow("quotes") << QByteArray("the \"big\" one's loan.ozp");
    QTest::newRow("dollar") << QByteArray("$HOME ${PATH} $1.ozp");
    QTest::newRow("commands") << QByteArray("$(touch MARKER) `touch MARKER`; touch MARKER.ozp");
    QTest::newRow("backslashes") << QByteArray("a\\b\\\\c\\.ozp");
    QTest::newRow("percent") << QByteArray("100% %f %u %%.ozp");
    QTest::newRow("shell") << QByteArray("a|b&c>d<e*?#~(f).ozp");
    QTest::newRow("control") << QByteArray("line\nbreak\tand tab.ozp");
    QTest::newRow("unicode") << QStringLiteral("Pr\u00eat M\u00fcller \u20ac.ozp").toUtf8();
    QTest::newRow("Latin-1, not UTF-8") << QByteArray("Pr\xeat M\xfcller.ozp");
    QTest::newRow("stray bytes and %") << QByteArray("\xff\xfe 50%25 \x80 $x.ozp");
  }

  QStringList RestartEntries(const DesktopSandbox& desktop) {
    return QDir(desktop.ConfigHome() + QStringLiteral("/autostart"))
        .entryList({QStringLiteral("*.desktop")}, QDir::Files);
  }

 private slots:
  void documentPathReachesTheProgramExactly_data() { DocumentNames(); }
  void documentPathReachesTheProgramExactly() {
    QFETCH(QByteArray, name);
    DesktopSandbox desktop;
    const QString recorderFolder = desktop.Path("my $tools \"x\" 50% %f");
    const QString program = MakeRecorder(recorderFolder);
    const QString documents = desktop.Path("docs");
    QDir().mkpath(documents);
    const QByteArray document = QFile::encodeName(documents) + '/' + name;

    const QString entry = WriteRestartEntry(document, program);
    QVERIFY(!entry.isEmpty());
    QCOMPARE(QFileInfo(entry).path(), desktop.ConfigHome() + QStringLiteral("/autostart"));
    QCOMPARE(desktop.Validate(entry), QString());
    const QByteArrayList launched = Launch(desktop, entry, recorderFolder);
    QCOMPARE(AsTheProgramReadsThem(launched), QByteArrayList{document});
    // A name an entry can hold is handed over as it is.
    if (QString::fromUtf8(name).toUtf8() == name) QCOMPARE(launched, QByteArrayList{document});
    QVERIFY(QDir(documents).entryList(QDir::Files).isEmpty());  // no MARKER
    QVERIFY(!QFile::exists(QStringLiteral("MARKER")));
  }

  // A double click on a document: the program's desktop entry, launched
  // with the document, hands it over exactly too.
  void theDesktopEntryHandsOverTheDocumentExactly_data() { DocumentNames(); }
  void theDesktopEntryHandsOverTheDocumentExactly() {
    QFETCH(QByteArray, name);
    DesktopSandbox desktop;
    const QString recorderFolder = desktop.Path("my $tools \"x\" 50% %f");
    const QString program = MakeRecorder(recorderFolder);
    const QString entry = desktop.Path("ozmira.desktop");
    QFile file(entry);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(UserDesktopEntry(program));
    file.close();
    QCOMPARE(desktop.Validate(entry), QString());
    const QString documents = desktop.Path("docs");
    QDir().mkpath(documents);
    const QByteArray document = QFile::encodeName(documents) + '/' + name;
    QCOMPARE(AsTheProgramReadsThem(Launch(desktop, entry, recorderFolder, document)),
             QByteArrayList{document});
    QVERIFY(QDir(documents).entryList(QDir::Files).isEmpty());
    QVERIFY(!QFile::exists(QStringLiteral("MARKER")));
  }

  void anUntitledDocumentRestartsWithoutOne() {
    DesktopSandbox desktop;
    const QString recorderFolder = desktop.Path("tools");
    const QString program = MakeRecorder(recorderFolder);
    const QString entry = WriteRestartEntry(QByteArray(), program);
    QCOMPARE(Launch(desktop, entry, recorderFolder), QByteArrayList());
  }

  void theNextStartRemovesTheEntriesOnly() {
    DesktopSandbox desktop;
    const QString autostart = desktop.ConfigHome() + QStringLiteral("/autostart");
    QDir().mkpath(autostart);
    QFile other(autostart + QStringLiteral("/mail-client.desktop"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    WriteRestartEntry(QByteArray("/loans/a.ozp"), QStringLiteral("/usr/bin/ozmira"));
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
        WriteRestartEntry(QByteArray("/loans/a.ozp"), QStringLiteral("/usr/bin/ozmira"));
    const QString second =
        WriteRestartEntry(QByteArray("/loans/b.ozp"), QStringLiteral("/usr/bin/ozmira"));
    QVERIFY(first != second);
    QCOMPARE(RestartEntries(desktop), QStringList(QFileInfo(second).fileName()));
    QVERIFY(
        QFileInfo(second).fileName().startsWith(DesktopEntryId() + QStringLiteral("-restart-")));
  }
};

}  // namespace ozmira::testing

QTEST_MAIN(ozmira::testing::SessionRestartTest)
#include "SessionRestartTest.moc"
