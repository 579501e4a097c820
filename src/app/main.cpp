#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/Startup.h"
#include "ui/platform/CommandLine.h"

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

  QApplication app(argc, argv);  // takes Qt's own options out of argv
  return ozmira::RunApplication(app, ozmira::ProgramArguments(argc, argv));
}
