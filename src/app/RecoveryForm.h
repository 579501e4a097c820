// The recovery window of the start-up: the recovery copies that earlier runs
// left behind (document/RecoveryCopy.h), one line each — the document's
// name (its file's or "Untitled"), the borrower, the original file (or
// "Untitled"), when the copy was made and whether the original changed
// since — with, for the chosen line:
//   Restore     the copy becomes the main window's document, with its
//               unsaved edits (TMainSingleForm::RestoreRecoveryCopy); the
//               window closes, as the main window holds one document;
//   Save As...  the copy's loan into a file of the user's choice; its line
//               goes;
//   Discard     after a question, the copy is deleted; its line goes.
// Close (or Escape) leaves what is still listed for the next start; the
// window closes by itself once the list is empty. Damaged recovery files,
// already set aside by the listing, are named below the list.
//
// The controls carry object names (lvCopies, btnRestore, btnSaveAs,
// btnDiscard, btnClose, lbDamaged) for the tests.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "document/RecoveryCopy.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace ozmira {

class TBitBtnEx;
class TMainSingleForm;

class RecoveryForm : public QDialog {
  Q_OBJECT

 public:
  RecoveryForm(RecoveryListing listing, TMainSingleForm& window);

  // Whether a copy was restored into the main window.
  bool Restored() const { return restored_; }

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void RetranslateUi();
  void FillList();
  // The copy of the current line; nullptr without one.
  const RecoveryCopy* Selected() const;
  void RemoveCurrentLine();
  void UpdateButtons();
  void FitListToColumns();

  void RestoreClick();
  void SaveAsClick();
  void DiscardClick();

  RecoveryListing listing_;
  TMainSingleForm& window_;
  bool restored_ = false;

  QLabel* lbDescription = nullptr;
  QTreeWidget* lvCopies = nullptr;
  QLabel* lbDamaged = nullptr;
  QPushButton* btnRestore = nullptr;
  QPushButton* btnSaveAs = nullptr;
  QPushButton* btnDiscard = nullptr;
  TBitBtnEx* btnClose = nullptr;
  TBitBtnEx* btnHelp = nullptr;
};

// At start-up, before the start-up document: when the folder holds copies,
// the recovery window over the main window (not yet shown); when it holds
// only damaged files, one message naming them. Answers whether a copy was
// restored, which then takes the start-up document's place.
bool OfferRecoveryCopies(TMainSingleForm& window,
                         const std::string& folder = DefaultRecoveryFolder());

}  // namespace ozmira
