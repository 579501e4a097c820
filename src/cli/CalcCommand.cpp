#include "cli/CalcCommand.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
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
    "                            [--format text|json|csv] [--save OUT]\n"
    "\n"
    "Opens the loan document FILE (\"-\" reads standard input), calculates it\n"
    "and prints the loan: the text report (text, the default), JSON or the\n"
    "payment schedule as CSV. --solve chooses the unknown to solve for instead\n"
    "of the document's own; --save writes the calculated document to OUT.\n";

enum class TFormat { Text, Json, Csv };

struct TCalcOptions {
  std::string fileName;
  std::optional<TWhatToCalc> solve;
  TFormat format = TFormat::Text;
  std::optional<std::string> saveName;
};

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
      if (size_t equals = argument.find('='); equals != std::string::npos) {
        name = argument.substr(0, equals);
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

std::string ReadInput(const std::string& fileName) {
  if (fileName != "-") return ReadFileContent(fileName);
  std::string content;
  if (!ReadAll(STDIN_FILENO, content)) {
    throw Exception("Cannot read standard input: " + std::system_category().message(errno));
  }
  return content;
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

  TDocWrapper document;
  document.LoadFromText(bytes);
  if (options.solve) document.SetWhatToCalc(*options.solve);
  // The calculator window's step after every edit.
  document.SetState(lsConstruction);
  document.Calculate();

  const std::string output = Output(document, options.format);
  if (options.saveName) ReplaceFileContent(*options.saveName, document.SaveToText());
  WriteStandardOutput(output);
  return 0;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& arguments) {
  SetErrorDisplayHook([](const std::string& message, int) { ShowOnStandardError(message); });
  try {
    if (arguments.empty()) throw EUsage("no command given");
    const std::string& command = arguments[0];
    if (command == "--help" || command == "-h" || command == "help") {
      WriteStandardOutput(kUsage);
      return 0;
    }
    if (command != "calc") throw EUsage("unknown command \"" + command + "\"");
    return RunCalc(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
  } catch (const EUsage& error) {
    ShowOnStandardError(error.Message());
    std::fputs(kUsage, stderr);
  } catch (const std::exception& error) {
    ShowOnStandardError(error.what());
  }
  return 1;
}

}  // namespace ozmira::cli
