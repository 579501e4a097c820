#include "language/LanguageMenuStyle.h"

#include <QPainter>
#include <QStyleOptionMenuItem>
#include <algorithm>

#include "language/Flags.h"

namespace ozmira {

namespace {
constexpr int kBoxWidth = 24;
constexpr int kTextLeft = 26;
constexpr int kTextTop = 3;
constexpr int kFlagLeft = 3;
constexpr int kFlagTop = 4;
// The frame's lines end at top + 18.
constexpr int kEntryHeight = 20;
// Room after the name, so that it does not touch the menu's edge.
constexpr int kTextRight = 8;

const QStyleOptionMenuItem* LanguageEntry(QStyle::ControlElement element,
                                          const QStyleOption* option) {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (element != QStyle::CE_MenuItem || item == nullptr ||
      item->menuItemType == QStyleOptionMenuItem::Separator)
    return nullptr;
  return item;
}
}  // namespace

LanguageMenuStyle::LanguageMenuStyle() = default;

void LanguageMenuStyle::drawControl(ControlElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
  const QStyleOptionMenuItem* item = LanguageEntry(element, option);
  if (item == nullptr) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  const QPalette& palette = item->palette;
  const QRect rect = item->rect;
  const bool selected = item->state.testFlag(State_Selected) && item->state.testFlag(State_Enabled);
  const bool checked = item->checked;
  const int left = rect.left();
  const int top = rect.top();

  painter->save();
  painter->fillRect(rect, selected ? palette.highlight() : palette.window());
  painter->fillRect(QRect(left, top, kBoxWidth, rect.height()), palette.button());
  if (!item->icon.isNull())
    painter->drawPixmap(left + kFlagLeft, top + kFlagTop, item->icon.pixmap(kFlagSize));

  // Sunken for the current language, raised under the pointer.
  QColor topLeft = palette.button().color();
  QColor bottomRight = topLeft;
  if (checked) {
    topLeft = palette.dark().color();
    bottomRight = palette.light().color();
  } else if (selected) {
    topLeft = palette.light().color();
    bottomRight = palette.dark().color();
  }
  painter->setPen(topLeft);
  painter->drawPolyline(
      QPolygon({QPoint(left + 20, top + 1), QPoint(left, top + 1), QPoint(left, top + 17)}));
  painter->setPen(bottomRight);
  painter->drawPolyline(QPolygon(
      {QPoint(left + 21, top + 2), QPoint(left + 21, top + 18), QPoint(left + 1, top + 18)}));

  painter->setFont(item->font);
  painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
  const QRect textRect(left + kTextLeft, top + kTextTop, rect.width() - kTextLeft,
                       rect.height() - kTextTop);
  painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, item->text);
  painter->restore();
}

QSize LanguageMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                          const QSize& size, const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (type != CT_MenuItem || item == nullptr ||
      item->menuItemType == QStyleOptionMenuItem::Separator)
    return QProxyStyle::sizeFromContents(type, option, size, widget);
  const QFontMetrics metrics(item->font);
  const int width = metrics.horizontalAdvance(item->text) + kTextLeft + kTextRight;
  const int height = std::max(kEntryHeight, metrics.height() + 2 * kTextTop);
  return {width, height};
}

}  // namespace ozmira
