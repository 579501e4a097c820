#include "help/HelpMenu.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "common/Exceptions.h"
#include "common/Strings.h"
#include "help/HelpViewer.h"
#include "settings/ProductInformation.h"
#include "ui/common/AppProduct.h"
#include "ui/common/HelpContext.h"
#include "ui/common/Menus.h"
#include "ui/common/MessageBoxes.h"
#include "ui/platform/DataFiles.h"

namespace ozmira {

TMenuItemWrapper::TMenuItemWrapper(const QString& caption, const QString& fileName, QObject* parent)
    : QAction(caption, parent), fileName_(fileName) {}

THelper::THelper(QMenu& helpMenu, const QString& programDirectory) : QObject(&helpMenu) {
  // The helper of an earlier build has nothing left to do.
  for (THelper* earlier : helpMenu.findChildren<THelper*>(Qt::FindDirectChildrenOnly)) {
    if (earlier != this) delete earlier;
  }
  Build(helpMenu, programDirectory);
}

void THelper::Build(QMenu& menu, const QString& programDirectory) {
  for (QAction* item : menu.actions()) {
    if (qobject_cast<TMenuItemWrapper*>(item) != nullptr) {
      menu.removeAction(item);
      delete item;
    }
  }
  try {
    const QString title = QApplication::applicationName();
    const QString helpFile = ApplicationHelpFile();
    if (!helpFile.isEmpty()) {
      AddSeparatorIfNeeded(menu);
      if (TMenuItemWrapper* item = AddItem(menu, helpFile, title)) {
        connect(item, &QAction::triggered, [] { ShowHelpTopic(kMainWindowTopic); });
      }
      if (TMenuItemWrapper* item = AddItem(menu, helpFile, tr("Contents and &Index"))) {
        connect(item, &QAction::triggered, [] { ShowHelpContents(); });
      }
    }

    QDir folder(programDirectory);
    const QStringList links =
        folder.entryList({QStringLiteral("*.url")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (!links.isEmpty()) AddSeparatorIfNeeded(menu);
    for (const QString& name : links) {
      const QString path = folder.filePath(name);
      if (TMenuItemWrapper* item = AddItem(menu, path, QString())) {
        connect(item, &QAction::triggered,
                [path] { RunGuarded([&path] { OpenInternetShortcut(path); }); });
      }
    }

    AddSeparatorIfNeeded(menu);
    TMenuItemWrapper* about = AddItem(menu, QString(), tr("&About %1...").arg(title));
    connect(about, &QAction::triggered, [] {
      RunGuarded([] {
        if (TProductInformation* product = ApplicationProduct()) product->ShowAbout();
      });
    });
  } catch (...) {
    // The menu keeps what was added so far.
  }
  HideRedundantSeparators(&menu);
}

void THelper::AddSeparatorIfNeeded(QMenu& menu) {
  const QList<QAction*> items = menu.actions();
  if (!items.isEmpty() && !items.last()->isSeparator()) menu.addSeparator();
}

TMenuItemWrapper* THelper::AddItem(QMenu& menu, const QString& fileName, QString caption) {
  if (!fileName.isEmpty() && !QFileInfo::exists(fileName)) return nullptr;
  if (caption.isEmpty()) {
    caption = QString::fromStdString(FileNameWithoutExt(fileName.toStdString()));
  }
  auto* item = new TMenuItemWrapper(caption, fileName, &menu);
  if (!fileName.isEmpty()) {
    // The desktop's icon for the kind of file, where the theme has one.
    QIcon icon = QFileIconProvider().icon(QFileInfo(fileName));
    if (!icon.isNull()) item->setIcon(icon);
  }
  menu.addAction(item);
  return item;
}

void ConfigureHelpMenu(QMenu* helpMenu) {
  ConfigureHelpMenu(helpMenu, DataDirectory());
}

void ConfigureHelpMenu(QMenu* helpMenu, const QString& programDirectory) {
  Check(helpMenu != nullptr, "Program Error: ConfigureHelpMenu");
  const QString helpFile = ApplicationHelpFile();
  if (!helpFile.isEmpty()) {
    SetApplicationHelpFile(QDir(programDirectory).filePath(QFileInfo(helpFile).fileName()));
  }
  new THelper(*helpMenu, programDirectory);
}

QUrl InternetShortcutUrl(const QString& fileName) {
  QSettings shortcut(fileName, QSettings::IniFormat);
  const QUrl url(shortcut.value(QStringLiteral("InternetShortcut/URL")).toString().trimmed(),
                 QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  const bool allowed = scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                       scheme == QLatin1String("mailto");
  return url.isValid() && allowed ? url : QUrl();
}

void OpenInternetShortcut(const QString& fileName) {
  const QUrl url = InternetShortcutUrl(fileName);
  if (url.isEmpty()) {
    throw Exception(
        QObject::tr("%1 holds no web address that can be opened.").arg(fileName).toStdString());
  }
  if (!QDesktopServices::openUrl(url)) {
    throw Exception(QObject::tr("Cannot open %1").arg(url.toString()).toStdString());
  }
}

}  // namespace ozmira
