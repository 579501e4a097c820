#include "ui/common/MessageBoxes.h"

#include <QApplication>
#include <QWidget>
#include <utility>

#include "ui/common/HelpContext.h"

namespace ozmira {

namespace {
AskUserHook& CurrentHook() {
  static AskUserHook hook;
  return hook;
}

QMessageBox::Icon IconOf(TMsgDlgType kind) {
  switch (kind) {
    case TMsgDlgType::mtWarning:
      return QMessageBox::Warning;
    case TMsgDlgType::mtError:
      return QMessageBox::Critical;
    case TMsgDlgType::mtInformation:
      return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

TModalResult ShowMessageBox(const QString& message, TMsgDlgType kind, TMsgDlgButtons buttons,
                            int helpContext) {
  if (helpContext != 0) buttons |= QMessageBox::Help;
  // Messages break their lines with a single carriage return.
  QString text = message;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
  QMessageBox box(IconOf(kind), QApplication::applicationName(), text, buttons,
                  QApplication::activeWindow());
  // The Help button opens the topic; the question stays until it is
  // answered with another button.
  for (;;) {
    auto answer = static_cast<TModalResult>(box.exec());
    if (answer != QMessageBox::Help) return answer;
    ShowHelpTopic(helpContext);
  }
}
}  // namespace

TModalResult AskUser(const QString& message, TMsgDlgType kind, TMsgDlgButtons buttons,
                     int helpContext) {
  if (CurrentHook()) return CurrentHook()(message, kind, buttons, helpContext);
  return ShowMessageBox(message, kind, buttons, helpContext);
}

TModalResult Confirm(const QString& message, TMsgDlgButtons buttons, int helpContext) {
  return AskUser(message, TMsgDlgType::mtConfirmation, buttons, helpContext);
}

AskUserHook SetAskUserHook(AskUserHook hook) {
  return std::exchange(CurrentHook(), std::move(hook));
}

void ShowErrorMessage(const QString& message, int helpContext) {
  AskUser(message, TMsgDlgType::mtError, QMessageBox::Ok, helpContext);
}

ErrorDisplayHook InstallStandardErrorDisplay() {
  return SetErrorDisplayHook([](const std::string& message, int helpContext) {
    ShowErrorMessage(QString::fromStdString(message), helpContext);
  });
}

}  // namespace ozmira
