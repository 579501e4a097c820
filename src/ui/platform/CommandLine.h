// The program's command line:
//
//   ozmira [--help | --version] [Qt's own options] [--] [DOCUMENT]
//
// --help and --version print to standard output and end the program with
// status 0, with or without a display. A wrong command line (an unknown
// option, more than one document) is told on standard error, with a hint at
// --help, and ends it with status 1 before any window opens.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace ozmira {

// Before the application object exists (Qt's own options, such as
// -platform, are still in argv): answers the exit status when argv asks for
// --help or --version, after printing the answer; nothing otherwise.
std::optional<int> AnswerInformationOptions(int argc, char** argv);

// With the application's arguments (Qt's own options removed): the exit
// status of a wrong command line, after telling it; nothing when it is fine.
std::optional<int> CheckProgramArguments(const QStringList& arguments);

// The document named on the command line, as given (empty when none); the
// main window completes and opens it.
QString DocumentArgument(const QStringList& arguments);

}  // namespace ozmira
