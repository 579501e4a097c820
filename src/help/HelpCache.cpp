#include "help/HelpCache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

namespace ozmira {

namespace {

constexpr const char* kStampName = "shipped.stamp";

// The shipped files the copy is made of: the collection and the
// documentation files (*.qch) beside it, which it names by relative paths.
QFileInfoList ShippedFiles(const QFileInfo& collection) {
  QFileInfoList files{collection};
  files += QDir(collection.absolutePath())
               .entryInfoList({QStringLiteral("*.qch")}, QDir::Files, QDir::Name);
  return files;
}

// What says the shipped files changed: each one's path, size and time.
QByteArray Stamp(const QFileInfoList& files) {
  QByteArray stamp;
  for (const QFileInfo& file : files) {
    stamp += QFile::encodeName(file.absoluteFilePath()) + '\t' + QByteArray::number(file.size()) +
             '\t' + QByteArray::number(file.lastModified().toMSecsSinceEpoch()) + '\n';
  }
  return stamp;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A fresh copy in a folder of its own, then moved into place, so that a
// second instance starting at the same moment never opens a half copy.
bool MakeCopy(const QFileInfoList& files, const QByteArray& stamp, const QString& folder) {
  const QString staging =
      folder + QStringLiteral(".new-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
  QDir stagingDir(staging);
  bool made = QDir().mkpath(staging);
  for (const QFileInfo& file : files) {
    if (!made) break;
    const QString target = stagingDir.filePath(file.fileName());
    // The installed files are read-only; the engine must write its copy.
    made = QFile::copy(file.absoluteFilePath(), target) &&
           QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  if (made) {
    QSaveFile stampFile(stagingDir.filePath(QLatin1String(kStampName)));
    made = stampFile.open(QIODevice::WriteOnly) && stampFile.write(stamp) == stamp.size() &&
           stampFile.commit();
  }
  if (made) {
    QDir(folder).removeRecursively();  // an older copy and its search index
    made = QDir().rename(staging, folder);
  }
  if (!made) QDir(staging).removeRecursively();
  return made;
}

}  // namespace

QString HelpCacheFolder() {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (cache.isEmpty()) return QString();
  return cache + QStringLiteral("/ozmira/help");
}

QString WritableHelpCollection(const QString& shippedCollection) {
  const QFileInfo shipped(shippedCollection);
  const QString cache = HelpCacheFolder();
  if (!shipped.isFile() || cache.isEmpty()) return QString();
  // One folder per shipped collection: the build's manual and an installed
  // one never share a copy.
  const QByteArray key = QCryptographicHash::hash(QFile::encodeName(shipped.absoluteFilePath()),
                                                  QCryptographicHash::Sha256)
                             .toHex()
                             .left(16);
  const QString folder = cache + QLatin1Char('/') + QString::fromLatin1(key);
  const QString copy = folder + QLatin1Char('/') + shipped.fileName();
  const QByteArray stamp = Stamp(ShippedFiles(shipped));
  if (QFileInfo(copy).isFile() &&
      ReadAll(folder + QLatin1Char('/') + QLatin1String(kStampName)) == stamp)
    return copy;
  if (!MakeCopy(ShippedFiles(shipped), stamp, folder)) {
    // Another instance may have put the same copy in place meanwhile.
    if (QFileInfo(copy).isFile() &&
        ReadAll(folder + QLatin1Char('/') + QLatin1String(kStampName)) == stamp)
      return copy;
    return QString();
  }
  return copy;
}

}  // namespace ozmira
