// ozmira-cli: the loan engine and documents from the command line
// (see CalcCommand.h).
#include <clocale>
#include <string>
#include <vector>

#include "cli/CalcCommand.h"
#include "cli/HelpAndVersion.h"
#include "common/RegionalSettings.h"
#ifdef OZMIRA_CLI_PDF
#include "cli/PdfCommand.h"
#endif

int main(int argc, char* argv[]) {
  // Money, numbers and dates in the text report follow the user's locale,
  // as in the windows.
  std::setlocale(LC_ALL, "");
  ozmira::SetRegional(ozmira::RegionalSettings::FromPosixLocale());
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (const auto status = ozmira::cli::AnswerHelpAndVersion(arguments)) return *status;
#ifdef OZMIRA_CLI_PDF
  // The one command that uses Qt; calc never starts it.
  if (!arguments.empty() && arguments.front() == "pdf") {
    return ozmira::cli::RunPdfCommand(
        std::vector<std::string>(arguments.begin() + 1, arguments.end()));
  }
#endif
  return ozmira::cli::RunCommandLine(arguments);
}
