// The cell text painter against QPainter::drawText: every text, whichever
// way it is drawn, must come out pixel for pixel as the text layout draws it,
// in the plain and the bold font, in a wide cell and in one too narrow for it.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "ui/CellTextPainter.h"

using namespace ozmira;

namespace {

constexpr int kRightInset = 4;
constexpr int kTopInset = 2;
const QSize kImageSize(120, 21);

QFont CellFont(bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(8);
  font.setBold(bold);
  return font;
}

// The cell is the image less a one-pixel border, so that a text drawn
// outside the cell would show.
QRect Cell(int width) {
  return QRect(1, 1, width, kImageSize.height() - 2);
}

QImage Blank() {
  QImage image(kImageSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  return image;
}

QImage DrawnByLayout(const QFont& font, int cellWidth, const QString& text) {
  QImage image = Blank();
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.setClipRect(Cell(cellWidth));
  painter.drawText(Cell(cellWidth).adjusted(0, kTopInset, -kRightInset, 0),
                   Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, text);
  return image;
}

QImage DrawnByCellText(CellTextPainter& cellText, const QFont& font, int cellWidth,
                       const QString& text) {
  QImage image = Blank();
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  cellText.DrawRightAligned(&painter, Cell(cellWidth), kRightInset, kTopInset, text);
  return image;
}

}  // namespace

class CellTextPainterTest : public QObject {
  Q_OBJECT

 private slots:
  void drawsAsTheLayoutDoes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("measured");
    // What the schedule shows: payment numbers, dates, amounts, negative
    // amounts, with the digit pairs the font kerns ("11").
    QTest::newRow("payment number") << QStringLiteral("4095") << true;
    QTest::newRow("ones") << QStringLiteral("111") << true;
    QTest::newRow("date") << QStringLiteral("02/01/2023") << true;
    QTest::newRow("amount") << QStringLiteral("$1,610.46") << true;
    QTest::newRow("kerned amount") << QStringLiteral("$11,171.11") << true;
    QTest::newRow("negative amount") << QStringLiteral("($1,234.56)") << true;
    QTest::newRow("minus sign") << QStringLiteral("-17.01") << true;
    QTest::newRow("blank inside") << QStringLiteral("1 234,56 %") << true;
    QTest::newRow("euro") << QStringLiteral("1.234,56 \u20ac") << true;
    // Letters and other scripts take the layout.
    QTest::newRow("undefined") << QStringLiteral("# UNDEF #") << false;
    QTest::newRow("header") << QStringLiteral("Payment") << false;
    QTest::newRow("ligature") << QStringLiteral("fi") << false;
    QTest::newRow("other script") << QStringLiteral("\u0661\u0662\u0663") << false;
  }

  void drawsAsTheLayoutDoes() {
    QFETCH(QString, text);
    QFETCH(bool, measured);
    CellTextPainter cellText;
    for (const bool bold : {false, true}) {
      const QFont font = CellFont(bold);
      // Drawn twice: once measuring, once from what was measured.
      for (int round = 0; round < 2; ++round) {
        const std::int64_t fastBefore = cellText.FastTexts();
        const QImage drawn = DrawnByCellText(cellText, font, 100, text);
        QCOMPARE(cellText.FastTexts() - fastBefore, measured ? 1 : 0);
        QVERIFY2(
            drawn == DrawnByLayout(font, 100, text),
            qPrintable(
                QStringLiteral("%1, %2, round %3").arg(text, bold ? "bold" : "plain").arg(round)));
      }
    }
  }

  void aTextWiderThanItsCellIsClipped() {
    CellTextPainter cellText;
    const QFont font = CellFont(false);
    const QString text = QStringLiteral("$1,234,567.89");
    for (int width : {30, 12}) {
      const std::int64_t laidOutBefore = cellText.LaidOutTexts();
      const QImage drawn = DrawnByCellText(cellText, font, width, text);
      QCOMPARE(cellText.LaidOutTexts() - laidOutBefore, 1);
      QCOMPARE(drawn, DrawnByLayout(font, width, text));
      // Nothing left of the cell.
      for (int y = 0; y < drawn.height(); ++y) QCOMPARE(drawn.pixelColor(0, y), QColor(Qt::white));
    }
  }

  void theCellReplacesTheCallersClip_data() {
    QTest::addColumn<QRegion>("callersClip");
    // An empty clip is what a style's header drawing leaves behind.
    QTest::newRow("empty") << QRegion();
    QTest::newRow("elsewhere") << QRegion(0, 0, 5, 5);
    QTest::newRow("part of the cell") << QRegion(60, 0, 20, 21);
  }

  void theCellReplacesTheCallersClip() {
    QFETCH(QRegion, callersClip);
    CellTextPainter cellText;
    const QFont font = CellFont(true);
    const QString text = QStringLiteral("$1,610.46");
    QImage drawn = Blank();
    {
      QPainter painter(&drawn);
      painter.setFont(font);
      painter.setPen(Qt::black);
      painter.setClipRegion(callersClip);
      cellText.DrawRightAligned(&painter, Cell(100), kRightInset, kTopInset, text);
      // The caller's clip is back.
      QVERIFY(painter.hasClipping());
      QCOMPARE(painter.clipRegion(), callersClip);
    }
    QCOMPARE(cellText.FastTexts(), 1);
    QCOMPARE(drawn, DrawnByLayout(font, 100, text));
  }

  void aCentredTextDrawsAsTheLayoutDoes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("measured");
    // What the calculator's result fields show.
    QTest::newRow("amount") << QStringLiteral("$287,433.91") << true;
    QTest::newRow("negative amount") << QStringLiteral("($1,234.56)") << true;
    QTest::newRow("percent") << QStringLiteral("7.7713%") << true;
    QTest::newRow("date") << QStringLiteral("01/01/2054") << true;
    QTest::newRow("undefined") << QStringLiteral("UNDEF") << false;
  }

  // In boxes whose spare height is even and odd, so that the line stands on
  // a whole and on a half pixel, at sizes whose ascents are fractional; and
  // in a box too narrow for the text, which then overflows it on the left.
  void aCentredTextDrawsAsTheLayoutDoes() {
    QFETCH(QString, text);
    QFETCH(bool, measured);
    CellTextPainter cellText;
    for (const int pointSize : {8, 9, 11})
      for (const bool bold : {false, true})
        for (const int height : {17, 18, 19})
          for (const int width : {110, 30})
            for (int round = 0; round < 2; ++round) {
              QFont font = CellFont(bold);
              font.setPointSize(pointSize);
              const QRect box(6, 1, width, height);
              QImage byLayout = Blank();
              {
                QPainter painter(&byLayout);
                painter.setFont(font);
                painter.setPen(Qt::black);
                painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
              }
              const std::int64_t fastBefore = cellText.FastTexts();
              QImage drawn = Blank();
              {
                QPainter painter(&drawn);
                painter.setFont(font);
                painter.setPen(Qt::black);
                cellText.DrawRightAlignedCentred(&painter, box, text);
              }
              const bool fits = QFontMetrics(font).horizontalAdvance(text) <= width;
              QCOMPARE(cellText.FastTexts() - fastBefore, measured && fits ? 1 : 0);
              QVERIFY2(drawn == byLayout, qPrintable(QStringLiteral("%1, %2pt %3, %4x%5")
                                                         .arg(text)
                                                         .arg(pointSize)
                                                         .arg(bold ? "bold" : "plain")
                                                         .arg(width)
                                                         .arg(height)));
            }
  }

  void anEmptyTextDrawsNothing() {
    CellTextPainter cellText;
    QCOMPARE(DrawnByCellText(cellText, CellFont(false), 100, QString()), Blank());
  }
};

QTEST_MAIN(CellTextPainterTest)
#include "CellTextPainterTest.moc"
