// The help menu as the files beside the program make it: the help items
// only with a help file that exists, the .url links sorted between their
// separators, the about item last, and a rebuild that leaves no doubles.
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "RecordingHelpViewer.h"
#include "UiTestSupport.h"
#include "common/Exceptions.h"
#include "help/HelpMenu.h"
#include "help/HelpViewer.h"

using namespace ozmira;

namespace {

const QString kTitle = QStringLiteral("Ozmira Professional Edition");
const QString kAbout = QStringLiteral("&About Ozmira Professional Edition...");

// The visible items, separators as "-".
QStringList Visible(const QMenu& menu) {
  QStringList items;
  for (const QAction* item : menu.actions()) {
    if (item->isVisible()) items << (item->isSeparator() ? QStringLiteral("-") : item->text());
  }
  return items;
}

QAction* Item(const QMenu& menu, const QString& text) {
  for (QAction* item : menu.actions())
    if (item->isVisible() && item->text() == text) return item;
  return nullptr;
}

void WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(content);
}

}  // namespace

class HelpMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName(kTitle); }
  void init() {
    product_ = std::make_unique<testing::ScopedProduct>();
    folder_ = std::make_unique<QTemporaryDir>();
    SetApplicationHelpFile(QStringLiteral("OzmiraPro.qhc"));
  }
  void cleanup() {
    folder_.reset();
    product_.reset();
  }

  void NoHelpFileGivesLinksAndAbout() {
    SetApplicationHelpFile(QString());
    QMenu menu;
    ConfigureHelpMenu(&menu, folder_->path());
    QCOMPARE(Visible(menu), QStringList{kAbout});
  }

  void AMissingHelpFileGivesNoHelpItems() {
    QMenu menu;
    ConfigureHelpMenu(&menu, folder_->path());  // no OzmiraPro.qhc there
    QCOMPARE(Visible(menu), QStringList{kAbout});
    // The name was anchored in the program's folder all the same.
    QCOMPARE(ApplicationHelpFile(), folder_->filePath(QStringLiteral("OzmiraPro.qhc")));
  }

  void ShortcutsStandSortedBetweenTheirSeparators() {
    WriteFile(folder_->filePath(QStringLiteral("OzmiraPro.qhc")), "collection");
    for (const char* name : {"Web", "Buy", "Forum"}) {
      WriteFile(folder_->filePath(QStringLiteral("%1.url").arg(QLatin1String(name))),
                "[InternetShortcut]\r\nURL=https://www.example.com/\r\n");
    }
    QMenu menu;
    ConfigureHelpMenu(&menu, folder_->path());
    const QStringList expected{kTitle,
                               QStringLiteral("Contents and &Index"),
                               QStringLiteral("-"),
                               QStringLiteral("Buy"),
                               QStringLiteral("Forum"),
                               QStringLiteral("Web"),
                               QStringLiteral("-"),
                               kAbout};
    QCOMPARE(Visible(menu), expected);

    // A rebuild (a language reload) gives the same menu, not a second copy.
    ConfigureHelpMenu(&menu, folder_->path());
    QCOMPARE(Visible(menu), expected);
    auto* web = qobject_cast<TMenuItemWrapper*>(Item(menu, QStringLiteral("Web")));
    QVERIFY(web != nullptr);
    QCOMPARE(web->FileName(), folder_->filePath(QStringLiteral("Web.url")));
  }

  void ItemsReachTheHelpAndTheAboutBox() {
    WriteFile(folder_->filePath(QStringLiteral("OzmiraPro.qhc")), "collection");
    int aboutShown = 0;
    product_->Product().SetAboutFormClass([&aboutShown] { ++aboutShown; });
    testing::RecordingHelpViewer viewer;
    QMenu menu;
    ConfigureHelpMenu(&menu, folder_->path());
    Item(menu, kTitle)->trigger();
    Item(menu, QStringLiteral("Contents and &Index"))->trigger();
    Item(menu, kAbout)->trigger();
    QCOMPARE(viewer.calls, (QStringList{QStringLiteral("topic 6000"), QStringLiteral("contents")}));
    QCOMPARE(aboutShown, 1);
  }

  void ANullMenuIsAProgramError() {
    QVERIFY_THROWS_EXCEPTION(Exception, ConfigureHelpMenu(nullptr, folder_->path()));
  }

  void ShortcutAddresses_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("url");
    QTest::newRow("https") << QByteArray(
                                  "[InternetShortcut]\r\nURL=https://www.example.com/buy\r\n")
                           << "https://www.example.com/buy";
    QTest::newRow("mail") << QByteArray("[InternetShortcut]\nURL=mailto:info@example.com\n")
                          << "mailto:info@example.com";
    QTest::newRow("a local file") << QByteArray("[InternetShortcut]\nURL=file:///bin/sh\n")
                                  << QString();
    QTest::newRow("a script") << QByteArray("[InternetShortcut]\nURL=javascript:alert(1)\n")
                              << QString();
    QTest::newRow("no address") << QByteArray("[InternetShortcut]\nIconIndex=0\n") << QString();
  }
  void ShortcutAddresses() {
    QFETCH(QByteArray, content);
    QFETCH(QString, url);
    const QString path = folder_->filePath(QStringLiteral("Link.url"));
    WriteFile(path, content);
    QCOMPARE(InternetShortcutUrl(path).toString(), url);
    if (url.isEmpty()) QVERIFY_THROWS_EXCEPTION(Exception, OpenInternetShortcut(path));
  }

 private:
  std::unique_ptr<testing::ScopedProduct> product_;
  std::unique_ptr<QTemporaryDir> folder_;
};

QTEST_MAIN(HelpMenuTest)
#include "HelpMenuTest.moc"
