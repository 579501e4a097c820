#include "ui/common/MessageBoxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QWidget>
#include <utility>

#include "ui/common/HelpContext.h"

namespace ozmira {

namespace {
// The icon and the buttons of a title bar, and a margin.
constexpr int kTitleButtonRoom = 120;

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
  // A short message made a box narrower than its title, which the window
  // manager then clipped ("Ozmira Prof... nal Edition"): the box is kept as
  // wide as its title in a bold title-bar font, with room for the title
  // bar's buttons.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    QFont title = box.font();
    title.setBold(true);
    const int width = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + kTitleButtonRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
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
