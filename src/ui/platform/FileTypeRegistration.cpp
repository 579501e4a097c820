#include "ui/platform/FileTypeRegistration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include "ui/platform/DesktopEntryText.h"
#include "ui/platform/DesktopNames.h"
#include "ui/platform/WriteProblem.h"

namespace ozmira {

namespace {

// An update tool that hangs must not keep the window from opening for long.
constexpr int kUpdateToolTimeoutMs = 30000;

// Writes content unless the file holds it already; answers whether it wrote.
bool WriteIfDifferent(const QString& path, const QByteArray& content) {
  QFile present(path);
  if (present.open(QIODevice::ReadOnly) && present.readAll() == content) return false;
  present.close();
  if (!QDir().mkpath(QFileInfo(path).path())) {
    qWarning("ozmira: cannot create the folder of %s: %s", qPrintable(path),
             qPrintable(WriteProblem(path)));
    return false;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
    qWarning("ozmira: cannot write %s: %s", qPrintable(path),
             qPrintable(WriteProblem(path, file.errorString())));
    return false;
  }
  return true;
}

void RunUpdateTool(const QString& tool, const QString& folder) {
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) return;  // the desktop picks the file up on its own
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.start(program, {folder});
  if (!process.waitForFinished(kUpdateToolTimeoutMs) ||
      process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    qWarning("ozmira: %s %s did not finish cleanly", qPrintable(tool), qPrintable(folder));
    process.kill();
    process.waitForFinished();
  }
}

}  // namespace

QByteArray UserDesktopEntry(const QString& programPath) {
  QList<QByteArray> lines = SystemDesktopEntry().split('\n');
  for (QByteArray& line : lines) {
    if (line.startsWith("Exec=")) {
      line = "Exec=" + DesktopExecProgram(programPath).toUtf8() + " %f";
    } else if (line.startsWith("TryExec=")) {
      line = "TryExec=" + DesktopStringValue(programPath).toUtf8();
    }
  }
  return lines.join('\n');
}

FileTypeRegistration RegisterFileType(const QString& programPath) {
  const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  const QString applications = dataHome + QStringLiteral("/applications");
  const QString mime = dataHome + QStringLiteral("/mime");

  FileTypeRegistration registration;
  registration.mimePackageWritten = WriteIfDifferent(
      mime + QStringLiteral("/packages/") + DesktopEntryId() + QStringLiteral(".xml"),
      MimePackage());
  registration.desktopEntryWritten = WriteIfDifferent(
      applications + QLatin1Char('/') + DesktopEntryId() + QStringLiteral(".desktop"),
      UserDesktopEntry(programPath));
  // The MIME database first: the desktop database lists the entry's types.
  if (registration.mimePackageWritten) RunUpdateTool(QStringLiteral("update-mime-database"), mime);
  if (registration.desktopEntryWritten) {
    RunUpdateTool(QStringLiteral("update-desktop-database"), applications);
  }
  return registration;
}

FileTypeRegistration RegisterFileType() {
  return RegisterFileType(QCoreApplication::applicationFilePath());
}

}  // namespace ozmira
