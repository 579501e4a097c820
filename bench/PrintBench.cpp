// The printouts rendered to PDF in memory, fonts embedded, as Save as PDF
// and ozmira-cli pdf produce them: the whole schedule report of a loan of
// 512 to 4095 monthly payments (complexity: linear in the rows), and the
// coupon book of the longest loan.
//
// Counters:
//   pages     pages of one run
//   ms_page   processor time per page
//   kb        size of the PDF
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "common/Dates.h"
#include "common/Money.h"
#include "common/RegionalSettings.h"
#include "document/LoanDocument.h"
#include "print/PrintCommands.h"
#include "print/Report.h"
#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"

namespace ozmira {
namespace {

// 250000 at 7.5 % from 1 January 2024, monthly, the payment solved.
std::unique_ptr<TDocWrapper> NewLoan(int noPmts) {
  auto loan = std::make_unique<TDocWrapper>();
  loan->BeginUpdate();
  loan->SetContractDate(EncodeDate(2024, 1, 1));
  loan->SetFirstDueDate(EncodeDate(2024, 2, 1));
  loan->SetLoanAmount(Money::FromReal(250000));
  loan->SetRate(7.5);
  loan->SetNoPmts(noPmts);
  loan->EndUpdate();
  loan->SetWhatToCalc(sfPayment);
  loan->Calculate();
  loan->Customer().SetPersonName("Alex Example");
  return loan;
}

// A settings store of its own, as start-up opens it.
struct Settings {
  Settings() {
    setenv("OZMIRA_REGISTRY", folder.filePath(QStringLiteral("registry.sqlite3")).toUtf8(), 1);
    product.SetSettingsSubkey("TMainForm");
    product.SetSettingsSection("Settings");
    settings = std::make_unique<TOzmiraSetupPro>(product);
  }
  QTemporaryDir folder;
  TProductInformation product;
  std::unique_ptr<TOzmiraSetupPro> settings;
};

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void RenderReport(benchmark::State& state, print::ReportKind kind) {
  ScopedRegionalSettings regional(RegionalSettings::UnitedStates());
  Settings store;
  const int payments = static_cast<int>(state.range(0));
  auto loan = NewLoan(payments);
  const auto report = print::CreateReport(kind, *loan, *store.settings);
  int pages = 0;
  qsizetype bytes = 0;
  double seconds = 0;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    const QByteArray pdf = print::RenderPdf(*report, &pages);
    seconds += ThreadSeconds() - start;
    bytes = pdf.size();
    benchmark::DoNotOptimize(pdf.constData());
  }
  state.SetComplexityN(payments);
  state.counters["pages"] = pages;
  state.counters["ms_page"] =
      seconds * 1000 / static_cast<double>(state.iterations()) / std::max(pages, 1);
  state.counters["kb"] = static_cast<double>(bytes) / 1024;
}

void BM_ScheduleReportPdf(benchmark::State& state) {
  RenderReport(state, print::ReportKind::Schedule);
}
BENCHMARK(BM_ScheduleReportPdf)
    ->ArgName("payments")
    ->Arg(512)
    ->Arg(1024)
    ->Arg(2048)
    ->Arg(4095)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_CouponBookPdf(benchmark::State& state) {
  RenderReport(state, print::ReportKind::Coupons);
}
BENCHMARK(BM_CouponBookPdf)->ArgName("payments")->Arg(4095)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ozmira

int main(int argc, char** argv) {
  // PDF needs fonts, not a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QT_QPA_OFFSCREEN_NO_GLX", "1", 0);
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Ozmira Professional Edition"));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
