// Writing values into desktop entries with the quoting and escaping rules
// of freedesktop.org's desktop-entry format, so that a path read back by any
// launcher is exactly the path written, whatever it holds.
#pragma once

#include <QString>

namespace ozmira {

// A value of type string: backslash, newline, tab and carriage return
// escaped (\\, \n, \t, \r).
QString DesktopStringValue(const QString& text);

// One argument of an Exec line, ready to be placed in the entry as it
// stands: quoted in double quotes with ", `, $ and \ escaped by a backslash,
// % written as %%, and then escaped as a string value. A path with spaces,
// quotes, $ or backslashes reaches the program as that one argument and is
// never read by a shell.
QString DesktopExecArgument(const QString& argument);

}  // namespace ozmira
