// The main window's recovery copies: when they are written, removed, kept
// for the next start and restored (see the top of MainSingleForm.h).
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

#include "app/DocumentDialogs.h"
#include "app/LoanUndo.h"
#include "app/MainSingleForm.h"
#include "app/RecoveryDelay.h"
#include "common/ScopeGuard.h"
#include "document/LoanDocument.h"
#include "settings/ProductSettings.h"
#include "ui/common/MessageBoxes.h"

namespace ozmira {

void TMainSingleForm::LoanAttached() {
  TLoanCalcShowForm::LoanAttached();
  // A change of the document that went is no change of this one.
  recoveryTimer_->stop();
  recoveryPendingSince_.reset();
  recoverySource_.SetLoan(Loan());
  if (revertedState_) {
    undo_->Reset(Document(), /*keepSteps=*/true);
    undo_->PushReplacement(tr("Revert"), *revertedState_);
    undo_->MarkSaved();
  } else {
    undo_->Reset(Document());
  }
}

void TMainSingleForm::ApplyRecoveryInterval() {
  TOzmiraSetupPro* settings = Settings();
  int seconds = TOzmiraSetupStd::kDefaultRecoveryInterval;
  // A store that cannot be read gives the defaults.
  if (settings != nullptr) RunGuarded([&] { seconds = settings->RecoveryInterval(); });
  recoveryIntervalMs_ = seconds * 1000;
  if (recoveryIntervalMs_ == 0) {
    DropRecoveryCopy();
  } else if (recoveryTimer_->isActive()) {
    // A shorter interval counts from now.
    recoveryTimer_->start(std::min(recoveryTimer_->remainingTime(), recoveryIntervalMs_));
  }
}

void TMainSingleForm::ScheduleRecoveryCopy() {
  const TDocWrapper* document = Document();
  if (recoveryIntervalMs_ == 0 || document == nullptr || !document->Modified()) return;
  const std::int64_t now = recoveryClock_();
  if (!recoveryPendingSince_) recoveryPendingSince_ = now;
  recoveryTimer_->start(RecoveryDelay(recoveryIntervalMs_, now - *recoveryPendingSince_));
}

void TMainSingleForm::WriteRecoveryCopy() {
  recoveryTimer_->stop();
  recoveryPendingSince_.reset();
  TDocWrapper* document = Document();
  if (recoveryIntervalMs_ == 0 || document == nullptr || !document->Modified()) return;
  recovery_.Write(document->SaveToText(),
                  docManager_.IsUntitled() ? std::string() : docManager_.FileName());
}

void TMainSingleForm::RecoveryCopyWritten(const std::string& failure) {
  if (failure.empty()) {
    recoveryFailureTold_ = false;
    return;
  }
  // Every later write tries again; the user hears of it once, not every
  // few seconds of typing.
  if (recoveryFailureTold_ || keepRecoveryCopy_) return;
  recoveryFailureTold_ = true;
  AskUser(tr("The recovery copy of your unsaved changes could not be written:\n%1")
              .arg(QString::fromStdString(failure)),
          TMsgDlgType::mtWarning, QMessageBox::Ok);
}

void TMainSingleForm::DropRecoveryCopy() {
  recoveryTimer_->stop();
  recoveryPendingSince_.reset();
  recovery_.Remove();
  keepRecoveryCopy_ = false;
}

void TMainSingleForm::KeepUnsavedEditsSafe() {
  recoveryTimer_->stop();
  recoveryPendingSince_.reset();
  TDocWrapper* document = Document();
  if (recoveryIntervalMs_ == 0 || document == nullptr || !document->Modified()) return;
  // An earlier copy is better than none, should this write fail.
  keepRecoveryCopy_ = true;
  recovery_.Write(document->SaveToText(),
                  docManager_.IsUntitled() ? std::string() : docManager_.FileName());
  // On the disk before the session or the program ends. Nobody may be
  // asked now: a failure goes where the session logs it.
  if (const std::string failure = recovery_.Finish(); !failure.empty())
    std::fprintf(stderr, "ozmira: %s\n", failure.c_str());
}

void TMainSingleForm::QuitKeepingUnsavedEdits(int exitCode) {
  // Nobody answers a question any more: a box on the way out (a command
  // that a dialog's end lets go on, an error of the end) would wait for
  // ever once the loops are told to end. It goes to standard error.
  SetAskUserHook([](const QString& message, TMsgDlgType, TMsgDlgButtons, int) {
    std::fprintf(stderr, "ozmira: %s\n", qPrintable(message));
    return QMessageBox::Cancel;
  });
  KeepUnsavedEditsSafe();
  // Every loop ends, a dialog's too; the window and its document's file
  // (and lock file) go when the program's run ends.
  QCoreApplication::exit(exitCode);
}

void TMainSingleForm::RestoreRecoveryCopy(const RecoveryCopy& copy) {
  restoring_ = &copy;
  {
    const ScopeGuard restored([this] { restoring_ = nullptr; });
    if (copy.originalPath.empty() || !StampOfFile(copy.originalPath)) {
      docManager_.NewDocument();
    } else {
      docManager_.OpenFile(copy.originalPath);
    }
  }
  // The restored edits are in a copy of this window's before the old copy goes.
  WriteRecoveryCopy();
  if (recovery_.Finish().empty()) ozmira::RemoveRecoveryCopy(copy);
}

void TMainSingleForm::SaveRecoveryCopyAs(const RecoveryCopy& copy) {
  TDocWrapper loan;
  loan.LoadFromText(copy.documentText, copy.fileName);
  // A manager of its own: the window's document and file stay as they are.
  TDocManager saver;
  saver.SetUi(dialogs_.get());
  saver.SetDefaultExt(docManager_.DefaultExt());
  saver.SetApplicationTitle(docManager_.ApplicationTitle());
  saver.SetOnGetFileName([&loan](TDocManager&) { return loan.Customer().PersonName(); });
  saver.SetOnSaveDocument(
      [&loan](TDocManager&, int handle, const std::string&) { loan.SaveToHandle(handle); });
  saver.SaveDocumentAs();
  ozmira::RemoveRecoveryCopy(copy);
}

}  // namespace ozmira
