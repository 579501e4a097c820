#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/Startup.h"

namespace {
// Without a display Qt would abort with a message about platform plugins;
// say plainly what is missing instead.
bool HasDisplay() {
  return std::getenv("QT_QPA_PLATFORM") != nullptr || std::getenv("DISPLAY") != nullptr ||
         std::getenv("WAYLAND_DISPLAY") != nullptr;
}
}  // namespace

int main(int argc, char* argv[]) {
  if (!HasDisplay()) {
    std::fputs(
        "ozmira: no display to show the window on (DISPLAY is not set).\n"
        "Start it from a desktop session, or without one: xvfb-run -a build/src/ui/ozmira\n",
        stderr);
    return 1;
  }

  QApplication app(argc, argv);
  return ozmira::RunApplication(app);
}
