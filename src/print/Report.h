// A small banded report engine over QPainter, the layout model of the
// printouts: a report is a stack of bands, horizontal strips of the page
// that are printed once per occasion, and each band holds labels, rules
// and filled boxes placed in millimetres from its top-left corner.
//
// The occasions, in the order a run meets them:
//
//   page start   PageHeader (every page; the first one only when asked),
//                Title (first page only), ColumnHeader (every page)
//   records      Detail, once per record while its NeedData answers true;
//                after each Detail record, SubDetail once per record of
//                its own NeedData, then GroupFooter
//   the end      Summary
//   page end     PageFooter, at the foot of every page (the last one only
//                when asked)
//
// Any band may carry child bands, printed right after it when it prints.
// A band that does not fit in what is left of the page moves to a new page
// (unless the page holds nothing yet, where it is printed as it is). A
// band's BeforePrint may skip it for this occasion; AfterPrint hears
// whether it printed, and may ask for a new page (NewPage), which starts
// only when another band is printed, so a request after the last band
// leaves no blank page.
//
// One Render serves the preview, the printer and PDF alike: each run starts
// afresh with BeforeReport, sets the device's page to the report's page,
// and answers the number of pages it printed. A report without records
// whose PrintIfEmpty is off prints no page at all.
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QMarginsF>
#include <QPageSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "print/ReportFonts.h"

class QPainter;
class QPagedPaintDevice;
class QRectF;

namespace ozmira::print {

// What a band's elements draw on: the painter and the band's place on the
// page, with millimetres turned into device pixels.
class BandCanvas {
 public:
  BandCanvas(QPainter& painter, double pixelsPerMmX, double pixelsPerMmY, double top, double width);

  QPainter& Painter() const { return painter_; }
  // The band's width in millimetres.
  double Width() const { return width_; }
  double X(double mm) const { return mm * pixelsPerMmX_; }
  double Y(double mm) const { return (top_ + mm) * pixelsPerMmY_; }
  double MmToPixels(double mm) const { return mm * pixelsPerMmY_; }
  double PixelsToMm(double pixels) const { return pixels / pixelsPerMmX_; }
  QRectF Rect(double left, double top, double width, double height) const;

 private:
  QPainter& painter_;
  double pixelsPerMmX_;
  double pixelsPerMmY_;
  double top_;
  double width_;
};

class ReportElement {
 public:
  virtual ~ReportElement() = default;

  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  virtual void Draw(const BandCanvas& canvas) const = 0;

 private:
  bool visible_ = true;
};

enum class Alignment { Left, Center, Right };

// A text in a box. Without a width the box is as wide as the text (cut
// with an ellipsis at the band's right edge); without a height it is as
// high as Lines lines of the font. Text is drawn at the top of the box
// unless it is centred vertically; word wrap breaks it at blanks and at
// line breaks. A text on one line never leaves its box: one too wide is
// set smaller (down to 3/5 of its size) and, if need be, cut with an
// ellipsis.
class ReportLabel : public ReportElement {
 public:
  ReportLabel(double left, double top, double width, const ReportFontStyle& font,
              Alignment alignment);

  const QString& Text() const { return text_; }
  void SetText(const QString& text) { text_ = text; }
  void SetColor(const QColor& color) { color_ = color; }
  void SetFont(const ReportFontStyle& font) { font_ = font; }

  double Left() const { return left_; }
  double Top() const { return top_; }
  void SetTop(double top) { top_ = top; }
  void SetHeight(double height) { height_ = height; }
  void SetLines(int lines) { lines_ = lines; }
  void SetWordWrap(bool wrap) { wordWrap_ = wrap; }
  void SetVerticalCenter(bool center) { verticalCenter_ = center; }
  // A filled box behind the text; invalid (the default) for none.
  void SetBackground(const QColor& color) { background_ = color; }

  void Draw(const BandCanvas& canvas) const override;

 private:
  double left_;
  double top_;
  double width_;
  double height_ = 0;
  int lines_ = 1;
  ReportFontStyle font_;
  Alignment alignment_;
  bool wordWrap_ = false;
  bool verticalCenter_ = false;
  QString text_;
  QColor color_ = Qt::black;
  QColor background_;
};

// A straight line between two points; its width in millimetres.
class ReportRule : public ReportElement {
 public:
  ReportRule(double x1, double y1, double x2, double y2, double width = 0.2,
             Qt::PenStyle style = Qt::SolidLine);

  void Draw(const BandCanvas& canvas) const override;

 private:
  double x1_, y1_, x2_, y2_;
  double width_;
  Qt::PenStyle style_;
};

// A filled rectangle.
class ReportFill : public ReportElement {
 public:
  ReportFill(double left, double top, double width, double height, const QColor& color);

  void Draw(const BandCanvas& canvas) const override;

 private:
  double left_, top_, width_, height_;
  QColor color_;
};

enum class BandKind {
  PageHeader,
  Title,
  ColumnHeader,
  Detail,
  SubDetail,
  GroupFooter,
  Summary,
  PageFooter,
  Child
};

// Lines along the band's edges.
struct BandFrame {
  bool top = false;
  bool bottom = false;
  bool left = false;
  bool right = false;
  Qt::PenStyle style = Qt::SolidLine;
  double width = 0.2;  // millimetres
};

class ReportBand {
 public:
  ReportBand(BandKind kind, double height);
  ~ReportBand();
  ReportBand(const ReportBand&) = delete;
  ReportBand& operator=(const ReportBand&) = delete;

  BandKind Kind() const { return kind_; }
  double Height() const { return height_; }
  void SetHeight(double height) { height_ = height; }
  BandFrame& Frame() { return frame_; }
  const BandFrame& Frame() const { return frame_; }

  // The band's elements, owned by it and drawn in the order they were added.
  template <class Element, class... Arguments>
  Element& Add(Arguments&&... arguments) {
    auto element = std::make_unique<Element>(std::forward<Arguments>(arguments)...);
    Element& added = *element;
    elements_.push_back(std::move(element));
    return added;
  }
  ReportLabel& AddLabel(double left, double top, double width, const ReportFontStyle& font,
                        Alignment alignment, const QString& text = QString());

  // A band printed right after this one, whenever this one prints.
  ReportBand& AddChild(double height);
  const std::vector<std::unique_ptr<ReportBand>>& Children() const { return children_; }
  const std::vector<std::unique_ptr<ReportElement>>& Elements() const { return elements_; }

  // Detail and SubDetail: whether there is a next record (the handler
  // also fills the band's texts for it). No handler: no record.
  std::function<bool()> NeedData;
  // Before each occasion; false skips the band and its children this time.
  std::function<bool()> BeforePrint;
  // After each occasion, told whether the band printed.
  std::function<void(bool printed)> AfterPrint;

  void Draw(const BandCanvas& canvas) const;

 private:
  BandKind kind_;
  double height_;
  BandFrame frame_;
  std::vector<std::unique_ptr<ReportElement>> elements_;
  std::vector<std::unique_ptr<ReportBand>> children_;
};

// How far a run is, told after each finished page: the pages done and the
// pages the run is expected to print (estimated from the records printed so
// far against ExpectedRecords; exact after the last page; 0: unknown).
struct RenderProgress {
  int pagesDone = 0;
  int pagesExpected = 0;
};

class Report {
  Q_DECLARE_TR_FUNCTIONS(Report)

 public:
  // Letter, portrait, no margins, until the report sets its own.
  Report();
  virtual ~Report();
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  const QString& Title() const { return title_; }
  void SetTitle(const QString& title) { title_ = title; }

  // Paper and margins in millimetres (portrait).
  void SetPage(QPageSize::PageSizeId paper, const QMarginsF& margins);
  QPageSize Paper() const { return paper_; }
  // The printable area in millimetres: the paper within the margins.
  double PrintableWidth() const;
  double PrintableHeight() const;

  // One band of each kind but Child (children belong to their band).
  ReportBand& AddBand(BandKind kind, double height);
  ReportBand* Band(BandKind kind) const;

  bool PrintIfEmpty() const { return printIfEmpty_; }
  void SetPrintIfEmpty(bool print) { printIfEmpty_ = print; }
  void SetPageHeaderOnFirstPage(bool print) { headerOnFirstPage_ = print; }
  void SetPageFooterOnLastPage(bool print) { footerOnLastPage_ = print; }

  // Runs the report from the start onto the device; answers the number of
  // pages. A device that cannot start painting raises an Exception.
  int Render(QPagedPaintDevice& device);
  // Known before a run: the report would print no page (no record, and no
  // page without one).
  virtual bool NothingToPrint() const { return false; }
  // The records (the innermost detail band's) a run prints, when known
  // before it; 0: unknown.
  virtual int ExpectedRecords() const { return 0; }
  // Told after every finished page of a run; answering false stops the run,
  // which then raises EAbort: what it painted so far is not to be used.
  void SetProgressHandler(std::function<bool(const RenderProgress&)> handler) {
    progress_ = std::move(handler);
  }

  // During a run: the page being printed, from 1.
  int PageNumber() const { return pageNumber_; }
  // During a run: the next band to print starts a new page.
  void NewPage() { newPageRequested_ = true; }

 protected:
  // At the start of every run, before the first record is asked for.
  virtual void BeforeReport() {}

 private:
  class TextRun;
  friend class TextRun;

  QString title_;
  QPageSize paper_;
  QMarginsF margins_;
  std::vector<std::unique_ptr<ReportBand>> bands_;
  bool printIfEmpty_ = true;
  bool headerOnFirstPage_ = true;
  bool footerOnLastPage_ = true;
  int pageNumber_ = 0;
  bool newPageRequested_ = false;
  std::function<bool(const RenderProgress&)> progress_;
};

}  // namespace ozmira::print
