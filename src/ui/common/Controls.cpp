#include "ui/common/Controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>
#include <cmath>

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

DateEdit* NewDateEdit(QWidget* parent, const char* name) {
  auto* edit = new DateEdit(parent);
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

namespace {
// The text colours of a field are made for its background: the base of an
// edit or list, the window behind a label.
QPalette::ColorRole BackgroundOf(QPalette::ColorRole text) {
  switch (text) {
    case QPalette::Text:
      return QPalette::Base;
    case QPalette::ButtonText:
      return QPalette::Button;
    case QPalette::HighlightedText:
      return QPalette::Highlight;
    case QPalette::ToolTipText:
      return QPalette::ToolTipBase;
    default:
      return QPalette::Window;
  }
}

double RelativeLuminance(const QColor& color) {
  auto channel = [](double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = color.toRgb();
  return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
         0.0722 * channel(rgb.blueF());
}

constexpr double kReadableContrast = 4.5;
constexpr double kSignalContrast = 3.0;
}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& color, const QColor& background) {
  const double contrast = ContrastRatio(color, background);
  if (contrast >= kReadableContrast) return color;
  // The signal colours were chosen for the light button face (red 3.5:1,
  // green 3.4:1, white on the red of a missing payment 4:1): on a light
  // background they stay as they are where they reach the 3:1 of large
  // text, so that red stays the red the user knows.
  const bool dark = RelativeLuminance(background) < 0.18;
  if (!dark && contrast >= kSignalContrast) return color;
  // Towards white on a dark background, towards black on a light one, in
  // small steps of lightness, so that the hue (navy, red) stays recognisable.
  const QColor hsl = color.toHsl();
  for (int step = 1; step <= 20; ++step) {
    const double lightness = dark ? hsl.lightnessF() + (1.0 - hsl.lightnessF()) * step / 20.0
                                  : hsl.lightnessF() * (20 - step) / 20.0;
    const QColor shade = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness);
    if (ContrastRatio(shade, background) >= kReadableContrast) return shade.toRgb();
  }
  return dark ? QColor(Qt::white) : QColor(Qt::black);
}

void SetTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  const QColor readable = ReadableOn(color, widget->palette().color(BackgroundOf(role)));
  if (widget->palette().color(role) == readable) return;
  QPalette palette = widget->palette();
  palette.setColor(role, readable);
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
  // A layout that shares the column's width out by stretch gave a list
  // less than its longest name ("CANADIAN MORTGAGE" cut to "CANADIAN MOR"):
  // its names decide how narrow it may be.
  list->setMinimumWidth(list->sizeHint().width());
}

void FillList(QComboBox* list, const std::vector<std::string>& names) {
  QStringList texts;
  for (const std::string& name : names) texts << QString::fromStdString(name);
  FillList(list, texts);
}

}  // namespace ozmira
