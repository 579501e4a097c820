// The "&Help" menu, built at run time from the program's data folder
// (ui/platform/DataFiles.h: share/ozmira when installed, else beside the
// program):
//
//   <application title>          the manual at the main window's topic (6000)
//   Contents and &Index          the manual's contents and index
//   ---------
//   Buy, Forum, Web, ...         one item per "*.url" file, sorted by name
//   ---------
//   About <application title>...  the about box (TProductInformation::ShowAbout)
//
// The help items appear only when the help file exists, the link items only
// when there are .url files. The main window calls ConfigureHelpMenu with
// its (empty) help menu after building its menus, and again after each
// language reload: a rebuild removes exactly what an earlier one added
// (the TMenuItemWrapper items); separators stay and HideRedundantSeparators
// hides those that end up first, doubled or last.
#pragma once

#include <QAction>
#include <QObject>
#include <QString>
#include <QUrl>

class QMenu;

namespace ozmira {

// A help-menu item that knows the file it stands for (empty for the
// application's own items).
class TMenuItemWrapper : public QAction {
  Q_OBJECT

 public:
  TMenuItemWrapper(const QString& caption, const QString& fileName, QObject* parent);
  const QString& FileName() const { return fileName_; }

 private:
  QString fileName_;
};

// Builds the menu when created; owned by the menu, keeps no further state.
class THelper : public QObject {
  Q_OBJECT

 public:
  // The main window's topic, which the item named after the application
  // opens.
  static constexpr int kMainWindowTopic = 6000;

  THelper(QMenu& helpMenu, const QString& programDirectory);

 private:
  void Build(QMenu& menu, const QString& programDirectory);
  static void AddSeparatorIfNeeded(QMenu& menu);
  // Appends an item unless fileName names a file that does not exist; an
  // empty caption becomes the file name without its extension.
  static TMenuItemWrapper* AddItem(QMenu& menu, const QString& fileName, QString caption);
};

// Anchors the application's help file (HelpViewer.h) in programDirectory
// and builds the menu there. A null menu fails with
// "Program Error: ConfigureHelpMenu". The one-argument form uses the
// program's data folder (ui/platform/DataFiles.h).
void ConfigureHelpMenu(QMenu* helpMenu);
void ConfigureHelpMenu(QMenu* helpMenu, const QString& programDirectory);

// The web address of an Internet shortcut file ("[InternetShortcut]",
// "URL=..."). Only http, https and mailto addresses are followed: a file
// beside the program must not make the menu start a program or open a local
// file. Empty for anything else.
QUrl InternetShortcutUrl(const QString& fileName);
// Opens the address of the shortcut with the desktop's default handler;
// raises an error when there is none or the desktop cannot open it.
void OpenInternetShortcut(const QString& fileName);

}  // namespace ozmira
