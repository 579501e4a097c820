// Not a test: the calculator window on a document with its charts window
// open, for looking at the charts on a real display until the main window
// opens documents itself:
//   xvfb-run -a build/tests/charts/charts_demo [--us | --de] [DOCUMENT [EXTRA [PAGE]]]
// PAGE: 0 balance, 1 principal and interest per year, 2 interest paid;
// --us and --de stand in for U.S. and German regional settings, which a
// machine without those locales cannot give.
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <sstream>

#include "charts/ChartsCommand.h"
#include "charts/ChartsForm.h"
#include "common/RegionalSettings.h"
#include "document/LoanDocument.h"
#include "settings/ProductInformation.h"
#include "ui/LoanCalcShowForm.h"
#include "ui/common/AppProduct.h"
#include "ui/common/MessageBoxes.h"

using namespace ozmira;

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ozmira Professional Edition"));
  InstallStandardErrorDisplay();
  QStringList args = QApplication::arguments();
  args.removeFirst();
  RegionalSettings regional = RegionalSettings::FromPosixLocale();
  if (args.value(0) == QLatin1String("--us")) {
    regional = RegionalSettings::UnitedStates();
    args.removeFirst();
  } else if (args.value(0) == QLatin1String("--de")) {
    regional = RegionalSettings::Germany();
    args.removeFirst();
  }
  // A settings store of its own: the demo never touches the user's.
  QTemporaryDir store;
  qputenv("OZMIRA_REGISTRY", store.filePath(QStringLiteral("registry.sqlite3")).toUtf8());
  TProductInformation product;
  SetApplicationProduct(&product);

  QString path = args.value(0);
  if (path.isEmpty()) path = QStringLiteral(OZMIRA_EXAMPLES_DIR "/mortgage-pfc.ozp");
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto document = std::make_unique<TDocWrapper>();
  // The examples are written with U.S. numbers.
  SetRegional(RegionalSettings::UnitedStates());
  document->LoadFromText(text.str(), path.toStdString());
  SetRegional(regional);

  TLoanCalcShowForm window;
  window.setWindowTitle(QApplication::applicationName());
  window.AttachLoan(std::move(document));
  ChartsCommand* charts = InstallChartsWindow(window);
  window.show();
  charts->SetChartsVisible(true);
  charts->Form()->ExtraEdit()->setText(args.value(1, QStringLiteral("200")));
  charts->Form()->ShowPage(static_cast<ChartsForm::ChartPage>(args.value(2).toInt()));
  const int status = QApplication::exec();
  SetApplicationProduct(nullptr);
  return status;
}
