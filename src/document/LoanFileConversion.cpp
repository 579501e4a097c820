#include "document/LoanFileConversion.h"

#include "common/Dates.h"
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

}  // namespace

void ConvertInterestYear(TStdFile& file) {
  try {
    if (!file.ValueExists(kInterestYear, "Value")) return;
    if (!file.ValueExists(kLoan, "RateYear22")) {
      file.WriteRateYear(InterestYearOfCode(file.ReadInteger(kInterestYear, "Value", 1)),
                         "Rate Year");
    }
    file.DeleteKey(kInterestYear, "Value");
  } catch (...) {
    // A document that cannot be converted still opens, with the interest
    // year it has or the loan's present one.
  }
}

void ConvertDates(TStdFile& file) {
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
}

void ConvertOlderDocument(TStdFile& file) {
  ConvertInterestYear(file);
  ConvertDates(file);
}

}  // namespace ozmira
