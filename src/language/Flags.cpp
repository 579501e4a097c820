#include "language/Flags.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace ozmira {

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 12;

// The colours, named as the flags' own descriptions name them.
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;

struct Stripe {
  QRgb colour;
  int size;  // in pixels
};

void Horizontal(QPainter& painter, std::initializer_list<Stripe> stripes) {
  int top = 0;
  for (const Stripe& stripe : stripes) {
    painter.fillRect(0, top, kWidth, stripe.size, QColor(stripe.colour));
    top += stripe.size;
  }
}

void Vertical(QPainter& painter, std::initializer_list<Stripe> stripes) {
  int left = 0;
  for (const Stripe& stripe : stripes) {
    painter.fillRect(left, 0, stripe.size, kHeight, QColor(stripe.colour));
    left += stripe.size;
  }
}

// n equal stripes of two alternating colours, the first one first, spread
// over the height as evenly as whole pixels allow.
void Alternating(QPainter& painter, int n, QRgb first, QRgb second, int height = kHeight) {
  for (int i = 0; i < n; ++i) {
    const int top = i * height / n;
    const int bottom = (i + 1) * height / n;
    painter.fillRect(0, top, kWidth, bottom - top, QColor(i % 2 == 0 ? first : second));
  }
}

// The cross of the Nordic flags, its upright towards the hoist.
void NordicCross(QPainter& painter, QRgb field, QRgb cross) {
  painter.fillRect(0, 0, kWidth, kHeight, QColor(field));
  painter.fillRect(4, 0, 3, kHeight, QColor(cross));
  painter.fillRect(0, 5, kWidth, 2, QColor(cross));
}

QPolygonF Star(QPointF centre, double radius) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? radius : radius * 0.4;
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    star << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
  }
  return star;
}

void FillStar(QPainter& painter, QPointF centre, double radius, QRgb colour) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(colour));
  painter.drawPolygon(Star(centre, radius));
  painter.setRenderHint(QPainter::Antialiasing, false);
}

void FillDisc(QPainter& painter, QPointF centre, double radius, QRgb colour) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(colour));
  painter.drawEllipse(centre, radius, radius);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

void Pixels(QPainter& painter, QRgb colour, std::initializer_list<QPoint> points) {
  for (const QPoint& point : points) painter.fillRect(point.x(), point.y(), 1, 1, QColor(colour));
}

void Arabic(QPainter& p) {
  // The green of the Arabian peninsula with a line of script and a sword.
  p.fillRect(0, 0, kWidth, kHeight, QColor(0x006C35));
  p.fillRect(3, 3, 10, 1, QColor(kWhite));
  Pixels(p, kWhite, {{4, 4}, {6, 4}, {8, 2}, {10, 4}, {12, 2}, {5, 5}, {9, 5}});
  p.fillRect(3, 8, 10, 1, QColor(kWhite));
  Pixels(p, kWhite, {{12, 7}, {4, 9}});
}

void Bulgarian(QPainter& p) {
  Horizontal(p, {{kWhite, 4}, {0x00966E, 4}, {0xD62612, 4}});
}

void Chinese(QPainter& p) {
  p.fillRect(0, 0, kWidth, kHeight, QColor(0xDE2910));
  FillStar(p, {3.5, 3.5}, 2.6, 0xFFDE00);
  Pixels(p, 0xFFDE00, {{6, 1}, {7, 3}, {7, 5}, {6, 7}});
}

void Czech(QPainter& p) {
  Horizontal(p, {{kWhite, 6}, {0xD7141A, 6}});
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x11457E));
  p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(8, 6), QPoint(0, 12)}));
}

void Danish(QPainter& p) {
  NordicCross(p, 0xC8102E, kWhite);
}

void German(QPainter& p) {
  Horizontal(p, {{kBlack, 4}, {0xDD0000, 4}, {0xFFCE00, 4}});
}

void Greek(QPainter& p) {
  constexpr QRgb kBlue = 0x0D5EAF;
  Alternating(p, 9, kBlue, kWhite);
  p.fillRect(0, 0, 7, 7, QColor(kBlue));
  p.fillRect(3, 0, 1, 7, QColor(kWhite));
  p.fillRect(0, 3, 7, 1, QColor(kWhite));
}

void English(QPainter& p) {
  // U.S. English: stripes and the starred canton.
  Alternating(p, 13, 0xB22234, kWhite);
  p.fillRect(0, 0, 7, 6, QColor(0x3C3B6E));
  Pixels(p, kWhite,
         {{1, 1}, {3, 1}, {5, 1}, {2, 2}, {4, 2}, {1, 3}, {3, 3}, {5, 3}, {2, 4}, {4, 4}});
}

void Spanish(QPainter& p) {
  Horizontal(p, {{0xAA151B, 3}, {0xF1BF00, 6}, {0xAA151B, 3}});
  p.fillRect(3, 5, 2, 3, QColor(0xAA151B));
}

void Finnish(QPainter& p) {
  NordicCross(p, kWhite, 0x002F6C);
}

void French(QPainter& p) {
  Vertical(p, {{0x0055A4, 5}, {kWhite, 6}, {0xEF4135, 5}});
}

void Hungarian(QPainter& p) {
  Horizontal(p, {{0xCD2A3E, 4}, {kWhite, 4}, {0x436F4D, 4}});
}

void Icelandic(QPainter& p) {
  // A red cross edged in white.
  p.fillRect(0, 0, kWidth, kHeight, QColor(0x02529C));
  p.fillRect(3, 0, 4, kHeight, QColor(kWhite));
  p.fillRect(0, 4, kWidth, 4, QColor(kWhite));
  p.fillRect(4, 0, 2, kHeight, QColor(0xDC1E35));
  p.fillRect(0, 5, kWidth, 2, QColor(0xDC1E35));
}

void Italian(QPainter& p) {
  Vertical(p, {{0x009246, 5}, {kWhite, 6}, {0xCE2B37, 5}});
}

void Japanese(QPainter& p) {
  p.fillRect(0, 0, kWidth, kHeight, QColor(kWhite));
  FillDisc(p, {8, 6}, 3.6, 0xBC002D);
}

void Korean(QPainter& p) {
  p.fillRect(0, 0, kWidth, kHeight, QColor(kWhite));
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xCD2E3A));
  p.drawPie(QRectF(4.5, 2.5, 7, 7), 0, 180 * 16);
  p.setBrush(QColor(0x0047A0));
  p.drawPie(QRectF(4.5, 2.5, 7, 7), 180 * 16, 180 * 16);
  p.setRenderHint(QPainter::Antialiasing, false);
  // The four trigrams, one short bar in each corner.
  Pixels(p, kBlack, {{1, 2}, {2, 1}, {14, 2}, {13, 1}, {1, 9}, {2, 10}, {14, 9}, {13, 10}});
}

void Polish(QPainter& p) {
  Horizontal(p, {{kWhite, 6}, {0xDC143C, 6}});
}

void Portuguese(QPainter& p) {
  Vertical(p, {{0x006600, 6}, {0xFF0000, 10}});
  FillDisc(p, {6, 6}, 2.8, 0xFFE000);
  p.fillRect(5, 5, 2, 3, QColor(0xFF0000));
  Pixels(p, kWhite, {{5, 6}, {6, 6}});
}

void Romanian(QPainter& p) {
  Vertical(p, {{0x002B7F, 5}, {0xFCD116, 6}, {0xCE1126, 5}});
}

void Russian(QPainter& p) {
  Horizontal(p, {{kWhite, 4}, {0x0039A6, 4}, {0xD52B1E, 4}});
}

void Croatian(QPainter& p) {
  Horizontal(p, {{0xFF0000, 4}, {kWhite, 4}, {0x171796, 4}});
  // The chequered shield.
  for (int y = 3; y < 9; ++y)
    for (int x = 6; x < 10; ++x)
      p.fillRect(x, y, 1, 1, QColor((x + y) % 2 == 0 ? 0xFF0000 : kWhite));
}

void Slovak(QPainter& p) {
  Horizontal(p, {{kWhite, 4}, {0x0B4EA2, 4}, {0xEE1C25, 4}});
  // The shield: red with the white double cross over blue hills.
  p.fillRect(3, 2, 5, 8, QColor(kWhite));
  p.fillRect(4, 3, 3, 6, QColor(0xEE1C25));
  p.fillRect(5, 3, 1, 5, QColor(kWhite));
  p.fillRect(4, 5, 3, 1, QColor(kWhite));
  p.fillRect(4, 8, 3, 1, QColor(0x0B4EA2));
}

void Swedish(QPainter& p) {
  NordicCross(p, 0x006AA7, 0xFECC02);
}

void Turkish(QPainter& p) {
  p.fillRect(0, 0, kWidth, kHeight, QColor(0xE30A17));
  FillDisc(p, {6, 6}, 3.5, kWhite);
  FillDisc(p, {7, 6}, 2.8, 0xE30A17);
  FillStar(p, {10.5, 6}, 1.8, kWhite);
}

void Indonesian(QPainter& p) {
  Horizontal(p, {{0xCE1126, 6}, {kWhite, 6}});
}

void Ukrainian(QPainter& p) {
  Horizontal(p, {{0x0057B7, 6}, {0xFFD700, 6}});
}

void Belarusian(QPainter& p) {
  Horizontal(p, {{0xC8313E, 8}, {0x4AA657, 4}});
  // The ornament along the hoist.
  p.fillRect(0, 0, 3, kHeight, QColor(kWhite));
  for (int y = 0; y < kHeight; y += 2) Pixels(p, 0xC8313E, {{1, y}, {y % 4 == 0 ? 0 : 2, y + 1}});
}

void Slovenian(QPainter& p) {
  Horizontal(p, {{kWhite, 4}, {0x005DA4, 4}, {0xED1C24, 4}});
  // The shield: blue with the white mountain, edged in red.
  p.fillRect(3, 2, 4, 5, QColor(0xED1C24));
  p.fillRect(4, 2, 2, 4, QColor(0x005DA4));
  Pixels(p, kWhite, {{4, 5}, {5, 4}, {5, 5}});
}

void Estonian(QPainter& p) {
  Horizontal(p, {{0x0072CE, 4}, {kBlack, 4}, {kWhite, 4}});
}

void Latvian(QPainter& p) {
  Horizontal(p, {{0x9E3039, 5}, {kWhite, 2}, {0x9E3039, 5}});
}

void Lithuanian(QPainter& p) {
  Horizontal(p, {{0xFDB913, 4}, {0x006A44, 4}, {0xC1272D, 4}});
}

void Vietnamese(QPainter& p) {
  p.fillRect(0, 0, kWidth, kHeight, QColor(0xDA251D));
  FillStar(p, {8, 6.3}, 4.2, 0xFFFF00);
}

struct FlagDrawing {
  int primaryLanguage;
  void (*draw)(QPainter&);
};

constexpr std::array<FlagDrawing, 32> kFlags = {{
    {1, Arabic},      {2, Bulgarian},   {4, Chinese},     {5, Czech},     {6, Danish},
    {7, German},      {8, Greek},       {9, English},     {10, Spanish},  {11, Finnish},
    {12, French},     {14, Hungarian},  {15, Icelandic},  {16, Italian},  {17, Japanese},
    {18, Korean},     {21, Polish},     {22, Portuguese}, {24, Romanian}, {25, Russian},
    {26, Croatian},   {27, Slovak},     {29, Swedish},    {31, Turkish},  {33, Indonesian},
    {34, Ukrainian},  {35, Belarusian}, {36, Slovenian},  {37, Estonian}, {38, Latvian},
    {39, Lithuanian}, {42, Vietnamese},
}};

constexpr std::array<int, kFlags.size()> LanguageNumbers() {
  std::array<int, kFlags.size()> numbers{};
  for (std::size_t i = 0; i < kFlags.size(); ++i) numbers[i] = kFlags[i].primaryLanguage;
  return numbers;
}
constexpr std::array<int, kFlags.size()> kLanguagesWithFlags = LanguageNumbers();

}  // namespace

std::span<const int> PrimaryLanguagesWithFlags() {
  return kLanguagesWithFlags;
}

QImage FlagImage(int primaryLanguage) {
  for (const FlagDrawing& flag : kFlags) {
    if (flag.primaryLanguage != primaryLanguage) continue;
    QImage image(kFlagSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    flag.draw(painter);
    return image;
  }
  return {};
}

}  // namespace ozmira
