// The program's command line once Qt has taken its own options: what is
// refused before any window opens, and which document is opened.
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
};

}  // namespace ozmira::testing

QTEST_MAIN(ozmira::testing::CommandLineTest)
#include "CommandLineTest.moc"
