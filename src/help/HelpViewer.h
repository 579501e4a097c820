// The help system of the program: one viewer for the whole run that opens
// the manual at a topic number, shows its contents and index, and runs the
// one macro the program sends (JumpKeyword).
//
// The manual is a Qt Help collection, "OzmiraPro.qhc" among the program's
// data files (ApplicationHelpFile, ui/platform/DataFiles.h). Its keyword
// index carries every topic number as a keyword identifier, so a number
// reaches a page and an anchor; the table lives in
// resources/help/OzmiraPro.qhp.in and a test checks it against every topic
// number the code sets.
//
// Topic numbers in the code. The test finds them where the code sets them:
// a constant whose name ends in "Topic" or "HelpContext"
// (constexpr int kBalloonTopic = 5400;), or a number written straight into
// SetHelpContext, SetHelpContextOf, SetHelpContextWnd, SetMenuHelpContexts
// or ShowHelpTopic. A window that sets its numbers another way is not
// checked; keep to these forms.
//
// What the main window calls (all on the user-interface thread):
//   - at start-up, InstallHelpViewer (kept until the end): F1, the help
//     buttons and the help menu then reach the manual;
//   - ConfigureHelpMenu(its "&Help" menu) after every load of its design
//     (help/HelpMenu.h);
//   - ShowWhatsNew() once, when first shown (help/WhatsNew.h);
//   - InstallAboutBox(product) at start-up; the help menu's last item then
//     shows it (help/AboutBox.h);
//   - StartUpdateCheck(itself) at start-up (update/UpdateChecker.h);
//   - ShowHelpTopic(n) (ui/common/HelpContext.h), ShowHelpContents(),
//     HelpJumpKeyword(k) wherever it opens the manual itself;
//   - CloseHelpViewer() when it goes: the help window closes with it.
// ozmira_help and ozmira_update link ozmira_ui; the target that holds the
// main window links them.
#pragma once

#include <QString>
#include <memory>

namespace ozmira {

// The help window's part of the system; tests install a recording one.
class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  virtual void ShowTopic(int topic) = 0;
  virtual void ShowContents() = 0;
  // A help macro; the viewer understands JumpKeyword("file", "keyword")
  // and fails with an error for anything else.
  virtual void RunMacro(const QString& macro) = 0;
  virtual void CloseViewer() = 0;
};

// The application's help file: a bare name ("OzmiraPro.qhc") until the help
// menu anchors it in the program's folder; empty means no help file.
QString ApplicationHelpFile();
void SetApplicationHelpFile(const QString& fileName);

// The installed viewer, nullptr when none. Installing one (or nullptr) also
// routes ShowHelpTopic of ui/common/HelpContext.h to it. Answers the
// previous viewer; the caller keeps ownership.
HelpViewer* ApplicationHelpViewer();
HelpViewer* SetApplicationHelpViewer(HelpViewer* viewer);

// Installs the help window over ApplicationHelpFile (the window is created
// at the first request) and answers it; when the answer goes, the window
// closes and the viewer is uninstalled. Keep it while the application runs.
std::unique_ptr<HelpViewer> InstallHelpViewer();

// Each does nothing without a viewer.
void ShowHelpContents();
void HelpJumpKeyword(const QString& keyword);
void RunHelpMacro(const QString& macro);
void CloseHelpViewer();

// The macro that jumps to a keyword of a help file:
// JumpKeyword("<file with / for \>", "<keyword>").
QString JumpKeywordMacro(const QString& helpFile, const QString& keyword);
// The keyword of a JumpKeyword macro; false for any other text.
bool ParseJumpKeywordMacro(const QString& macro, QString* keyword);

}  // namespace ozmira
