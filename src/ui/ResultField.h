// A sunken field that shows one result, right-aligned. It paints itself,
// opaque and at a size that does not depend on its text: a new result
// repaints the field alone, without a new layout of the window and without
// its group's frame drawn again.
#pragma once

#include <QFrame>
#include <QString>
#include <memory>
#include <string>

namespace ozmira {

class CellTextPainter;

class ResultField : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QString text READ Text)

 public:
  // The fields of a window share one cell text painter: they draw in one
  // font, measured once.
  ResultField(QWidget* parent, std::shared_ptr<CellTextPainter> cellText);

  const QString& Text() const { return text_; }
  void SetText(const QString& text);
  void SetText(const std::string& text) { SetText(QString::fromStdString(text)); }

  // Wide enough for "($9,999,999.99)" whatever the text.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  static constexpr int kPadding = 3;
  QString text_;
  std::shared_ptr<CellTextPainter> cellText_;
};

}  // namespace ozmira
