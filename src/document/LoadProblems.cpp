#include "document/LoadProblems.h"

#include "common/Dates.h"
#include "common/Format.h"
#include "common/Money.h"
#include "common/Translate.h"
#include "document/LoanDocument.h"
#include "document/StdFile.h"
#include "engine/LoanProperties.h"

namespace ozmira {

namespace {

std::string UnreadableReason(PropertyForm form) {
  switch (form) {
    case PropertyForm::Real:
    case PropertyForm::Money:
      return translate("Document", "not a number");
    case PropertyForm::Date:
      return translate("Document", "not a day number");
    case PropertyForm::Bool:
    case PropertyForm::Integer:
    case PropertyForm::Enumeration:
    case PropertyForm::Period:
      break;
  }
  return translate("Document", "not a whole number");
}

// The stored value decoded by the file's own reads and written back as the
// document writes it (so that 2 for a boolean is "1", 7.50 is "7.5"), or
// false when it does not decode. A read given two different defaults
// answers the same only when the value decodes.
bool Normalise(const TStdFile& file, const std::string& section, const std::string& key,
               PropertyForm form, std::string& normalised, long double& number) {
  TStdFile scratch;
  switch (form) {
    case PropertyForm::Bool:
    case PropertyForm::Integer:
    case PropertyForm::Enumeration:
    case PropertyForm::Period: {
      const int value = file.ReadInteger(section, key, 0);
      if (value != file.ReadInteger(section, key, 1)) return false;
      if (form == PropertyForm::Bool) {
        scratch.WriteBool(section, key, "", value != 0);
      } else {
        scratch.WriteInteger(section, key, "", value);
      }
      number = value;
      break;
    }
    case PropertyForm::Real: {
      const long double value = file.ReadFloat(section, key, 0);
      if (value != file.ReadFloat(section, key, 1)) return false;
      scratch.WriteFloat(section, key, "", value);
      number = value;
      break;
    }
    case PropertyForm::Money: {
      const Money value = file.ReadMoney(section, key, Money());
      if (value != file.ReadMoney(section, key, Money::FromCount(1))) return false;
      scratch.WriteMoney(section, key, "", value);
      number = value.ToReal();
      break;
    }
    case PropertyForm::Date: {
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
std::string ImpossibleReason(PropertyForm form, long double number) {
  if (form == PropertyForm::Date) {
    if (IsOutsideProgramDates(static_cast<double>(number))) {
      return translate("Document", "a date outside the years 1900 to 9998");
    }
  } else if (form == PropertyForm::Period) {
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

  // The keys of the loan's property list, in the order a document writes
  // them; the borrower's texts always read.
  LoadProblems problems;
  for (const LoanProperty& property : LoanProperties()) {
    const std::string where = SectionOf(property, section);
    if (!file.ValueExists(where, property.key) || !loaded.ValueExists(where, property.key))
      continue;
    if (where == section &&
        std::find(converted.begin(), converted.end(), property.key) != converted.end()) {
      continue;
    }
    LoadProblem problem{where + "\\" + property.key, file.ReadString(where, property.key, ""), "",
                        loaded.ReadString(where, property.key, "")};
    std::string normalised;
    long double number = 0;
    if (!Normalise(file, where, property.key, property.form, normalised, number)) {
      problem.reason = UnreadableReason(property.form);
    } else if (property.setByRule) {
      continue;
    } else if (normalised != problem.used) {
      problem.reason = translate("Document", "out of range");
    } else {
      problem.reason = ImpossibleReason(property.form, number);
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
