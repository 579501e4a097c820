#include "ui/common/Controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include "ui/common/DateEdit.h"
#include "ui/common/Images.h"

namespace ozmira {

namespace {

const QDate kDayZero(1899, 12, 30);

// The number of characters the user may type, like a classic edit's maximum
// length: typing cannot make the text longer than that, while a longer value
// that the program writes is shown in full and can still be shortened.
// QLineEdit::setMaxLength would cut it.
class TypedLengthValidator : public QValidator {
 public:
  TypedLengthValidator(QLineEdit* edit, int maxLength)
      : QValidator(edit), edit_(edit), maxLength_(maxLength) {}

  State validate(QString& input, int&) const override {
    if (input.size() <= maxLength_ || input.size() <= edit_->text().size()) return Acceptable;
    return Invalid;
  }

 private:
  QLineEdit* edit_;
  int maxLength_;
};

}  // namespace

QDate ToQDate(TDateTime date) {
  return kDayZero.addDays(static_cast<qint64>(DateOf(date)));
}

TDateTime FromQDate(const QDate& date) {
  return static_cast<TDateTime>(kDayZero.daysTo(date));
}

std::string TextOf(const QLineEdit* edit) {
  return edit->text().toStdString();
}

QLineEdit* NewEdit(QWidget* parent, const char* name, int typedLength) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  if (typedLength > 0) edit->setValidator(new TypedLengthValidator(edit, typedLength));
  return edit;
}

QLineEdit* NewReadOnlyEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::ClickFocus);
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  edit->setPalette(palette);
  return edit;
}

TDateEdit* NewDateEdit(QWidget* parent, const char* name) {
  auto* edit = new TDateEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setCalendarPopup(true);
  return edit;
}

QComboBox* NewList(QWidget* parent, const char* name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QLatin1String(name));
  return list;
}

QLabel* NewLabel(QWidget* parent, const char* name, QWidget* buddy) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (buddy != nullptr) label->setBuddy(buddy);
  return label;
}

QLabel* NewIcon(QWidget* parent, const char* name, const char* image) {
  auto* icon = new QLabel(parent);
  icon->setObjectName(QLatin1String(name));
  LoadImageResource(icon, QLatin1String(image));
  return icon;
}

void SetText(QLineEdit* edit, const std::string& text) {
  const QString value = QString::fromStdString(text);
  if (edit->text() != value) edit->setText(value);
}

void SetDate(QDateEdit* edit, TDateTime date) {
  const QDate value = ToQDate(date);
  if (edit->date() != value) edit->setDate(value);
}

void SelectName(QComboBox* list, const std::string& name) {
  const int index = list->findText(QString::fromStdString(name), Qt::MatchFixedString);
  if (list->currentIndex() != index) list->setCurrentIndex(index);
}

void SetTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  if (widget->palette().color(role) == color) return;
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

void SetEnabled(QWidget* widget, bool enabled) {
  if (widget->isEnabled() != enabled) widget->setEnabled(enabled);
}

void FillList(QComboBox* list, const QStringList& names) {
  const QSignalBlocker blocker(list);
  list->clear();
  list->addItems(names);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
}

void FillList(QComboBox* list, const std::vector<std::string>& names) {
  QStringList texts;
  for (const std::string& name : names) texts << QString::fromStdString(name);
  FillList(list, texts);
}

}  // namespace ozmira
