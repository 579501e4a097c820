#include "ui/common/DateEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <utility>

#include "common/Dates.h"
#include "ui/common/MessageBoxes.h"

namespace ozmira {

namespace {
// The dates the engine can hold.
const QDate kFirstDate(100, 1, 1);
const QDate kLastDate(9999, 12, 31);
}  // namespace

DateEdit::DateEdit(QWidget* parent) : QDateEdit(parent) {
  setDateRange(kFirstDate, kLastDate);
  setDisplayFormat(QString::fromStdString(ShortDateFormat()));
  // Qt's editor follows the cursor from section to section and, whenever it
  // enters another one, reads the text and puts its last date back over a
  // text that is not yet a whole date: typing could never get past the
  // first character of a selected text. The typed text is read here, as a
  // whole, instead.
  disconnect(lineEdit(), SIGNAL(cursorPositionChanged(int, int)), this,
             SLOT(_q_editorCursorPositionChanged(int, int)));
  // Without that slot a click leaves the cursor in a whole date, where no
  // typed digit fits: the clicks are watched to let typing replace it.
  lineEdit()->installEventFilter(this);
}

bool DateEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) {
    // A click that selects nothing puts the cursor somewhere in the date;
    // the next typed character starts a new date over the whole text, as
    // the user means when typing a date after clicking into the field.
    replaceOnTyping_ = !lineEdit()->hasSelectedText();
  }
  return QDateEdit::eventFilter(watched, event);
}

DateEdit::TextState DateEdit::Read(const QString& text, const QString& pattern, QDate* date) {
  int values[3] = {0, 0, 0};  // day, month, year
  qsizetype at = 0;
  for (qsizetype i = 0; i < pattern.size();) {
    const QChar letter = pattern[i];
    qsizetype run = 0;
    while (i + run < pattern.size() && pattern[i + run] == letter) ++run;
    const int field = letter == QLatin1Char('d')   ? 0
                      : letter == QLatin1Char('M') ? 1
                      : letter == QLatin1Char('y') ? 2
                                                   : -1;
    if (field < 0) {  // literal characters
      for (qsizetype k = 0; k < run; ++k, ++at) {
        if (at == text.size()) return TextState::Partial;
        if (text[at] != letter) return TextState::Invalid;
      }
    } else {
      const int most = field == 2 ? 4 : 2;
      int digits = 0;
      int value = 0;
      while (digits < most && at < text.size() && text[at].isDigit()) {
        value = value * 10 + text[at].digitValue();
        ++digits;
        ++at;
      }
      if (digits == 0 || (field == 2 && digits < most)) {
        return at == text.size() ? TextState::Partial : TextState::Invalid;
      }
      values[field] = value;
    }
    i += run;
  }
  if (at != text.size()) return TextState::Invalid;
  const QDate read(values[2], values[1], values[0]);
  if (!read.isValid() || read < kFirstDate || read > kLastDate) return TextState::Impossible;
  if (date != nullptr) *date = read;
  return TextState::Complete;
}

QValidator::State DateEdit::validate(QString& text, int& /*pos*/) const {
  switch (Read(text, displayFormat())) {
    case TextState::Complete:
      return QValidator::Acceptable;
    case TextState::Partial:
    case TextState::Impossible:  // kept as typed; refused when the user leaves
      return QValidator::Intermediate;
    case TextState::Invalid:
      break;
  }
  return QValidator::Invalid;
}

void DateEdit::fixup(QString& /*text*/) const {
  // Nothing is guessed: a text that is no date is refused, never turned
  // into another date.
}

QDateTime DateEdit::dateTimeFromText(const QString& text) const {
  QDate date;
  if (Read(text, displayFormat(), &date) != TextState::Complete) return dateTime();
  return QDateTime(date, time());
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  // Only the first key after a click replaces the date; any key (an arrow
  // that moves the cursor, say) turns it back into editing in place.
  const bool replace = std::exchange(replaceOnTyping_, false);
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !AcceptTypedText()) {
    event->accept();
    return;
  }
  if (!event->text().isEmpty() && event->text().at(0).isPrint() &&
      !(event->modifiers() & commands)) {
    // Straight into the text: the section logic of Qt's date editor would
    // move between sections and correct the typing into another date.
    if (replace && !lineEdit()->hasSelectedText()) lineEdit()->selectAll();
    QAbstractSpinBox::keyPressEvent(event);
    return;
  }
  QDateEdit::keyPressEvent(event);
}

void DateEdit::focusOutEvent(QFocusEvent* event) {
  replaceOnTyping_ = false;
  AcceptTypedText();
  QDateEdit::focusOutEvent(event);
}

bool DateEdit::focusNextPrevChild(bool next) {
  return QWidget::focusNextPrevChild(next);
}

bool DateEdit::AcceptTypedText() {
  const QString typed = lineEdit()->text();
  if (Read(typed, displayFormat()) == TextState::Complete) return true;
  // Shown before the message, so that the box does not stand over a text
  // that is about to go.
  setDate(date());
  lineEdit()->setText(textFromDateTime(dateTime()));
  ShowErrorMessage(tr("'%1' is not a valid date").arg(typed));
  return false;
}

}  // namespace ozmira
