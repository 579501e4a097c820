#include "ui/platform/DesktopEntryText.h"

namespace ozmira {

QString DesktopStringValue(const QString& text) {
  QString value;
  value.reserve(text.size());
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '\\':
        value += QLatin1String("\\\\");
        break;
      case '\n':
        value += QLatin1String("\\n");
        break;
      case '\t':
        value += QLatin1String("\\t");
        break;
      case '\r':
        value += QLatin1String("\\r");
        break;
      default:
        value += c;
    }
  }
  return value;
}

QString DesktopExecArgument(const QString& argument) {
  // The quoting rule first; the string escapes apply on top of it, so a
  // backslash inside the quotes ends up as four in the file.
  QString quoted = QStringLiteral("\"");
  for (const QChar c : argument) {
    switch (c.unicode()) {
      case '"':
      case '`':
      case '$':
      case '\\':
        quoted += QLatin1Char('\\');
        quoted += c;
        break;
      case '%':
        quoted += QLatin1String("%%");
        break;
      default:
        quoted += c;
    }
  }
  quoted += QLatin1Char('"');
  return DesktopStringValue(quoted);
}

QString DesktopExecProgram(const QString& programPath) {
  if (!programPath.contains(QLatin1Char('%'))) return DesktopExecArgument(programPath);
  return QStringLiteral("/usr/bin/env ") + DesktopExecArgument(programPath);
}

QString LocalFileUri(const QByteArray& path) {
  // Byte by byte: QUrl's encoding would read the path as UTF-8 first.
  return QStringLiteral("file://") + QString::fromLatin1(path.toPercentEncoding("/"));
}

QString DesktopExecDocument(const QByteArray& path) {
  const QString text = QString::fromUtf8(path);
  if (text.toUtf8() == path) return DesktopExecArgument(text);
  return DesktopExecArgument(LocalFileUri(path));
}

}  // namespace ozmira
