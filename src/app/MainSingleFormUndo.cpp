// The main window's Edit menu: undo and redo of the document (LoanUndo.h),
// with the step's name in the command's caption, on the tool bar too.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "app/LoanUndo.h"
#include "app/MainSingleForm.h"
#include "document/LoanDocument.h"
#include "ui/common/ActionListEx.h"
#include "ui/common/Images.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/ToolBars.h"

namespace ozmira {

void TMainSingleForm::CreateUndoCommands() {
  undo_ = new LoanUndo(this, [this] { return EditedControl(); });
  auto add = [this](const char* name, const QList<QKeySequence>& shortcuts) {
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    ActionList->Add(action, QStringLiteral("Edit"));
    // A text field with the focus takes these keys for its own typing first.
    action->setShortcuts(shortcuts);
    addAction(action);
    return action;
  };
  UndoAction = add("UndoAction", {QKeySequence(Qt::CTRL | Qt::Key_Z)});
  RedoAction = add("RedoAction", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                  QKeySequence(Qt::CTRL | Qt::Key_Y)});
  connect(UndoAction, &QAction::triggered, this, [this] { RunGuarded([this] { undo_->Undo(); }); });
  connect(RedoAction, &QAction::triggered, this, [this] { RunGuarded([this] { undo_->Redo(); }); });
  SetActionImage(UndoAction, QStringLiteral("UNDO"));
  SetActionImage(RedoAction, QStringLiteral("REDO"));

  QUndoStack& stack = undo_->Stack();
  connect(&stack, &QUndoStack::canUndoChanged, UndoAction, &QAction::setEnabled);
  connect(&stack, &QUndoStack::canRedoChanged, RedoAction, &QAction::setEnabled);
  connect(&stack, &QUndoStack::undoTextChanged, this, [this] { RetranslateUndoTexts(); });
  connect(&stack, &QUndoStack::redoTextChanged, this, [this] { RetranslateUndoTexts(); });
  UndoAction->setEnabled(false);
  RedoAction->setEnabled(false);
  // The caption, the Save command and the recovery copy follow the state
  // the step brought back: back at the saved state, no copy is wanted.
  connect(undo_, &LoanUndo::Restored, this, [this] {
    if (!Document()->Modified()) DropRecoveryCopy();
    DocumentChanged();
  });

  // "&Edit" between "&File" and "&Options".
  EditMenu = new QMenu(this);
  EditMenu->setObjectName(QStringLiteral("EditMenu"));
  EditMenu->addActions({UndoAction, RedoAction});
  menuBar()->insertMenu(OptionsMenu->menuAction(), EditMenu);
  // On the tool bar after the document's own buttons, in a group of their own.
  QAction* afterDocument = MainToolBar->actions().value(5);
  InsertToolButtonBefore(MainToolBar, afterDocument, UndoAction);
  InsertToolButtonBefore(MainToolBar, afterDocument, RedoAction);
  MainToolBar->insertSeparator(afterDocument);
}

void TMainSingleForm::RetranslateUndoTexts() {
  EditMenu->setTitle(tr("&Edit"));
  const QString undo = undo_->Stack().undoText();
  const QString redo = undo_->Stack().redoText();
  UndoAction->setText(undo.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(undo));
  RedoAction->setText(redo.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(redo));
  UndoAction->setIconText(tr("Undo"));
  RedoAction->setIconText(tr("Redo"));
  for (QAction* action : {UndoAction, RedoAction}) {
    const QString plain = QString(action->text()).remove(QLatin1Char('&'));
    action->setToolTip(plain);
    action->setStatusTip(plain);
  }
}

}  // namespace ozmira
