#include "ui/platform/WriteProblem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace ozmira {

namespace {
QString SystemError(int error, const QByteArray& path) {
  return QStringLiteral("%1 (%2)").arg(QString::fromLocal8Bit(std::strerror(error)),
                                       QFile::decodeName(path));
}
}  // namespace

QString WriteProblem(const QString& filePath, const QString& fallback) {
  const QByteArray path = QFile::encodeName(QFileInfo(filePath).absoluteFilePath());
  // Each folder on the way, from the root.
  for (qsizetype slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1)) {
    const QByteArray folder = path.left(slash);
    struct stat status {};
    if (::stat(folder.constData(), &status) == 0) {
      if (!S_ISDIR(status.st_mode)) {
        return QStringLiteral("a file is in the way (%1)").arg(QFile::decodeName(folder));
      }
      continue;
    }
    if (errno != ENOENT) return SystemError(errno, folder);
    if (::mkdir(folder.constData(), 0777) != 0 && errno != EEXIST)
      return SystemError(errno, folder);
  }
  struct stat status {};
  if (::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode))
    return SystemError(EISDIR, path);
  const QByteArray folder = path.left(path.lastIndexOf('/'));
  if (::access(folder.constData(), W_OK) != 0) return SystemError(errno, folder);
  return fallback;
}

}  // namespace ozmira
