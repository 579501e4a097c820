// Number and money texts as windows, reports and exports show them, and the
// strict parsing of numeric input. All of it follows the regional settings
// in force (RegionalSettings.h).
#pragma once

#include <string>

#include "common/Money.h"

namespace ozmira {

// Fixed-point text with n decimals, the regional decimal separator, no
// thousands separators, "-" for negatives, halves away from zero; at most 18
// significant digits.
std::string FormatFixed(long double value, int decimals);
// The same text the long way: the value printed to 18 significant digits,
// then rounded to the decimals. FormatFixed takes an equivalent shortcut
// wherever the two roundings cannot disagree.
std::string FormatFixedBySteps(long double value, int decimals);
// FormatFixed with the currency decimals: the form of edit fields.
std::string FormatMoneyFixed(Money money);
// The regional currency form: symbol, thousands separators, negative pattern.
std::string FormatMoney(Money money);
// FormatMoney, or the empty text for 0.
std::string FormatMoneyOrBlank(Money money);
// FormatFixed followed by " %".
std::string FormatPercent(long double value, int decimals);
// The general number format: the shortest text of up to 15 significant
// digits, with the regional decimal separator (7.5, 100000, 0.1, 1e-05).
std::string FormatGeneral(long double value);

// Strict conversions: optional sign, digits, the regional decimal separator,
// an exponent for floats; no blanks, thousands separators or symbols. The
// empty text gives the default; anything else that does not convert raises
// EConvertError "'%s' is not a valid integer value" or
// "'%s' is not a valid floating point value".
int ParseInt(const std::string& text, int defaultValue);
long double ParseFloat(const std::string& text, long double defaultValue);
long double ParseFloatOr(const std::string& text, long double defaultValue);
// The strict conversion with no default: the empty text fails as well.
long double StrToFloat(const std::string& text);
// The converted value rounded to 4 decimals.
Money ParseMoney(const std::string& text, Money defaultValue);
Money ParseMoneyOr(const std::string& text, Money defaultValue);

// The strict conversion itself, without the empty-text default; false when
// the text is not a number. Other layers (the document file) build on these.
bool TryStrToInt(const std::string& text, int& value);
bool TryStrToFloat(const std::string& text, long double& value);

}  // namespace ozmira
