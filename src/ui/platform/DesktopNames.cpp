#include "ui/platform/DesktopNames.h"

#include <QFile>

#ifndef OZMIRA_APP_ID
#error "the build passes the names of cmake/Identity.cmake (OZMIRA_APP_ID, ...)"
#endif

namespace ozmira {

namespace {
QByteArray Resource(const QString& name) {
  QFile file(QStringLiteral(":/desktop/") + name);
  // Embedded at build time: a missing one is a broken build, not a user's
  // problem.
  if (!file.open(QIODevice::ReadOnly)) qFatal("resource :/desktop/%s is missing", qPrintable(name));
  return file.readAll();
}
}  // namespace

QString ProgramName() {
  return QStringLiteral(OZMIRA_PROGRAM_NAME);
}

QString DesktopEntryId() {
  return QStringLiteral(OZMIRA_APP_ID);
}

QString DocumentMimeType() {
  return QStringLiteral(OZMIRA_MIME_TYPE);
}

QString DataDirectoryFromProgram() {
  return QStringLiteral(OZMIRA_DATADIR_FROM_BINDIR);
}

QIcon ProgramIcon() {
  return QIcon(QStringLiteral(":/desktop/ozmira.svg"));
}

QByteArray SystemDesktopEntry() {
  return Resource(DesktopEntryId() + QStringLiteral(".desktop"));
}

QByteArray MimePackage() {
  return Resource(DesktopEntryId() + QStringLiteral(".xml"));
}

}  // namespace ozmira
