#include "print/Report.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QRectF>
#include <algorithm>
#include <string>

#include "common/Exceptions.h"

namespace ozmira::print {

namespace {

constexpr double kMmPerInch = 25.4;
// A text too wide for its box is set smaller, down to this part of its size.
constexpr double kSmallestShrink = 0.6;

QPen PenOf(const BandCanvas& canvas, const QColor& color, double widthMm, Qt::PenStyle style) {
  QPen pen(color, canvas.MmToPixels(widthMm), Qt::SolidLine, Qt::FlatCap);
  if (style == Qt::DotLine) {
    // Qt's dots are as long as the pen is wide: too fine to see on paper.
    // Half a millimetre of line, one of gap, in pen widths.
    pen.setDashPattern({0.5 / widthMm, 1.0 / widthMm});
  } else {
    pen.setStyle(style);
  }
  return pen;
}

}  // namespace

// ---- Canvas --------------------------------------------------------------------------

BandCanvas::BandCanvas(QPainter& painter, double pixelsPerMmX, double pixelsPerMmY, double top,
                       double width)
    : painter_(painter),
      pixelsPerMmX_(pixelsPerMmX),
      pixelsPerMmY_(pixelsPerMmY),
      top_(top),
      width_(width) {}

QRectF BandCanvas::Rect(double left, double top, double width, double height) const {
  return QRectF(QPointF(X(left), Y(top)), QPointF(X(left + width), Y(top + height)));
}

// ---- Elements ------------------------------------------------------------------------

ReportLabel::ReportLabel(double left, double top, double width, const ReportFontStyle& font,
                         Alignment alignment)
    : left_(left), top_(top), width_(width), font_(font), alignment_(alignment) {}

void ReportLabel::Draw(const BandCanvas& canvas) const {
  if (!Visible() || (text_.isEmpty() && !background_.isValid())) return;
  QPainter& painter = canvas.Painter();
  QFont font = ReportFont(font_);
  QFontMetricsF metrics(font, painter.device());
  const double height =
      height_ > 0 ? height_ : canvas.PixelsToMm(metrics.height()) * std::max(lines_, 1);

  QString text = text_;
  double width = width_;
  double baselineShift = 0;  // millimetres down, for a text set smaller
  if (width <= 0) {
    // Sized to the text, but never past the band's right edge.
    const double room = canvas.Width() - left_;
    width = std::min(canvas.PixelsToMm(metrics.horizontalAdvance(text)) + 0.1, room);
    text = metrics.elidedText(text, Qt::ElideRight, canvas.X(room));
  } else if (!wordWrap_) {
    // A text never runs out of its box into its neighbours: too wide, it
    // is set smaller, and what still does not fit is cut off.
    const double room = canvas.X(width);
    const double advance = metrics.horizontalAdvance(text);
    if (advance > room) {
      const double ascent = metrics.ascent();
      font.setPointSizeF(font.pointSizeF() * std::max(kSmallestShrink, room / advance));
      metrics = QFontMetricsF(font, painter.device());
      text = metrics.elidedText(text, Qt::ElideRight, room);
      // On the line of its neighbours, not above it.
      if (!verticalCenter_) baselineShift = canvas.PixelsToMm(ascent - metrics.ascent());
    }
  }
  const QRectF box = canvas.Rect(left_, top_, width, height);
  if (background_.isValid()) painter.fillRect(box, background_);
  if (text.isEmpty()) return;

  int flags = verticalCenter_ ? Qt::AlignVCenter : Qt::AlignTop;
  switch (alignment_) {
    case Alignment::Left:
      flags |= Qt::AlignLeft;
      break;
    case Alignment::Center:
      flags |= Qt::AlignHCenter;
      break;
    case Alignment::Right:
      flags |= Qt::AlignRight;
      break;
  }
  if (wordWrap_) flags |= Qt::TextWordWrap;
  painter.setFont(font);
  painter.setPen(color_);
  // Marks stacked on a letter, or a glyph of a strange font, reach far
  // above and below a line: nothing is drawn outside the label's box.
  painter.save();
  painter.setClipRect(box, Qt::IntersectClip);
  painter.drawText(box.translated(0, canvas.MmToPixels(baselineShift)), flags, text);
  painter.restore();
}

ReportRule::ReportRule(double x1, double y1, double x2, double y2, double width, Qt::PenStyle style)
    : x1_(x1), y1_(y1), x2_(x2), y2_(y2), width_(width), style_(style) {}

void ReportRule::Draw(const BandCanvas& canvas) const {
  if (!Visible()) return;
  QPainter& painter = canvas.Painter();
  painter.setPen(PenOf(canvas, Qt::black, width_, style_));
  painter.drawLine(QPointF(canvas.X(x1_), canvas.Y(y1_)), QPointF(canvas.X(x2_), canvas.Y(y2_)));
}

ReportFill::ReportFill(double left, double top, double width, double height, const QColor& color)
    : left_(left), top_(top), width_(width), height_(height), color_(color) {}

void ReportFill::Draw(const BandCanvas& canvas) const {
  if (!Visible()) return;
  canvas.Painter().fillRect(canvas.Rect(left_, top_, width_, height_), color_);
}

// ---- Bands -----------------------------------------------------------------------------

ReportBand::ReportBand(BandKind kind, double height) : kind_(kind), height_(height) {}

ReportBand::~ReportBand() = default;

ReportLabel& ReportBand::AddLabel(double left, double top, double width,
                                  const ReportFontStyle& font, Alignment alignment,
                                  const QString& text) {
  ReportLabel& label = Add<ReportLabel>(left, top, width, font, alignment);
  label.SetText(text);
  return label;
}

ReportBand& ReportBand::AddChild(double height) {
  children_.push_back(std::make_unique<ReportBand>(BandKind::Child, height));
  return *children_.back();
}

void ReportBand::Draw(const BandCanvas& canvas) const {
  for (const auto& element : elements_) element->Draw(canvas);
  if (!(frame_.top || frame_.bottom || frame_.left || frame_.right)) return;
  QPainter& painter = canvas.Painter();
  painter.setPen(PenOf(canvas, Qt::black, frame_.width, frame_.style));
  const double right = canvas.Width();
  auto line = [&](double x1, double y1, double x2, double y2) {
    painter.drawLine(QPointF(canvas.X(x1), canvas.Y(y1)), QPointF(canvas.X(x2), canvas.Y(y2)));
  };
  if (frame_.top) line(0, 0, right, 0);
  if (frame_.bottom) line(0, height_, right, height_);
  if (frame_.left) line(0, 0, 0, height_);
  if (frame_.right) line(right, 0, right, height_);
}

// ---- Report --------------------------------------------------------------------------

Report::Report() : paper_(QPageSize::Letter) {}

Report::~Report() = default;

void Report::SetPage(QPageSize::PageSizeId paper, const QMarginsF& margins) {
  paper_ = QPageSize(paper);
  margins_ = margins;
}

double Report::PrintableWidth() const {
  return paper_.size(QPageSize::Millimeter).width() - margins_.left() - margins_.right();
}

double Report::PrintableHeight() const {
  return paper_.size(QPageSize::Millimeter).height() - margins_.top() - margins_.bottom();
}

ReportBand& Report::AddBand(BandKind kind, double height) {
  Check(kind != BandKind::Child && Band(kind) == nullptr,
        "Program error: Report::AddBand of band kind " + std::to_string(static_cast<int>(kind)));
  bands_.push_back(std::make_unique<ReportBand>(kind, height));
  return *bands_.back();
}

ReportBand* Report::Band(BandKind kind) const {
  for (const auto& band : bands_) {
    if (band->Kind() == kind) return band.get();
  }
  return nullptr;
}

// One run of a report onto a device: the page being filled and where.
class Report::TextRun {
 public:
  TextRun(Report& report, QPagedPaintDevice& device) : report_(report), device_(device) {}

  int Execute() {
    report_.pageNumber_ = 0;
    report_.newPageRequested_ = false;
    ReportBand* detail = report_.Band(BandKind::Detail);
    ReportBand* subDetail = report_.Band(BandKind::SubDetail);
    ReportBand* groupFooter = report_.Band(BandKind::GroupFooter);

    bool record = NextRecord(detail);
    if (!record && !report_.printIfEmpty_) return 0;
    StartPage();
    for (; record; record = NextRecord(detail)) {
      if (subDetail == nullptr) ++records_;
      Print(*detail);
      if (subDetail == nullptr) continue;
      while (NextRecord(subDetail)) {
        ++records_;
        Print(*subDetail);
      }
      if (groupFooter) Print(*groupFooter);
    }
    if (ReportBand* summary = report_.Band(BandKind::Summary)) Print(*summary);
    EndPage(true);
    PageDone(true);
    painter_.end();
    return report_.pageNumber_;
  }

 private:
  static bool NextRecord(ReportBand* band) { return band && band->NeedData && band->NeedData(); }

  void StartPage() {
    if (report_.pageNumber_ == 0) {
      const QPageLayout layout(report_.paper_, QPageLayout::Portrait, report_.margins_,
                               QPageLayout::Millimeter);
      device_.setPageLayout(layout);
      if (!painter_.begin(&device_)) {
        throw Exception(
            Report::tr("Cannot start printing \"%1\".").arg(report_.title_).toStdString());
      }
      // The device may have kept margins of its own: lay out in what it gives.
      const QRectF paint = device_.pageLayout().paintRect(QPageLayout::Millimeter);
      width_ = paint.width();
      height_ = paint.height();
      pixelsPerMmX_ = device_.logicalDpiX() / kMmPerInch;
      pixelsPerMmY_ = device_.logicalDpiY() / kMmPerInch;
    } else {
      device_.newPage();
    }
    ++report_.pageNumber_;
    report_.newPageRequested_ = false;
    top_ = 0;
    const ReportBand* footer = report_.Band(BandKind::PageFooter);
    bottom_ = height_ - (footer ? footer->Height() : 0);
    ++onPageHead_;
    if (ReportBand* header = report_.Band(BandKind::PageHeader)) {
      if (report_.pageNumber_ > 1 || report_.headerOnFirstPage_) Print(*header);
    }
    if (report_.pageNumber_ == 1) {
      if (ReportBand* title = report_.Band(BandKind::Title)) Print(*title);
    }
    if (ReportBand* columns = report_.Band(BandKind::ColumnHeader)) Print(*columns);
    --onPageHead_;
    pageHasRecords_ = false;
  }

  void EndPage(bool last) {
    ReportBand* footer = report_.Band(BandKind::PageFooter);
    if (footer == nullptr || (last && !report_.footerOnLastPage_)) return;
    if (footer->BeforePrint && !footer->BeforePrint()) return;
    top_ = height_ - footer->Height();
    Draw(*footer);
  }

  void BreakPage() {
    EndPage(false);
    PageDone(false);
    StartPage();
  }

  void PageDone(bool last) {
    if (!report_.progress_) return;
    RenderProgress progress{report_.pageNumber_, report_.pageNumber_};
    // The record that broke the page is counted already, and printed on the next.
    const int done = records_ - (last ? 0 : 1);
    const int onThisPage = done - recordsBeforePage_;
    recordsBeforePage_ = done;
    const int expected = report_.ExpectedRecords();
    if (!last) {
      // The pages to come hold as many records as this one (the first
      // page's title makes its estimate the roughest).
      progress.pagesExpected =
          expected > 0 && onThisPage > 0
              ? progress.pagesDone + (std::max(expected - done, 0) + onThisPage - 1) / onThisPage
              : 0;
    }
    if (report_.progress_(progress)) return;
    // A print job stops here: what went to the printer so far is dropped.
    if (auto* printer = dynamic_cast<QPrinter*>(&device_)) printer->abort();
    Abort();
  }

  void Print(ReportBand& band) {
    const bool printed = !band.BeforePrint || band.BeforePrint();
    if (printed) {
      if (IsFlowing()) {
        if (report_.newPageRequested_) BreakPage();
        // A band taller than an empty page is printed as it is, cut.
        if (top_ + band.Height() > bottom_ + kTolerance && pageHasRecords_) BreakPage();
        pageHasRecords_ = true;
      }
      Draw(band);
      top_ += band.Height();
    }
    if (band.AfterPrint) band.AfterPrint(printed);
    if (!printed) return;
    for (const auto& child : band.Children()) Print(*child);
  }

  // The bands of the page's head, and their children, are placed by the
  // page start, not by the flow of records.
  bool IsFlowing() const { return onPageHead_ == 0; }

  void Draw(const ReportBand& band) {
    const BandCanvas canvas(painter_, pixelsPerMmX_, pixelsPerMmY_, top_, width_);
    band.Draw(canvas);
  }

  // Rounding of millimetres must not push a band that fits to the next page.
  static constexpr double kTolerance = 1e-6;

  Report& report_;
  QPagedPaintDevice& device_;
  QPainter painter_;
  double width_ = 0;
  double height_ = 0;
  double pixelsPerMmX_ = 1;
  double pixelsPerMmY_ = 1;
  double top_ = 0;
  double bottom_ = 0;
  bool pageHasRecords_ = false;
  // Above 0 while the page start prints the head of the page.
  int onPageHead_ = 0;
  // Records of the innermost detail band asked for so far, and before the
  // page being printed.
  int records_ = 0;
  int recordsBeforePage_ = 0;
};

int Report::Render(QPagedPaintDevice& device) {
  BeforeReport();
  TextRun run(*this, device);
  return run.Execute();
}

}  // namespace ozmira::print
