// Keys of documents written by older versions of the program, converted in
// the file object (never on disk) before a document is loaded.
//
//   - The interest year was a period code in section "Loan\InterestYear":
//     0 meant a 366-day year, 4097 a 364-day year, 8193 the European
//     360-day year, anything else a 365-day year.
//   - The dates were regional date-time texts ("ContractDate",
//     "DateOf1stPmt", "MakingDate") beside a boolean "IsMortgage"; a
//     mortgage kept its mortgage date in "ContractDate" and its contract
//     date in "MakingDate". Today's documents store day numbers under keys
//     ending in "22".
#pragma once

namespace ozmira {

class TStdFile;

// Writes "RateYear22" from "Loan\InterestYear"/"Value" when the document
// has no "RateYear22" yet, then removes the old key. Does nothing when the
// old key is missing; never raises.
void ConvertInterestYear(TStdFile& file);

// Writes "IsMortgage22", "ContractDate22", "MortgageDate22" (mortgages
// only) and "FirstDueDate22" from the old date texts, read in the regional
// short date format of the moment, when the document has none of the four
// new keys. An old text that does not read as a date gives today (the
// contract date) or the contract date (the others).
void ConvertDates(TStdFile& file);

// Both, in that order.
void ConvertOlderDocument(TStdFile& file);

}  // namespace ozmira
