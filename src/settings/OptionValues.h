// The options of the options dialog as texts, by the names of their stored
// values: what `ozmira-cli settings list` shows and `settings set` changes,
// so that a machine without a display can be set up. Values are read and
// written through the settings object, the store the program itself uses;
// a text is checked by the rules the options dialog applies to its field
// before anything is written, and those rules live here, for both.
//
// Names: Name, Address, City, State, ZIP, Phone, PhoneAlt, Email, ShowAPR,
// ShowEUAPRC, EUAPRCDecimals, Note0, Note1, Note2, ReadyToBeCut, CouponsPerPage, CouponSpace,
// FiscEndDay, FiscEndMonth, and the late-fee terms LateFees.Days,
// LateFees.Amount, LateFees.Percent, and the disclosure's choices
// Disclosure.PrepaymentPenalty, Disclosure.PrepaymentRefund,
// Disclosure.Estimates, Disclosure.Itemization (compared without regard to
// case).
// Texts are those of the dialog's fields: numbers, money and decimals in
// the regional format; yes/no options as "true" or "false" (also taken as
// "1"/"0", "yes"/"no", "on"/"off").
#pragma once

#include <string>
#include <vector>

namespace ozmira {

class TOzmiraSetupPro;

struct OptionValue {
  std::string name;
  // The value as the program reads it now, its default when not stored.
  std::string text;
  bool stored = false;
};

// Every option, in the order of the list above.
std::vector<OptionValue> OptionValues(TOzmiraSetupPro& settings);

// Checks the text and writes the option; an unknown name or a text the
// dialog would refuse raises an Exception that says why, and nothing is
// written.
void SetOptionValue(TOzmiraSetupPro& settings, const std::string& name, const std::string& text);

// The dialog's rules. Each raises an Exception with the dialog's message.
// The company needs a name (the dialog's OK stays disabled without one).
void CheckCompanyName(const std::string& name);
// A page without a coupon cannot be printed.
void CheckCouponsPerPage(int count);
// The end of the fiscal year must be a day of a year that is not a leap
// year (the dialog's day list never offers February 29).
void CheckFiscalYearEnd(int month, int day);

}  // namespace ozmira
