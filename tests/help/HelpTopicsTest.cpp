// Every help topic number that a window, control or command sets reaches a
// page of the manual, at an anchor that exists. The numbers are read from
// the sources (src/), in the forms help/HelpViewer.h names, so a window
// that lands later is checked without touching this test.
#include <QDirIterator>
#include <QFile>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <algorithm>

#include "help/WhatsNew.h"
#include "settings/ModuleVersionNumber.h"

namespace {

const QString kCollection = QStringLiteral(OZMIRA_HELP_DIR "/OzmiraPro.qhc");

// Each topic number of the sources, with the first place it is set.
QMap<int, QString> TopicNumbersInSources() {
  // constexpr int kBalloonTopic = 5400;  static constexpr int kGridHelpContext = 5403;
  static const QRegularExpression constant(
      QStringLiteral("\\bk\\w*(?:Topic|HelpContext)\\w*\\s*=\\s*(-?\\d+)\\s*;"));
  // SetHelpContext(6000)  SetHelpContextOf(item, 5402)  ShowHelpTopic(100) ...
  static const QRegularExpression call(QStringLiteral(
      "\\b(?:SetHelpContext|SetHelpContextWnd|ShowHelpTopic)\\s*\\(\\s*(-?\\d+)\\s*\\)|"
      "\\b(?:SetHelpContextOf|SetMenuHelpContexts)\\s*\\([^;()]*,\\s*(-?\\d+)\\s*\\)"));
  QMap<int, QString> topics;
  QDirIterator files(QStringLiteral(OZMIRA_SOURCE_DIR),
                     {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QRegularExpression* pattern : {&constant, &call}) {
      QRegularExpressionMatchIterator matches = pattern->globalMatch(text);
      while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString number = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        const int topic = number.toInt();
        // 0 is "no topic" and -1 "no help" (the Import command).
        if (topic > 0 && !topics.contains(topic)) topics.insert(topic, path);
      }
    }
  }
  return topics;
}

// The numbers the main window and its dialog wrappers set, which are not in
// the sources yet while the main window is being built.
const QList<int> kMainWindowTopics = {555,  5000, 5001, 5002, 5003, 5320, 5321,
                                      5322, 5323, 5324, 5327, 6000, 6001, 6002,
                                      6101, 6102, 6103, 6104, 6105, 6106, 6107};

}  // namespace

class HelpTopicsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(QFileInfo::exists(kCollection), qPrintable(kCollection));
    engine_ = std::make_unique<QHelpEngineCore>(kCollection);
    engine_->setReadOnly(true);
    engine_->setUsesFilterEngine(true);
    QVERIFY2(engine_->setupData(), qPrintable(engine_->error()));
    sourceTopics_ = TopicNumbersInSources();
  }

  // The scan must find what is there, or the main test proves nothing.
  void ScanFindsTheTopicsOfTheWindows() {
    for (int topic : {100, 5300, 5302, 5318, 5400, 5403})
      QVERIFY2(sourceTopics_.contains(topic), qPrintable(QString::number(topic)));
  }

  void EveryTopicReachesAnAnchorOfAPage_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("setIn");
    QList<int> topics = sourceTopics_.keys();
    for (int topic : kMainWindowTopics)
      if (!topics.contains(topic)) topics << topic;
    std::sort(topics.begin(), topics.end());
    for (int topic : topics) {
      QTest::addRow("%d", topic) << topic
                                 << sourceTopics_.value(topic, QStringLiteral("the main window"));
    }
  }
  void EveryTopicReachesAnAnchorOfAPage() {
    QFETCH(int, topic);
    QFETCH(QString, setIn);
    const QList<QHelpLink> links = engine_->documentsForIdentifier(QString::number(topic));
    QVERIFY2(!links.isEmpty(),
             qPrintable(QStringLiteral("topic %1 (set in %2) has no page").arg(topic).arg(setIn)));
    const QUrl url = links.first().url;
    QUrl page = url;
    page.setFragment(QString());
    const QByteArray html = engine_->fileData(page);
    QVERIFY2(!html.isEmpty(), qPrintable(url.toString() + " is not in the manual"));
    if (url.hasFragment()) {
      const QByteArray anchor = "id=\"" + url.fragment().toUtf8() + "\"";
      QVERIFY2(html.contains(anchor), qPrintable(url.toString() + ": no such anchor"));
    }
  }

  void WhatsNewOfThisVersionIsInTheIndex() {
    const ozmira::TExeFileVersion version;
    const QString current = QStringLiteral("%1.%2").arg(version.Major()).arg(version.Minor());
    const QList<QHelpLink> links = engine_->documentsForKeyword(ozmira::WhatsNewKeyword(current));
    QCOMPARE(links.size(), 1);
    QCOMPARE(links.first().url.fileName(), QStringLiteral("whatsnew.html"));
    // The page names the version too, not a placeholder.
    const QByteArray html = engine_->fileData(links.first().url);
    QVERIFY(html.contains(("What's New in Version " + current).toUtf8()));
  }

  // Links between pages must not lead nowhere.
  void LinksBetweenPagesReachTheirPages() {
    const QList<QUrl> pages =
        engine_->files(QStringLiteral("com.kestrune.ozmirapro"), QString(), QStringLiteral("html"));
    QVERIFY(pages.size() >= 10);
    static const QRegularExpression link(
        QStringLiteral("href=\"([a-z-]+\\.html)(?:#([\\w-]+))?\""));
    for (const QUrl& page : pages) {
      const QString html = QString::fromUtf8(engine_->fileData(page));
      QRegularExpressionMatchIterator matches = link.globalMatch(html);
      while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QUrl target = page.resolved(QUrl(match.captured(1)));
        const QByteArray targetHtml = engine_->fileData(target);
        QVERIFY2(!targetHtml.isEmpty(), qPrintable(page.fileName() + " -> " + match.captured(1)));
        if (!match.captured(2).isEmpty()) {
          QVERIFY2(targetHtml.contains(("id=\"" + match.captured(2) + "\"").toUtf8()),
                   qPrintable(page.fileName() + " -> " + match.captured(0)));
        }
      }
    }
  }

 private:
  std::unique_ptr<QHelpEngineCore> engine_;
  QMap<int, QString> sourceTopics_;
};

QTEST_MAIN(HelpTopicsTest)
#include "HelpTopicsTest.moc"
