#include "cli/PdfCommand.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>

#include "common/ErrorDisplay.h"
#include "common/Exceptions.h"
#include "common/Strings.h"
#include "document/FileContent.h"
#include "document/LoanDocument.h"
#include "print/PrintCommands.h"
#include "print/Report.h"
#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"

namespace ozmira::cli {

namespace {

constexpr const char* kUsage =
    "Usage: ozmira-cli pdf FILE --report schedule|coupons --output OUT.pdf\n"
    "\n"
    "Opens the loan document FILE (\"-\" reads standard input) and writes its\n"
    "printed payment schedule (schedule) or payment coupon book (coupons) to\n"
    "OUT.pdf, with the company, notes, late fees and coupon order of the\n"
    "settings. Needs no display.\n";

struct TPdfOptions {
  std::string fileName;
  print::TReportKind report = print::TReportKind::Schedule;
  std::string outputName;
};

class EUsage : public Exception {
 public:
  using Exception::Exception;
};

void ShowOnStandardError(const std::string& message) {
  std::fprintf(stderr, "ozmira-cli: %s\n", ReplaceAll(message, "\r", "\n").c_str());
}

print::TReportKind ParseReport(const std::string& text) {
  if (text == "schedule") return print::TReportKind::Schedule;
  if (text == "coupons") return print::TReportKind::Coupons;
  throw EUsage("unknown --report value \"" + text + "\" (schedule or coupons)");
}

// FILE and the options in any order; an option's value follows it or is
// joined to it by "=".
TPdfOptions ParseOptions(const std::vector<std::string>& arguments) {
  TPdfOptions options;
  std::optional<std::string> file;
  bool haveReport = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.size() > 2 && argument.starts_with("--")) {
      std::string name = argument;
      std::optional<std::string> value;
      if (size_t equals = argument.find('='); equals != std::string::npos) {
        name = argument.substr(0, equals);
        value = argument.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      }
      if (name != "--report" && name != "--output") throw EUsage("unknown option " + name);
      if (!value || value->empty()) throw EUsage("option " + name + " needs a value");
      if (name == "--report") {
        options.report = ParseReport(*value);
        haveReport = true;
      } else {
        options.outputName = *value;
      }
    } else if (argument.size() > 1 && argument[0] == '-') {
      throw EUsage("unknown option " + argument);
    } else if (file) {
      throw EUsage("more than one FILE: " + *file + ", " + argument);
    } else {
      file = argument;
    }
  }
  if (!file) throw EUsage("pdf needs a FILE");
  if (!haveReport) throw EUsage("pdf needs --report schedule or --report coupons");
  if (options.outputName.empty()) throw EUsage("pdf needs --output OUT.pdf");
  options.fileName = *file;
  return options;
}

std::string ReadInput(const std::string& fileName) {
  if (fileName != "-") return ReadFileContent(fileName);
  std::string content;
  if (!ReadAll(STDIN_FILENO, content)) {
    throw Exception("Cannot read standard input: " + std::system_category().message(errno));
  }
  return content;
}

// Qt's own notes about its environment (no runtime folder, say) are not
// the command's business; its critical errors still reach standard error.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "ozmira-cli: %s\n", message.toLocal8Bit().constData());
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

int RunPdf(const std::vector<std::string>& arguments, const std::vector<std::string>& reported) {
  const TPdfOptions options = ParseOptions(arguments);
  const std::string bytes = ReadInput(options.fileName);
  const auto application = StartQt();

  // The settings store of the program, as start-up opens it.
  TProductInformation product;
  product.SetSettingsSubkey("TMainForm");
  product.SetSettingsSection("Settings");
  TOzmiraSetupPro settings(product);

  TDocWrapper document;
  document.LoadFromText(bytes);
  // The main window's step before printing: the fiscal year of the settings.
  document.BeginUpdate();
  try {
    document.SetFiscalYearEndMonth(settings.FiscEndMonth());
    document.SetFiscalYearEndDay(settings.FiscEndDay());
  } catch (...) {
    document.EndUpdate();
    throw;
  }
  document.EndUpdate();

  const auto report = print::CreateReport(options.report, document, settings);
  print::WritePdf(*report, options.outputName);
  return reported.empty() ? 0 : 2;
}

// What the engine shows while it computes goes to standard error, each
// message once (also when it then fails the command with it), for as long
// as the command runs.
class TReportedErrors {
 public:
  TReportedErrors()
      : previous_(SetErrorDisplayHook([this](const std::string& message, int) { Show(message); })) {
  }
  ~TReportedErrors() { SetErrorDisplayHook(previous_); }
  TReportedErrors(const TReportedErrors&) = delete;
  TReportedErrors& operator=(const TReportedErrors&) = delete;

  void Show(const std::string& message) {
    for (const std::string& seen : messages_) {
      if (seen == message) return;
    }
    messages_.push_back(message);
    ShowOnStandardError(message);
  }
  const std::vector<std::string>& Messages() const { return messages_; }

 private:
  std::vector<std::string> messages_;
  ErrorDisplayHook previous_;
};

}  // namespace

int RunPdfCommand(const std::vector<std::string>& arguments) {
  TReportedErrors reported;
  try {
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    return RunPdf(arguments, reported.Messages());
  } catch (const EUsage& error) {
    ShowOnStandardError(error.Message());
    std::fputs(kUsage, stderr);
  } catch (const std::exception& error) {
    reported.Show(error.what());
  }
  return 1;
}

}  // namespace ozmira::cli
