#include "ui/CellTextPainter.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ozmira {

namespace {

// Characters are looked up by slot: Latin-1 by code, the euro sign after it
// (the one currency sign outside Latin-1 that amounts commonly carry).
constexpr int kLatin1Slots = 256;
constexpr char16_t kEuroSign = u'\u20ac';
constexpr int kSlotCount = kLatin1Slots + 1;

int SlotOf(char16_t code) {
  if (code < kLatin1Slots) return code;
  return code == kEuroSign ? kLatin1Slots : -1;
}

// Whether a character is laid out as one glyph of its own, moved only by
// kerning: no letters (ligatures, contextual forms), no marks, no controls
// (tabs), no invisible formatting characters.
bool DrawnAlone(QChar character) {
  if (character.isLetter() || character.isMark()) return false;
  const QChar::Category category = character.category();
  return category != QChar::Other_Control && category != QChar::Other_Format;
}

// A font whose texts may be drawn from measured glyphs: without lines drawn
// along the text, extra spacing or changed capitals.
bool PlainFont(const QFont& font) {
  return !font.underline() && !font.overline() && !font.strikeOut() && font.letterSpacing() == 0 &&
         font.wordSpacing() == 0 && font.capitalization() == QFont::MixedCase;
}

constexpr float kUnmeasured = std::numeric_limits<float>::quiet_NaN();

}  // namespace

// The glyphs, advances and kerning of one font on one kind of device,
// measured when first needed.
class CellTextPainter::Face {
 public:
  Face(const QFont& font, const QPaintDevice* device)
      : font_(font),
        dpiX_(device != nullptr ? device->logicalDpiX() : 0),
        dpiY_(device != nullptr ? device->logicalDpiY() : 0),
        usable_(PlainFont(font)),
        raw_(QRawFont::fromFont(font)),
        metrics_(font, device),
        ascent_(metrics_.ascent()),
        height_(metrics_.height()) {
    usable_ = usable_ && raw_.isValid();
  }

  bool Matches(const QFont& font, const QPaintDevice* device) const {
    const int dpiX = device != nullptr ? device->logicalDpiX() : 0;
    const int dpiY = device != nullptr ? device->logicalDpiY() : 0;
    return dpiX == dpiX_ && dpiY == dpiY_ && font == font_;
  }

  const QRawFont& Raw() const { return raw_; }
  qreal Ascent() const { return ascent_; }
  qreal Height() const { return height_; }

  // Places the glyphs of text from x = 0 on; false when the text needs the
  // full layout.
  bool Place(const QString& text, QVarLengthArray<quint32, 32>& glyphs,
             QVarLengthArray<QPointF, 32>& positions, qreal& width) {
    if (!usable_) return false;
    qreal x = 0;
    int previous = -1;
    for (const QChar character : text) {
      const int slot = SlotOf(character.unicode());
      if (slot < 0) return false;
      const Glyph& glyph = GlyphAt(slot, character);
      if (glyph.index == 0) return false;
      if (previous >= 0) x += Kerning(previous, slot);
      glyphs.append(glyph.index);
      positions.append(QPointF(x, 0));
      x += glyph.advance;
      previous = slot;
    }
    width = x;
    return true;
  }

 private:
  struct Glyph {
    bool measured = false;
    // 0: the character needs the full layout.
    quint32 index = 0;
    qreal advance = 0;
    QChar character;
  };
  using KerningRow = std::array<float, kSlotCount>;

  const Glyph& GlyphAt(int slot, QChar character) {
    Glyph& glyph = glyphs_[static_cast<std::size_t>(slot)];
    if (glyph.measured) return glyph;
    glyph.measured = true;
    glyph.character = character;
    if (!DrawnAlone(character)) return glyph;
    const QList<quint32> indexes = raw_.glyphIndexesForString(QString(character));
    if (indexes.size() != 1) return glyph;
    glyph.index = indexes.front();
    // The advance as the text layout gives it, hinting and rounding
    // included.
    glyph.advance = metrics_.horizontalAdvance(QString(character));
    return glyph;
  }

  // What the layout moves the second character by beside the first: the
  // width of the pair less the two advances.
  qreal Kerning(int first, int second) {
    auto& row = kerning_[static_cast<std::size_t>(first)];
    if (row == nullptr) {
      row = std::make_unique<KerningRow>();
      row->fill(kUnmeasured);
    }
    float& kerning = (*row)[static_cast<std::size_t>(second)];
    if (std::isnan(kerning)) {
      const Glyph& left = glyphs_[static_cast<std::size_t>(first)];
      const Glyph& right = glyphs_[static_cast<std::size_t>(second)];
      QString pair(left.character);
      pair.append(right.character);
      kerning = static_cast<float>(metrics_.horizontalAdvance(pair) - left.advance - right.advance);
    }
    return kerning;
  }

  QFont font_;
  int dpiX_;
  int dpiY_;
  bool usable_;
  QRawFont raw_;
  QFontMetricsF metrics_;
  qreal ascent_;
  qreal height_;
  std::array<Glyph, kSlotCount> glyphs_{};
  std::array<std::unique_ptr<KerningRow>, kSlotCount> kerning_{};
};

CellTextPainter::CellTextPainter() = default;
CellTextPainter::~CellTextPainter() = default;

CellTextPainter::Face& CellTextPainter::FaceFor(const QPainter& painter) {
  const QFont& font = painter.font();
  const QPaintDevice* device = painter.device();
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    if (!faces_[i]->Matches(font, device)) continue;
    if (i != 0)
      std::rotate(faces_.begin(), faces_.begin() + static_cast<std::ptrdiff_t>(i),
                  faces_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    return *faces_.front();
  }
  // A handful of fonts is all a grid uses; one that has not been drawn with
  // for a while is measured again when it comes back.
  constexpr std::size_t kMaxFaces = 6;
  if (faces_.size() == kMaxFaces) faces_.pop_back();
  faces_.insert(faces_.begin(), std::make_unique<Face>(font, device));
  return *faces_.front();
}

void CellTextPainter::DrawRightAligned(QPainter* painter, const QRect& cell, int rightInset,
                                       int topInset, const QString& text) {
  if (text.isEmpty()) return;
  const QRect box = cell.adjusted(0, topInset, -rightInset, 0);

  if (painter->layoutDirection() != Qt::RightToLeft) {
    Face& face = FaceFor(*painter);
    QVarLengthArray<quint32, 32> glyphs;
    QVarLengthArray<QPointF, 32> positions;
    qreal width = 0;
    // Only a text that fits its cell goes without the clip.
    if (face.Place(text, glyphs, positions, width) && width <= box.width() &&
        topInset + face.Height() <= cell.height()) {
      QGlyphRun run;
      run.setRawFont(face.Raw());
      run.setRawData(glyphs.constData(), positions.constData(), static_cast<int>(glyphs.size()));
      // The text is clipped to the cell and nothing else, whatever clip
      // the caller left (styles leave an empty one behind): a text inside
      // the cell needs a clip of its own only when the painter has one.
      const bool clipped = painter->hasClipping();
      if (clipped) {
        painter->save();
        painter->setClipRect(cell);
      }
      // Where the layout puts a right-aligned line: its advance back from
      // the right edge, its baseline one ascent below the top.
      painter->drawGlyphRun(QPointF(box.x() + box.width() - width, box.y() + face.Ascent()), run);
      if (clipped) painter->restore();
      ++fastTexts_;
      return;
    }
  }

  ++laidOutTexts_;
  painter->save();
  painter->setClipRect(cell);
  painter->drawText(box, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, text);
  painter->restore();
}

void CellTextPainter::DrawRightAlignedCentred(QPainter* painter, const QRect& box,
                                              const QString& text) {
  if (text.isEmpty()) return;

  if (painter->layoutDirection() != Qt::RightToLeft) {
    Face& face = FaceFor(*painter);
    QVarLengthArray<quint32, 32> glyphs;
    QVarLengthArray<QPointF, 32> positions;
    qreal width = 0;
    if (face.Place(text, glyphs, positions, width) && width <= box.width() &&
        face.Height() <= box.height()) {
      QGlyphRun run;
      run.setRawFont(face.Raw());
      run.setRawData(glyphs.constData(), positions.constData(), static_cast<int>(glyphs.size()));
      // Where the layout puts a line centred on the box: the spare height
      // shared above and below it, unrounded, its baseline one ascent lower.
      const qreal top = box.y() + (box.height() - face.Height()) / 2;
      painter->drawGlyphRun(QPointF(box.x() + box.width() - width, top + face.Ascent()), run);
      ++fastTexts_;
      return;
    }
  }

  ++laidOutTexts_;
  painter->drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
}

}  // namespace ozmira
