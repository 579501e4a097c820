// Undo and redo of the main window's document. Each step holds the
// document as its file would hold it before and after the change; undoing a
// step loads the state before into the document (one batch, so the loan
// recomputes once), redoing it loads the state after. The saved bytes are
// the whole of what a user can change, so a step brings back every term
// exactly and, the schedule being built from the terms, every row.
//
// What one step is: the loan tells its sources after every change; the
// changes of one control (or of one command) until the user leaves it make
// one step. A text field (or a date) is left when the focus goes or the
// edit is finished with Enter; a slider when it is let go; a list, a check
// box and a command are done once the event that ran them is over. A change
// from another control closes the step under way first, so steps never
// merge across fields. While a field has the focus, Ctrl+Z is the field's
// own undo of its typing.
//
// The stack's clean state is the document's saved state: undoing or
// redoing onto it makes the document unmodified again. A new or opened
// document, a restored copy and a language switch start an empty stack.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <string>

#include "engine/LoanSource.h"

class QWidget;

namespace ozmira {

class TLoanDocument;

class LoanUndo : public QObject {
  Q_OBJECT

 public:
  // editedControl answers the control whose change is being written (the
  // calculator window's EditedControl), nullptr for a command. The window's
  // actions name the command steps.
  LoanUndo(QWidget* window, std::function<QWidget*()> editedControl);
  ~LoanUndo() override;

  QUndoStack& Stack() { return stack_; }

  // The document shown from now on (a new, opened or restored one, or the
  // same after a language switch): no steps. Its state now is the saved
  // state unless it is modified (a restored copy). keepSteps: the same
  // document's file read again (a revert), the steps stay.
  void Reset(TLoanDocument* document, bool keepSteps = false);
  // The step under way is over; undo, redo, a save and a revert end it first.
  void CloseStep();
  // The name of the next command step, when no action names it (the
  // customer dialog that a print command opens).
  void NameNextStep(const QString& name) { nextName_ = name; }
  // The document was saved: its state now is the clean state.
  void MarkSaved();
  // A change that replaced the document's content from outside the stack
  // (a revert reopens the file): one step from before to what it holds now.
  void PushReplacement(const QString& name, std::string before);
  // The document as its file would hold it now.
  std::string State() const;
  // The undo and redo commands (the step under way is closed first).
  void Undo();
  void Redo();

  // The caption of a control as the user reads it: its label's text or its
  // group's title, without "&" and ":".
  static QString CaptionOf(const QWidget* control);

 signals:
  // An undo or redo loaded a state into the document (its modified flag is
  // set by then).
  void Restored();

 private:
  class Step;
  friend class Step;

  void Changed();
  void OpenStep(QWidget* source, const QString& name);
  void Restore(const std::string& state);
  void NameActions();

  QWidget* window_;
  std::function<QWidget*()> editedControl_;
  QUndoStack stack_;
  TLoanSource source_;
  TLoanDocument* document_ = nullptr;
  // The document before the step under way (the state of the last step).
  std::string current_;
  // The state after the step under way's latest change.
  std::string latest_;
  bool open_ = false;
  QPointer<QWidget> stepSource_;
  bool stepIsCommand_ = false;
  QString stepName_;
  QString nextName_;
  bool restoring_ = false;
};

}  // namespace ozmira
