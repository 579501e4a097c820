// Feeds arbitrary bytes to the pdf command's way from a document to its
// printout: the bytes opened as a loan document, the loan calculated as the
// command calculates it, and the payment schedule (inputs of even length)
// or the coupon book (odd length) rendered into a PDF in memory on Qt's
// offscreen platform, with the settings of a fresh settings store.
//
// Besides the sanitizers' findings it checks that a report says it has
// nothing to print exactly when its run gives no page, and that a run with
// pages gives a whole PDF file. Errors for the user (a load that fails, a
// loan the engine refuses) are a normal outcome of bad input; a failed
// internal check ("Program Error") or any other exception is a finding.
//
// The bounded mode of FuzzBounds.h, as in the document harness: a loan
// not worth calculating is not printed.
#include <QByteArray>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "cli/PdfCommand.h"
#include "common/ErrorDisplay.h"
#include "common/Exceptions.h"
#include "common/RegionalSettings.h"
#include "document/LoanDocument.h"
#include "fuzz/FuzzBounds.h"
#include "print/PrintCommands.h"
#include "print/Report.h"
#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

struct Harness {
  std::unique_ptr<QTemporaryDir> store;
  // Never deleted: the fuzzer ends the process with exit(), and an
  // application object destroyed among the static destructors outlives
  // the Qt globals it needs.
  QGuiApplication* application = nullptr;
  ozmira::TProductInformation product;
  std::unique_ptr<ozmira::TOzmiraSetupPro> settings;
};

Harness& State() {
  static Harness harness;
  return harness;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  Harness& harness = State();
  ozmira::SetRegional(ozmira::RegionalSettings::UnitedStates());
  ozmira::SetErrorDisplayHook([](const std::string&, int) {});
  ozmira::fuzz::ReadBounds();

  harness.application = ozmira::cli::StartOffscreenQt().release();

  // A settings store of its own, never the user's.
  harness.store = std::make_unique<QTemporaryDir>();
  qputenv("OZMIRA_REGISTRY", harness.store->filePath(QStringLiteral("registry")).toUtf8());
  harness.product.SetSettingsSubkey("TMainForm");
  harness.product.SetSettingsSection("Settings");
  harness.settings = std::make_unique<ozmira::TOzmiraSetupPro>(harness.product);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Harness& harness = State();

  ozmira::TDocWrapper doc;
  try {
    doc.LoadFromText(bytes);
  } catch (const ozmira::EProgramError&) {
    std::abort();
  } catch (const ozmira::Exception&) {
    return 0;  // refused or failed: the command prints nothing
  }
  if (!ozmira::fuzz::WorthCalculating(doc)) return 0;

  const auto kind =
      size % 2 == 0 ? ozmira::print::ReportKind::Schedule : ozmira::print::ReportKind::Coupons;
  try {
    const auto report = ozmira::cli::PrepareReport(doc, kind, *harness.settings, std::nullopt);
    const bool nothing = report->NothingToPrint();
    int pages = 0;
    const QByteArray pdf = ozmira::print::RenderPdf(*report, &pages);
    Check(nothing == (pages == 0));
    Check((pages > 0) == !pdf.isEmpty());
    if (pages > 0) {
      Check(pdf.startsWith("%PDF-"));
      Check(pdf.trimmed().endsWith("%%EOF"));
    }
  } catch (const ozmira::EProgramError&) {
    std::abort();
  } catch (const ozmira::Exception&) {
  }
  return 0;
}
