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

#include "document/LoadProblems.h"

namespace ozmira {

class TStdFile;

// Writes "RateYear22" from "Loan\InterestYear"/"Value" when the document
// has no "RateYear22" yet, then removes the old key. Does nothing when the
// old key is missing; never raises. An old value that is not a whole
// number (which gives a 365-day year) is added to problems.
void ConvertInterestYear(TStdFile& file, LoadProblems& problems);

// Writes "IsMortgage22", "ContractDate22", "MortgageDate22" (mortgages
// only) and "FirstDueDate22" from the old date texts, read in the regional
// short date format of the moment, when the document has none of the four
// new keys. An old text that does not read as a date gives today (the
// contract date) or the contract date (the others), and is added to
// problems, as is an "IsMortgage" that does not read.
void ConvertDates(TStdFile& file, LoadProblems& problems);

// Both, in that order.
void ConvertOlderDocument(TStdFile& file, LoadProblems& problems);

}  // namespace ozmira
