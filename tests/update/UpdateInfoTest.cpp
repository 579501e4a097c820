// Reading the update-information document: the plain-text element search
// with its two errors, and the number conversion with its 16-bit reduction.
#include <QtTest>

#include "common/Exceptions.h"
#include "update/UpdateInfo.h"

using namespace ozmira;

namespace {
// The message of the error that action raises, or "no error: <result>".
template <class Action>
QString Outcome(Action action) {
  try {
    return QStringLiteral("no error: ") + QString::fromStdString(action());
  } catch (const Exception& e) {
    return QString::fromStdString(e.Message());
  }
}

const std::string kDocument =
    "<?xml version=\"1.0\"?>\n<versions>\n"
    "  <OzmiraStd><major>9</major></OzmiraStd>\n"
    "  <OzmiraPro kind=\"release\"><major>3</major><minor>10</minor>"
    "<release>0</release><build>1</build></OzmiraPro>\n</versions>\n";
}  // namespace

class UpdateInfoTest : public QObject {
  Q_OBJECT

 private slots:
  void XmlValue_data() {
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("outcome");
    const QString document = QString::fromStdString(kDocument);
    QTest::newRow("nested, attributes skipped") << document << "versions/OzmiraPro/minor"
                                                << "no error: 10";
    QTest::newRow("another product's element") << document << "versions/OzmiraStd/major"
                                               << "no error: 9";
    QTest::newRow("no such element") << document << "versions/OzmiraLite/major"
                                     << "no error: ";
    QTest::newRow("empty document") << ""
                                    << "/versions"
                                    << "no error: ";
    QTest::newRow("a name that begins with the head matches") << "<versionsX>a</versions>"
                                                              << "versions"
                                                              << "no error: a";
    QTest::newRow("case matters") << "<Versions>1</Versions>"
                                  << "versions"
                                  << "no error: ";
    QTest::newRow("path with a leading slash") << document << "/versions"
                                               << "Invalid Path sysntax";
    QTest::newRow("tag never closed") << "<versions"
                                      << "versions"
                                      << "Invalid XML";
    QTest::newRow("element never closed") << "<versions><major>3"
                                          << "versions/major"
                                          << "Invalid XML";
  }
  void XmlValue() {
    QFETCH(QString, xml);
    QFETCH(QString, path);
    QFETCH(QString, outcome);
    QCOMPARE(Outcome([&] { return ozmira::XmlValue(xml.toStdString(), path.toStdString()); }),
             outcome);
  }

  void VersionPart_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("plain") << "3"
                           << "no error: 3";
    QTest::newRow("leading blanks") << "  12"
                                    << "no error: 12";
    QTest::newRow("plus sign") << "+7"
                               << "no error: 7";
    QTest::newRow("65537 counts as 1") << "65537"
                                       << "no error: 1";
    QTest::newRow("-1 counts as 65535") << "-1"
                                        << "no error: 65535";
    QTest::newRow("trailing blank") << " 3 "
                                    << "' 3 ' is not a valid integer value";
    QTest::newRow("empty") << ""
                           << "'' is not a valid integer value";
    QTest::newRow("letters") << "3a"
                             << "'3a' is not a valid integer value";
    QTest::newRow("beyond 32 bits") << "4294967296"
                                    << "'4294967296' is not a valid integer value";
  }
  void VersionPart() {
    QFETCH(QString, text);
    QFETCH(QString, outcome);
    QCOMPARE(Outcome([&] { return std::to_string(ozmira::VersionPart(text.toStdString())); }),
             outcome);
  }

  void PublishedVersion() {
    const TModuleVersionNumber version = ozmira::PublishedVersion(kDocument, "OzmiraPro");
    QCOMPARE(QString::fromStdString(version.Text()), QStringLiteral("3.10.0.1"));
    // A product without its element: the empty value is not a number.
    QVERIFY_THROWS_EXCEPTION(Exception, ozmira::PublishedVersion(kDocument, "OzmiraLite"));
  }
};

QTEST_MAIN(UpdateInfoTest)
#include "UpdateInfoTest.moc"
