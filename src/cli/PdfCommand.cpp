#include "cli/PdfCommand.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

#include "cli/CommandSupport.h"
#include "document/LoanDocument.h"
#include "engine/LoanSet.h"
#include "print/PrintCommands.h"
#include "print/Report.h"
#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"

namespace ozmira::cli {

namespace {

print::TReportKind ParseReport(const std::string& text) {
  if (text == "schedule") return print::TReportKind::Schedule;
  if (text == "coupons") return print::TReportKind::Coupons;
  throw UsageError("unknown --report value \"" + text + "\" (schedule or coupons)");
}

// Qt's own notes about its environment (no runtime folder, say) are not
// the command's business; its critical errors still reach standard error.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    ShowOnStandardError(message.toLocal8Bit().toStdString());
  }
}

// Qt on its offscreen platform, whatever display the shell has: the pages
// come out the same everywhere and nothing waits for a window system.
std::unique_ptr<QGuiApplication> StartQt() {
  qInstallMessageHandler(QuietQtMessages);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
  static int argc = 1;
  static char name[] = "ozmira-cli";
  static char* argv[] = {name, nullptr};
  auto application = std::make_unique<QGuiApplication>(argc, argv);
  // The application title of the pages' credit lines, as the program's.
  QCoreApplication::setApplicationName(QStringLiteral("Ozmira Professional Edition"));
  return application;
}

int RunPdf(const std::vector<std::string>& arguments) {
  const ParsedArguments parsed =
      ParseArguments(arguments, {"--report", "--output"}, {"--strict"}, "pdf");
  const auto report = parsed.values.find("--report");
  if (report == parsed.values.end()) {
    throw UsageError("pdf needs --report schedule or --report coupons");
  }
  const print::TReportKind kind = ParseReport(report->second);
  const auto output = parsed.values.find("--output");
  if (output == parsed.values.end()) throw UsageError("pdf needs --output OUT.pdf");

  TDocWrapper document;
  const bool loadProblems =
      LoadDocument(document, parsed.file, parsed.flags.count("--strict") != 0);
  const auto application = StartQt();

  // The settings store of the program, as start-up opens it.
  TProductInformation product;
  product.SetSettingsSubkey("TMainForm");
  product.SetSettingsSection("Settings");
  TOzmiraSetupPro settings(product);

  // The main window's step before printing: the fiscal year of the settings.
  InBatch(document, [&] {
    document.SetFiscalYearEndMonth(settings.FiscEndMonth());
    document.SetFiscalYearEndDay(settings.FiscEndDay());
  });

  print::WritePdf(*print::CreateReport(kind, document, settings), output->second);
  return !loadProblems && ShownMessages().Empty() ? kCalculated : kCalculatedWithProblems;
}

}  // namespace

const char* const kPdfUsage =
    "Usage: ozmira-cli pdf FILE --report schedule|coupons --output OUT.pdf [--strict]\n"
    "\n"
    "Opens the loan document FILE (\"-\" reads standard input) and writes its\n"
    "printed payment schedule (schedule) or payment coupon book (coupons) to\n"
    "OUT.pdf, with the company, notes, late fees and coupon order of the\n"
    "settings. Needs no display. Exit status as for calc.\n";

ExtraCommand PdfCommand() {
  return {"pdf", kPdfUsage, RunPdf};
}

}  // namespace ozmira::cli
