// Not a test by itself: the install test runs it as an ordinary user over
// an installed, read-only manual. It does what F1 does (the help window at
// a topic) and then searches the manual as the search tab does:
//   help_probe COLLECTION WORD
// prints "page: <file> hits: <n>" and ends with 0 when the page showed and
// the word was found, 1 otherwise (with the reason on standard error).
#include <QApplication>
#include <QHelpEngine>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "help/HelpViewer.h"
#include "help/HelpWindow.h"

using namespace ozmira;

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: help_probe COLLECTION WORD\n");
    return 2;
  }
  const QString collection = QString::fromLocal8Bit(argv[1]);
  const QString word = QString::fromLocal8Bit(argv[2]);
  HelpCollectionViewer viewer([collection] { return collection; });
  try {
    HelpWindow& window = viewer.Window();
    constexpr int kMainWindowTopic = 6000;  // F1 on the main window
    const QList<QHelpLink> links =
        viewer.Engine().documentsForIdentifier(QString::number(kMainWindowTopic));
    if (links.isEmpty()) throw std::runtime_error("topic 6000 is not in the manual");
    window.ShowPage(links.first().url);
    window.show();
    const QString page = window.Browser()->source().fileName();
    if (window.Browser()->toPlainText().size() < 200) throw std::runtime_error("an empty page");

    QHelpSearchEngine* search = viewer.Engine().searchEngine();
    int status = 1;
    // The engine indexes the manual by itself once it is set up (more than
    // once, it may be); the search waits until that is over.
    int indexings = 0;
    QObject::connect(search, &QHelpSearchEngine::indexingStarted, &app, [&] { ++indexings; });
    QObject::connect(search, &QHelpSearchEngine::indexingFinished, &app, [&] {
      if (--indexings > 0) return;
      QTimer::singleShot(200, &app, [&] {
        if (indexings == 0) window.Search(word);
      });
    });
    QObject::connect(search, &QHelpSearchEngine::searchingFinished, &app, [&](int hits) {
      std::printf("page: %s hits: %d\n", qPrintable(page), hits);
      status = hits > 0 ? 0 : 1;
      QApplication::quit();
    });
    QTimer::singleShot(120000, &app, [] {
      std::fprintf(stderr, "help_probe: no search result in two minutes\n");
      QApplication::quit();
    });
    QApplication::exec();
    return status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "help_probe: %s\n", e.what());
    return 1;
  }
}
