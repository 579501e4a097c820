// The options of ozmira-cli that ask about the program rather than run a
// command:
//
//   ozmira-cli --help | -h | help     the commands, on standard output
//   ozmira-cli --version | -v         "ozmira-cli <version>"
//   ozmira-cli calc|pdf ... --help    that command's usage
//
// each with exit status 0.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ozmira::cli {

// The exit status when the arguments (without the program name) ask for
// help or the version, after answering; nothing when a command is to run.
std::optional<int> AnswerHelpAndVersion(const std::vector<std::string>& arguments);

}  // namespace ozmira::cli
