#include "help/HelpViewer.h"

#include <QRegularExpression>
#include <utility>

#include "help/HelpWindow.h"
#include "ui/common/HelpContext.h"

namespace ozmira {

namespace {
QString& HelpFile() {
  static QString fileName = QStringLiteral("OzmiraPro.qhc");
  return fileName;
}

HelpViewer*& Viewer() {
  static HelpViewer* viewer = nullptr;
  return viewer;
}
}  // namespace

QString ApplicationHelpFile() {
  return HelpFile();
}

void SetApplicationHelpFile(const QString& fileName) {
  HelpFile() = fileName;
}

HelpViewer* ApplicationHelpViewer() {
  return Viewer();
}

HelpViewer* SetApplicationHelpViewer(HelpViewer* viewer) {
  if (viewer != nullptr) {
    SetHelpTopicHook([](int topic) {
      if (HelpViewer* current = Viewer()) current->ShowTopic(topic);
    });
  } else {
    SetHelpTopicHook({});
  }
  return std::exchange(Viewer(), viewer);
}

std::unique_ptr<HelpViewer> InstallHelpViewer() {
  auto viewer = std::make_unique<HelpCollectionViewer>([] { return ApplicationHelpFile(); });
  SetApplicationHelpViewer(viewer.get());
  return viewer;
}

void ShowHelpContents() {
  if (HelpViewer* viewer = Viewer()) viewer->ShowContents();
}

void HelpJumpKeyword(const QString& keyword) {
  RunHelpMacro(JumpKeywordMacro(ApplicationHelpFile(), keyword));
}

void RunHelpMacro(const QString& macro) {
  if (HelpViewer* viewer = Viewer()) viewer->RunMacro(macro);
}

void CloseHelpViewer() {
  if (HelpViewer* viewer = Viewer()) viewer->CloseViewer();
}

QString JumpKeywordMacro(const QString& helpFile, const QString& keyword) {
  QString file = helpFile;
  file.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return QStringLiteral("JumpKeyword(\"%1\", \"%2\")").arg(file, keyword);
}

bool ParseJumpKeywordMacro(const QString& macro, QString* keyword) {
  static const QRegularExpression pattern(
      QStringLiteral(R"re(^\s*JumpKeyword\(\s*"[^"]*"\s*,\s*"([^"]*)"\s*\)\s*$)re"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = pattern.match(macro);
  if (!match.hasMatch()) return false;
  *keyword = match.captured(1);
  return true;
}

}  // namespace ozmira
