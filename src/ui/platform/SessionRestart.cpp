#include "ui/platform/SessionRestart.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSessionManager>
#include <QStandardPaths>

#include "ui/platform/DesktopEntryText.h"
#include "ui/platform/DesktopNames.h"
#include "ui/platform/WriteProblem.h"

namespace ozmira {

namespace {

QString AutostartFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/autostart");
}

QString EntryPrefix() {
  return DesktopEntryId() + QStringLiteral("-restart-");
}

QString EntryPath(const QByteArray& document) {
  const QByteArray hash =
      QCryptographicHash::hash(document, QCryptographicHash::Sha256).toHex().left(16);
  return AutostartFolder() + QLatin1Char('/') + EntryPrefix() + QString::fromLatin1(hash) +
         QStringLiteral(".desktop");
}

QByteArray EntryContent(const QByteArray& document, const QString& programPath) {
  QString exec = DesktopExecProgram(programPath);
  if (!document.isEmpty()) exec += QLatin1Char(' ') + DesktopExecDocument(document);
  const QString content = QStringLiteral(
                              "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=Ozmira\n"
                              "Comment=Reopens the loan document that was open when the "
                              "session ended\n"
                              "Icon=%1\n"
                              "TryExec=%2\n"
                              "Exec=%3\n"
                              "NoDisplay=true\n"
                              "X-GNOME-Autostart-enabled=true\n")
                              .arg(DesktopEntryId(), DesktopStringValue(programPath), exec);
  return content.toUtf8();
}

// The entry this run wrote last.
QString& WrittenEntry() {
  static QString path;
  return path;
}

}  // namespace

QString WriteRestartEntry(const QByteArray& document, const QString& programPath) {
  // In bytes: a name that is not UTF-8 must not pass through a QString.
  QByteArray absolute = document;
  if (!absolute.isEmpty() && !absolute.startsWith('/'))
    absolute = QFile::encodeName(QDir::currentPath()) + '/' + absolute;
  const QString path = EntryPath(absolute);
  if (!WrittenEntry().isEmpty() && WrittenEntry() != path) QFile::remove(WrittenEntry());
  QSaveFile file(path);
  const QByteArray content = EntryContent(absolute, programPath);
  if (!QDir().mkpath(AutostartFolder()) || !file.open(QIODevice::WriteOnly) ||
      file.write(content) != content.size() || !file.commit()) {
    qWarning("ozmira: cannot write the restart entry %s: %s", qPrintable(path),
             qPrintable(WriteProblem(path, file.errorString())));
    return QString();
  }
  WrittenEntry() = path;
  return path;
}

QString WriteRestartEntry(const QByteArray& document) {
  return WriteRestartEntry(document, QCoreApplication::applicationFilePath());
}

int RemoveRestartEntries() {
  QDir folder(AutostartFolder());
  int removed = 0;
  for (const QString& name : folder.entryList({EntryPrefix() + QStringLiteral("*.desktop")},
                                              QDir::Files | QDir::Hidden)) {
    if (folder.remove(name)) ++removed;
  }
  return removed;
}

void InstallSessionRestart(QObject* context, SessionCommitHandler commitEdits,
                           std::function<QByteArray()> currentDocument) {
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, context,
                   [commitEdits = std::move(commitEdits),
                    currentDocument = std::move(currentDocument)](QSessionManager& manager) {
                     const bool goOn =
                         commitEdits([&manager] { return manager.allowsInteraction(); });
                     // The user has answered: the session manager may go on with the others.
                     manager.release();
                     if (!goOn) {
                       manager.cancel();
                       return;
                     }
                     manager.setRestartHint(QSessionManager::RestartNever);
                     WriteRestartEntry(currentDocument());
                   });
}

}  // namespace ozmira
