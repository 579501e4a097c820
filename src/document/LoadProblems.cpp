#include "document/LoadProblems.h"

#include <array>

#include "common/Dates.h"
#include "common/Format.h"
#include "common/Money.h"
#include "common/Translate.h"
#include "document/LoanDocument.h"
#include "document/StdFile.h"

namespace ozmira {

namespace {

enum class Form { Bool, Integer, Enumeration, Period, Real, Money, Date };

// Where a key lives: below the base section, or in a section of its own
// that the file type fixes.
enum class Where { Base, BelowBase, Fixed };

struct KeyCheck {
  Where where;
  const char* section;  // the suffix below the base, or the fixed section
  const char* key;
  Form form;
  // The document class sets the value by rule, whatever the file holds: the
  // value only has to read.
  bool setByRule = false;
};

// The keys of the loan file format in the order a document writes them.
// The borrower's texts always read.
constexpr std::array<KeyCheck, 25> kKeys = {{
    {Where::Base, "", "Accumulate", Form::Bool, true},
    {Where::Base, "", "CanadianMortgage", Form::Bool},
    {Where::Base, "", "Locked", Form::Bool},
    {Where::Base, "", "Default Escrow Payment", Form::Money},
    {Where::Fixed, "Loan", "RateYear22", Form::Enumeration},
    {Where::BelowBase, "\\PaymentPeriod", "Value", Form::Period},
    {Where::BelowBase, "\\CompoundPeriod", "Value", Form::Period},
    {Where::Base, "", "Amount", Form::Money},
    {Where::Base, "", "ContractDate22", Form::Date},
    {Where::Base, "", "FirstDueDate22", Form::Date},
    {Where::Base, "", "NoPmts", Form::Integer},
    {Where::Base, "", "InterestRate", Form::Real},
    {Where::Base, "", "PeriodicPmt", Form::Money},
    {Where::Base, "", "BalloonMode", Form::Bool},
    {Where::Base, "", "BalloonPmt", Form::Money},
    {Where::Base, "", "BalloonRow", Form::Integer},
    {Where::Base, "", "State", Form::Integer, true},
    {Where::Fixed, "Loan", "Amortization", Form::Enumeration},
    {Where::Base, "", "IsMortgage22", Form::Bool},
    {Where::Base, "", "MortgageDate22", Form::Date},
    {Where::Base, "", "PFCAmount", Form::Money},
    {Where::Base, "", "PFCPercent", Form::Real},
    {Where::Fixed, "Settings", "DueMode", Form::Enumeration},
    {Where::Fixed, "Settings", "WhatToCalc", Form::Enumeration},
    {Where::Base, "", "AmortizedIn", Form::Integer},
}};

std::string SectionOf(const KeyCheck& check, const std::string& base) {
  switch (check.where) {
    case Where::Base:
      return base;
    case Where::BelowBase:
      return base + check.section;
    case Where::Fixed:
      break;
  }
  return check.section;
}

std::string UnreadableReason(Form form) {
  switch (form) {
    case Form::Real:
    case Form::Money:
      return translate("Document", "not a number");
    case Form::Date:
      return translate("Document", "not a day number");
    case Form::Bool:
    case Form::Integer:
    case Form::Enumeration:
    case Form::Period:
      break;
  }
  return translate("Document", "not a whole number");
}

// The stored value decoded by the file's own reads and written back as the
// document writes it (so that 2 for a boolean is "1", 7.50 is "7.5"), or
// false when it does not decode. A read given two different defaults
// answers the same only when the value decodes.
bool Normalise(const TStdFile& file, const std::string& section, const std::string& key, Form form,
               std::string& normalised, long double& number) {
  TStdFile scratch;
  switch (form) {
    case Form::Bool:
    case Form::Integer:
    case Form::Enumeration:
    case Form::Period: {
      const int value = file.ReadInteger(section, key, 0);
      if (value != file.ReadInteger(section, key, 1)) return false;
      if (form == Form::Bool) {
        scratch.WriteBool(section, key, "", value != 0);
      } else {
        scratch.WriteInteger(section, key, "", value);
      }
      number = value;
      break;
    }
    case Form::Real: {
      const long double value = file.ReadFloat(section, key, 0);
      if (value != file.ReadFloat(section, key, 1)) return false;
      scratch.WriteFloat(section, key, "", value);
      number = value;
      break;
    }
    case Form::Money: {
      const Money value = file.ReadMoney(section, key, Money());
      if (value != file.ReadMoney(section, key, Money::FromCount(1))) return false;
      scratch.WriteMoney(section, key, "", value);
      number = value.ToReal();
      break;
    }
    case Form::Date: {
      const TDateTime value = file.ReadDate(section, key, 0);
      if (value != file.ReadDate(section, key, 1)) return false;
      scratch.WriteDate(section, key, "", value);
      number = value;
      break;
    }
  }
  normalised = scratch.ReadString(section, key, "");
  return true;
}

// What the windows never produce, though the load keeps it: a reason, or
// empty.
std::string ImpossibleReason(Form form, long double number) {
  if (form == Form::Date) {
    if (IsOutsideProgramDates(static_cast<double>(number))) {
      return translate("Document", "a date outside the years 1900 to 9998");
    }
  } else if (form == Form::Period) {
    const int code = static_cast<int>(number);
    if ((code & 0xFFF) != 0) return {};
    const unsigned units = static_cast<unsigned>(code) < 0x4000u ? static_cast<unsigned>(code) >> 12
                                                                 : static_cast<unsigned>(puYears);
    switch (units) {
      case puDays:
        return translate("Document", "a period of 0 days");
      case puWeeks:
        return translate("Document", "a period of 0 weeks");
      case puYears:
        return translate("Document", "a period of 0 years");
      default:
        break;  // 0 months is half a month
    }
  }
  return {};
}

// The stored text as a line of a message: short, and without control
// characters that a terminal would act upon (C0, DEL, and the C1 controls
// that Windows-1252 text can bring).
std::string Shown(const std::string& text) {
  constexpr size_t kLongest = 40;
  std::string shown;
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool continuation = (byte & 0xC0) == 0x80;
    if (!continuation && characters++ == kLongest) return shown + "...";
    if (byte < 0x20 || byte == 0x7F) {
      shown += '?';
    } else if (byte == 0xC2 && i + 1 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      shown += '?';
      ++i;
    } else {
      shown += text[i];
    }
  }
  return shown;
}

}  // namespace

std::string LoadProblem::Text() const {
  if (used == stored) {
    return Format(translate("Document", "%s = \"%s\": %s; used as it is"), key, Shown(stored),
                  reason);
  }
  return Format(translate("Document", "%s = \"%s\": %s; %s used instead"), key, Shown(stored),
                reason, Shown(used));
}

bool IsOutsideProgramDates(double day) {
  static const TDateTime first = EncodeDate(1900, 1, 1);
  static const TDateTime last = EncodeDate(9998, 12, 31);
  return day < first || day > last;
}

LoadProblems FindLoadProblems(const TStdFile& file, TLoanDocument& document,
                              const std::string& section,
                              const std::vector<std::string>& converted) {
  // What the loan holds now, in the file's form; a key it does not write
  // was not read either under the loan's terms.
  TStdFile loaded;
  document.SaveToFile(loaded, section);

  LoadProblems problems;
  for (const KeyCheck& check : kKeys) {
    const std::string where = SectionOf(check, section);
    if (!file.ValueExists(where, check.key) || !loaded.ValueExists(where, check.key)) continue;
    if (where == section &&
        std::find(converted.begin(), converted.end(), check.key) != converted.end()) {
      continue;
    }
    LoadProblem problem{where + "\\" + check.key, file.ReadString(where, check.key, ""), "",
                        loaded.ReadString(where, check.key, "")};
    std::string normalised;
    long double number = 0;
    if (!Normalise(file, where, check.key, check.form, normalised, number)) {
      problem.reason = UnreadableReason(check.form);
    } else if (check.setByRule) {
      continue;
    } else if (normalised != problem.used) {
      problem.reason = translate("Document", "out of range");
    } else {
      problem.reason = ImpossibleReason(check.form, number);
      if (problem.reason.empty()) continue;
    }
    problems.push_back(std::move(problem));
  }
  return problems;
}

std::string LoadProblemsMessage(const std::string& fileName, const LoadProblems& problems) {
  std::string message = Format(
      translate("Document", "Some values of %s could not be used as they are stored:"), fileName);
  for (const LoadProblem& problem : problems) message += "\r" + problem.Text();
  return message;
}

}  // namespace ozmira
