// The user's regional settings: separators, currency form and decimals, the
// short date format. Read once from the POSIX locale at start-up; tests
// install their own with ScopedRegionalSettings, so that they run under
// U.S. and German settings without installed locales.
#pragma once

#include <cstdint>
#include <string>

namespace ozmira {

struct RegionalSettings {
  std::string decimalSeparator = ".";
  std::string thousandSeparator = ",";
  std::string currencySymbol = "$";
  // Position of the symbol for positive amounts: 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
  int currencyFormat = 0;
  // Form of negative amounts, the sixteen patterns 0 "($1)" ... 15 "(1 $)"
  // that regional settings have always used (see NumberText.cpp).
  int negativeCurrencyFormat = 0;
  // Currency decimals D; 2 where the locale gives none.
  int currencyDecimals = 2;
  // Short date format in the d/dd/M/MM/yy/yyyy notation ("MM/dd/yyyy").
  std::string shortDateFormat = "MM/dd/yyyy";

  static RegionalSettings UnitedStates();
  static RegionalSettings Germany();
  // The settings of the process's locale (setlocale(LC_ALL, "") decides).
  static RegionalSettings FromPosixLocale();
};

// The settings in force. Until something installs others these are read
// from the process's locale on first use.
const RegionalSettings& Regional();

// Installs new settings; also recomputes 10^D for money rounding.
void SetRegional(const RegionalSettings& settings);

// 10^D, kept with the settings for RoundMoney.
long double CurrencyPower();
// The ten-thousandths in one unit of the last currency decimal (100 for two
// decimals); 0 when the currency has more than four decimals.
std::int64_t CurrencyRoundingUnit();

// Installs settings for the lifetime of the object and restores the previous
// ones afterwards.
class ScopedRegionalSettings {
 public:
  explicit ScopedRegionalSettings(const RegionalSettings& settings);
  ~ScopedRegionalSettings();
  ScopedRegionalSettings(const ScopedRegionalSettings&) = delete;
  ScopedRegionalSettings& operator=(const ScopedRegionalSettings&) = delete;

 private:
  RegionalSettings previous_;
};

}  // namespace ozmira
