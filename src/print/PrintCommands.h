// The print commands, as the main window and the command line call them.
//
// The main window runs its checks before printing first (the options
// dialog while the setup is incomplete, the customer dialog while the
// borrower's name or address is empty, and it copies the fiscal year end
// of the settings into the loan), then calls one of these with itself as
// parent, its document and the application's settings object
// (the TOzmiraSetupPro that the product object holds):
//
//   Print Schedule            PreviewSchedule(this, document, settings)
//   Print Coupons             PreviewCoupons(this, document, settings)
//   Save Schedule as PDF...   SaveScheduleAsPdf(this, document, settings)
//   Save Coupons as PDF...    SaveCouponsAsPdf(this, document, settings)
//   Print Disclosure          PreviewDisclosure(this, document, settings)
//   Save Disclosure as PDF... SaveDisclosureAsPdf(this, document, settings)
//
// Each creates its report for the one command and frees it afterwards.
// Failures are exceptions with a message for the user (the caller shows
// them as it shows every error of a command); nothing is half written.
//
// The preview opens at 80 %; printing from it (or saving from its own
// dialogs) runs the report again from the start, so every copy is the same
// pages. A coupon book of a loan without payments has no pages: the
// commands then raise an error that says so instead of showing an empty
// preview or writing an empty file.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <string>

class QWidget;

namespace ozmira {
class TLoanDocument;
class TOzmiraSetupPro;
}  // namespace ozmira

namespace ozmira::print {

class Report;

enum class ReportKind { Schedule, Coupons, Disclosure };

// The report of that kind (TPrintScheduleForm, TPrintCupounsProForm,
// PrintDisclosureForm) bound
// to the document.
std::unique_ptr<Report> CreateReport(ReportKind kind, TLoanDocument& document,
                                     TOzmiraSetupPro& settings);

// The report run once into a PDF in memory (fonts embedded); pages, when
// given, receives the number of pages (0: no PDF, empty bytes).
QByteArray RenderPdf(Report& report, int* pages = nullptr);

// The report as a PDF file written the safe way: a new file beside the
// target, renamed over it once complete, so an old file stays whole when
// anything fails. A report without pages writes nothing and raises an
// error.
void WritePdf(Report& report, const std::string& fileName);

// The report in a print preview at 80 %, modal over parent. Returns when
// the user closes it; a failure of the report raises its error afterwards.
void PreviewReport(QWidget* parent, Report& report);

// The report to a PDF file the user chooses in a save dialog (which asks
// before replacing a file). False when the user cancelled.
bool SaveReportAsPdf(QWidget* parent, Report& report, const QString& suggestedName);

// The commands of the main window.
void PreviewSchedule(QWidget* parent, TLoanDocument& document, TOzmiraSetupPro& settings);
void PreviewCoupons(QWidget* parent, TLoanDocument& document, TOzmiraSetupPro& settings);
bool SaveScheduleAsPdf(QWidget* parent, TLoanDocument& document, TOzmiraSetupPro& settings);
bool SaveCouponsAsPdf(QWidget* parent, TLoanDocument& document, TOzmiraSetupPro& settings);
void PreviewDisclosure(QWidget* parent, TLoanDocument& document, TOzmiraSetupPro& settings);
bool SaveDisclosureAsPdf(QWidget* parent, TLoanDocument& document, TOzmiraSetupPro& settings);

}  // namespace ozmira::print
