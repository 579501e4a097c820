// The command line of ozmira-cli:
//
//   ozmira-cli calc FILE [--solve amount|rate|nopmts|payment|nothing]
//                        [--format text|json|csv] [--save OUT] [--strict]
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

#include <string>
#include <vector>

namespace ozmira::cli {

// Runs the command line (without the program name); answers the exit status.
int RunCommandLine(const std::vector<std::string>& arguments);

}  // namespace ozmira::cli
