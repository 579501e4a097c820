#include "help/HelpWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/ErrorDisplay.h"
#include "common/Exceptions.h"
#include "help/HelpCache.h"

namespace ozmira {

namespace {
// The manual's namespace and folder, as OzmiraPro.qhp.in names them.
const QString kStartPage = QStringLiteral("qthelp://com.kestrune.ozmirapro/doc/index.html");

bool IsHelpUrl(const QUrl& url) {
  return url.scheme() == QLatin1String("qthelp");
}
}  // namespace

// ---- Page view ------------------------------------------------------------------------

HelpBrowser::HelpBrowser(QHelpEngine& engine, QWidget* parent)
    : QTextBrowser(parent), engine_(engine) {
  setOpenLinks(true);
  setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& url) {
  if (IsHelpUrl(url)) return engine_.fileData(url);
  return QTextBrowser::loadResource(type, url);
}

void HelpBrowser::doSetSource(const QUrl& url, QTextDocument::ResourceType type) {
  // The manual's own pages stay here; anything else (the maker's web site)
  // goes to the desktop's browser.
  if (!url.isRelative() && !IsHelpUrl(url)) {
    QDesktopServices::openUrl(url);
    return;
  }
  QTextBrowser::doSetSource(url, type);
}

// ---- Window ---------------------------------------------------------------------------

HelpWindow::HelpWindow(QHelpEngine& engine, QWidget* parent)
    : TKSCustForm(parent), engine_(engine) {
  resize(900, 620);

  tabs_ = new QTabWidget;
  BuildContentsTab();
  BuildIndexTab();
  BuildSearchTab();

  browser_ = new HelpBrowser(engine_);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] { statusBar()->clearMessage(); });

  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->addWidget(tabs_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({260, 640});

  auto* layout = new QVBoxLayout(ClientArea());
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(splitter);
  statusBar();
  RetranslateUi();
}

void HelpWindow::RetranslateUi() {
  setWindowTitle(tr("%1 Help").arg(QApplication::applicationName()));
  tabs_->setTabText(0, tr("&Contents"));
  tabs_->setTabText(1, tr("&Index"));
  tabs_->setTabText(2, tr("&Search"));
  lookForLabel_->setText(tr("&Look for:"));
}

void HelpWindow::changeEvent(QEvent* event) {
  TKSCustForm::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

void HelpWindow::BuildContentsTab() {
  QHelpContentWidget* contents = engine_.contentWidget();
  connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::ShowPage);
  connect(engine_.contentModel(), &QHelpContentModel::contentsCreated, contents, [this, contents] {
    contents->expandToDepth(0);
    // A page shown before the contents were read is marked now.
    if (browser_ != nullptr) SelectInContents(browser_->source());
  });
  tabs_->addTab(contents, QString());
}

void HelpWindow::BuildIndexTab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(4, 4, 4, 4);
  lookForLabel_ = new QLabel;
  indexFilter_ = new QLineEdit;
  lookForLabel_->setBuddy(indexFilter_);
  QHelpIndexWidget* index = engine_.indexWidget();
  connect(indexFilter_, &QLineEdit::textChanged, index,
          [index](const QString& text) { index->filterIndices(text); });
  connect(indexFilter_, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
  // The index is read in the background; what was typed before it was
  // ready filters it once it is.
  connect(engine_.indexModel(), &QHelpIndexModel::indexCreated, index,
          [this, index] { index->filterIndices(indexFilter_->text()); });
  connect(index, &QHelpIndexWidget::documentActivated, this,
          [this](const QHelpLink& link) { ShowPage(link.url); });
  connect(index, &QHelpIndexWidget::documentsActivated, this,
          [this](const QList<QHelpLink>& links) {
            if (!links.isEmpty()) ShowPage(links.first().url);
          });
  layout->addWidget(lookForLabel_);
  layout->addWidget(indexFilter_);
  layout->addWidget(index);
  tabs_->addTab(page, QString());
}

void HelpWindow::BuildSearchTab() {
  QHelpSearchEngine* search = engine_.searchEngine();
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(4, 4, 4, 4);
  QHelpSearchQueryWidget* query = search->queryWidget();
  QHelpSearchResultWidget* results = search->resultWidget();
  connect(query, &QHelpSearchQueryWidget::search, search,
          [search, query] { search->search(query->searchInput()); });
  connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::ShowPage);
  layout->addWidget(query);
  layout->addWidget(results, 1);
  tabs_->addTab(page, QString());
}

QUrl HelpWindow::StartPage() const {
  return QUrl(kStartPage);
}

void HelpWindow::ShowContents() {
  tabs_->setCurrentIndex(0);
  ShowPage(StartPage());
}

void HelpWindow::ShowPage(const QUrl& url) {
  browser_->setSource(url);
  SelectInContents(url);
}

void HelpWindow::SelectInContents(const QUrl& url) {
  // The contents show where the page stands.
  QHelpContentWidget* contents = engine_.contentWidget();
  QUrl page = url;
  page.setFragment(QString());
  const QModelIndex item = contents->indexOf(page);
  if (item.isValid()) contents->setCurrentIndex(item);
}

void HelpWindow::ShowIndexFor(const QString& text) {
  tabs_->setCurrentIndex(1);
  indexFilter_->setText(text);
  indexFilter_->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::Search(const QString& text) {
  tabs_->setCurrentIndex(2);
  engine_.searchEngine()->queryWidget()->setSearchInput(text);
  engine_.searchEngine()->search(text);
}

// ---- Viewer ---------------------------------------------------------------------------

HelpCollectionViewer::HelpCollectionViewer(std::function<QString()> helpFile)
    : helpFile_(std::move(helpFile)) {}

HelpCollectionViewer::~HelpCollectionViewer() {
  delete window_.data();
  if (ApplicationHelpViewer() == this) SetApplicationHelpViewer(nullptr);
}

QHelpEngine& HelpCollectionViewer::Engine() {
  const QString file = helpFile_();
  if (engine_ && file == openFile_) return *engine_;
  delete window_.data();
  engine_.reset();
  // A collection that is missing would be created empty by the engine:
  // the manual is absent, and the user is told so.
  if (file.isEmpty() || !QFileInfo(file).isFile()) {
    throw Exception(QObject::tr("Cannot open the help file %1").arg(file).toStdString());
  }
  // The engine writes into its collection and keeps the search index
  // beside it: it works on the user's copy. Without a cache to write in,
  // the shipped collection opens read-only (the manual without a search).
  const QString copy = WritableHelpCollection(file);
  auto engine = std::make_unique<QHelpEngine>(copy.isEmpty() ? file : copy);
  engine->setReadOnly(copy.isEmpty());
  engine->setUsesFilterEngine(true);
  if (!engine->setupData()) {
    throw Exception(
        QObject::tr("Cannot open the help file %1:\r%2").arg(file, engine->error()).toStdString());
  }
  engine_ = std::move(engine);
  openFile_ = file;
  return *engine_;
}

HelpWindow& HelpCollectionViewer::Window() {
  QHelpEngine& engine = Engine();
  if (!window_) window_ = new HelpWindow(engine);
  return *window_;
}

void HelpCollectionViewer::Present() {
  HelpWindow& window = Window();
  window.show();
  window.raise();
  window.activateWindow();
}

void HelpCollectionViewer::ShowTopic(int topic) {
  try {
    HelpWindow& window = Window();
    const QList<QHelpLink> links = Engine().documentsForIdentifier(QString::number(topic));
    if (links.isEmpty()) {
      window.ShowContents();
      window.statusBar()->showMessage(
          QObject::tr("Help topic %1 is not in this manual").arg(topic));
    } else {
      window.ShowPage(links.first().url);
    }
    Present();
  } catch (...) {
    ShowCurrentException();
  }
}

void HelpCollectionViewer::ShowContents() {
  try {
    Window().ShowContents();
    Present();
  } catch (...) {
    ShowCurrentException();
  }
}

void HelpCollectionViewer::RunMacro(const QString& macro) {
  QString keyword;
  if (!ParseJumpKeywordMacro(macro, &keyword)) {
    throw Exception(QObject::tr("Unknown help macro: %1").arg(macro).toStdString());
  }
  HelpWindow& window = Window();
  const QList<QHelpLink> links = Engine().documentsForKeyword(keyword);
  // As the index does for a keyword it knows: the page opens and the index
  // shows where it came from; an unknown keyword leaves the index open at
  // the nearest entries.
  window.ShowIndexFor(keyword);
  if (!links.isEmpty()) window.ShowPage(links.first().url);
  Present();
}

void HelpCollectionViewer::CloseViewer() {
  if (window_) window_->close();
}

}  // namespace ozmira
