// The cost of one keystroke as the user sees it: a digit typed into Loan
// Amount of the calculator window (BM_WindowKeystroke) or of the program's
// main window over its loan document (BM_MainWindowKeystroke), through the
// write, the solve for the payment and the APR, the refresh of every
// control, and the repaint of the window and (schedule:1) of the visible
// rows of the open schedule window. The main window runs with recovery
// copies on (recovery:1, the default interval: each keystroke restarts the
// copy's timer, whose write recovery_bench times) or off (recovery:0).
//
// Beside every timed keystroke the same write and solve run on a twin loan
// that no window observes (the engine's own keystroke, as CalculatorBench
// times it), so the ratio compares the window with the engine on the same
// machine at the same moment.
//
// Counters, per keystroke:
//   engine_ms     the engine's keystroke on the twin loan
//   window_ms     the keystroke in the window, painting included
//   ratio         window_ms / engine_ms
//   paint_ms      of window_ms, the painting after the refresh
//   grid_paints   repaints of the schedule grid (1: the rows were redrawn)
//   window_passes, engine_passes  amortization passes of the loan and its
//                 APR: equal, so both sides did the same engine work
//   copies        1 when the recovery copy was written by the end of the run
//                 (its timer fired), 0 when the keystrokes only restarted it
#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "QtBenchmarkMain.h"
#include "app/MainProForm.h"
#include "app/Startup.h"
#include "app/ThatProduct.h"
#include "common/Dates.h"
#include "common/ErrorDisplay.h"
#include "common/Money.h"
#include "common/RegionalSettings.h"
#include "document/LoanDocument.h"
#include "engine/LoanCalculator.h"
#include "settings/ProductSettings.h"
#include "ui/LoanCalcShowForm.h"
#include "ui/PmtScheduleForm.h"
#include "ui/ScheduleGrid.h"
#include "ui/common/AppProduct.h"
#include "ui/common/MessageBoxes.h"

namespace ozmira {
namespace {

// The thread's own processor time: the build machines run other work beside
// the benchmark, and only the time this thread computes is compared.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// 250000 at 7.5 % from 1 January 2024, monthly, solving for the payment: the
// loan of the engine's keystroke benchmark.
template <class Loan = TLoanCalculator>
std::unique_ptr<Loan> NewLoan(int noPmts) {
  auto loan = std::make_unique<Loan>();
  loan->BeginUpdate();
  loan->SetAccumulateCents(false);
  loan->SetContractDate(EncodeDate(2024, 1, 1));
  loan->SetFirstDueDate(EncodeDate(2024, 2, 1));
  loan->SetLoanAmount(Money::FromReal(250000));
  loan->SetRate(7.5);
  loan->SetNoPmts(noPmts);
  loan->SetPFCFixedAmount(Money::FromReal(1500));
  loan->SetWhatToCalc(sfPayment);
  loan->EndUpdate();
  loan->Calculate();
  return loan;
}

// What the window runs for one edit, without a window.
void EngineKeystroke(TLoanCalculator& loan, Money amount) {
  loan.DisableNotify();
  loan.SetLoanAmount(amount);
  loan.SetState(lsConstruction);
  loan.Calculate();
  loan.EnableNotify();
}

// Replaces the last character of the edit by typing a digit over it.
void TypeLastDigit(QLineEdit* edit, char digit) {
  edit->setSelection(static_cast<int>(edit->text().size()) - 1, 1);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (digit - '0'), Qt::NoModifier,
                  QString(QLatin1Char(digit)));
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + (digit - '0'), Qt::NoModifier,
                    QString(QLatin1Char(digit)));
  QApplication::sendEvent(edit, &press);
  QApplication::sendEvent(edit, &release);
}

class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The calculator window over a bare loan; the main window over a loan
// document, with the program's product object and its settings in a
// folder of their own (the first-run prompt answered No).
struct CalculatorWindow {
  TLoanCalcShowForm form;
  explicit CalculatorWindow(int noPmts) { form.AttachLoan(NewLoan(noPmts)); }
  int Copies() const { return 0; }
};

struct MainWindow {
  QTemporaryDir home;
  std::unique_ptr<TMainForm> window;
  MainWindow(int noPmts, bool recovery) {
    qputenv("OZMIRA_REGISTRY", home.filePath(QStringLiteral("registry.sqlite3")).toUtf8());
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_STATE_HOME", home.filePath(QStringLiteral("state")).toUtf8());
    SetApplicationIdentity();
    InitializeProductModule();
    SetAskUserHook(
        [](const QString&, TMsgDlgType, TMsgDlgButtons, int) { return QMessageBox::No; });
    auto* settings = dynamic_cast<TOzmiraSetupPro*>(ApplicationProduct()->Settings());
    settings->SetRecoveryInterval(recovery ? TOzmiraSetupStd::kDefaultRecoveryInterval : 0);
    window = std::make_unique<TMainForm>();
    window->AttachLoan(NewLoan<TDocWrapper>(noPmts));
  }
  // Every copy lands in the state folder under a name of its own.
  int Copies() const { return window->RecoveryFileName().empty() ? 0 : 1; }
  ~MainWindow() {
    window.reset();
    SetAskUserHook({});
    FinalizeProductModule();
  }
};

TLoanCalcShowForm& FormOf(CalculatorWindow& window) {
  return window.form;
}
TLoanCalcShowForm& FormOf(MainWindow& window) {
  return *window.window;
}

template <class Window, class... Options>
void Keystroke(benchmark::State& state, Options... options) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  const ErrorDisplayHook previous = SetErrorDisplayHook([](const std::string&, int) {});
  const int noPmts = static_cast<int>(state.range(0));

  Window window(noPmts, options...);
  TLoanCalcShowForm& form = FormOf(window);
  form.show();
  form.SetScheduleVisible(state.range(1) != 0);
  QApplication::processEvents();
  auto* amount = form.findChild<QLineEdit*>(QStringLiteral("edLoanAmt"));
  amount->setFocus();
  amount->setText(QStringLiteral("250000"));
  QApplication::processEvents();
  PaintCounter gridPaints;
  if (form.ScheduleForm()) form.ScheduleForm()->Grid()->viewport()->installEventFilter(&gridPaints);

  std::unique_ptr<TLoanCalculator> twin = NewLoan(noPmts);
  std::int64_t windowPasses = 0, twinPasses = 0;
  double windowSeconds = 0;
  double paintSeconds = 0;
  double engineSeconds = 0;
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    const std::int64_t windowStart = form.Loan()->Passes() + form.Loan()->APRCalculator().Passes();
    const std::int64_t twinStart = twin->Passes() + twin->APRCalculator().Passes();
    const double start = ThreadSeconds();
    TypeLastDigit(amount, flip ? '1' : '0');
    const double typed = ThreadSeconds();
    QApplication::processEvents();
    const double painted = ThreadSeconds();
    paintSeconds += painted - typed;
    windowSeconds += painted - start;

    state.PauseTiming();
    const double engineStart = ThreadSeconds();
    EngineKeystroke(*twin, Money::FromReal(flip ? 250001 : 250000));
    engineSeconds += ThreadSeconds() - engineStart;
    windowPasses += form.Loan()->Passes() + form.Loan()->APRCalculator().Passes() - windowStart;
    twinPasses += twin->Passes() + twin->APRCalculator().Passes() - twinStart;
    if (form.Loan()->Payment() != twin->Payment()) state.SkipWithError("window and twin differ");
    state.ResumeTiming();
  }
  SetErrorDisplayHook(previous);

  const double n = static_cast<double>(state.iterations());
  state.counters["engine_ms"] = engineSeconds / n * 1e3;
  state.counters["window_ms"] = windowSeconds / n * 1e3;
  state.counters["paint_ms"] = paintSeconds / n * 1e3;
  state.counters["ratio"] = windowSeconds / engineSeconds;
  state.counters["window_passes"] = static_cast<double>(windowPasses) / n;
  state.counters["engine_passes"] = static_cast<double>(twinPasses) / n;
  state.counters["grid_paints"] = gridPaints.paints / n;
  state.counters["copies"] = window.Copies();
}
void BM_WindowKeystroke(benchmark::State& state) {
  Keystroke<CalculatorWindow>(state);
}
BENCHMARK(BM_WindowKeystroke)
    ->ArgNames({"payments", "schedule"})
    ->ArgsProduct({{360, 4095}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_MainWindowKeystroke(benchmark::State& state) {
  Keystroke<MainWindow>(state, state.range(2) != 0);
}
BENCHMARK(BM_MainWindowKeystroke)
    ->ArgNames({"payments", "schedule", "recovery"})
    ->ArgsProduct({{360, 4095}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Undo of a keystroke in the main window against the keystroke itself:
// each round types a digit into Loan Amount and ends the edit with Enter
// (one step), then undoes it. Both are timed with their painting; the undo
// loads the state before and recomputes once, so it should cost no more
// than the keystroke (ratio = undo_ms / keystroke_ms, at most about 1).
void BM_UndoKeystroke(benchmark::State& state) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  const ErrorDisplayHook previous = SetErrorDisplayHook([](const std::string&, int) {});
  MainWindow window(static_cast<int>(state.range(0)), false);
  TMainForm& form = *window.window;
  form.show();
  form.SetScheduleVisible(state.range(1) != 0);
  QApplication::processEvents();
  auto* amount = form.findChild<QLineEdit*>(QStringLiteral("edLoanAmt"));
  auto* undo = form.findChild<QAction*>(QStringLiteral("UndoAction"));
  amount->setFocus();
  amount->setText(QStringLiteral("250000"));
  QApplication::processEvents();

  double keystrokeSeconds = 0;
  double undoSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const double start = ThreadSeconds();
    TypeLastDigit(amount, '1');
    QApplication::processEvents();
    keystrokeSeconds += ThreadSeconds() - start;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(amount, &enter);
    state.ResumeTiming();

    const double undoStart = ThreadSeconds();
    undo->trigger();
    QApplication::processEvents();
    undoSeconds += ThreadSeconds() - undoStart;
    if (form.Loan()->LoanAmount() != Money::FromReal(250000)) state.SkipWithError("not undone");
  }
  SetErrorDisplayHook(previous);
  const double n = static_cast<double>(state.iterations());
  state.counters["keystroke_ms"] = keystrokeSeconds / n * 1e3;
  state.counters["undo_ms"] = undoSeconds / n * 1e3;
  state.counters["ratio"] = undoSeconds / keystrokeSeconds;
}
BENCHMARK(BM_UndoKeystroke)
    ->ArgNames({"payments", "schedule"})
    ->ArgsProduct({{360, 4095}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The refresh alone, with nothing to change: what every notification costs
// the window before anything is painted.
void BM_Refresh(benchmark::State& state) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  TLoanCalcShowForm form;
  form.AttachLoan(NewLoan(static_cast<int>(state.range(0))));
  form.show();
  QApplication::processEvents();
  for (auto _ : state) form.RefreshControls();
}
BENCHMARK(BM_Refresh)->ArgName("payments")->Arg(360)->Arg(4095)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ozmira

int main(int argc, char** argv) {
  return ozmira::RunWindowBenchmarks(argc, argv);
}
