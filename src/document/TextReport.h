// The text report of a loan: the borrower, the terms, the results and the
// payment schedule as plain text, for the Export command and the
// command-line program.
//
// Every line ends in CR LF. Headings read "***** Title *****"; fields read
// "Label:<TAB>value". Labels follow the interface language (all but
// "E-mail"); numbers, money and dates follow the regional settings. The
// schedule has one line per payment, seven cells joined by TABs; a zero
// amount leaves its cell empty:
//
//   ***** Payment Schedule *****
//   Payment #<TAB>Payment Date<TAB>Account Balance<TAB>...<TAB>Interest Unpaid
//   1<TAB>02/18/2006<TAB>$1,000.00<TAB>$85.61<TAB>$79.36<TAB>$6.25<TAB>
//
// The account balance of a payment is the principal it falls on (before
// the payment). The text is UTF-8.
#pragma once

#include <string>

namespace ozmira {

class TLoanDocument;

// The whole report. Raises the engine's error when the loan has no
// maturity date (payments past the year 9998).
std::string TextReport(const TLoanDocument& document);

// Creates or replaces the file with the report in one step (FileContent.h):
// on any failure the old file stays as it was and an Exception names the
// file and the reason.
void WriteTextReport(const std::string& fileName, const TLoanDocument& document);

}  // namespace ozmira
