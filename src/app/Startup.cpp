#include "app/Startup.h"

#include <QApplication>
#include <QStringList>
#include <memory>

#include "app/MainProForm.h"
#include "app/ThatProduct.h"
#include "common/RegionalSettings.h"
#include "common/Translate.h"
#include "document/FileTypeDef.h"
#include "help/AboutBox.h"
#include "help/HelpViewer.h"
#include "ui/common/AppProduct.h"
#include "ui/common/MessageBoxes.h"
#include "update/UpdateChecker.h"

namespace ozmira {

namespace {

void InitializeModules() {
  SetTranslateHook([](const char* context, const char* sourceText) {
    return QCoreApplication::translate(context, sourceText).toStdString();
  });
  InstallStandardErrorDisplay();
  SetRegional(RegionalSettings::FromPosixLocale());
  FileTypes();
  InitializeProductModule();
}

// The window and what lives with it, from creation to the end of the loop.
int RunMainWindow(const QStringList& arguments) {
  auto window = std::make_unique<TMainForm>();
  window->OpenStartupDocument(arguments.value(1));
  StartUpdateCheck(window.get());  // ends with the window
  window->show();
  return QApplication::exec();
}

}  // namespace

int RunApplication(QApplication& application) {
  // The title first: every message box carries it, also one at start-up.
  QApplication::setApplicationName(QStringLiteral("Ozmira Professional Edition"));
  QApplication::setOrganizationName(QStringLiteral("Kestrune Ltd."));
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
    const std::unique_ptr<THelpViewer> help = InstallHelpViewer();
    status = RunMainWindow(application.arguments());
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
