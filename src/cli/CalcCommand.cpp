#include "cli/CalcCommand.h"

#include <cstdio>
#include <optional>

#include "cli/CommandSupport.h"
#include "cli/LoanOutput.h"
#include "cli/SettingsCommand.h"
#include "common/ErrorDisplay.h"
#include "document/FileContent.h"
#include "document/LoanDocument.h"
#include "document/ScheduleExport.h"
#include "document/TextReport.h"
#include "engine/LoanTypes.h"

namespace ozmira::cli {

namespace {

constexpr const char* kUsage =
    "Usage: ozmira-cli calc FILE [--solve amount|rate|nopmts|payment|nothing]\n"
    "                            [--format text|json|csv|xlsx] [--output FILE]\n"
    "                            [--save OUT] [--strict]\n"
    "\n"
    "Opens the loan document FILE (\"-\" reads standard input), calculates it\n"
    "and prints the loan: the text report (text, the default), JSON or the\n"
    "payment schedule as CSV. --solve chooses the unknown to solve for instead\n"
    "of the document's own; --save writes the calculated document to OUT.\n"
    "--output writes the output to FILE instead; xlsx (the payment schedule\n"
    "and the loan as an Excel workbook) is written only there.\n"
    "Values of FILE that had to be replaced are reported on standard error;\n"
    "--strict makes them an error.\n"
    "\n"
    "Exit status: 0 calculated cleanly; 1 error, nothing written; 2 calculated,\n"
    "but with problems reported on standard error.\n";

enum class OutputFormat { Text, Json, Csv, Xlsx };

OutputFormat ParseFormat(const std::string& text) {
  if (text == "text") return OutputFormat::Text;
  if (text == "json") return OutputFormat::Json;
  if (text == "csv") return OutputFormat::Csv;
  if (text == "xlsx") return OutputFormat::Xlsx;
  throw UsageError("unknown --format value \"" + text + "\" (text, json, csv or xlsx)");
}

std::string Output(const TLoanDocument& document, OutputFormat format) {
  switch (format) {
    case OutputFormat::Json:
      return LoanJson(document);
    case OutputFormat::Csv:
      return ScheduleCsv(document);
    case OutputFormat::Text:
    case OutputFormat::Xlsx:
      break;
  }
  return TextReport(document);
}

int RunCalc(const std::vector<std::string>& arguments) {
  const ParsedArguments parsed = ParseArguments(
      arguments, {"--solve", "--format", "--output", "--save"}, {"--strict"}, "calc");
  // Every option is checked before FILE is read.
  std::optional<TWhatToCalc> solve;
  if (auto text = parsed.values.find("--solve"); text != parsed.values.end()) {
    solve = ParseSolve(text->second);
  }
  OutputFormat format = OutputFormat::Text;
  if (auto text = parsed.values.find("--format"); text != parsed.values.end()) {
    format = ParseFormat(text->second);
  }
  const auto output = parsed.values.find("--output");
  const bool toFile = output != parsed.values.end();
  if (format == OutputFormat::Xlsx && !toFile)
    throw UsageError("--format xlsx needs --output FILE");
  TDocWrapper document;
  const bool loadProblems =
      LoadDocument(document, parsed.file, parsed.flags.count("--strict") != 0);
  CalculateAsAfterAnEdit(document, solve);

  const std::string text = format == OutputFormat::Xlsx ? std::string() : Output(document, format);
  if (auto save = parsed.values.find("--save"); save != parsed.values.end()) {
    ReplaceFileContent(save->second, document.SaveToText());
  }
  if (format == OutputFormat::Xlsx) {
    WriteScheduleWorkbook(output->second, document, {});
  } else if (toFile) {
    ReplaceFileContent(output->second, text);
  } else {
    WriteStandardOutput(text);
  }
  return !loadProblems && ShownMessages().Empty() ? kCalculated : kCalculatedWithProblems;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& arguments,
                   const std::vector<ExtraCommand>& extraCommands) {
  std::string usage = kUsage;
  usage += "\n" + std::string(kSettingsUsage);
  for (const ExtraCommand& extra : extraCommands) usage += "\n" + extra.usage;
  // A mistake in a known command is followed by that command's usage only.
  std::string commandUsage = usage;
  SetErrorDisplayHook([](const std::string& message, int) { ShownMessages().Show(message); });
  try {
    if (arguments.empty()) throw UsageError("no command given");
    const std::string& command = arguments[0];
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (command == "--help" || command == "-h" || command == "help") {
      WriteStandardOutput(usage);
      return kCalculated;
    }
    if (command == "calc") {
      commandUsage = kUsage;
      return RunCalc(rest);
    }
    if (command == "settings") {
      commandUsage = kSettingsUsage;
      return RunSettings(rest);
    }
    for (const ExtraCommand& extra : extraCommands) {
      if (command == extra.name) {
        commandUsage = extra.usage;
        return extra.run(rest);
      }
    }
    throw UsageError("unknown command \"" + command + "\"");
  } catch (const UsageError& error) {
    ShowOnStandardError(error.Message());
    std::fputs(commandUsage.c_str(), stderr);
  } catch (const std::exception& error) {
    // An error the engine has shown already and then raised is told once.
    if (!ShownMessages().WasShown(error.what())) ShowOnStandardError(error.what());
  }
  return kFailed;
}

}  // namespace ozmira::cli
