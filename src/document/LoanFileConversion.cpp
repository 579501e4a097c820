#include "document/LoanFileConversion.h"

#include <cmath>

#include "common/Dates.h"
#include "common/Translate.h"
#include "document/LoanDocument.h"
#include "document/StdFile.h"

namespace ozmira {

namespace {

const std::string kLoan = kLoanSection;
const std::string kInterestYear = kLoan + "\\InterestYear";

TInterestYear InterestYearOfCode(int code) {
  switch (code) {
    case 0:
      return iy366;
    case 4097:
      return iy364;
    case 8193:
      return iy360EU;
    default:
      return iy365;
  }
}

// Whether the key is there but does not read as a date: two different
// defaults come back only then.
bool DateDoesNotRead(const TStdFile& file, const char* key) {
  return file.ValueExists(kLoan, key) &&
         file.ReadDateTime(kLoan, key, 0) != file.ReadDateTime(kLoan, key, 1);
}

void AddProblem(LoadProblems& problems, const TStdFile& file, const std::string& section,
                const char* key, const std::string& reason, const char* usedKey) {
  problems.push_back(LoadProblem{section + "\\" + key, file.ReadString(section, key, ""), reason,
                                 file.ReadString(kLoan, usedKey, "")});
}

}  // namespace

void ConvertInterestYear(TStdFile& file, LoadProblems& problems) {
  try {
    if (!file.ValueExists(kInterestYear, "Value")) return;
    if (!file.ValueExists(kLoan, "RateYear22")) {
      file.WriteRateYear(InterestYearOfCode(file.ReadInteger(kInterestYear, "Value", 1)),
                         "Rate Year");
      if (file.ReadInteger(kInterestYear, "Value", 0) !=
          file.ReadInteger(kInterestYear, "Value", 1)) {
        AddProblem(problems, file, kInterestYear, "Value",
                   translate("Document", "not a whole number"), "RateYear22");
      }
    }
    file.DeleteKey(kInterestYear, "Value");
  } catch (...) {
    // A document that cannot be converted still opens, with the interest
    // year it has or the loan's present one.
  }
}

void ConvertDates(TStdFile& file, LoadProblems& problems) {
  for (const char* key : {"ContractDate22", "FirstDueDate22", "IsMortgage22", "MortgageDate22"}) {
    if (file.ValueExists(kLoan, key)) return;
  }
  const TDateTime contractText = file.ReadDateTime(kLoan, "ContractDate", Today());
  const TDateTime firstDue = file.ReadDateTime(kLoan, "DateOf1stPmt", contractText);
  const TDateTime making = file.ReadDateTime(kLoan, "MakingDate", contractText);
  const bool isMortgage = file.ReadBool(kLoan, "IsMortgage", false);

  file.WriteBool(kLoan, "IsMortgage22", "Mortgage Loan", isMortgage);
  if (isMortgage) {
    file.WriteDate(kLoan, "ContractDate22", "Contract Date", making);
    file.WriteDate(kLoan, "MortgageDate22", "Mortgage Date", contractText);
  } else {
    file.WriteDate(kLoan, "ContractDate22", "Contract Date", contractText);
  }
  file.WriteDate(kLoan, "FirstDueDate22", "First Due Date", firstDue);

  const std::string notADate = translate("Document", "not a date");
  if (file.ValueExists(kLoan, "IsMortgage") &&
      file.ReadInteger(kLoan, "IsMortgage", 0) != file.ReadInteger(kLoan, "IsMortgage", 1)) {
    AddProblem(problems, file, kLoan, "IsMortgage", translate("Document", "not a whole number"),
               "IsMortgage22");
  }
  // Each older date under its own key: one that does not read, and one that
  // reads as a date the program's fields never hold (a year of 199).
  const std::string outside = translate("Document", "a date outside the years 1900 to 9998");
  auto checkDate = [&](const char* key, TDateTime converted, const char* usedKey) {
    if (DateDoesNotRead(file, key)) {
      AddProblem(problems, file, kLoan, key, notADate, usedKey);
    } else if (file.ValueExists(kLoan, key) && IsOutsideProgramDates(std::trunc(converted))) {
      AddProblem(problems, file, kLoan, key, outside, usedKey);
    }
  };
  checkDate("ContractDate", contractText, isMortgage ? "MortgageDate22" : "ContractDate22");
  checkDate("DateOf1stPmt", firstDue, "FirstDueDate22");
  if (isMortgage) checkDate("MakingDate", making, "ContractDate22");
}

void ConvertOlderDocument(TStdFile& file, LoadProblems& problems) {
  ConvertInterestYear(file, problems);
  ConvertDates(file, problems);
}

}  // namespace ozmira
