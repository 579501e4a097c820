#include "print/ReportFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace ozmira::print {

namespace {

// The installed family among the candidates, else the first one (the font
// matcher then picks what it can). QFontDatabase::hasFamily would accept
// any name fontconfig maps to something, so the list itself is searched.
QString FirstInstalled(const QStringList& candidates) {
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : candidates) {
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
  }
  return candidates.first();
}

}  // namespace

QString FaceFamily(FontFace face) {
  // The families of the machine do not change while the program runs.
  static const QString arial =
      FirstInstalled({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  static const QString impact =
      FirstInstalled({QStringLiteral("Impact"), QStringLiteral("Liberation Sans Narrow")});
  return face == FontFace::Impact ? impact : arial;
}

QFont ReportFont(const ReportFontStyle& style) {
  QFont font(FaceFamily(style.face));
  font.setPointSizeF(style.pointSize);
  // The stand-in for Impact is the narrow face's bold: Impact is heavy
  // whether or not the design asks for bold.
  const bool standIn = style.face == FontFace::Impact && font.family() != QLatin1String("Impact");
  font.setBold(style.bold || standIn);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  return font;
}

}  // namespace ozmira::print
