#include "app/LoanUndo.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>
#include <QUndoCommand>
#include <utility>

#include "common/ScopeGuard.h"
#include "document/LoanDocument.h"

namespace ozmira {

namespace {

// "&Loan Amount:" and "&Customer..." as the user reads them in a step's name.
QString PlainCaption(QString text) {
  text.replace(QLatin1String("&&"), QLatin1String("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  text = text.trimmed();
  while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('.'))) text.chop(1);
  return text.trimmed();
}

// A control the user types into: its step lasts until the user leaves it.
bool IsTyped(const QWidget* control) {
  return control != nullptr && control->hasFocus() &&
         (qobject_cast<const QLineEdit*>(control) != nullptr ||
          qobject_cast<const QAbstractSpinBox*>(control) != nullptr);
}

}  // namespace

// One change of the document: the state before and after it.
class LoanUndo::Step : public QUndoCommand {
 public:
  Step(LoanUndo& owner, const QString& name, std::string before, std::string after)
      : QUndoCommand(name), owner_(owner), before_(std::move(before)), after_(std::move(after)) {}

  void undo() override { owner_.Restore(before_); }
  void redo() override {
    // Pushed after the change was made: the first redo has nothing to do.
    if (done_) owner_.Restore(after_);
    done_ = true;
  }

 private:
  LoanUndo& owner_;
  std::string before_;
  std::string after_;
  bool done_ = false;
};

LoanUndo::LoanUndo(QWidget* window, std::function<QWidget*()> editedControl)
    : QObject(window), window_(window), editedControl_(std::move(editedControl)) {
  stack_.setObjectName(QStringLiteral("UndoStack"));
  source_.SetOnDataChanged([this](TLoanSource& source) {
    // Also told when the loan lets go of its sources, as it goes.
    if (source.Loan() != nullptr) Changed();
  });
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
    if (open_ && !stepIsCommand_ && stepSource_ != nullptr && old != nullptr &&
        (old == stepSource_ || stepSource_->isAncestorOf(old)))
      CloseStep();
  });
}

LoanUndo::~LoanUndo() {
  source_.SetLoan(nullptr);
}

std::string LoanUndo::State() const {
  return document_ != nullptr ? document_->SaveToText() : std::string();
}

void LoanUndo::Reset(TLoanDocument* document, bool keepSteps) {
  open_ = false;
  document_ = document;
  source_.SetLoan(document);
  if (keepSteps) return;
  stack_.clear();
  current_ = State();
  // A restored copy starts with edits that no file holds.
  if (document != nullptr && document->Modified()) stack_.resetClean();
  NameActions();
}

void LoanUndo::NameActions() {
  // Actions added by a derived window's layer are there by now.
  for (QAction* action : window_->findChildren<QAction*>()) {
    if (action->property("ozmiraUndoNames").toBool()) continue;
    action->setProperty("ozmiraUndoNames", true);
    connect(action, &QAction::triggered, this, [this, action] {
      // The action has run by now; a step it opened is named after it.
      if (open_ && stepIsCommand_ && stepName_.isEmpty()) stepName_ = PlainCaption(action->text());
    });
  }
}

void LoanUndo::Changed() {
  if (restoring_ || document_ == nullptr) return;
  QWidget* source = editedControl_();
  const bool command = source == nullptr;
  if (open_ && command == stepIsCommand_ && source == stepSource_) {
    latest_ = State();
    return;
  }
  CloseStep();
  OpenStep(source, command ? nextName_ : CaptionOf(source));
}

void LoanUndo::OpenStep(QWidget* source, const QString& name) {
  open_ = true;
  stepSource_ = source;
  stepIsCommand_ = source == nullptr;
  stepName_ = name;
  latest_ = State();
  if (IsTyped(source)) {
    // Enter ends the edit as leaving the field does.
    if (auto* edit = qobject_cast<QLineEdit*>(source)) {
      connect(edit, &QLineEdit::editingFinished, this, &LoanUndo::CloseStep,
              Qt::SingleShotConnection);
    } else if (auto* box = qobject_cast<QAbstractSpinBox*>(source)) {
      connect(box, &QAbstractSpinBox::editingFinished, this, &LoanUndo::CloseStep,
              Qt::SingleShotConnection);
    }
    return;
  }
  auto* slider = qobject_cast<QSlider*>(source);
  if (slider != nullptr && slider->isSliderDown()) {
    connect(slider, &QSlider::sliderReleased, this, &LoanUndo::CloseStep, Qt::SingleShotConnection);
    return;
  }
  // A list, a check box, a command: done once the event that ran it is over.
  QTimer::singleShot(0, this, &LoanUndo::CloseStep);
}

void LoanUndo::CloseStep() {
  if (!open_) return;
  open_ = false;
  if (latest_ == current_) return;  // typed and typed back
  QString name = stepName_.isEmpty() ? tr("Change") : stepName_;
  stack_.push(new Step(*this, name, current_, latest_));
  current_ = latest_;
}

void LoanUndo::MarkSaved() {
  CloseStep();
  // What the file holds now, whatever a step under way held.
  current_ = State();
  stack_.setClean();
}

void LoanUndo::PushReplacement(const QString& name, std::string before) {
  open_ = false;
  std::string after = State();
  if (after != before) stack_.push(new Step(*this, name, std::move(before), after));
  current_ = std::move(after);
}

void LoanUndo::Restore(const std::string& state) {
  restoring_ = true;
  const ScopeGuard done([this] { restoring_ = false; });
  current_ = state;
  document_->LoadFromText(state);
}

void LoanUndo::Undo() {
  CloseStep();
  if (!stack_.canUndo()) return;
  stack_.undo();
  document_->SetModified(!stack_.isClean());
  emit Restored();
}

void LoanUndo::Redo() {
  CloseStep();
  if (!stack_.canRedo()) return;
  stack_.redo();
  document_->SetModified(!stack_.isClean());
  emit Restored();
}

QString LoanUndo::CaptionOf(const QWidget* control) {
  if (control == nullptr) return {};
  for (const QLabel* label : control->window()->findChildren<QLabel*>())
    if (label->buddy() == control) return PlainCaption(label->text());
  for (const QWidget* widget = control; widget != nullptr; widget = widget->parentWidget())
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
      return PlainCaption(group->title());
  return {};
}

}  // namespace ozmira
