#include "settings/OptionValues.h"

#include <functional>

#include "common/Dates.h"
#include "common/Exceptions.h"
#include "common/NumberText.h"
#include "common/Strings.h"
#include "common/Translate.h"
#include "settings/DisclosureSettings.h"
#include "settings/LateFeeSettings.h"
#include "settings/ProductSettings.h"
#include "settings/RegistryStore.h"

namespace ozmira {

namespace {

// The day lists of the dialog are built from this year.
constexpr int kNotALeapYear = 1999;

std::string BoolText(bool value) {
  return value ? "true" : "false";
}

bool ParseBool(const std::string& text) {
  for (const char* yes : {"true", "1", "yes", "on"}) {
    if (SameText(text, yes)) return true;
  }
  for (const char* no : {"false", "0", "no", "off"}) {
    if (SameText(text, no)) return false;
  }
  throw Exception("'" + text + "' is not true or false");
}

// The dialog's rule, with what the command line needs to know besides:
// the month and the day it was checked with.
void CheckFiscalYearEndOption(int month, int day) {
  try {
    CheckFiscalYearEnd(month, day);
  } catch (const Exception& refused) {
    throw Exception(refused.Message() + " (month " + std::to_string(month) + ", day " +
                    std::to_string(day) + "; FiscEndDay and FiscEndMonth are set one at a time)");
  }
}

// One option: how to read it as text, whether it is stored, and how to
// check and write a text.
struct Option {
  const char* name;
  std::function<std::string(TOzmiraSetupPro&)> read;
  std::function<bool(TOzmiraSetupPro&)> stored;
  std::function<void(TOzmiraSetupPro&, const std::string&)> write;
};

std::function<bool(TOzmiraSetupPro&)> InSettings(const char* name) {
  return
      [name](TOzmiraSetupPro& settings) { return settings.ValueExists(settings.Section(), name); };
}

std::function<bool(TOzmiraSetupPro&)> InDisclosure(const char* name) {
  return [name](TOzmiraSetupPro& settings) {
    DisclosureSettings disclosure(settings);
    return disclosure.ValueExists(disclosure.Section(), name);
  };
}

// A yes/no choice of the disclosure, named "Disclosure." + key.
Option DisclosureChoice(const char* name, const char* key, bool (DisclosureSettings::*read)(),
                        void (DisclosureSettings::*write)(bool)) {
  return {name,
          [read](TOzmiraSetupPro& s) {
            DisclosureSettings disclosure(s);
            return BoolText((disclosure.*read)());
          },
          InDisclosure(key),
          [write](TOzmiraSetupPro& s, const std::string& text) {
            const bool value = ParseBool(text);
            DisclosureSettings disclosure(s);
            (disclosure.*write)(value);
          }};
}

std::function<bool(TOzmiraSetupPro&)> InLateFees(const char* name) {
  return [name](TOzmiraSetupPro& settings) {
    TLateFeeSettings& lateFees = settings.LateFees();
    return lateFees.ValueExists(lateFees.Section(), name);
  };
}

// A text option written as typed.
Option Text(const char* name, std::string (TOzmiraSetupPro::*read)(),
            void (TOzmiraSetupPro::*write)(const std::string&)) {
  return {name, [read](TOzmiraSetupPro& s) { return (s.*read)(); }, InSettings(name),
          [write](TOzmiraSetupPro& s, const std::string& text) { (s.*write)(text); }};
}

Option Boolean(const char* name, bool (TOzmiraSetupPro::*read)(),
               void (TOzmiraSetupPro::*write)(bool)) {
  return {name, [read](TOzmiraSetupPro& s) { return BoolText((s.*read)()); }, InSettings(name),
          [write](TOzmiraSetupPro& s, const std::string& text) { (s.*write)(ParseBool(text)); }};
}

const std::vector<Option>& Options() {
  using S = TOzmiraSetupPro;
  static const std::vector<Option> options = {
      {"Name", [](S& s) { return s.Name(); }, InSettings("Name"),
       [](S& s, const std::string& text) {
         CheckCompanyName(text);
         s.SetName(text);
       }},
      Text("Address", &S::Address, &S::SetAddress),
      Text("City", &S::City, &S::SetCity),
      Text("State", &S::State, &S::SetState),
      Text("ZIP", &S::ZIP, &S::SetZIP),
      Text("Phone", &S::Phone, &S::SetPhone),
      Text("PhoneAlt", &S::PhoneAlt, &S::SetPhoneAlt),
      Text("Email", &S::Email, &S::SetEmail),
      Boolean("ShowAPR", &S::ShowAPR, &S::SetShowAPR),
      Boolean("ShowEUAPRC", &S::ShowEUAPRC, &S::SetShowEUAPRC),
      {"EUAPRCDecimals", [](S& s) { return std::to_string(s.EUAPRCDecimals()); },
       InSettings("EUAPRCDecimals"),
       [](S& s, const std::string& text) { s.SetEUAPRCDecimals(ParseInt(text, 0)); }},
      Text("Note0", &S::Note0, &S::SetNote0),
      Text("Note1", &S::Note1, &S::SetNote1),
      Text("Note2", &S::Note2, &S::SetNote2),
      Boolean("ReadyToBeCut", &S::ReadyToBeCut, &S::SetReadyToBeCut),
      {"CouponsPerPage", [](S& s) { return std::to_string(s.CouponsPerPage()); },
       InSettings("CouponsPerPage"),
       [](S& s, const std::string& text) {
         const int count = ParseInt(text, 0);
         CheckCouponsPerPage(count);
         s.SetCouponsPerPage(count);
       }},
      // The dialog's strict conversion: an empty text does not convert either.
      {"CouponSpace", [](S& s) { return FormatGeneral(s.CouponSpace()); },
       InSettings("CouponSpace"),
       [](S& s, const std::string& text) {
         s.SetCouponSpace(static_cast<double>(StrToFloat(text)));
       }},
      // Day and month are set one at a time, each checked with the other.
      {"FiscEndDay", [](S& s) { return std::to_string(s.FiscEndDay()); }, InSettings("FiscEndDay"),
       [](S& s, const std::string& text) {
         const int day = ParseInt(text, 0);
         CheckFiscalYearEndOption(s.FiscEndMonth(), day);
         s.SetFiscEndDay(day);
       }},
      {"FiscEndMonth", [](S& s) { return std::to_string(s.FiscEndMonth()); },
       InSettings("FiscEndMonth"),
       [](S& s, const std::string& text) {
         const int month = ParseInt(text, 0);
         CheckFiscalYearEndOption(month, s.FiscEndDay());
         s.SetFiscEndMonth(month);
       }},
      {"LateFees.Days", [](S& s) { return std::to_string(s.LateFees().Days()); },
       InLateFees("Days"),
       [](S& s, const std::string& text) { s.LateFees().SetDays(ParseInt(text, 0)); }},
      {"LateFees.Amount", [](S& s) { return FormatMoneyFixed(s.LateFees().Amount()); },
       InLateFees("Amount"),
       [](S& s, const std::string& text) { s.LateFees().SetAmount(ParseMoney(text, Money())); }},
      {"LateFees.Percent", [](S& s) { return FormatGeneral(s.LateFees().Percent()); },
       InLateFees("Percent"),
       [](S& s, const std::string& text) { s.LateFees().SetPercent(ParseFloat(text, 0)); }},
      DisclosureChoice("Disclosure.PrepaymentPenalty", "PrepaymentPenalty",
                       &DisclosureSettings::PrepaymentPenalty,
                       &DisclosureSettings::SetPrepaymentPenalty),
      DisclosureChoice("Disclosure.PrepaymentRefund", "PrepaymentRefund",
                       &DisclosureSettings::PrepaymentRefund,
                       &DisclosureSettings::SetPrepaymentRefund),
      DisclosureChoice("Disclosure.Estimates", "Estimates", &DisclosureSettings::Estimates,
                       &DisclosureSettings::SetEstimates),
      DisclosureChoice("Disclosure.Itemization", "Itemization", &DisclosureSettings::Itemization,
                       &DisclosureSettings::SetItemization),
  };
  return options;
}

}  // namespace

std::vector<OptionValue> OptionValues(TOzmiraSetupPro& settings) {
  std::vector<OptionValue> values;
  for (const Option& option : Options()) {
    values.push_back({option.name, option.read(settings), option.stored(settings)});
  }
  return values;
}

void SetOptionValue(TOzmiraSetupPro& settings, const std::string& name, const std::string& text) {
  for (const Option& option : Options()) {
    if (!SameText(name, option.name)) continue;
    try {
      option.write(settings, text);
    } catch (const ERegistryException&) {
      throw;  // the store's own message names what failed
    } catch (const Exception& refused) {
      throw Exception(std::string(option.name) + " \"" + text + "\" refused: " + refused.Message());
    }
    return;
  }
  throw Exception("there is no option \"" + name + "\" (ozmira-cli settings list shows them)");
}

void CheckCompanyName(const std::string& name) {
  if (name.empty())
    throw Exception(translate("ozmira::TGenOptStdForm", "The company needs a name."));
}

void CheckCouponsPerPage(int count) {
  if (count < 1) {
    throw Exception(
        translate("ozmira::TGenOptProForm", "The number of coupons per page must be at least 1."));
  }
}

void CheckFiscalYearEnd(int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(kNotALeapYear, month)) {
    throw Exception(translate("ozmira::TGenOptProForm", "Invalid date settings"));
  }
}

}  // namespace ozmira
