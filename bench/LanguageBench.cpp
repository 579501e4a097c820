// The cost of a language switch as the user sees it, with the windows open:
// the calculator window (on a 360-payment loan, with the language menu),
// its payment schedule and the options dialog. Each iteration switches to
// the other of German and English: the translation is loaded, every window
// applies its texts and refills its lists, the calculator window is hidden
// and shown again, and everything is painted.
//
// Counter: switch_ms, the wall time of one switch, painting included.
// Goal: under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "QtBenchmarkMain.h"
#include "common/Dates.h"
#include "common/Money.h"
#include "common/Translate.h"
#include "engine/LoanCalculator.h"
#include "language/BabelFish.h"
#include "language/LangManager.h"
#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"
#include "ui/GenOptProForm.h"
#include "ui/LoanCalcShowForm.h"
#include "ui/common/AppProduct.h"

namespace ozmira {
namespace {

std::unique_ptr<TLoanCalculator> NewLoan() {
  auto loan = std::make_unique<TLoanCalculator>();
  loan->BeginUpdate();
  loan->SetAccumulateCents(false);
  loan->SetContractDate(EncodeDate(2024, 1, 1));
  loan->SetFirstDueDate(EncodeDate(2024, 2, 1));
  loan->SetLoanAmount(Money::FromReal(250000));
  loan->SetRate(7.5);
  loan->SetNoPmts(360);
  loan->SetWhatToCalc(TWhatToCalc::sfPayment);
  loan->EndUpdate();
  return loan;
}

void BM_LanguageSwitch(benchmark::State& state) {
  // The settings of the run go to a store of their own.
  QTemporaryDir folder;
  setenv("OZMIRA_REGISTRY", qPrintable(folder.filePath(QStringLiteral("registry.sqlite3"))), 1);
  setenv("LC_ALL", "C", 1);
  TProductInformation product;
  SetApplicationProduct(&product);
  TOzmiraSetupPro settings(product);
  SetTranslateHook([](const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
  });

  // The languages built beside the program.
  TLangManager manager([](const QString& abbreviation) {
    return QStringLiteral(OZMIRA_LANGUAGE_DIR "/ozmira.") + abbreviation;
  });
  {
    TLoanCalcShowForm form;
    form.AttachLoan(NewLoan());
    QMenu* languages = form.findChild<QMenu*>(QStringLiteral("OptionsMenu"))->addMenu(QString());
    auto* fish = new TBabelFish(&form);
    fish->SetMenuItem(languages);
    form.show();
    form.SetScheduleVisible(true);
    TGenOptProForm options(settings);
    options.show();
    QApplication::processEvents();

    const int german = manager.FindAction(1031);
    if (german < 0) {
      state.SkipWithError("no German language file beside the program");
      return;
    }
    TLangAction* choices[] = {manager.Actions()[0], manager.Actions()[static_cast<size_t>(german)]};
    int next = 1;
    double total = 0;
    for (auto _ : state) {
      QElapsedTimer clock;
      clock.start();
      manager.SwitchTo(choices[next]);
      QApplication::processEvents();
      const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
      state.SetIterationTime(seconds);
      total += seconds;
      next = 1 - next;
    }
    state.counters["switch_ms"] = total * 1000 / static_cast<double>(state.iterations());
  }
  SetTranslateHook({});
  SetApplicationProduct(nullptr);
}
BENCHMARK(BM_LanguageSwitch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
}  // namespace ozmira

int main(int argc, char** argv) {
  return ozmira::RunWindowBenchmarks(argc, argv);
}
