// ozmira-cli: the loan engine and documents from the command line
// (see CalcCommand.h).
#include <clocale>
#include <csignal>
#include <string>
#include <vector>

#include "cli/CalcCommand.h"
#include "common/RegionalSettings.h"

int main(int argc, char* argv[]) {
  // A file-size limit (ulimit -f) then fails the write with a message
  // instead of killing the program half-way through a save.
  std::signal(SIGXFSZ, SIG_IGN);
  // Money, numbers and dates in the text report follow the user's locale,
  // as in the windows.
  std::setlocale(LC_ALL, "");
  ozmira::SetRegional(ozmira::RegionalSettings::FromPosixLocale());
  return ozmira::cli::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc));
}
