// A date picker whose text is typed as a whole date, key by key, in the
// regional short date pattern with a four-digit year.
//
// Qt's date editor edits one section at a time and corrects every keystroke
// into some date: over a selected text, typing 01/15/27 gave 12/15/27, and
// 13/45/26 gave 12/04/52 without a word. Here typing goes into the text as
// typed; the date changes when the text is a complete, valid date (and then
// to exactly that date). A text that can never become one is refused when
// the user leaves the field or presses Enter: the standard error box says
// "'13/45/2026' is not a valid date" and the field shows its last date
// again. The calendar, the arrow keys and the mouse wheel work as usual.
// After a click into the field, the first character typed replaces the
// whole date, so that a date typed after a click is that date.
#pragma once

#include <QDateEdit>
#include <QString>

namespace ozmira {

class DateEdit : public QDateEdit {
  Q_OBJECT

 public:
  explicit DateEdit(QWidget* parent = nullptr);

  // How a text reads in a pattern (d, dd, M, MM, yyyy; other characters
  // literal; a day or month of one or two digits, a year of four).
  enum class TextState {
    Complete,    // a valid date, put into *date
    Partial,     // the beginning of a date
    Impossible,  // every part is there, but no such date (13/45/2026)
    Invalid,     // not the shape of a date
  };
  static TextState Read(const QString& text, const QString& pattern, QDate* date = nullptr);

 protected:
  QValidator::State validate(QString& text, int& pos) const override;
  void fixup(QString& text) const override;
  QDateTime dateTimeFromText(const QString& text) const override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // Tab leaves the field, as in every other field of a window (Qt's date
  // editor would move to its next section).
  bool focusNextPrevChild(bool next) override;

 private:
  // False after refusing a text that is no date (message shown, last date
  // back in the field).
  bool AcceptTypedText();

  // Set by a click that selects nothing (see eventFilter).
  bool replaceOnTyping_ = false;
};

}  // namespace ozmira
