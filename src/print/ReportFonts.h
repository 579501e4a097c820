// The two faces the printouts are designed in, "Arial" and the condensed
// heavy "Impact", taken from the fonts of this machine. Where the face
// itself is not installed its metric twin stands in: Liberation Sans for
// Arial (same advance widths, so texts fill their boxes as designed) and
// Liberation Sans Narrow Bold for Impact (scripts/install-deps installs
// both). Asking fontconfig for "Impact" would answer a wide sans face that
// overruns the title lines, so the choice is made here.
#pragma once

#include <QFont>

namespace ozmira::print {

enum class FontFace { Arial, Impact };

struct ReportFontStyle {
  FontFace face = FontFace::Arial;
  double pointSize = 10;
  bool bold = false;

  friend bool operator==(const ReportFontStyle&, const ReportFontStyle&) = default;
};

// The font to draw with. Points are physical: a paint device converts them
// with its own resolution. Hinting is off so that the preview, the printer
// and a PDF place every glyph alike.
QFont ReportFont(const ReportFontStyle& style);

// The family that stands for the face on this machine.
QString FaceFamily(FontFace face);

}  // namespace ozmira::print
