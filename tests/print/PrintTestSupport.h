// What the printout tests share: a settings store of their own, loans set up
// in a few lines, and printed pages read back from the PDF with poppler's
// pdftotext (the words and where they stand) and pdftoppm (the colours).
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "common/RegionalSettings.h"
#include "document/LoanDocument.h"
#include "engine/LoanTestSupport.h"
#include "print/PrintCommands.h"
#include "print/Report.h"
#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"
#include "ui/UiTestSupport.h"

namespace ozmira::testing {

// One word of a printed page, its box in points from the page's top-left.
struct PdfWord {
  QString text;
  QRectF box;
};

struct PdfPage {
  std::vector<PdfWord> words;

  // The page's lines of text, top to bottom: the words whose boxes share a
  // middle height, left to right, joined by one blank.
  QStringList Lines() const {
    std::vector<PdfWord> sorted = words;
    std::sort(sorted.begin(), sorted.end(), [](const PdfWord& a, const PdfWord& b) {
      return a.box.center().y() < b.box.center().y();
    });
    std::vector<std::vector<PdfWord>> rows;
    for (const PdfWord& word : sorted) {
      if (rows.empty() ||
          word.box.center().y() - rows.back().front().box.center().y() > kSameLine) {
        rows.emplace_back();
      }
      rows.back().push_back(word);
    }
    QStringList lines;
    for (auto& row : rows) {
      std::sort(row.begin(), row.end(),
                [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
      QStringList texts;
      for (const PdfWord& word : row) texts << word.text;
      lines << texts.join(QLatin1Char(' '));
    }
    return lines;
  }
  QString Text() const { return Lines().join(QLatin1Char('\n')); }

  // The words equal to text, top to bottom.
  std::vector<PdfWord> Find(const QString& text) const {
    std::vector<PdfWord> found;
    for (const PdfWord& word : words) {
      if (word.text == text) found.push_back(word);
    }
    std::sort(found.begin(), found.end(),
              [](const PdfWord& a, const PdfWord& b) { return a.box.top() < b.box.top(); });
    return found;
  }

  // Points: words whose middles lie this close stand on one line.
  static constexpr double kSameLine = 2.0;
};

struct PdfDocument {
  QByteArray bytes;
  std::vector<PdfPage> pages;
  QTemporaryDir folder;

  QString FileName() const { return folder.filePath(QStringLiteral("report.pdf")); }

  // A page (from 1) as an image of that many dots per inch.
  QImage PageImage(int page, int dpi) const {
    const QString prefix = folder.filePath(QStringLiteral("page"));
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(page),
                       QStringLiteral("-l"), QString::number(page), FileName(), prefix});
    return QImage(prefix + QStringLiteral(".png"));
  }

  // The darkest colour drawn inside the word's box on the page: the colour
  // of its text, whatever the smoothing of the glyphs' edges.
  QColor InkOf(int page, const PdfWord& word) const {
    constexpr int kDpi = 150;
    const QImage image = PageImage(page, kDpi);
    const double scale = kDpi / 72.0;
    QColor darkest(Qt::white);
    const QRect box(
        QPoint(static_cast<int>(word.box.left() * scale), static_cast<int>(word.box.top() * scale)),
        QPoint(static_cast<int>(word.box.right() * scale),
               static_cast<int>(word.box.bottom() * scale)));
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        const QColor color = image.pixelColor(x, y);
        if (color.lightness() < darkest.lightness()) darkest = color;
      }
    }
    return darkest;
  }
};

// The words of every page of a PDF, as pdftotext -bbox-layout finds them.
inline std::unique_ptr<PdfDocument> ReadPdf(const QByteArray& bytes) {
  auto document = std::make_unique<PdfDocument>();
  document->bytes = bytes;
  QFile file(document->FileName());
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    qWarning("cannot write the PDF to read back");
    return document;
  }
  file.close();
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox-layout"), document->FileName(), QStringLiteral("-")});
  pdftotext.waitForFinished(60000);
  QXmlStreamReader xml(pdftotext.readAllStandardOutput());
  while (!xml.atEnd()) {
    if (!xml.readNextStartElement()) continue;
    if (xml.name() == QLatin1String("page")) {
      document->pages.emplace_back();
    } else if (xml.name() == QLatin1String("word") && !document->pages.empty()) {
      const auto attributes = xml.attributes();
      const QPointF topLeft(attributes.value(QLatin1String("xMin")).toDouble(),
                            attributes.value(QLatin1String("yMin")).toDouble());
      const QPointF bottomRight(attributes.value(QLatin1String("xMax")).toDouble(),
                                attributes.value(QLatin1String("yMax")).toDouble());
      document->pages.back().words.push_back({xml.readElementText(), QRectF(topLeft, bottomRight)});
    }
  }
  return document;
}

// The report run into a PDF and read back.
inline std::unique_ptr<PdfDocument> Print(print::Report& report) {
  return ReadPdf(print::RenderPdf(report));
}

// A fresh settings store with the application's settings object over it,
// U.S. regional settings and the program's title, for one test.
class PrintFixture {
 public:
  PrintFixture()
      : regional_(RegionalSettings::UnitedStates()), settings_(AsAtStartUp(store_.Product())) {
    QCoreApplication::setApplicationName(QStringLiteral("Ozmira Professional Edition"));
  }

  TOzmiraSetupPro& Settings() { return settings_; }

 private:
  // The settings key of the program: set before the settings object is made.
  static TProductInformation& AsAtStartUp(TProductInformation& product) {
    product.SetSettingsSubkey("TMainForm");
    product.SetSettingsSection("Settings");
    return product;
  }

  ScopedProduct store_;
  ScopedRegionalSettings regional_;
  TOzmiraSetupPro settings_;
};

// A document with the terms, its payment solved as the calculator window
// solves it after an edit.
inline std::unique_ptr<TDocWrapper> NewLoan(const test::LoanTerms& terms,
                                            TWhatToCalc solve = sfPayment) {
  auto document = std::make_unique<TDocWrapper>();
  test::SetTerms(*document, terms);
  document->SetWhatToCalc(solve);
  document->SetState(lsConstruction);
  document->Calculate();
  return document;
}

}  // namespace ozmira::testing
