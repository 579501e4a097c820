#include "cli/HelpAndVersion.h"

#include <algorithm>
#include <cstdio>

#include "cli/CalcCommand.h"
#include "settings/ModuleVersionNumber.h"
#ifdef OZMIRA_CLI_PDF
#include "cli/PdfCommand.h"
#endif

namespace ozmira::cli {

namespace {

constexpr const char* kCommands =
    "Usage: ozmira-cli calc FILE [OPTION]...\n"
#ifdef OZMIRA_CLI_PDF
    "       ozmira-cli pdf FILE --report schedule|coupons --output OUT.pdf\n"
#endif
    "       ozmira-cli --help | --version\n"
    "\n"
    "Calculates loan documents without a window.\n"
    "  calc  prints the calculated loan: text report, JSON or CSV\n"
#ifdef OZMIRA_CLI_PDF
    "  pdf   writes the printed payment schedule or coupon book as PDF\n"
#endif
    "\n"
    "'ozmira-cli COMMAND --help' shows the options of a command; see also\n"
    "ozmira-cli(1).\n"
    "\n"
    "Exit status: 0 calculated cleanly; 1 error, nothing written; 2 calculated,\n"
    "but with problems reported on standard error.\n";

bool IsHelp(const std::string& argument) {
  return argument == "--help" || argument == "-h";
}

}  // namespace

std::optional<int> AnswerHelpAndVersion(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return std::nullopt;
  const std::string& first = arguments.front();
  if (IsHelp(first) || first == "help") {
    std::fputs(kCommands, stdout);
    return 0;
  }
  if (first == "--version" || first == "-v") {
    std::printf("ozmira-cli %s\n", TExeFileVersion().Text().c_str());
    return 0;
  }
  // A command's --help counts until "--", after which it could be a file.
  const auto end = std::find(arguments.begin(), arguments.end(), "--");
  if (std::find_if(arguments.begin() + 1, end, IsHelp) == end) return std::nullopt;
  if (first == "calc") return RunCommandLine({"--help"});
#ifdef OZMIRA_CLI_PDF
  if (first == "pdf") return RunPdfCommand({"--help"});
#endif
  return std::nullopt;
}

}  // namespace ozmira::cli
