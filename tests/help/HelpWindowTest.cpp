// The help window over the built manual: a topic number opens its page,
// the keyword jump of What's New opens its page, the index and the search
// find "balloon" and "APR", and a missing manual is reported.
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchResult>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "UiTestSupport.h"
#include "common/Exceptions.h"
#include "help/HelpCache.h"
#include "help/HelpViewer.h"
#include "help/HelpWindow.h"
#include "help/WhatsNew.h"

using namespace ozmira;

namespace {
const QString kBuiltManual = QStringLiteral(OZMIRA_HELP_DIR);

// What a reader looks for, and the page that explains it.
void WordsAndTheirPages() {
  QTest::addColumn<QString>("word");
  QTest::addColumn<QString>("page");
  QTest::newRow("balloon") << "balloon"
                           << "balloon.html";
  QTest::newRow("APR") << "APR"
                       << "results.html";
}
// A language in which every text of the help window reads "<text>": what
// the window shows after the switch tells whether it took its texts anew.
class MarkingTranslator : public QTranslator {
 public:
  QString translate(const char* context, const char* text, const char* = nullptr,
                    int = -1) const override {
    if (QLatin1String(context) != QLatin1String("ozmira::HelpWindow")) return QString();
    return QLatin1Char('<') + QString::fromUtf8(text) + QLatin1Char('>');
  }
  bool isEmpty() const override { return false; }
};
}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // A copy of the manual in a folder of the test's own: the search index
  // is written beside the collection.
  void initTestCase() {
    // Whatever the engine writes goes to the user's cache: one of the test's.
    qputenv("XDG_CACHE_HOME", cache_.path().toUtf8());
    for (const char* name : {"OzmiraPro.qhc", "OzmiraPro.qch"}) {
      QVERIFY(QFile::copy(kBuiltManual + QLatin1Char('/') + QLatin1String(name),
                          folder_.filePath(QLatin1String(name))));
    }
    product_ = std::make_unique<testing::ScopedProduct>();
    viewer_ = std::make_unique<HelpCollectionViewer>(
        [this] { return folder_.filePath(QStringLiteral("OzmiraPro.qhc")); });
  }
  void cleanupTestCase() {
    viewer_.reset();
    product_.reset();
  }

  void TopicsOpenTheirPages_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("page");
    QTest::newRow("balloon group") << 5400 << "balloon.html";
    QTest::newRow("short due mode") << 5318 << "solving.html#short-due";
    QTest::newRow("main window") << 6000 << "main-window.html";
  }
  void TopicsOpenTheirPages() {
    QFETCH(int, topic);
    QFETCH(QString, page);
    viewer_->ShowTopic(topic);
    HelpWindow* window = viewer_->ExistingWindow();
    QVERIFY(window != nullptr && window->isVisible());
    const QUrl source = window->Browser()->source();
    QCOMPARE(source.fileName() + (source.hasFragment() ? "#" + source.fragment() : QString()),
             page);
    // The page is really there, not an empty view.
    QVERIFY(window->Browser()->toPlainText().size() > 200);
  }

  void WhatsNewJumpsToItsPage() {
    viewer_->RunMacro(JumpKeywordMacro(QStringLiteral("OzmiraPro.qhc"), WhatsNewKeyword("1.0")));
    HelpWindow* window = viewer_->ExistingWindow();
    QCOMPARE(window->Browser()->source().fileName(), QStringLiteral("whatsnew.html"));
    QCOMPARE(window->Tabs()->currentIndex(), 1);  // the index, at the keyword
    QVERIFY_THROWS_EXCEPTION(Exception, viewer_->RunMacro(QStringLiteral("ExecFile(\"sh\")")));
  }

  void TheIndexFindsBalloonAndAPR_data() { WordsAndTheirPages(); }
  void TheIndexFindsBalloonAndAPR() {
    QFETCH(QString, word);
    QFETCH(QString, page);
    viewer_->ShowContents();
    HelpWindow* window = viewer_->ExistingWindow();
    window->ShowIndexFor(word);
    QHelpIndexModel* index = viewer_->Engine().indexModel();
    QTRY_VERIFY(index->rowCount() > 0);
    QVERIFY2(index->data(index->index(0, 0)).toString().startsWith(word, Qt::CaseInsensitive),
             qPrintable(index->data(index->index(0, 0)).toString()));
    viewer_->Engine().indexWidget()->setCurrentIndex(index->index(0, 0));
    viewer_->Engine().indexWidget()->activateCurrentItem();
    QTRY_COMPARE(window->Browser()->source().fileName(), page);
  }

  void TheSearchFindsBalloonAndAPR_data() { WordsAndTheirPages(); }
  void TheSearchFindsBalloonAndAPR() {
    QFETCH(QString, word);
    QFETCH(QString, page);
    QHelpSearchEngine* search = viewer_->Engine().searchEngine();
    if (!indexed_) {
      QSignalSpy finished(search, &QHelpSearchEngine::indexingFinished);
      search->reindexDocumentation();
      QVERIFY(finished.wait(60000));
      indexed_ = true;
    }
    QSignalSpy found(search, &QHelpSearchEngine::searchingFinished);
    viewer_->ExistingWindow()->Search(word);
    QVERIFY(found.wait(30000));
    QStringList pages;
    for (const QHelpSearchResult& result : search->searchResults(0, search->searchResultCount()))
      pages << result.url().fileName();
    QVERIFY2(pages.contains(page), qPrintable(pages.join(", ")));
  }

  // A switch of language while the window is open: the title and the tabs
  // follow, and come back when the language goes.
  void TheOpenWindowFollowsTheLanguage() {
    viewer_->ShowContents();
    HelpWindow* window = viewer_->ExistingWindow();
    auto texts = [window] {
      QStringList shown{window->windowTitle()};
      for (int i = 0; i < window->Tabs()->count(); ++i) shown << window->Tabs()->tabText(i);
      return shown;
    };
    const QStringList english = texts();
    QCOMPARE(english.mid(1), (QStringList{"&Contents", "&Index", "&Search"}));
    {
      MarkingTranslator marking;
      QCoreApplication::installTranslator(&marking);
      const QString title = QStringLiteral("<%1 Help>").arg(QApplication::applicationName());
      QTRY_COMPARE(texts(), (QStringList{title, "<&Contents>", "<&Index>", "<&Search>"}));
      QCoreApplication::removeTranslator(&marking);
    }
    QTRY_COMPARE(texts(), english);
  }

  void CloseViewerClosesTheWindow() {
    viewer_->ShowContents();
    QVERIFY(viewer_->ExistingWindow()->isVisible());
    viewer_->CloseViewer();
    QVERIFY(!viewer_->ExistingWindow()->isVisible());
  }

  void AMissingManualIsReported() {
    testing::ScriptedMessageBoxes boxes;
    const QString missing = folder_.filePath(QStringLiteral("nothing/OzmiraPro.qhc"));
    HelpCollectionViewer viewer([missing] { return missing; });
    viewer.ShowTopic(5400);
    QCOMPARE(boxes.Messages(), QStringList{"Cannot open the help file " + missing});
    QVERIFY_THROWS_EXCEPTION(Exception, viewer.RunMacro(JumpKeywordMacro(missing, "K")));
    QVERIFY(!QFile::exists(missing));  // and nothing was created there
  }

  // An installed manual belongs to root and is read-only for the user: the
  // window and the search work on the user's copy in the cache and leave
  // the shipped folder exactly as it was; a changed manual is copied again;
  // with no cache to write in, the manual still opens.
  void TheShippedManualIsOnlyRead() {
    // One help engine at a time, as in the program: the search engines of
    // one process share their index's database connection.
    viewer_.reset();
    QTemporaryDir shipped;
    for (const char* name : {"OzmiraPro.qhc", "OzmiraPro.qch"}) {
      const QString target = shipped.filePath(QLatin1String(name));
      QVERIFY(QFile::copy(kBuiltManual + QLatin1Char('/') + QLatin1String(name), target));
      QVERIFY(QFile::setPermissions(
          target, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    const QString collection = shipped.filePath(QStringLiteral("OzmiraPro.qhc"));
    const QStringList before = Listing(shipped.path());

    auto searchFinds = [](HelpCollectionViewer& viewer, const QString& word) {
      viewer.ShowTopic(5400);
      // The engine indexes the manual by itself once it is set up; the
      // search waits until that is done.
      QHelpSearchEngine* search = viewer.Engine().searchEngine();
      QSignalSpy started(search, &QHelpSearchEngine::indexingStarted);
      QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
      auto idle = [&] { return started.count() > 0 && indexed.count() == started.count(); };
      QDeadlineTimer deadline(60000);
      while (!idle() && !deadline.hasExpired()) QTest::qWait(20);
      QTest::qWait(200);
      if (!idle()) return -1;
      QSignalSpy found(search, &QHelpSearchEngine::searchingFinished);
      viewer.ExistingWindow()->Search(word);
      if (!found.wait(30000)) return -2;
      return search->searchResultCount();
    };
    {
      HelpCollectionViewer viewer([collection] { return collection; });
      QVERIFY(searchFinds(viewer, QStringLiteral("balloon")) > 0);
      QVERIFY(viewer.ExistingWindow()->Browser()->toPlainText().size() > 200);
    }
    QCOMPARE(Listing(shipped.path()), before);
    const QString copy = WritableHelpCollection(collection);
    QVERIFY(copy.startsWith(cache_.path() + QStringLiteral("/ozmira/help/")));
    const QString copyFolder = QFileInfo(copy).absolutePath();
    QVERIFY(QFileInfo::exists(copyFolder + QStringLiteral("/.OzmiraPro")));  // the index

    // A new manual (another time on one of its files): a fresh copy, the
    // old index gone with the old copy.
    QFile qch(shipped.filePath(QStringLiteral("OzmiraPro.qch")));
    QVERIFY(qch.open(QIODevice::ReadOnly));
    QVERIFY(qch.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                            QFileDevice::FileModificationTime));
    qch.close();
    const QStringList changed = Listing(shipped.path());
    QCOMPARE(WritableHelpCollection(collection), copy);
    QVERIFY(!QFileInfo::exists(copyFolder + QStringLiteral("/.OzmiraPro")));
    {
      HelpCollectionViewer viewer([collection] { return collection; });
      QVERIFY(searchFinds(viewer, QStringLiteral("APR")) > 0);
    }

    // No cache to write in (its place is a file): read-only, still a manual.
    QTemporaryDir blocked;
    QFile inTheWay(blocked.filePath(QStringLiteral("cache")));
    QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    qputenv("XDG_CACHE_HOME", QFile::encodeName(inTheWay.fileName()));
    QVERIFY(WritableHelpCollection(collection).isEmpty());
    {
      HelpCollectionViewer viewer([collection] { return collection; });
      viewer.ShowTopic(5400);
      QVERIFY(viewer.ExistingWindow() != nullptr);
      QCOMPARE(viewer.ExistingWindow()->Browser()->source().fileName(),
               QStringLiteral("balloon.html"));
    }
    qputenv("XDG_CACHE_HOME", cache_.path().toUtf8());
    QCOMPARE(Listing(shipped.path()), changed);
  }

  // F1 and the help buttons reach the installed viewer.
  void InstalledViewerAnswersHelpTopics() {
    SetApplicationHelpFile(folder_.filePath(QStringLiteral("OzmiraPro.qhc")));
    {
      std::unique_ptr<HelpViewer> installed = InstallHelpViewer();
      QCOMPARE(ApplicationHelpViewer(), installed.get());
      ShowHelpContents();
      auto* viewer = static_cast<HelpCollectionViewer*>(installed.get());
      QVERIFY(viewer->ExistingWindow() != nullptr && viewer->ExistingWindow()->isVisible());
    }
    QCOMPARE(ApplicationHelpViewer(), nullptr);
  }

 private:
  // Every file under folder, hidden ones too, with its size and time.
  static QStringList Listing(const QString& folder) {
    QStringList listing;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QFileInfo info(it.next());
      listing << QStringLiteral("%1 %2 %3")
                     .arg(info.filePath())
                     .arg(info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch());
    }
    listing.sort();
    return listing;
  }

  QTemporaryDir cache_;
  QTemporaryDir folder_;
  std::unique_ptr<testing::ScopedProduct> product_;
  std::unique_ptr<HelpCollectionViewer> viewer_;
  bool indexed_ = false;
};

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
