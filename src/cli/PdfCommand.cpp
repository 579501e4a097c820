#include "cli/PdfCommand.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <optional>

#include "cli/CommandSupport.h"
#include "cli/SettingsCommand.h"
#include "document/LoanDocument.h"
#include "engine/LoanSet.h"
#include "print/PrintCommands.h"
#include "print/Report.h"
#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"

namespace ozmira::cli {

namespace {

print::ReportKind ParseReport(const std::string& text) {
  if (text == "schedule") return print::ReportKind::Schedule;
  if (text == "coupons") return print::ReportKind::Coupons;
  if (text == "disclosure") return print::ReportKind::Disclosure;
  throw UsageError("unknown --report value \"" + text + "\" (schedule, coupons or disclosure)");
}

// Qt's own notes about its environment (no runtime folder, say) are not
// the command's business; its critical errors still reach standard error.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    ShowOnStandardError(message.toLocal8Bit().toStdString());
  }
}

}  // namespace

// Qt on its offscreen platform, whatever display the shell has: the pages
// come out the same everywhere and nothing waits for a window system.
std::unique_ptr<QGuiApplication> StartOffscreenQt() {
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

namespace {

// What to tell a user whose printout would name the sample lender.
std::string SampleLenderMessage(TOzmiraSetupPro& settings) {
  std::string values;
  const std::vector<std::string> names = settings.SampleCompanyValues();
  for (size_t i = 0; i < names.size(); ++i) {
    values += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  }
  return "the lender printed on the pages would be the sample company: " +
         (values.empty()
              ? std::string("the options have never been set")
              : values + " still read as its placeholders (" + settings.CompanyLine() + ")") +
         ". Set your company first, for example\n"
         "  ozmira-cli settings set Name \"Your Company Ltd.\"\n"
         "and likewise Address, City, State, ZIP, Phone and PhoneAlt (\"\" prints none); "
         "ozmira-cli settings list shows every option. --with-default-lender prints the "
         "sample lender all the same. Nothing written";
}

bool ShowPageOnTerminal(const print::RenderProgress& progress) {
  if (progress.pagesExpected > 0) {
    std::fprintf(stderr, "\rpage %d of %d   ", progress.pagesDone, progress.pagesExpected);
  } else {
    std::fprintf(stderr, "\rpage %d", progress.pagesDone);
  }
  std::fflush(stderr);
  return true;
}

int RunPdf(const std::vector<std::string>& arguments) {
  const ParsedArguments parsed = ParseArguments(arguments, {"--report", "--output", "--solve"},
                                                {"--strict", "--with-default-lender"}, "pdf");
  const auto report = parsed.values.find("--report");
  if (report == parsed.values.end()) {
    throw UsageError("pdf needs --report schedule, coupons or disclosure");
  }
  const print::ReportKind kind = ParseReport(report->second);
  const auto output = parsed.values.find("--output");
  if (output == parsed.values.end()) throw UsageError("pdf needs --output OUT.pdf");
  std::optional<TWhatToCalc> solve;
  if (auto text = parsed.values.find("--solve"); text != parsed.values.end()) {
    solve = ParseSolve(text->second);
  }

  // The settings store of the program, as start-up opens it. A borrower's
  // paper names the lender: never the sample one unless asked for.
  ProgramSettings program;
  TOzmiraSetupPro& settings = program.Settings();
  if (parsed.flags.count("--with-default-lender") == 0 &&
      program.Product().PrintsSampleLender(settings)) {
    throw Exception(SampleLenderMessage(settings));
  }

  TDocWrapper document;
  const bool loadProblems =
      LoadDocument(document, parsed.file, parsed.flags.count("--strict") != 0);
  const auto application = StartOffscreenQt();

  const auto printout = PrepareReport(document, kind, settings, solve);
  // Pages as they are done, on a terminal only: a script's standard error
  // stays clean.
  const bool showProgress = ::isatty(STDERR_FILENO) != 0;
  if (showProgress) printout->SetProgressHandler(ShowPageOnTerminal);
  print::WritePdf(*printout, output->second);
  if (showProgress) std::fputs("\n", stderr);
  return !loadProblems && ShownMessages().Empty() ? kCalculated : kCalculatedWithProblems;
}

}  // namespace

std::unique_ptr<print::Report> PrepareReport(TDocWrapper& document, print::ReportKind kind,
                                             TOzmiraSetupPro& settings,
                                             std::optional<TWhatToCalc> solve) {
  // The main window's step before printing: the fiscal year of the settings.
  InBatch(document, [&] {
    document.SetFiscalYearEndMonth(settings.FiscEndMonth());
    document.SetFiscalYearEndDay(settings.FiscEndDay());
  });
  // Then the loan as calc and the calculator window compute it.
  CalculateAsAfterAnEdit(document, solve);
  return print::CreateReport(kind, document, settings);
}

const char* const kPdfUsage =
    "Usage: ozmira-cli pdf FILE --report schedule|coupons|disclosure --output OUT.pdf\n"
    "                           [--solve amount|rate|nopmts|payment|nothing]\n"
    "                           [--strict] [--with-default-lender]\n"
    "\n"
    "Opens the loan document FILE (\"-\" reads standard input), calculates it as\n"
    "calc does and writes its printed payment schedule (schedule), payment\n"
    "coupon book (coupons) or Truth in Lending disclosure (disclosure) to\n"
    "OUT.pdf, with the company, notes, late fees, coupon order and disclosure\n"
    "choices of the settings. Refuses while the company is still the\n"
    "sample lender (set it with ozmira-cli settings set) unless\n"
    "--with-default-lender is given. Needs no display. Exit status as for calc.\n";

ExtraCommand PdfCommand() {
  return {"pdf", kPdfUsage, RunPdf};
}

}  // namespace ozmira::cli
