// The command line of ozmira-cli:
//
//   ozmira-cli calc FILE [--solve amount|rate|nopmts|payment|nothing]
//                        [--format text|json|csv] [--save OUT]
//
// calc opens FILE ("-" for standard input) as the main window opens a
// document, solves for the --solve unknown when one is given (else for the
// document's own), recalculates as the calculator window does after an
// edit, and prints the loan: the text report (the default), JSON or CSV
// (LoanOutput.h). With --save the calculated document is written to OUT,
// replacing it in one step.
//
// Everything is computed before anything is written: on any error the
// message goes to standard error, nothing to standard output, OUT stays as
// it was, and the exit status is 1. Messages the engine shows while it
// calculates go to standard error too and do not fail the command.
#pragma once

#include <string>
#include <vector>

namespace ozmira::cli {

// Runs the command line (without the program name); answers the exit status.
int RunCommandLine(const std::vector<std::string>& arguments);

}  // namespace ozmira::cli
