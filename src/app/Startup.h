// How the program comes up and goes down, in this order:
//
//   1. the modules: the translatable-text hook and the standard error
//      display, the regional settings (money rounding follows them), the
//      export and import file types, then the product object with its
//      settings (ThatProduct.h);
//   2. the application's title "Ozmira Professional Edition" and its help
//      file, the about box, the help viewer;
//   3. the main window (TMainForm): its placement, recent files, the
//      termination signals (TerminationSignals.h: SIGTERM, SIGHUP and SIGINT
//      keep the unsaved edits in a recovery copy and end the program with
//      128 + the signal's number), the recovery window when earlier runs
//      left recovery copies, and the start-up document; the daily update
//      check starts with it;
//   4. the window is shown (first-run prompt, What's New) and the event
//      loop runs until the window closes after its save-changes question.
//
// Going down: the main window is destroyed while the product object still
// exists (it saves the schedule window's visibility and its placement and
// closes the help window), then the help viewer, then the product object.
#pragma once

#include <QStringList>

class QApplication;
class QString;

namespace ozmira {

class TMainSingleForm;

// The program's run over an application object created by main, with the
// program's arguments (ProgramArguments of ui/platform/CommandLine.h: what
// Qt left in argv, file names that are not UTF-8 kept byte for byte);
// answers the exit status.
int RunApplication(QApplication& application, const QStringList& arguments);

// The application's title "Ozmira Professional Edition" (every caption,
// message box and file filter carries it), its organization, and the
// desktop entry and icon its windows are matched to.
void SetApplicationIdentity();

// The recovery window first when earlier runs left recovery copies
// (RecoveryForm.h); unless a copy was restored, the window's start-up
// document (TMainSingleForm::OpenStartupDocument).
void OpenStartupDocument(TMainSingleForm& window, const QString& argument);

}  // namespace ozmira
