// The pdf command of ozmira-cli:
//
//   ozmira-cli pdf FILE --report schedule|coupons|disclosure --output OUT.pdf
//                  [--solve amount|rate|nopmts|payment|nothing] [--strict]
//                  [--with-default-lender]
//
// Opens FILE ("-" for standard input) as the main window opens a document,
// takes the fiscal year end of the settings into the loan as the main
// window does before printing, calculates the loan as calc does (the
// --solve unknown, else the document's own; then the calculator window's
// step after an edit), so that the pages show the figures calc prints, and
// writes the printed schedule or coupon book as a PDF, with the company,
// notes, late fees and coupon order of the settings store. It renders on
// Qt's offscreen platform: no display is needed.
//
// Of the main window's checks before printing it keeps the one about the
// lender: while the setup is incomplete or the company printed on the pages
// is still the maker's sample (TProductInformation::PrintsSampleLender) it
// refuses, saying how to set the company (ozmira-cli settings set), unless
// --with-default-lender asks for the sample. A missing borrower name or
// address prints empty.
//
// Exit status as for calc (CalcCommand.h): 0 when the PDF was written
// cleanly; 1 on an error (the message on standard error, OUT untouched, as
// when the loan has no payment to print a coupon for or the lender is the
// sample); 2 when the PDF was written but values of FILE were not used as
// stored or the engine reported a problem (on standard error, each once).
// OUT is replaced in one step, never left half written.
#pragma once

#include "cli/CalcCommand.h"

namespace ozmira::cli {

ExtraCommand PdfCommand();

}  // namespace ozmira::cli
