// The program's own help window over a Qt Help collection: contents, index
// (with a filter line) and full-text search on the left, the page on the
// right. HelpCollectionViewer is the viewer of HelpViewer.h that opens the
// collection and creates the window at the first request.
#pragma once

#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <functional>
#include <memory>

#include "help/HelpViewer.h"
#include "ui/common/KSCustForm.h"

class QHelpEngine;
class QLabel;
class QLineEdit;
class QTabWidget;
class QUrl;

namespace ozmira {

// Shows the pages of the collection; links to the web open in the browser.
class HelpBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  HelpBrowser(QHelpEngine& engine, QWidget* parent = nullptr);
  QVariant loadResource(int type, const QUrl& url) override;

 protected:
  void doSetSource(const QUrl& url, QTextDocument::ResourceType type) override;

 private:
  QHelpEngine& engine_;
};

class HelpWindow : public TKSCustForm {
  Q_OBJECT

 public:
  // The engine must be set up and outlive the window.
  explicit HelpWindow(QHelpEngine& engine, QWidget* parent = nullptr);

  // The first page of the manual, with the contents tab in front.
  void ShowContents();
  void ShowPage(const QUrl& url);
  // The index tab in front, filtered by text.
  void ShowIndexFor(const QString& text);
  // The search tab in front, searching for text.
  void Search(const QString& text);

  HelpBrowser* Browser() const { return browser_; }
  QTabWidget* Tabs() const { return tabs_; }
  QUrl StartPage() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // The title, the tabs' names and the index's label; again on a change of
  // language.
  void RetranslateUi();
  void BuildContentsTab();
  void BuildIndexTab();
  void BuildSearchTab();
  void SelectInContents(const QUrl& url);

  QHelpEngine& engine_;
  QTabWidget* tabs_ = nullptr;
  QLabel* lookForLabel_ = nullptr;
  QLineEdit* indexFilter_ = nullptr;
  HelpBrowser* browser_ = nullptr;
};

class HelpCollectionViewer : public HelpViewer {
 public:
  // helpFile answers the collection's path at each request, so that the
  // help menu's anchoring of the application's help file is followed.
  explicit HelpCollectionViewer(std::function<QString()> helpFile);
  // Closes and deletes the window; uninstalls itself when installed.
  ~HelpCollectionViewer() override;

  // ShowTopic and ShowContents report a help file that cannot be opened in
  // the standard error display; RunMacro raises that error to its caller.
  void ShowTopic(int topic) override;
  void ShowContents() override;
  void RunMacro(const QString& macro) override;
  void CloseViewer() override;

  // The window, created (and the collection opened) on first use; raises
  // an error when the collection cannot be opened.
  HelpWindow& Window();
  // The window when it exists.
  HelpWindow* ExistingWindow() const { return window_; }
  QHelpEngine& Engine();

 private:
  void Present();

  std::function<QString()> helpFile_;
  QString openFile_;
  std::unique_ptr<QHelpEngine> engine_;
  QPointer<HelpWindow> window_;
};

}  // namespace ozmira
