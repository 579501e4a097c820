#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "charts/ChartsCommand.h"
#include "common/RegionalSettings.h"
#include "common/Translate.h"
#include "help/AboutBox.h"
#include "help/HelpViewer.h"
#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"
#include "settings/RegistryStore.h"
#include "ui/CreateMainWindow.h"
#include "ui/KSCustForm.h"
#include "ui/LoanCalcShowForm.h"
#include "ui/common/AppProduct.h"
#include "ui/common/MessageBoxes.h"
#include "ui/platform/CommandLine.h"
#include "ui/platform/DataFiles.h"
#include "ui/platform/DesktopNames.h"
#include "update/UpdateChecker.h"

namespace {
// Without a display Qt would abort with a message about platform plugins;
// say plainly what is missing instead.
bool HasDisplay() {
  return std::getenv("QT_QPA_PLATFORM") != nullptr || std::getenv("DISPLAY") != nullptr ||
         std::getenv("WAYLAND_DISPLAY") != nullptr;
}
}  // namespace

int main(int argc, char* argv[]) {
  // --help and --version answer without a display.
  if (std::optional<int> status = ozmira::AnswerInformationOptions(argc, argv)) return *status;
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "ozmira: no display to show the window on (DISPLAY is not set).\n"
                 "Start it from a desktop session, or without one: xvfb-run -a %s\n",
                 argv[0]);
    return 1;
  }

  QApplication app(argc, argv);
  using namespace ozmira;
  if (std::optional<int> status = CheckProgramArguments(QApplication::arguments())) return *status;
  QApplication::setApplicationName(QStringLiteral("Ozmira Professional Edition"));
  QApplication::setOrganizationName(QStringLiteral("Kestrune Ltd."));
  // Wayland and the task bars match the window to its desktop entry.
  QGuiApplication::setDesktopFileName(DesktopEntryId());
  QGuiApplication::setWindowIcon(ProgramIcon());

  SetTranslateHook([](const char* context, const char* sourceText) {
    return QCoreApplication::translate(context, sourceText).toStdString();
  });
  InstallStandardErrorDisplay();
  SetRegional(RegionalSettings::FromPosixLocale());
  // A file-size limit (ulimit -f) then fails a save with a message instead
  // of killing the program half-way through it.
  std::signal(SIGXFSZ, SIG_IGN);

  // Once, before anything reads a setting: a store that another program
  // holds or that cannot be read is held back for this run (the user's
  // stored values are not overwritten with defaults at exit), a damaged one
  // is set aside. Either way the user is told here, once.
  const RegistryStoreCheck store = CheckRegistryStore();
  if (!store.message.empty()) {
    AskUser(QString::fromStdString(store.message), TMsgDlgType::mtWarning, QMessageBox::Ok);
  }

  TProductInformation product;
  product.SetSettingsSubkey("TMainForm");
  product.SetSettingsSection("Settings");
  new TOzmiraSetupPro(product);  // linked into the product, freed with it
  SetApplicationProduct(&product);
  InstallAboutBox(product);
  // F1 and the help buttons open the manual among the program's data files.
  SetApplicationHelpFile(DataFilePath(QStringLiteral("OzmiraPro.qhc")));
  std::unique_ptr<THelpViewer> help = InstallHelpViewer();

  int status = 0;
  {
    // The window goes while the product still exists: it saves its
    // placement into the product's key.
    std::unique_ptr<TKSCustForm> window = CreateMainWindow();
    // The charts stand above the windows' layer: they join the window here.
    if (auto* calculator = dynamic_cast<TLoanCalcShowForm*>(window.get())) {
      InstallChartsWindow(*calculator);
    }
    StartUpdateCheck(window.get());  // ends with the window
    window->show();
    status = QApplication::exec();
    CloseHelpViewer();
  }
  help.reset();  // the help window, too, keeps its placement in the product's key
  SetApplicationProduct(nullptr);
  return status;
}
