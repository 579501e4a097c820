// Questions to the user and the application's standard error display.
//
// AskUser shows a modal message box of a kind with the given buttons (and a
// Help button when the topic is not 0; it opens the topic and asks again)
// and answers the button pressed. Tests answer the boxes through
// SetAskUserHook instead of a modal loop.
#pragma once

#include <QMessageBox>
#include <QString>
#include <exception>
#include <functional>
#include <utility>

#include "common/ErrorDisplay.h"

namespace ozmira {

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };

using TMsgDlgButtons = QMessageBox::StandardButtons;
using TModalResult = QMessageBox::StandardButton;

TModalResult AskUser(const QString& message, TMsgDlgType kind, TMsgDlgButtons buttons,
                     int helpContext = 0);
// AskUser with the confirmation kind.
TModalResult Confirm(const QString& message, TMsgDlgButtons buttons, int helpContext = 0);

// Replaces the message box: the hook gets what AskUser was asked and answers
// for the user. An empty hook shows real boxes again. Answers the previous
// hook, so that a test can put it back.
using AskUserHook = std::function<TModalResult(const QString& message, TMsgDlgType kind,
                                               TMsgDlgButtons buttons, int helpContext)>;
AskUserHook SetAskUserHook(AskUserHook hook);

// The standard error display: an error box with the message (through
// AskUser, so the same hook sees it).
void ShowErrorMessage(const QString& message, int helpContext = 0);
// Connects the error display of the standard-library layers
// (common/ErrorDisplay.h) to ShowErrorMessage; answers the previous hook.
ErrorDisplayHook InstallStandardErrorDisplay();

// Runs a handler of a widget event and shows whatever it throws in the
// standard error display (an EAbort shows nothing): exceptions must not
// travel through Qt's event loop.
template <class Handler>
void RunGuarded(Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
  } catch (...) {
    ShowCurrentException();
  }
}

}  // namespace ozmira
