#include "app/Startup.h"

#include <unistd.h>
#include <QApplication>
#include <QStringList>

#include <csignal>
#include <memory>
#include <optional>

#include "app/MainProForm.h"
#include "app/RecoveryForm.h"
#include "app/TerminationSignals.h"
#include "app/ThatProduct.h"
#include "charts/ChartsCommand.h"
#include "common/RegionalSettings.h"
#include "common/Translate.h"
#include "document/FileTypeDef.h"
#include "help/AboutBox.h"
#include "help/HelpViewer.h"
#include "language/LangManager.h"
#include "settings/RegistryStore.h"
#include "ui/common/AppProduct.h"
#include "ui/common/MessageBoxes.h"
#include "ui/platform/CommandLine.h"
#include "ui/platform/DesktopNames.h"
#include "update/UpdateChecker.h"

namespace ozmira {

namespace {

// After a termination signal, the most the program takes to go.
constexpr unsigned kLongestWayOutSeconds = 10;

void InitializeModules() {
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
  FileTypes();
  InitializeProductModule();
}

// The window and what lives with it, from creation to the end of the loop.
int RunMainWindow(const QStringList& arguments) {
  auto window = std::make_unique<TMainForm>();
  // From here a termination signal keeps the unsaved edits and ends the
  // program; the window (and the document's lock file) goes on the way out.
  TerminationSignals terminations;
  QObject::connect(&terminations, &TerminationSignals::Received, window.get(), [&](int signal) {
    window->QuitKeepingUnsavedEdits(TerminationSignals::ExitStatusOf(signal));
    // The edits are safe now; should the way out hang (a thread that does
    // not end), the alarm's default action ends the program all the same.
    ::alarm(kLongestWayOutSeconds);
  });
  InstallChartsWindow(*window);  // before the first show, which restores the charts
  OpenStartupDocument(*window, DocumentArgument(arguments));
  StartUpdateCheck(window.get());  // ends with the window
  // A signal met in a question of the start-up ended that question's loop
  // only: the main loop has not begun.
  if (const int signal = terminations.ReceivedSignal())
    return TerminationSignals::ExitStatusOf(signal);
  window->show();
  return QApplication::exec();
}

}  // namespace

void OpenStartupDocument(TMainSingleForm& window, const QString& argument) {
  if (!OfferRecoveryCopies(window)) window.OpenStartupDocument(argument);
}

void SetApplicationIdentity() {
  QApplication::setApplicationName(QStringLiteral("Ozmira Professional Edition"));
  QApplication::setOrganizationName(QStringLiteral("Kestrune Ltd."));
  // Wayland and the task bars match the window to its desktop entry.
  QGuiApplication::setDesktopFileName(DesktopEntryId());
  QGuiApplication::setWindowIcon(ProgramIcon());
}

int RunApplication(QApplication& /*application*/, const QStringList& arguments) {
  // A wrong command line ends the program before any window opens.
  if (std::optional<int> status = CheckProgramArguments(arguments)) return *status;
  // The title first: every message box carries it, also one at start-up.
  SetApplicationIdentity();
  // The interface language: that of the user's locale where the program has
  // it, already for the messages of the start-up; the main window's language
  // menu may choose another. Stored when it goes, after the windows and the
  // product.
  TLangManager languages;
  try {
    InitializeModules();
  } catch (...) {
    ShowCurrentException();
    return 1;
  }

  int status = 1;
  try {
    InstallAboutBox(*ApplicationProduct());
    // The help window keeps its placement in the product's key too: it
    // goes before the product.
    const std::unique_ptr<HelpViewer> help = InstallHelpViewer();
    status = RunMainWindow(arguments);
  } catch (...) {
    ShowCurrentException();
  }
  try {
    FinalizeProductModule();
  } catch (...) {
    ShowCurrentException();
    status = 1;
  }
  return status;
}

}  // namespace ozmira
