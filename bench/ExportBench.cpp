// File > Export Schedule and ozmira-cli calc --format xlsx: the payment
// schedule of a calculated document written as CSV (the text, and the text
// written through the replacement path) and as an Excel workbook
// (libxlsxwriter into a private folder, then through the replacement path).
//
// Counters, per export:
//   bytes   the size of the file written
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/Dates.h"
#include "common/Money.h"
#include "common/RegionalSettings.h"
#include "document/LoanDocument.h"
#include "document/ScheduleExport.h"

namespace ozmira {
namespace {

// 250000 at 7.5 % monthly from 1 January 2024, solved for the payment.
void Calculated(TDocWrapper& loan, int noPmts) {
  InBatch(loan, [&] {
    loan.SetContractDate(EncodeDate(2024, 1, 1));
    loan.SetFirstDueDate(EncodeDate(2024, 2, 1));
    loan.SetLoanAmount(Money::FromReal(250000));
    loan.SetRate(7.5);
    loan.SetNoPmts(noPmts);
    loan.SetWhatToCalc(sfPayment);
  });
  loan.SetState(lsConstruction);
  loan.Calculate();
}

std::string Target(const char* extension) {
  return (std::filesystem::temp_directory_path() /
          ("ozmira-export-bench-" + std::to_string(::getpid()) + extension))
      .string();
}

template <class Write>
void Export(benchmark::State& state, const char* extension, Write write) {
  const ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  TDocWrapper loan;
  Calculated(loan, static_cast<int>(state.range(0)));
  const ScheduleExportOptions options{',', state.range(1) != 0};
  const std::string target = Target(extension);
  for (auto _ : state) write(target, loan, options);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target));
  std::filesystem::remove(target);
}

void BM_ScheduleCsvText(benchmark::State& state) {
  const ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  TDocWrapper loan;
  Calculated(loan, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ScheduleCsv(loan, {',', state.range(1) != 0}));
}
BENCHMARK(BM_ScheduleCsvText)
    ->ArgNames({"payments", "yearTotals"})
    ->ArgsProduct({{360, 4095}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_ScheduleCsvFile(benchmark::State& state) {
  Export(state, ".csv", WriteScheduleCsv);
}
BENCHMARK(BM_ScheduleCsvFile)
    ->ArgNames({"payments", "yearTotals"})
    ->ArgsProduct({{360, 4095}, {0}})
    ->Unit(benchmark::kMillisecond);

void BM_ScheduleWorkbook(benchmark::State& state) {
  Export(state, ".xlsx", WriteScheduleWorkbook);
}
BENCHMARK(BM_ScheduleWorkbook)
    ->ArgNames({"payments", "yearTotals"})
    ->ArgsProduct({{360, 4095}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ozmira
