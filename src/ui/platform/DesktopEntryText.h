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

// The program's own part of an Exec line: its path as one argument. GLib's
// launcher looks the program up by the Exec line's first word before it
// turns %% back into %, and refuses an entry whose program it cannot find;
// a path with % therefore goes behind /usr/bin/env, which every launcher
// runs with the path restored.
QString DesktopExecProgram(const QString& programPath);

// A document's path (the file system's bytes) as one argument of an Exec
// line that gives those bytes back: the path itself when it is valid UTF-8
// (what an entry can hold), else its file:// URI with every byte outside
// the URI's plain letters percent-encoded, which the program's command line
// accepts (LocalFileOfArgument, CommandLine.h).
QString DesktopExecDocument(const QByteArray& path);

// The file:// URI of a local path given as bytes.
QString LocalFileUri(const QByteArray& path);

}  // namespace ozmira
