// ozmira-cli: the loan engine and documents from the command line
// (see CalcCommand.h).
#include <clocale>
#include <csignal>
#include <string>
#include <vector>

#include "cli/CalcCommand.h"
#include "cli/HelpAndVersion.h"
#include "common/RegionalSettings.h"
#ifdef OZMIRA_CLI_PDF
#include "cli/PdfCommand.h"
#endif

int main(int argc, char* argv[]) {
  // A file-size limit (ulimit -f) then fails the write with a message
  // instead of killing the program half-way through a save.
  std::signal(SIGXFSZ, SIG_IGN);
  // Money, numbers and dates in the text report follow the user's locale,
  // as in the windows.
  std::setlocale(LC_ALL, "");
  ozmira::SetRegional(ozmira::RegionalSettings::FromPosixLocale());
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  std::vector<ozmira::cli::ExtraCommand> extraCommands;
#ifdef OZMIRA_CLI_PDF
  // The one command that uses Qt; calc never starts it.
  extraCommands.push_back(ozmira::cli::PdfCommand());
#endif
  if (const auto status = ozmira::cli::AnswerHelpAndVersion(arguments, extraCommands)) {
    return *status;
  }
  return ozmira::cli::RunCommandLine(arguments, extraCommands);
}
