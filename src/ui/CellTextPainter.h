// Draws the short one-line texts of grid cells (payment numbers, amounts,
// dates) right-aligned, from glyphs measured once per font instead of laying
// every text out anew.
//
// A grid repaints all its visible cells whenever the loan changes, and for
// such texts the layout (itemizing, shaping, line breaking) costs several
// times what drawing the glyphs does. Texts made only of digits, blanks and
// punctuation need no shaping beyond one glyph per character and the font's
// kerning between neighbours, so both are looked up once per font and then
// reused: the glyphs land where QPainter::drawText would put them.
//
// Anything else (letters, which may form ligatures; characters the font
// lacks; a text wider than its cell, which must be clipped) is drawn with
// QPainter::drawText, so every text looks the same either way.
#pragma once

#include <QFont>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;

namespace ozmira {

class CellTextPainter {
 public:
  CellTextPainter();
  ~CellTextPainter();
  CellTextPainter(const CellTextPainter&) = delete;
  CellTextPainter& operator=(const CellTextPainter&) = delete;

  // Draws text in the painter's font and pen, right-aligned with its right
  // edge rightInset pixels inside the cell's right border and its top
  // topInset pixels below the cell's top, clipped to the cell. Equivalent to
  //   painter->setClipRect(cell);
  //   painter->drawText(cell.adjusted(0, topInset, -rightInset, 0),
  //                     Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, text);
  // with the clip restored afterwards.
  void DrawRightAligned(QPainter* painter, const QRect& cell, int rightInset, int topInset,
                        const QString& text);
  // Draws text in the painter's font and pen, right-aligned in box and
  // centred on its height, as a one-line field shows its value; not clipped.
  // Equivalent to
  //   painter->drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
  void DrawRightAlignedCentred(QPainter* painter, const QRect& box, const QString& text);

  // How many texts took the measured-glyph path and how many the full
  // layout (for tests and measurements).
  std::int64_t FastTexts() const { return fastTexts_; }
  std::int64_t LaidOutTexts() const { return laidOutTexts_; }

 private:
  class Face;

  Face& FaceFor(const QPainter& painter);

  // Faces of the last fonts drawn with, most recent first; a grid uses two
  // (plain and bold) or three.
  std::vector<std::unique_ptr<Face>> faces_;
  std::int64_t fastTexts_ = 0;
  std::int64_t laidOutTexts_ = 0;
};

}  // namespace ozmira
