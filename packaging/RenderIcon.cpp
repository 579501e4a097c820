// ozmira_render_icon IN.svg SIZE OUT.png: renders an SVG icon into a square
// PNG of SIZE pixels. The build draws the PNG sizes of the icon theme with
// it, with the same renderer that draws the program's own images.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fputs("usage: ozmira_render_icon IN.svg SIZE OUT.png\n", stderr);
    return 1;
  }
  const QString input = QString::fromLocal8Bit(argv[1]);
  const QString output = QString::fromLocal8Bit(argv[3]);
  bool isNumber = false;
  const int size = QString::fromLocal8Bit(argv[2]).toInt(&isNumber);
  if (!isNumber || size < 1 || size > 1024) {
    std::fprintf(stderr, "ozmira_render_icon: %s is no icon size\n", argv[2]);
    return 1;
  }
  QSvgRenderer renderer(input);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "ozmira_render_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
  }
  if (!image.save(output, "PNG")) {
    std::fprintf(stderr, "ozmira_render_icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
