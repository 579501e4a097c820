// The recovery copy of an open document:
//   BM_RecoveryCopy        the whole copy: the document's text (SaveToText)
//                          and its replacement of the copy in the recovery
//                          folder (RecoveryWriter::Write: a new file flushed
//                          to the disk, then renamed over the old copy);
//   BM_RecoveryCopyQueued  what the main window's thread pays when its
//                          timer fires: the text, handed to the writer's
//                          thread (QueuedRecoveryWriter), which does the
//                          rest. Each copy is waited for after the clock
//                          stops, so every one is written in full.
// The keystroke never waits for either; ui_bench's
// BM_MainWindowKeystroke/recovery:1 shows what the keystroke itself pays
// (restarting the timer).
//
// The folder is a new one under the folder named by OZMIRA_BENCH_DIR, else
// under the working directory: a recovery folder lives on the user's disk,
// which /tmp (often memory) may not be.
//
// Counters, per copy:
//   text_ms    of the time, making the document's text
//   bytes      the size of the recovery file's document text
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/Dates.h"
#include "common/Money.h"
#include "document/LoanDocument.h"
#include "document/RecoveryCopy.h"

namespace ozmira {
namespace {

// 250000 at 7.5 % from 1 January 2024, monthly, solving for the payment,
// with a borrower: the loan of the other keystroke benchmarks.
std::unique_ptr<TDocWrapper> NewDocument(int noPmts) {
  auto loan = std::make_unique<TDocWrapper>();
  loan->BeginUpdate();
  loan->SetContractDate(EncodeDate(2024, 1, 1));
  loan->SetFirstDueDate(EncodeDate(2024, 2, 1));
  loan->SetLoanAmount(Money::FromReal(250000));
  loan->SetRate(7.5);
  loan->SetNoPmts(noPmts);
  loan->SetPFCFixedAmount(Money::FromReal(1500));
  loan->SetWhatToCalc(sfPayment);
  loan->Customer().SetPersonName("Ann Example");
  loan->Customer().SetAddress("1 Main Street");
  loan->EndUpdate();
  loan->Calculate();
  return loan;
}

class ScratchFolder {
 public:
  ScratchFolder() {
    const char* base = std::getenv("OZMIRA_BENCH_DIR");
    path_ = std::filesystem::absolute(base != nullptr ? base : ".") /
            ("recovery-bench-" + std::to_string(::getpid()));
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

void BM_RecoveryCopy(benchmark::State& state) {
  const std::unique_ptr<TDocWrapper> document = NewDocument(static_cast<int>(state.range(0)));
  ScratchFolder folder;
  RecoveryWriter writer(folder.Path());
  const std::string original = "/home/smith/loans/smith.ozp";
  double textSeconds = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::string text = document->SaveToText();
    textSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    writer.Write(text, original);
    bytes = text.size();
  }
  state.counters["text_ms"] = textSeconds / static_cast<double>(state.iterations()) * 1e3;
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RecoveryCopy)
    ->ArgName("payments")
    ->Arg(360)
    ->Arg(4095)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_RecoveryCopyQueued(benchmark::State& state) {
  const std::unique_ptr<TDocWrapper> document = NewDocument(static_cast<int>(state.range(0)));
  ScratchFolder folder;
  QueuedRecoveryWriter writer(folder.Path());
  const std::string original = "/home/smith/loans/smith.ozp";
  for (auto _ : state) {
    writer.Write(document->SaveToText(), original);
    state.PauseTiming();
    if (!writer.Finish().empty()) state.SkipWithError("the copy was not written");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RecoveryCopyQueued)
    ->ArgName("payments")
    ->Arg(360)
    ->Arg(4095)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace ozmira
