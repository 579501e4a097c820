// What the charts window adds to a keystroke: a digit typed into Loan
// Amount of a calculator window whose charts window is open (an extra of
// 100 per payment typed, so the what-if twin is solved and drawn too),
// against the same keystroke in a calculator window whose charts are
// closed. Both windows take turns within every iteration, so that the
// ratio compares them on the same machine at the same moment. Each
// keystroke is timed through the event loop that follows it, where the
// charts refresh and everything is painted.
//
// Arguments: payments (360, 4095); page (0 balance with both curves, 1 the
// yearly bars, 2 the interest paid); jump (0: the last digit changes, the
// usual keystroke; 1: the first digit changes between 1 and 2, which moves
// the what-if's answer far); extra (per payment: 100, or 1 for a twin
// nearly as long as a 4095-payment loan); balloon (1: a balloon of 50000
// at the last payment, for which the twin takes the engine's full solve).
//
// Counters, per keystroke:
//   closed_ms   the keystroke with the charts closed
//   open_ms     the keystroke with the charts open
//   ratio       open_ms / closed_ms
//   refreshes   refreshes of the charts window (1: once per edit)
//   twin_passes amortization passes of the what-if twin's last solve
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "QtBenchmarkMain.h"
#include "charts/ChartsCommand.h"
#include "charts/ChartsForm.h"
#include "common/Dates.h"
#include "common/ErrorDisplay.h"
#include "common/Money.h"
#include "common/RegionalSettings.h"
#include "engine/LoanCalculator.h"
#include "ui/LoanCalcShowForm.h"

namespace ozmira {
namespace {

// The thread's own processor time: other work on the machine is not
// counted.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// 250000 at 7.5 % from 1 January 2024, monthly, solving for the payment.
std::unique_ptr<TLoanCalculator> NewLoan(int noPmts, bool balloon) {
  auto loan = std::make_unique<TLoanCalculator>();
  loan->BeginUpdate();
  loan->SetAccumulateCents(false);
  loan->SetContractDate(EncodeDate(2024, 1, 1));
  loan->SetFirstDueDate(EncodeDate(2024, 2, 1));
  loan->SetLoanAmount(Money::FromReal(250000));
  loan->SetRate(7.5);
  loan->SetNoPmts(noPmts);
  loan->SetWhatToCalc(sfPayment);
  if (balloon) {
    loan->SetBalloon(true);
    loan->SetBalloonAmount(Money::FromReal(50000));
    loan->SetBalloonPos(noPmts);
  }
  loan->EndUpdate();
  loan->Calculate();
  return loan;
}

// Types a digit over the character at `position` of the edit.
void TypeDigit(QLineEdit* edit, int position, char digit) {
  edit->setSelection(position, 1);
  const int key = Qt::Key_0 + (digit - '0');
  const QString text(QLatin1Char{digit});
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(edit, &press);
  QApplication::sendEvent(edit, &release);
}

struct Calculator {
  Calculator(int noPmts, bool charts, int page, const QString& extra, bool balloon) {
    form.AttachLoan(NewLoan(noPmts, balloon));
    command = InstallChartsWindow(form);
    form.show();
    if (charts) {
      command->SetChartsVisible(true);
      command->Form()->ShowPage(static_cast<ChartsForm::ChartPage>(page));
      command->Form()->ExtraEdit()->setText(extra);
    }
    amount = form.findChild<QLineEdit*>(QStringLiteral("edLoanAmt"));
    amount->setFocus();
    amount->setText(QStringLiteral("250000"));
    QApplication::processEvents();
  }
  // One keystroke and the event loop after it; answers its seconds.
  double Keystroke(int position, char digit) {
    const double start = ThreadSeconds();
    TypeDigit(amount, position, digit);
    QApplication::processEvents();
    return ThreadSeconds() - start;
  }
  TLoanCalcShowForm form;
  ChartsCommand* command = nullptr;
  QLineEdit* amount = nullptr;
};

void BM_ChartsKeystroke(benchmark::State& state) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  const ErrorDisplayHook previous = SetErrorDisplayHook([](const std::string&, int) {});
  const int noPmts = static_cast<int>(state.range(0));
  const int page = static_cast<int>(state.range(1));
  const bool jump = state.range(2) != 0;
  const QString extra = QString::number(state.range(3));
  const bool balloon = state.range(4) != 0;

  Calculator closed(noPmts, false, page, extra, balloon);
  Calculator open(noPmts, true, page, extra, balloon);
  ChartsForm& charts = *open.command->Form();
  const int refreshesBefore = charts.Refreshes();

  double closedSeconds = 0, openSeconds = 0;
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    const int position = jump ? 0 : 5;
    const char digit = jump ? (flip ? '1' : '2') : (flip ? '1' : '0');
    // Which window goes first alternates too.
    if (flip) {
      closedSeconds += closed.Keystroke(position, digit);
      openSeconds += open.Keystroke(position, digit);
    } else {
      openSeconds += open.Keystroke(position, digit);
      closedSeconds += closed.Keystroke(position, digit);
    }
    if (!charts.WhatIfTwin().HasTwin()) state.SkipWithError("no what-if twin");
  }
  SetErrorDisplayHook(previous);

  const double n = static_cast<double>(state.iterations());
  state.counters["closed_ms"] = closedSeconds / n * 1e3;
  state.counters["open_ms"] = openSeconds / n * 1e3;
  state.counters["ratio"] = openSeconds / closedSeconds;
  state.counters["refreshes"] = (charts.Refreshes() - refreshesBefore) / n;
  // Each solve makes a new twin: the last one's passes are one solve's.
  state.counters["twin_passes"] = static_cast<double>(charts.WhatIfTwin().Passes());
}
BENCHMARK(BM_ChartsKeystroke)
    ->ArgNames({"payments", "page", "jump", "extra", "balloon"})
    ->Args({360, 0, 0, 100, 0})
    ->Args({4095, 0, 0, 100, 0})
    ->Args({4095, 0, 0, 1, 0})
    ->Args({360, 1, 0, 100, 0})
    ->Args({4095, 1, 0, 100, 0})
    ->Args({360, 2, 0, 100, 0})
    ->Args({4095, 2, 0, 100, 0})
    ->Args({360, 0, 1, 100, 0})
    ->Args({4095, 0, 1, 100, 0})
    ->Args({360, 0, 0, 100, 1})
    ->Args({4095, 0, 0, 100, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ozmira

int main(int argc, char** argv) {
  return ozmira::RunWindowBenchmarks(argc, argv);
}
