// The program's command line once Qt has taken its own options: what is
// refused before any window opens, and which document is opened.
#include <QDir>
#include <QFile>
#include <QtTest>

#include "ui/platform/CommandLine.h"

namespace ozmira::testing {

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void arguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("document");
    const QString program = QStringLiteral("ozmira");
    QTest::newRow("none") << QStringList{program} << true << QString();
    QTest::newRow("document") << QStringList{program, QStringLiteral("/loans/a b.ozp")} << true
                              << QStringLiteral("/loans/a b.ozp");
    QTest::newRow("dash document after --")
        << QStringList{program, QStringLiteral("--"), QStringLiteral("-loan.ozp")} << true
        << QStringLiteral("-loan.ozp");
    QTest::newRow("unknown option")
        << QStringList{program, QStringLiteral("--frobnicate"), QStringLiteral("a.ozp")} << false
        << QStringLiteral("a.ozp");
    QTest::newRow("unknown single dash word")
        << QStringList{program, QStringLiteral("-reverse")} << false << QString();
    QTest::newRow("two documents")
        << QStringList{program, QStringLiteral("a.ozp"), QStringLiteral("b.ozp")} << false
        << QStringLiteral("a.ozp");
  }
  void arguments() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, accepted);
    QFETCH(QString, document);
    const std::optional<int> status = CheckProgramArguments(arguments);
    QCOMPARE(!status.has_value(), accepted);
    if (status) QCOMPARE(*status, 1);
    QCOMPARE(DocumentArgument(arguments), document);
  }

  // The document argument as the file system's bytes: a path as given, a
  // file:// URI decoded, and from argv a name that is not UTF-8 exactly.
  void documentFiles_data() {
    QTest::addColumn<QByteArray>("argument");  // as argv holds it
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("path") << QByteArray("/loans/a b.ozp") << QByteArray("/loans/a b.ozp");
    QTest::newRow("percent in a path")
        << QByteArray("/loans/50%25.ozp") << QByteArray("/loans/50%25.ozp");
    QTest::newRow("file URI") << QByteArray("file:///loans/a%20b%25%FF.ozp")
                              << QByteArray("/loans/a b%\xff.ozp");
    QTest::newRow("localhost URI")
        << QByteArray("file://localhost/loans/a.ozp") << QByteArray("/loans/a.ozp");
    QTest::newRow("another host: a name")
        << QByteArray("file://server/loans/a.ozp") << QByteArray("file://server/loans/a.ozp");
    QTest::newRow("not UTF-8") << QByteArray("/loans/Pr\xeat \xff%41.ozp")
                               << QByteArray("/loans/Pr\xeat \xff%41.ozp");
    QTest::newRow("not UTF-8, relative")
        << QByteArray("M\xfcller.ozp") << QFile::encodeName(QDir::currentPath()) + "/M\xfcller.ozp";
  }
  void documentFiles() {
    QFETCH(QByteArray, argument);
    QFETCH(QByteArray, file);
    QByteArray program("ozmira");
    char* argv[] = {program.data(), argument.data()};
    const QStringList arguments = ProgramArguments(2, argv);
    QVERIFY(!CheckProgramArguments(arguments));
    QCOMPARE(LocalFileOfArgument(DocumentArgument(arguments)), file);
  }
};

}  // namespace ozmira::testing

QTEST_MAIN(ozmira::testing::CommandLineTest)
#include "CommandLineTest.moc"
