#include "cli/SettingsCommand.h"

#include "cli/CommandSupport.h"
#include "settings/OptionValues.h"

namespace ozmira::cli {

ProgramSettings::ProgramSettings() {
  product_.SetSettingsSubkey("TMainForm");
  product_.SetSettingsSection("Settings");
  settings_ = std::make_unique<TOzmiraSetupPro>(product_);
}

ProgramSettings::~ProgramSettings() = default;

const char* const kSettingsUsage =
    "Usage: ozmira-cli settings list\n"
    "       ozmira-cli settings set NAME VALUE\n"
    "\n"
    "Lists the options of the program's General Options (the company printed\n"
    "on schedules and coupons, the coupon notes, late fees, coupon order and\n"
    "spacing, the fiscal year end) as NAME=VALUE, \"# default\" marking a value\n"
    "not stored, or sets one, checked as the options dialog checks it, e.g.\n"
    "  ozmira-cli settings set Name \"Acme Lending\"\n"
    "  ozmira-cli settings set LateFees.Percent 4.5\n"
    "Yes/no options take true or false; numbers the regional format.\n";

int RunSettings(const std::vector<std::string>& arguments) {
  if (arguments.empty()) throw UsageError("settings needs list or set NAME VALUE");
  const std::string& action = arguments[0];
  if (action == "list") {
    if (arguments.size() != 1) throw UsageError("settings list takes no arguments");
    ProgramSettings program;
    std::string text;
    for (const OptionValue& option : OptionValues(program.Settings())) {
      text += option.name + "=" + option.text + (option.stored ? "" : "  # default") + "\n";
    }
    WriteStandardOutput(text);
    return kCalculated;
  }
  if (action == "set") {
    if (arguments.size() != 3) throw UsageError("settings set needs NAME and VALUE");
    ProgramSettings program;
    SetOptionValue(program.Settings(), arguments[1], arguments[2]);
    return kCalculated;
  }
  throw UsageError("unknown settings action \"" + action + "\" (list or set)");
}

}  // namespace ozmira::cli
