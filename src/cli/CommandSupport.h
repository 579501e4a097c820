// What the commands of ozmira-cli share: the exit statuses, the usage
// error, messages on standard error (each engine message once), the parsing
// of FILE and options, and the loading of FILE as the program opens a
// document.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/Exceptions.h"
#include "engine/LoanTypes.h"

namespace ozmira {
class TDocWrapper;
}

namespace ozmira::cli {

inline constexpr int kCalculated = 0;
inline constexpr int kFailed = 1;
inline constexpr int kCalculatedWithProblems = 2;

// A wrong command line: the message, then a hint at the usage.
class UsageError : public Exception {
 public:
  using Exception::Exception;
};

// One line "ozmira-cli: message"; the "\r" line breaks of message boxes
// become new lines.
void ShowOnStandardError(const std::string& message);

// The messages the engine showed while a command ran, each shown once
// however often the engine repeats it (a solver meets the same fault on
// every trial).
class ShownOnce {
 public:
  void Show(const std::string& message);
  bool WasShown(const std::string& message) const { return shown_.count(message) != 0; }
  bool Empty() const { return shown_.empty(); }

 private:
  std::set<std::string> shown_;
};
ShownOnce& ShownMessages();

// FILE and the options in any order. An option of `valueOptions` takes
// its value from the next argument or after "=" (--format=json); a flag
// takes none. Anything else starting with "-" (but "-" itself, standard
// input) is a usage error, as are a second FILE and a missing one.
struct ParsedArguments {
  std::string file;
  std::map<std::string, std::string> values;
  std::set<std::string> flags;
};
ParsedArguments ParseArguments(const std::vector<std::string>& arguments,
                               const std::set<std::string>& valueOptions,
                               const std::set<std::string>& flags, const std::string& command);

// Loads FILE ("-" for standard input, read no further than any document
// reaches) into the document as the program opens one. Each value not used
// as stored is reported on standard error; with `strict` they are an error.
// Answers whether any was reported.
bool LoadDocument(TDocWrapper& document, const std::string& fileName, bool strict);

// The --solve value: amount, rate, nopmts, payment or nothing.
TWhatToCalc ParseSolve(const std::string& text);

// Takes the unknown to solve for when one is given (else the document's
// own) and runs the calculation the calculator window runs after an edit,
// so that every command works on the same figures.
void CalculateAsAfterAnEdit(TDocWrapper& document, std::optional<TWhatToCalc> solve);

void WriteStandardOutput(const std::string& text);

}  // namespace ozmira::cli
