// The settings command of ozmira-cli, and the program's settings as the
// commands open them:
//
//   ozmira-cli settings list             every option, one a line:
//                                        NAME=VALUE, followed by "  # default"
//                                        when the value is not stored
//   ozmira-cli settings set NAME VALUE   checks VALUE as the options dialog
//                                        checks its field, then stores it
//
// Both work on the store the program uses (OZMIRA_REGISTRY or the user's
// settings file) through its settings object, so a machine without a
// display can be set up for printing (settings/OptionValues.h has the
// names and rules). Exit status 0 when done; 1 when a value is refused or
// the store cannot be written (the message on standard error, nothing
// stored).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"

namespace ozmira::cli {

// The product object and its settings object, on the settings key the
// program's start-up sets.
class ProgramSettings {
 public:
  ProgramSettings();
  ~ProgramSettings();

  TProductInformation& Product() { return product_; }
  TOzmiraSetupPro& Settings() { return *settings_; }

 private:
  TProductInformation product_;
  std::unique_ptr<TOzmiraSetupPro> settings_;
};

extern const char* const kSettingsUsage;

int RunSettings(const std::vector<std::string>& arguments);

}  // namespace ozmira::cli
