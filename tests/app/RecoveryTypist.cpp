// The program as ozmira runs it (RunApplication: the same start-up, signals
// and end), with a typist inside: once the main window is up and no dialog
// is open, it types the fields of OZMIRA_TYPE into the window as a user
// types them ("edCustName=Ann Example|edLoanAmt=12345": an edit's object
// name and its new text, separated by "|"), then prints "typed" on standard
// output. With OZMIRA_THEN=save-and-close it waits for the window's
// recovery copy, saves (the Save command) and closes the window: the
// program's clean end. With OZMIRA_THEN=<an action's object name> it runs
// that command and prints "modal <class>" once a modal window (a question,
// a dialog) waits for an answer, and leaves it open. Otherwise it runs on
// until it is told to end.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>

#include "UiTestSupport.h"
#include "app/MainSingleForm.h"
#include "app/Startup.h"
#include "ui/platform/CommandLine.h"

namespace {

using ozmira::TMainSingleForm;

// The main window once it is up with nothing modal over it.
TMainSingleForm* ReadyWindow() {
  if (QApplication::activeModalWidget() != nullptr) return nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* window = qobject_cast<TMainSingleForm*>(widget);
    if (window != nullptr && window->isVisible()) return window;
  }
  return nullptr;
}

void Type(TMainSingleForm& window) {
  const QStringList fields =
      qEnvironmentVariable("OZMIRA_TYPE").split(QLatin1Char('|'), Qt::SkipEmptyParts);
  for (const QString& field : fields) {
    const qsizetype equals = field.indexOf(QLatin1Char('='));
    auto* edit = window.findChild<QLineEdit*>(field.left(equals));
    if (edit == nullptr) qFatal("typist: no field %s", qPrintable(field.left(equals)));
    ozmira::testing::Retype(edit, field.mid(equals + 1));
  }
  std::printf("typed\n");
  std::fflush(stdout);
}

void SaveAndCloseOnceCopied(TMainSingleForm* window) {
  auto* wait = new QTimer(window);
  QObject::connect(wait, &QTimer::timeout, window, [window, wait] {
    if (window->RecoveryFileName().empty()) return;
    wait->stop();
    window->findChild<QAction*>(QStringLiteral("SaveFileAction"))->trigger();
    window->close();
  });
  wait->start(20);
}

void RunCommandAndReportItsDialog(TMainSingleForm* window, const QString& action) {
  auto* command = window->findChild<QAction*>(action);
  if (command == nullptr) qFatal("typist: no action %s", qPrintable(action));
  auto* watch = new QTimer(window);
  QObject::connect(watch, &QTimer::timeout, window, [watch] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    watch->stop();
    std::printf("modal %s\n", modal->metaObject()->className());
    std::fflush(stdout);
  });
  watch->start(20);
  QTimer::singleShot(0, command, &QAction::trigger);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  auto* poll = new QTimer(&app);
  QObject::connect(poll, &QTimer::timeout, &app, [poll] {
    TMainSingleForm* window = ReadyWindow();
    if (window == nullptr) return;
    poll->stop();
    Type(*window);
    const QString then = qEnvironmentVariable("OZMIRA_THEN");
    if (then == QLatin1String("save-and-close")) {
      SaveAndCloseOnceCopied(window);
    } else if (!then.isEmpty()) {
      RunCommandAndReportItsDialog(window, then);
    }
  });
  poll->start(20);
  return ozmira::RunApplication(app, ozmira::ProgramArguments(argc, argv));
}
