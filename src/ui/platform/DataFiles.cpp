#include "ui/platform/DataFiles.h"

#include <QDir>
#include <QFileInfo>

#include "common/Strings.h"
#include "ui/platform/DesktopNames.h"

namespace ozmira {

Q_LOGGING_CATEGORY(lcDataFiles, "ozmira.files", QtWarningMsg)

QString DataDirectory() {
  const QString programDirectory = QDir::cleanPath(QString::fromStdString(ProgramDirectory()));
  const QString installed =
      QDir::cleanPath(QDir(programDirectory).filePath(DataDirectoryFromProgram()));
  const QString directory = QFileInfo(installed).isDir() ? installed : programDirectory;
  qCDebug(lcDataFiles).noquote() << "data directory" << directory;
  return directory;
}

QString DataFilePath(const QString& name) {
  const QString path = QDir(DataDirectory()).filePath(name);
  qCDebug(lcDataFiles).noquote() << name << (QFileInfo::exists(path) ? "found:" : "missing:")
                                 << path;
  return path;
}

QString LanguageFilePath(const QString& abbreviation) {
  return DataFilePath(ProgramName() + QLatin1Char('.') + abbreviation);
}

}  // namespace ozmira
