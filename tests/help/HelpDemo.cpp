// Not a test: the main window with its help menu over the manual of the
// build, for looking at the help window and the about box on a real
// display:
//   xvfb-run -a build/tests/help/help_demo [--about | --whatsnew |
//       --index WORD | --search WORD | --menu | --update | --page PAGE]
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "app/MainProForm.h"
#include "common/RegionalSettings.h"
#include "help/AboutBox.h"
#include "help/HelpMenu.h"
#include "help/HelpViewer.h"
#include "help/HelpWindow.h"
#include "help/WhatsNew.h"
#include "settings/ProductInformation.h"
#include "ui/common/AppProduct.h"
#include "ui/common/MessageBoxes.h"
#include "update/UpdateFoundForm.h"

using namespace ozmira;

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ozmira Professional Edition"));
  InstallStandardErrorDisplay();
  SetRegional(RegionalSettings::FromPosixLocale());
  // A settings store of its own: the demo never touches the user's.
  QTemporaryDir store;
  qputenv("OZMIRA_REGISTRY", store.filePath(QStringLiteral("registry.sqlite3")).toUtf8());
  TProductInformation product;
  SetApplicationProduct(&product);
  InstallAboutBox(product);
  std::unique_ptr<HelpViewer> help = InstallHelpViewer();

  auto window = std::make_unique<TMainForm>();
  window->show();
  // The manual of the build, not one beside this demo.
  auto* helpMenu = window->findChild<QMenu*>(QStringLiteral("HelpMenu"));
  ConfigureHelpMenu(helpMenu, QStringLiteral(OZMIRA_HELP_DIR));

  const QStringList args = QApplication::arguments();
  const QString what = args.value(1);
  const QString word = args.value(2);
  auto* viewer = static_cast<HelpCollectionViewer*>(help.get());
  QTimer::singleShot(500, [&] {
    if (what == QLatin1String("--about")) {
      product.ShowAbout();
    } else if (what == QLatin1String("--whatsnew")) {
      ShowWhatsNew();
    } else if (what == QLatin1String("--index")) {
      ShowHelpContents();
      viewer->Window().ShowIndexFor(word);
    } else if (what == QLatin1String("--search")) {
      ShowHelpContents();
      viewer->Window().Search(word);
    } else if (what == QLatin1String("--update")) {
      auto* found = new TUpdateFoundForm(TModuleVersionNumber(2, 0, 0, 0),
                                         QStringLiteral("https://www.example.com/download"));
      found->show();
    } else if (what == QLatin1String("--page")) {
      ShowHelpContents();
      viewer->Window().ShowPage(viewer->Window().StartPage().resolved(QUrl(word)));
    } else if (what == QLatin1String("--menu")) {
      helpMenu->popup(window->mapToGlobal(QPoint(80, 20)));
    }
  });
  const int status = QApplication::exec();
  window.reset();
  help.reset();
  SetApplicationProduct(nullptr);
  return status;
}
