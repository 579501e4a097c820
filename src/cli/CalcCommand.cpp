#include "cli/CalcCommand.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

#include "cli/LoanOutput.h"
#include "common/ErrorDisplay.h"
#include "common/Exceptions.h"
#include "common/Strings.h"
#include "document/FileContent.h"
#include "document/LoanDocument.h"
#include "document/TextReport.h"
#include "engine/LoanTypes.h"

namespace ozmira::cli {

namespace {

constexpr const char* kUsage =
    "Usage: ozmira-cli calc FILE [--solve amount|rate|nopmts|payment|nothing]\n"
    "                            [--format text|json|csv] [--save OUT] [--strict]\n"
    "\n"
    "Opens the loan document FILE (\"-\" reads standard input), calculates it\n"
    "and prints the loan: the text report (text, the default), JSON or the\n"
    "payment schedule as CSV. --solve chooses the unknown to solve for instead\n"
    "of the document's own; --save writes the calculated document to OUT.\n"
    "Values of FILE that had to be replaced are reported on standard error;\n"
    "--strict makes them an error.\n"
    "\n"
    "Exit status: 0 calculated cleanly; 1 error, nothing written; 2 calculated,\n"
    "but with problems reported on standard error.\n";

enum class TFormat { Text, Json, Csv };

struct TCalcOptions {
  std::string fileName;
  std::optional<TWhatToCalc> solve;
  TFormat format = TFormat::Text;
  std::optional<std::string> saveName;
  bool strict = false;
};

constexpr int kCalculated = 0;
constexpr int kFailed = 1;
constexpr int kCalculatedWithProblems = 2;

// A wrong command line: the message, then a hint at the usage.
class EUsage : public Exception {
 public:
  using Exception::Exception;
};

// Messages may carry the "\r" line breaks of message boxes.
std::string ForTerminal(const std::string& message) {
  return ReplaceAll(message, "\r", "\n");
}

void ShowOnStandardError(const std::string& message) {
  std::fprintf(stderr, "ozmira-cli: %s\n", ForTerminal(message).c_str());
}

// The messages the engine showed while it loaded and calculated, each shown
// once however often the engine repeats it (a solver meets the same fault
// on every trial).
class OnceShown {
 public:
  void Show(const std::string& message) {
    if (shown_.insert(message).second) ShowOnStandardError(message);
  }
  bool WasShown(const std::string& message) const { return shown_.count(message) != 0; }
  bool Empty() const { return shown_.empty(); }

 private:
  std::set<std::string> shown_;
};

OnceShown& ShownMessages() {
  static OnceShown messages;
  return messages;
}

TWhatToCalc ParseSolve(const std::string& text) {
  if (text == "amount") return sfAmount;
  if (text == "rate") return sfRate;
  if (text == "nopmts") return sfNoPmts;
  if (text == "payment") return sfPayment;
  if (text == "nothing") return sfNothing;
  throw EUsage("unknown --solve value \"" + text + "\" (amount, rate, nopmts, payment or nothing)");
}

TFormat ParseFormat(const std::string& text) {
  if (text == "text") return TFormat::Text;
  if (text == "json") return TFormat::Json;
  if (text == "csv") return TFormat::Csv;
  throw EUsage("unknown --format value \"" + text + "\" (text, json or csv)");
}

// FILE and the options in any order; an option's value follows it or is
// joined to it by "=" (--format=json).
TCalcOptions ParseCalcOptions(const std::vector<std::string>& arguments) {
  TCalcOptions options;
  bool haveFile = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.size() > 2 && argument.starts_with("--")) {
      std::string name = argument;
      std::optional<std::string> value;
      const size_t equals = argument.find('=');
      if (equals != std::string::npos) name = argument.substr(0, equals);
      if (name == "--strict") {
        if (equals != std::string::npos) throw EUsage("option --strict takes no value");
        options.strict = true;
        continue;
      }
      if (equals != std::string::npos) {
        value = argument.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      }
      if (name != "--solve" && name != "--format" && name != "--save") {
        throw EUsage("unknown option " + name);
      }
      if (!value) throw EUsage("option " + name + " needs a value");
      if (name == "--solve") {
        options.solve = ParseSolve(*value);
      } else if (name == "--format") {
        options.format = ParseFormat(*value);
      } else {
        if (value->empty()) throw EUsage("option --save needs a file name");
        options.saveName = *value;
      }
    } else if (argument.size() > 1 && argument[0] == '-') {
      throw EUsage("unknown option " + argument);
    } else if (haveFile) {
      throw EUsage("more than one FILE: " + options.fileName + ", " + argument);
    } else {
      options.fileName = argument;
      haveFile = true;
    }
  }
  if (!haveFile) throw EUsage("calc needs a FILE");
  return options;
}

// Standard input is read as far as a document can reach, so that endless
// input (yes | ozmira-cli calc -) ends with a message, not with all memory.
std::string ReadInput(const std::string& fileName) {
  if (fileName != "-") return ReadFileContent(fileName);
  std::string content;
  switch (ReadAll(STDIN_FILENO, content)) {
    case ReadOutcome::Complete:
      break;
    case ReadOutcome::Failed:
      throw Exception("Cannot read standard input: " + std::system_category().message(errno));
    case ReadOutcome::TooLarge:
      throw Exception("Standard input is not a loan document: it is larger than " +
                      std::to_string(kLargestDocumentFile >> 20) + " MB");
  }
  return content;
}

std::string DisplayName(const std::string& fileName) {
  return fileName == "-" ? "standard input" : fileName;
}

std::string Output(const TLoanDocument& document, TFormat format) {
  switch (format) {
    case TFormat::Json:
      return LoanJson(document);
    case TFormat::Csv:
      return ScheduleCsv(document);
    case TFormat::Text:
      break;
  }
  return TextReport(document);
}

void WriteStandardOutput(const std::string& text) {
  if (!WriteAll(STDOUT_FILENO, text)) {
    throw Exception("Cannot write standard output: " + std::system_category().message(errno));
  }
}

int RunCalc(const std::vector<std::string>& arguments) {
  const TCalcOptions options = ParseCalcOptions(arguments);
  const std::string bytes = ReadInput(options.fileName);
  const std::string name = DisplayName(options.fileName);

  TDocWrapper document;
  document.LoadFromText(bytes, name);
  const LoadProblems& problems = document.LastLoadProblems();
  for (const LoadProblem& problem : problems) ShowOnStandardError(name + ": " + problem.Text());
  if (options.strict && !problems.empty()) {
    throw Exception(name + ": " + std::to_string(problems.size()) +
                    (problems.size() == 1 ? " value" : " values") +
                    " not used as stored (--strict); nothing written");
  }
  if (options.solve) document.SetWhatToCalc(*options.solve);
  // The calculator window's step after every edit.
  document.SetState(lsConstruction);
  document.Calculate();

  const std::string output = Output(document, options.format);
  if (options.saveName) ReplaceFileContent(*options.saveName, document.SaveToText());
  WriteStandardOutput(output);
  return problems.empty() && ShownMessages().Empty() ? kCalculated : kCalculatedWithProblems;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& arguments) {
  SetErrorDisplayHook([](const std::string& message, int) { ShownMessages().Show(message); });
  try {
    if (arguments.empty()) throw EUsage("no command given");
    const std::string& command = arguments[0];
    if (command == "--help" || command == "-h" || command == "help") {
      WriteStandardOutput(kUsage);
      return kCalculated;
    }
    if (command != "calc") throw EUsage("unknown command \"" + command + "\"");
    return RunCalc(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
  } catch (const EUsage& error) {
    ShowOnStandardError(error.Message());
    std::fputs(kUsage, stderr);
  } catch (const std::exception& error) {
    // An error the engine has shown already and then raised is told once.
    if (!ShownMessages().WasShown(error.what())) ShowOnStandardError(error.what());
  }
  return kFailed;
}

}  // namespace ozmira::cli
