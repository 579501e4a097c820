#include "ui/ResultField.h"

#include <QPainter>
#include <utility>

#include "ui/CellTextPainter.h"

namespace ozmira {

ResultField::ResultField(QWidget* parent, std::shared_ptr<CellTextPainter> cellText)
    : QFrame(parent), cellText_(std::move(cellText)) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ResultField::SetText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  update();
}

QSize ResultField::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  return {metrics.horizontalAdvance(QStringLiteral("($9,999,999.99)")) + 2 * kPadding +
              2 * frameWidth(),
          metrics.height() + 2 + 2 * frameWidth()};
}

void ResultField::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  drawFrame(&painter);
  painter.setPen(palette().color(QPalette::WindowText));
  // Every keystroke repaints several fields: their texts are drawn from
  // measured glyphs, as the schedule's cells are, not laid out anew.
  cellText_->DrawRightAlignedCentred(&painter, contentsRect().adjusted(kPadding, 0, -kPadding, 0),
                                     text_);
}

}  // namespace ozmira
