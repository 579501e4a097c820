// The command line of ozmira-cli:
//
//   ozmira-cli calc FILE [--solve amount|rate|nopmts|payment|nothing]
//                        [--format text|json|csv] [--save OUT] [--strict]
//   ozmira-cli settings list | set NAME VALUE      (SettingsCommand.h)
//
// calc opens FILE ("-" for standard input) as the main window opens a
// document, solves for the --solve unknown when one is given (else for the
// document's own), recalculates as the calculator window does after an
// edit, and prints the loan: the text report (the default), JSON or CSV
// (LoanOutput.h). With --save the calculated document is written to OUT,
// replacing it in one step; OUT must be a regular file (or new) that the
// user may write and that no running program holds open (FileContent.h).
//
// The exit status tells a script what happened:
//   0  calculated cleanly;
//   1  an error: its message on standard error, nothing on standard
//      output, OUT as it was;
//   2  calculated, but with problems reported on standard error: values of
//      FILE that were not used as stored (LoadProblems.h; --strict makes
//      them an error) or messages the engine showed while calculating
//      ("Too many compound periods!"), each message once.
// Input that is not a loan document (no section "Loan", a NUL byte, more
// than any document holds) is an error.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ozmira::cli {

// A command the program adds beside calc: pdf, which needs Qt and so lives
// in the program, not in this library. `run` gets the arguments after the
// command's name and answers the exit status; its errors are shown as
// calc's are.
struct ExtraCommand {
  std::string name;
  std::string usage;
  std::function<int(const std::vector<std::string>&)> run;
};

// Runs the command line (without the program name); answers the exit status.
int RunCommandLine(const std::vector<std::string>& arguments,
                   const std::vector<ExtraCommand>& extraCommands = {});

}  // namespace ozmira::cli
