// How a language entry of a menu looks: the flag in a box at the left, 24
// pixels wide, in the button-face colour, framed sunken when the entry is
// the current language and raised while the pointer is on another one; the
// native name to the right of the box. Other entries (separators) look as
// the application style draws them.
#pragma once

#include <QProxyStyle>

namespace ozmira {

class LanguageMenuStyle : public QProxyStyle {
 public:
  LanguageMenuStyle();

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
};

}  // namespace ozmira
