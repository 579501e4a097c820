#include "ui/ScheduleGrid.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <algorithm>
#include <numeric>

#include "ui/PmtScheduleModel.h"

namespace ozmira {

namespace {
// Text stands this far inside the right edge and below the top of a cell.
constexpr int kRightInset = 4;
constexpr int kTopInset = 2;
constexpr int kDesignRowHeight = 17;

int DesignWidth() {
  return std::accumulate(std::begin(TScheduleGrid::kDesignColumnWidths),
                         std::end(TScheduleGrid::kDesignColumnWidths), 0);
}

void DrawCellText(QPainter* painter, const QRect& cell, const QString& text) {
  painter->save();
  painter->setClipRect(cell);
  painter->drawText(cell.adjusted(0, kTopInset, -kRightInset, 0),
                    Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, text);
  painter->restore();
}

// Draws a payment cell from the model's cell, computed once per paint.
class TScheduleDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const auto* model = static_cast<const TPmtScheduleModel*>(index.model());
    const TPmtScheduleModel::Cell cell =
        model->CellAt(index.row() + TPmtScheduleModel::kFixedRows, index.column());
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette& palette = option.palette;

    QColor background = palette.color(QPalette::Base);
    QColor text = palette.color(QPalette::Text);
    QFont font = option.font;
    if (selected) {
      background = palette.color(QPalette::Highlight);
      text = palette.color(QPalette::HighlightedText);
    } else {
      if (index.row() + 1 == model->BalloonPayment()) background = Qt::yellow;
      if (cell.undefined) {
        background = Qt::red;
        text = Qt::white;
        font.setBold(true);
      } else if (cell.negative) {
        text = Qt::red;
      }
    }
    painter->fillRect(option.rect, background);
    painter->setPen(text);
    painter->setFont(font);
    DrawCellText(painter, option.rect, cell.text);
  }
};
}  // namespace

TScheduleGrid::TScheduleGrid(TPmtScheduleModel* model, QWidget* parent)
    : QTableView(parent), model_(model) {
  setHorizontalHeader(new TScheduleHeader(this));
  setModel(model);
  setItemDelegate(new TScheduleDelegate(this));

  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setShowGrid(true);
  setWordWrap(false);
  setCornerButtonEnabled(false);

  // Every row has the same height and no row is measured: the view then
  // never asks for cells it does not show.
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(RowHeight());

  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setMinimumSectionSize(8);
  for (int column = 0; column < TPmtScheduleModel::kColumnCount; ++column)
    setColumnWidth(column, kDesignColumnWidths[column]);
}

int TScheduleGrid::RowHeight() const {
  return std::max(kDesignRowHeight, fontMetrics().height() + kTopInset + 2);
}

void TScheduleGrid::FitColumnsToWidth() {
  const int available = viewport()->width();
  // The row number column holds up to four digits, in bold in the totals.
  QFont bold = font();
  bold.setBold(true);
  const int numberWidth =
      QFontMetrics(bold).horizontalAdvance(QStringLiteral("0000")) + kRightInset + kTopInset;
  const int first = std::max(kDesignColumnWidths[0] * available / DesignWidth(), numberWidth);
  setColumnWidth(0, first);
  // The rest share what is left as their design widths do; the last column
  // takes what rounding leaves over.
  const int rest = available - first;
  const int restDesign = DesignWidth() - kDesignColumnWidths[0];
  int used = first;
  for (int column = 1; column < TPmtScheduleModel::kColumnCount; ++column) {
    int width = kDesignColumnWidths[column] * rest / restDesign;
    if (column == TPmtScheduleModel::kColumnCount - 1) width = available - used;
    setColumnWidth(column, width);
    used += width;
  }
  fittedWidth_ = available;
}

void TScheduleGrid::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  // Only a change of width refits: the window's width follows its owner's,
  // and columns the user dragged stay as they are while the height changes.
  if (viewport()->width() != fittedWidth_) FitColumnsToWidth();
}

TScheduleHeader::TScheduleHeader(TScheduleGrid* grid)
    : QHeaderView(Qt::Horizontal, grid), grid_(grid) {}

QSize TScheduleHeader::sizeHint() const {
  QSize size = QHeaderView::sizeHint();
  size.setHeight(TPmtScheduleModel::kFixedRows * grid_->RowHeight() + 1);
  return size;
}

void TScheduleHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  if (!rect.isValid()) return;
  // The section's frame and background as the style draws headers, without
  // text: the three rows are drawn below.
  QStyleOptionHeader option;
  initStyleOption(&option);
  option.rect = rect;
  option.section = logicalIndex;
  option.text.clear();
  option.position = QStyleOptionHeader::Middle;
  style()->drawControl(QStyle::CE_Header, &option, painter, this);

  const auto* model = grid_->ScheduleModel();
  const int rowHeight = grid_->RowHeight();
  painter->save();
  painter->setPen(palette().color(QPalette::ButtonText));
  for (int gridRow = 0; gridRow < TPmtScheduleModel::kFixedRows; ++gridRow) {
    QRect cell(rect.left(), rect.top() + gridRow * rowHeight, rect.width(), rowHeight);
    QFont font = this->font();
    if (gridRow == TPmtScheduleModel::kTotalsRow) {
      // The totals are a row of their own, under a line.
      painter->setPen(palette().color(QPalette::Dark));
      painter->drawLine(cell.topLeft(), cell.topRight());
      painter->setPen(palette().color(QPalette::ButtonText));
      font.setBold(true);
    }
    painter->setFont(font);
    DrawCellText(painter, cell, model->CellAt(gridRow, logicalIndex).text);
  }
  painter->restore();
}

}  // namespace ozmira
