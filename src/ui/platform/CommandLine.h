// The program's command line:
//
//   ozmira [--help | --version] [Qt's own options] [--] [DOCUMENT]
//
// DOCUMENT is a path or a file:// URI. A path that is not UTF-8 (a name
// from another system's encoding) would lose its bytes in Qt's texts: the
// program reads it as its file:// URI, which is what its restart entry
// writes for such a name too.
//
// --help and --version print to standard output and end the program with
// status 0, with or without a display. A wrong command line (an unknown
// option, more than one document) is told on standard error, with a hint at
// --help, and ends it with status 1 before any window opens.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace ozmira {

// Before the application object exists (Qt's own options, such as
// -platform, are still in argv): answers the exit status when argv asks for
// --help or --version, after printing the answer; nothing otherwise.
std::optional<int> AnswerInformationOptions(int argc, char** argv);

// The application's arguments from argv once QApplication has taken its own
// options out: each as UTF-8, except one that is not valid UTF-8, which is
// taken for a file name and given as its file:// URI (absolute), so that
// its bytes survive.
QStringList ProgramArguments(int argc, char** argv);

// With the application's arguments (Qt's own options removed): the exit
// status of a wrong command line, after telling it; nothing when it is fine.
std::optional<int> CheckProgramArguments(const QStringList& arguments);

// The document named on the command line, as given (empty when none); the
// main window completes and opens it.
QString DocumentArgument(const QStringList& arguments);

// The local file a document argument names, as the file system's bytes:
// a file:// URI (no host, or localhost) percent-decoded, anything else the
// path as given.
QByteArray LocalFileOfArgument(const QString& argument);

}  // namespace ozmira
