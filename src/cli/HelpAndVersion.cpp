#include "cli/HelpAndVersion.h"

#include <algorithm>
#include <cstdio>

#include "settings/ModuleVersionNumber.h"

namespace ozmira::cli {

namespace {
bool IsHelp(const std::string& argument) {
  return argument == "--help" || argument == "-h";
}
}  // namespace

std::optional<int> AnswerHelpAndVersion(const std::vector<std::string>& arguments,
                                        const std::vector<ExtraCommand>& extraCommands) {
  if (arguments.empty()) return std::nullopt;
  if (arguments.front() == "--version" || arguments.front() == "-v") {
    std::printf("ozmira-cli %s\n", TExeFileVersion().Text().c_str());
    return 0;
  }
  // A command's --help counts until "--", after which it could be a file.
  const auto end = std::find(arguments.begin(), arguments.end(), "--");
  if (std::find_if(arguments.begin() + 1, end, IsHelp) == end) return std::nullopt;
  return RunCommandLine({"--help"}, extraCommands);
}

}  // namespace ozmira::cli
