// The pdf command of ozmira-cli:
//
//   ozmira-cli pdf FILE --report schedule|coupons --output OUT.pdf [--strict]
//
// Opens FILE ("-" for standard input) as the main window opens a document,
// takes the fiscal year end of the settings into the loan as the main
// window does before printing, and writes the printed schedule or coupon
// book as a PDF, with the company, notes, late fees and coupon order of the
// settings store. It renders on Qt's offscreen platform: no display is
// needed. The main window's checks before printing are left out: a missing
// borrower name or address prints empty.
//
// Exit status as for calc (CalcCommand.h): 0 when the PDF was written
// cleanly; 1 on an error (the message on standard error, OUT untouched, as
// when the loan has no payment to print a coupon for); 2 when the PDF was
// written but values of FILE were not used as stored or the engine reported
// a problem (on standard error, each once). OUT is replaced in one step,
// never left half written.
#pragma once

#include "cli/CalcCommand.h"

namespace ozmira::cli {

ExtraCommand PdfCommand();

}  // namespace ozmira::cli
