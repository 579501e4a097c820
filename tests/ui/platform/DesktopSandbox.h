// A desktop of the test's own: $XDG_DATA_HOME and $XDG_CONFIG_HOME in a
// temporary folder, and a PATH that holds only stand-ins for the desktop's
// update tools, which write each call (tool and arguments) into a log.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "UiTestSupport.h"

namespace ozmira::testing {

class DesktopSandbox {
 public:
  DesktopSandbox()
      : gio_(QStandardPaths::findExecutable(QStringLiteral("gio"))),
        validator_(QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"))),
        dataHome_("XDG_DATA_HOME", Path("data").toUtf8()),
        configHome_("XDG_CONFIG_HOME", Path("config").toUtf8()),
        path_("PATH", Path("bin").toUtf8()) {
    QDir().mkpath(Path("bin"));
    for (const char* tool : {"update-mime-database", "update-desktop-database"}) {
      AddTool(QString::fromLatin1(tool));
    }
  }

  QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
  QString DataHome() const { return Path("data"); }
  QString ConfigHome() const { return Path("config"); }

  // The calls of the stand-in tools so far, one "tool argument" a line.
  QStringList ToolCalls() const {
    QFile log(Path("tools.log"));
    if (!log.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  void RemoveTools() { QDir(Path("bin")).removeRecursively(); }

  // Found on the PATH the test started with.
  const QString& Gio() const { return gio_; }
  // Runs desktop-file-validate on an entry; its complaints, or empty.
  QString Validate(const QString& entry) const {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(validator_, {entry});
    if (!process.waitForFinished(30000)) return QStringLiteral("desktop-file-validate hangs");
    const QString output = QString::fromUtf8(process.readAll());
    return process.exitCode() == 0 && output.trimmed().isEmpty() ? QString() : output;
  }

 private:
  void AddTool(const QString& name) {
    const QString script = folder_.filePath(QStringLiteral("bin/") + name);
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("#!/bin/sh\necho \"%1 $*\" >> '%2'\n")
                   .arg(name, Path("tools.log"))
                   .toUtf8());
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }

  QTemporaryDir folder_;
  QString gio_;
  QString validator_;
  ScopedEnvironmentVariable dataHome_;
  ScopedEnvironmentVariable configHome_;
  ScopedEnvironmentVariable path_;
};

}  // namespace ozmira::testing
