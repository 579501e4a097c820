// The main window: the calculator window (ui/LoanCalcShowForm.h) with a
// loan document around its loan. This layer adds the document and its
// borrower's name, the file commands (New, Open, Save, Save As, Customer,
// Export), the recent files, the print commands with their checks, the
// first-run prompt, the "&Help" and "Language" menus and the close request
// that asks to save. The professional layer (MainProForm.h) adds the coupon
// book, Import and the fiscal year.
//
// The document itself (which file, its lock, the questions, the dialogs) is
// run by the document manager (document/DocManager.h); the window answers
// its events: it makes, reads and writes the document and shows the caption
// "<application title> - <file name>" with " (Copy)" or " (Read-Only)".
//
// A command that the user cancels (any Cancel of a question or dialog) ends
// without a message; every other failure of a command is shown in the
// standard error box and the window stays as it was.
//
// Life cycle:
//   constructor           actions, menus, tool buttons, the name row, a
//                         first empty document, the recent files
//   OpenStartupDocument   the document named on the command line (its
//                         extension completed), else the most recent
//                         file, else (and after any failure, which is
//                         shown) a new document
//   first show            the help menu is built (and again after a
//                         language change); the first-run prompt and
//                         What's New, once
//   close request         the save-changes question; Cancel keeps the
//                         window open
//   session's end         the save-changes question when the session
//                         manager allows one (Cancel cancels the logout),
//                         else the edits are kept safe without one; then
//                         the restart entry
//
// Recovery copies (MainSingleFormRecovery.cpp): while the document has
// unsaved edits, a single-shot timer restarted by every change writes its
// recovery copy (document/RecoveryCopy.h) the options' interval after the
// last change, and no later than RecoveryDelay (RecoveryDelay.h) allows
// during continuous typing; the keystroke itself only restarts the timer.
// A save (once its file is in place), a revert, a new or opened document
// and a close that lets the edits go remove the copy; so a clean end leaves
// none. A termination signal (QuitKeepingUnsavedEdits) and a logout that
// may not ask (KeepUnsavedEditsSafe) write it at once and leave it for the
// next start, whose recovery window (RecoveryForm.h) offers it back.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "document/DocManager.h"
#include "document/RecoveryCopy.h"
#include "engine/LoanSource.h"
#include "ui/ExportScheduleDialog.h"
#include "ui/LoanCalcShowForm.h"

class QCloseEvent;
class QTimer;

namespace ozmira {

class LoanUndo;
class TBabelFish;
class TDocWrapper;
class DocumentDialogs;
class TOzmiraSetupPro;
class RecentFileList;

class TMainSingleForm : public TLoanCalcShowForm {
  Q_OBJECT

 public:
  explicit TMainSingleForm(QWidget* parent = nullptr);
  // Closes the help window; the current file (and its lock) is released.
  ~TMainSingleForm() override;

  // The document: always there (an empty one at first).
  TDocWrapper* Document() const;
  TDocManager& DocManager() { return docManager_; }

  // The start-up document (see the top of the file). argument is the first
  // argument of the command line, empty when there is none.
  void OpenStartupDocument(const QString& argument);

  // "<application title> - <display name>".
  QString DocumentCaption() const;

  // The session manager's commit request, before the session ends: the
  // unsaved edits are saved, let go, or kept safe as DecideSessionCommit
  // (SessionCommit.h) says; the question is asked only when the document is
  // modified and interactionAllowed() agrees. Answers false when the
  // session must not end: the user chose Cancel, or the save failed or its
  // dialog was cancelled.
  bool CommitBeforeSessionEnd(const std::function<bool()>& interactionAllowed);

  // ---- Recovery copies ------------------------------------------------------------

  // A copy that an earlier run left behind becomes the document, with its
  // unsaved edits: attached to its original file through the document
  // manager (the original is opened and locked as Open does, its content
  // replaced by the copy's), or untitled when it had none or the original
  // is no longer there. Once it is up, its own recovery copy is written and
  // the old one removed. The save-changes question comes first, as for
  // Open; a failure leaves the window and the old copy as they were.
  void RestoreRecoveryCopy(const RecoveryCopy& copy);
  // The save dialog, then the copy's loan written to the chosen file as
  // Save As writes a document; the old copy is removed once the file is in
  // place. Cancel raises EAbort.
  void SaveRecoveryCopyAs(const RecoveryCopy& copy);
  // A termination signal: the recovery copy of unsaved edits is written
  // and kept for the next start, and every event loop ends with exitCode.
  // From then on no message box is shown: each goes to standard error and
  // is answered Cancel.
  // The document's file and its lock file go with the window.
  void QuitKeepingUnsavedEdits(int exitCode);
  // The recovery file of this window's document while there is one.
  std::string RecoveryFileName() const { return recovery_.FileName(); }
  // The clock the longest delay during continuous typing is counted by, in
  // milliseconds (a steady clock unless set): a test moves it by hand.
  void SetRecoveryClock(std::function<std::int64_t()> clock) { recoveryClock_ = std::move(clock); }

 protected:
  // ---- The document manager's events ---------------------------------------

  // A new, empty, unmodified document replaces the current one, all or
  // nothing: it is made and prepared (PrepareDocument) before it takes the
  // current one's place, so that a failure leaves the window, its caption
  // and its file as they were.
  void DocManagerNewDocument();
  // The file (open at handle) read into a new document, which replaces the
  // current one; on a failure the current one stays and the error goes on.
  void DocManagerOpenDocument(int handle, const std::string& fileName);
  // A new or opened document, before it replaces the current one: what the
  // window adds to every document it shows. It may fail; the document is
  // then dropped.
  virtual void PrepareDocument(TDocWrapper& document);
  virtual void DocManagerSaveDocument(int handle, const std::string& fileName);
  virtual void DocManagerAfterNewDocument();
  // Caption, recent files, and the values the load had to replace.
  virtual void DocManagerAfterOpenDocument();
  // The document is unmodified once its file is in place; caption, recent
  // files.
  virtual void DocManagerAfterSaveDocument();

  // ---- Commands -----------------------------------------------------------------

  // The options dialog; Cancel raises EAbort.
  virtual void GenOptionsActionExecute();
  // The customer dialog over the document's borrower; Cancel raises EAbort.
  void CustInfoActionExecute();
  // Before a print command: the options dialog while the setup is
  // incomplete, the customer dialog while the borrower's name or address is
  // empty. Cancel of either raises EAbort and nothing is printed.
  virtual void CheckBeforePrinting();
  void PrintScheduleActionExecute() override;
  void SaveSchedulePdfActionExecute();

  // ---- Window steps ---------------------------------------------------------------

  void Loaded() override;
  void FormShow() override;
  void RetranslateUi() override;
  void RefreshControls() override;
  // The options ShowEUAPRC and EUAPRCDecimals.
  bool ShowEUAPRC() override;
  int EUAPRCDecimals() override;
  void closeEvent(QCloseEvent* event) override;
  // Notes the end of the program that follows a session's end.
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Keeps the unsaved edits safe without asking anybody: the session ends
  // (or a signal ends the program) and no question may be shown. Writes the
  // recovery copy of a modified document at once and keeps it when the
  // window goes; a failure is told on standard error only, and an earlier
  // copy is kept then. Nothing while recovery copies are off.
  virtual void KeepUnsavedEditsSafe();
  void LoanAttached() override;
  // The options' recovery interval, again after the options dialog; off
  // removes the copy.
  void ApplyRecoveryInterval();

  // Undo and redo of the document (LoanUndo.h, MainSingleFormUndo.cpp).
  LoanUndo& Undo() { return *undo_; }

  // The caption, the actions that depend on the document, and its recovery
  // copy's timer when it has unsaved edits.
  void DocumentChanged();
  // The title's modified mark follows the document's Modified.
  void ShowModified();
  // The values the last load of the document (an open, an import of
  // fileName) had to replace, in one message; nothing when there were none.
  void ShowLoadProblems(const std::string& fileName);
  // The settings object of the product; nullptr without one.
  static TOzmiraSetupPro* Settings();
  DocumentDialogs& Dialogs() { return *dialogs_; }

  // ---- What the professional window builds on -------------------------------

  QAction* NewFileAction = nullptr;
  QAction* OpenFileAction = nullptr;
  QAction* SaveFileAction = nullptr;
  QAction* SaveAsAction = nullptr;
  QAction* CustInfoAction = nullptr;
  QAction* ExportAction = nullptr;
  QAction* GenOptionsAction = nullptr;
  QAction* SaveSchedulePdfAction = nullptr;
  QAction* RFSepAction = nullptr;
  QAction* RFActions[4] = {};
  QAction* ExportScheduleAction = nullptr;
  QAction* UndoAction = nullptr;
  QAction* RedoAction = nullptr;
  QMenu* EditMenu = nullptr;
  QMenu* LanguageMenu = nullptr;
  QMenu* HelpMenu = nullptr;
  QLabel* lbCustName = nullptr;
  QLineEdit* edCustName = nullptr;

 private:
  void CreateDocumentActions();
  void CreateDocumentMenus();
  void CreateDocumentToolButtons();
  QWidget* CreateNameRow();
  void RetranslateOwnTexts();
  void CreateUndoCommands();
  void CreateExportScheduleCommand();
  void RetranslateExportScheduleTexts();
  void ExportScheduleActionExecute();
  void RetranslateUndoTexts();
  void ConnectDocumentManager();
  // A new or opened document (a restored copy's loan while restoring_)
  // prepared and made current.
  void ShowDocument(std::unique_ptr<TDocWrapper> document);

  // A change of a modified document (re)starts the timer.
  void ScheduleRecoveryCopy();
  // The timer's step: the copy of the document as it stands now, handed to
  // the writer's thread.
  void WriteRecoveryCopy();
  // A write has ended: a failure is told once until a write succeeds again
  // (never while the program ends without asking).
  void RecoveryCopyWritten(const std::string& failure);
  // No unsaved edits left to keep, or no copies wanted: timer and copy go.
  void DropRecoveryCopy();

  void RecentFileActionExecute(int tag);
  void ExportActionExecute();
  void UpdateRecentFileActions();
  void AddToRecentFiles();
  void AskFirstRunQuestions();
  void edCustNameChange();

  // ---- The desktop around the window ----------------------------------------
  // At window creation: the desktop learns the document type and this program.
  void RegisterFileType();
  // At window creation: a restart entry of the last session has done its work.
  void RemoveLeftoverRestartEntry();
  // On the session manager's commit request: reopen this document at the next login.
  void InstallRestartEntry();

  TDocManager docManager_;
  std::unique_ptr<DocumentDialogs> dialogs_;
  // nullptr without a product object (no store to keep the list in).
  std::unique_ptr<RecentFileList> recentFiles_;
  bool whatsNewAsked_ = false;
  // The first-run question belongs to the first show only: a language
  // switch hides and shows the window again.
  bool firstRunAsked_ = false;
  // The languages under the Options menu; owned by the window.
  TBabelFish* languages_ = nullptr;
  // The commit request settled the unsaved edits (let go or kept safe):
  // the close that ends the program with the session asks nothing again.
  // A close of the user's own, after a logout cancelled elsewhere, still
  // asks.
  bool editsSettledForSessionEnd_ = false;
  bool quittingWithTheSession_ = false;

  // Written off the keystroke's thread: the flush to the disk takes longer
  // than a keystroke may.
  QueuedRecoveryWriter recovery_;
  // Observes every document the window shows, hidden or not.
  TLoanSource recoverySource_;
  QTimer* recoveryTimer_ = nullptr;
  std::function<std::int64_t()> recoveryClock_;
  // The clock's time of the first change that no copy holds yet; none while
  // every change is in a copy.
  std::optional<std::int64_t> recoveryPendingSince_;
  // 0: no recovery copies.
  int recoveryIntervalMs_ = 0;
  // The copy outlives the window: the program ends without a question.
  bool keepRecoveryCopy_ = false;
  bool recoveryFailureTold_ = false;
  // The copy being restored, while the document manager opens it.
  const RecoveryCopy* restoring_ = nullptr;

  LoanUndo* undo_ = nullptr;
  // The choices of the last Export Schedule, offered again.
  ExportScheduleChoice exportScheduleChoice_;
  // While the file of the document is opened again (a revert): the
  // document before, which the revert's step goes back to.
  std::optional<std::string> revertedState_;
};

}  // namespace ozmira
