#include "cli/CommandSupport.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "common/Strings.h"
#include "document/FileContent.h"
#include "document/LoanDocument.h"

namespace ozmira::cli {

namespace {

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

}  // namespace

void ShowOnStandardError(const std::string& message) {
  std::fprintf(stderr, "ozmira-cli: %s\n", ReplaceAll(message, "\r", "\n").c_str());
}

void ShownOnce::Show(const std::string& message) {
  if (shown_.insert(message).second) ShowOnStandardError(message);
}

ShownOnce& ShownMessages() {
  static ShownOnce messages;
  return messages;
}

ParsedArguments ParseArguments(const std::vector<std::string>& arguments,
                               const std::set<std::string>& valueOptions,
                               const std::set<std::string>& flags, const std::string& command) {
  ParsedArguments parsed;
  bool haveFile = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.size() > 2 && argument.starts_with("--")) {
      const size_t equals = argument.find('=');
      const std::string name = argument.substr(0, equals);
      if (flags.count(name) != 0) {
        if (equals != std::string::npos) throw UsageError("option " + name + " takes no value");
        parsed.flags.insert(name);
        continue;
      }
      if (valueOptions.count(name) == 0) throw UsageError("unknown option " + name);
      std::string value;
      if (equals != std::string::npos) {
        value = argument.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      } else {
        throw UsageError("option " + name + " needs a value");
      }
      // --output "" is a value left out by mistake (an unset variable).
      if (value.empty()) throw UsageError("option " + name + " is empty");
      parsed.values[name] = value;
    } else if (argument.size() > 1 && argument[0] == '-') {
      throw UsageError("unknown option " + argument);
    } else if (haveFile) {
      throw UsageError("more than one FILE: " + parsed.file + ", " + argument);
    } else {
      parsed.file = argument;
      haveFile = true;
    }
  }
  if (!haveFile) throw UsageError(command + " needs a FILE");
  return parsed;
}

bool LoadDocument(TDocWrapper& document, const std::string& fileName, bool strict) {
  const std::string bytes = ReadInput(fileName);
  const std::string name = DisplayName(fileName);
  document.LoadFromText(bytes, name);
  const LoadProblems& problems = document.LastLoadProblems();
  for (const LoadProblem& problem : problems) ShowOnStandardError(name + ": " + problem.Text());
  if (strict && !problems.empty()) {
    throw Exception(name + ": " + std::to_string(problems.size()) +
                    (problems.size() == 1 ? " value" : " values") +
                    " not used as stored (--strict); nothing written");
  }
  return !problems.empty();
}

TWhatToCalc ParseSolve(const std::string& text) {
  if (text == "amount") return sfAmount;
  if (text == "rate") return sfRate;
  if (text == "nopmts") return sfNoPmts;
  if (text == "payment") return sfPayment;
  if (text == "nothing") return sfNothing;
  throw UsageError("unknown --solve value \"" + text +
                   "\" (amount, rate, nopmts, payment or nothing)");
}

void CalculateAsAfterAnEdit(TDocWrapper& document, std::optional<TWhatToCalc> solve) {
  if (solve) document.SetWhatToCalc(*solve);
  document.SetState(lsConstruction);
  document.Calculate();
}

void WriteStandardOutput(const std::string& text) {
  if (!WriteAll(STDOUT_FILENO, text)) {
    throw Exception("Cannot write standard output: " + std::system_category().message(errno));
  }
}

}  // namespace ozmira::cli
