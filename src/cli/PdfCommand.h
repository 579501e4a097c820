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

#include <memory>
#include <optional>

#include "cli/CalcCommand.h"
#include "engine/LoanTypes.h"
#include "print/PrintCommands.h"

class QGuiApplication;

namespace ozmira {
class TDocWrapper;
class TOzmiraSetupPro;
}  // namespace ozmira

namespace ozmira::cli {

ExtraCommand PdfCommand();

// Qt on its offscreen platform for the command's pages, its own notes
// silenced (critical errors still go to standard error), the application
// named as the program for the pages' credit lines.
std::unique_ptr<QGuiApplication> StartOffscreenQt();

// The command's way from a loaded document to its report, also for the
// fuzz harness: the fiscal year end of the settings taken into the loan,
// the loan calculated as calc does (solve, else the document's own
// unknown), and the report of that kind bound to the document. Needs a
// QGuiApplication; errors of the calculation propagate.
std::unique_ptr<print::Report> PrepareReport(TDocWrapper& document, print::ReportKind kind,
                                             TOzmiraSetupPro& settings,
                                             std::optional<TWhatToCalc> solve);

}  // namespace ozmira::cli
