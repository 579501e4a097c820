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

}  // namespace ozmira
