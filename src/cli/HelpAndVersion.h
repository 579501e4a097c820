// The options of ozmira-cli that ask about the program rather than run a
// command, besides "--help" before any command (RunCommandLine):
//
//   ozmira-cli --version | -v         "ozmira-cli <version>"
//   ozmira-cli COMMAND ... --help     the usage, as "ozmira-cli --help"
//
// each on standard output, with exit status 0.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/CalcCommand.h"

namespace ozmira::cli {

// The exit status when the arguments (without the program name) ask for
// the version or a command's help, after answering; nothing when a command
// is to run.
std::optional<int> AnswerHelpAndVersion(const std::vector<std::string>& arguments,
                                        const std::vector<ExtraCommand>& extraCommands);

}  // namespace ozmira::cli
