#include "ui/ScheduleGrid.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <algorithm>
#include <numeric>

#include "ui/PmtScheduleModel.h"
#include "ui/common/Controls.h"

namespace ozmira {

namespace {
// Text stands this far inside the right edge and below the top of a cell.
constexpr int kRightInset = 4;
constexpr int kTopInset = 2;
constexpr int kDesignRowHeight = 17;

int DesignWidth() {
  return std::accumulate(std::begin(ScheduleGrid::kDesignColumnWidths),
                         std::end(ScheduleGrid::kDesignColumnWidths), 0);
}

// Draws a payment cell from the grid's cell of the shown row.
class ScheduleDelegate : public QStyledItemDelegate {
 public:
  ScheduleDelegate(ScheduleGrid& grid, CellTextPainter& cellText)
      : QStyledItemDelegate(&grid), grid_(grid), cellText_(cellText) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const ScheduleGrid::ShownRow& row = grid_.ShownRowAt(index.row());
    const PmtScheduleModel::Cell& cell = row.cells[static_cast<std::size_t>(index.column())];
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette& palette = option.palette;

    QColor background = palette.color(QPalette::Base);
    QColor text = palette.color(QPalette::Text);
    QFont font = option.font;
    if (selected) {
      background = palette.color(QPalette::Highlight);
      text = palette.color(QPalette::HighlightedText);
    } else {
      if (row.balloon) background = Qt::yellow;
      if (cell.undefined) {
        background = Qt::red;
        text = Qt::white;
        font.setBold(true);
      } else if (cell.negative) {
        text = Qt::red;
      }
      // Red, or the palette's text on the balloon's yellow, made readable
      // on whatever background the theme and the row give.
      text = ReadableOn(text, background);
    }
    painter->fillRect(option.rect, background);
    painter->setPen(text);
    painter->setFont(font);
    cellText_.DrawRightAligned(painter, option.rect, kRightInset, kTopInset, cell.text);
  }

 private:
  ScheduleGrid& grid_;
  CellTextPainter& cellText_;
};

bool operator==(const PmtScheduleModel::Cell& a, const PmtScheduleModel::Cell& b) {
  return a.text == b.text && a.negative == b.negative && a.undefined == b.undefined;
}
}  // namespace

ScheduleGrid::ScheduleGrid(PmtScheduleModel* model, QWidget* parent)
    : QTableView(parent), model_(model) {
  setHorizontalHeader(new ScheduleHeader(this));
  setModel(model);
  setItemDelegate(new ScheduleDelegate(*this, cellText_));

  // Cells are the unit of selection so that a drag can take a rectangle;
  // selectionCommand() widens clicks and plain arrow keys to whole rows.
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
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
  for (int column = 0; column < PmtScheduleModel::kColumnCount; ++column)
    setColumnWidth(column, kDesignColumnWidths[column]);

  // The totals are drawn in the header.
  connect(model, &PmtScheduleModel::TotalsChanged, static_cast<ScheduleHeader*>(horizontalHeader()),
          &ScheduleHeader::UpdateTotals);
  // Shown rows are kept by row number: any change of the rows forgets them.
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(model, signal, this, [this] { shownRows_.clear(); });
  connect(model, &QAbstractItemModel::modelReset, this, [this] { shownRows_.clear(); });
  connect(model, &QAbstractItemModel::layoutChanged, this, [this] { shownRows_.clear(); });
}

ScheduleGrid::ShownRow ScheduleGrid::ComputeRow(int row) const {
  ShownRow shown;
  shown.row = row;
  shown.balloon = row + 1 == model_->BalloonPayment();
  for (int column = 0; column < PmtScheduleModel::kColumnCount; ++column) {
    shown.cells[static_cast<std::size_t>(column)] =
        model_->CellAt(row + PmtScheduleModel::kFixedRows, column);
  }
  return shown;
}

const ScheduleGrid::ShownRow& ScheduleGrid::ShownRowAt(int row) {
  for (const ShownRow& shown : shownRows_)
    if (shown.row == row) return shown;
  shownRows_.push_back(ComputeRow(row));
  return shownRows_.back();
}

ScheduleSelection ScheduleGrid::Selection() const {
  ScheduleSelection selection;
  const QModelIndexList cells = selectionModel()->selectedIndexes();
  if (cells.isEmpty()) return selection;
  selection.firstColumn = PmtScheduleModel::kColumnCount - 1;
  for (const QModelIndex& cell : cells) {
    selection.rows << cell.row();
    selection.firstColumn = std::min(selection.firstColumn, cell.column());
    selection.lastColumn = std::max(selection.lastColumn, cell.column());
  }
  std::sort(selection.rows.begin(), selection.rows.end());
  selection.rows.erase(std::unique(selection.rows.begin(), selection.rows.end()),
                       selection.rows.end());
  return selection;
}

void ScheduleGrid::CopySelection() const {
  const ScheduleSelection selection = Selection();
  if (selection.rows.isEmpty()) return;
  QApplication::clipboard()->setMimeData(ScheduleSelectionMimeData(*model_, selection));
}

void ScheduleGrid::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopySelection();
    return;
  }
  QTableView::keyPressEvent(event);
}

void ScheduleGrid::mousePressEvent(QMouseEvent* event) {
  pressedCell_ = indexAt(event->position().toPoint());
  QTableView::mousePressEvent(event);
}

QItemSelectionModel::SelectionFlags ScheduleGrid::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const {
  QItemSelectionModel::SelectionFlags command = QTableView::selectionCommand(index, event);
  if (command == QItemSelectionModel::NoUpdate) return command;
  // A current cell set by the program selects its row, as it always did.
  if (event == nullptr) return command | QItemSelectionModel::Rows;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      // A click selects (or with Shift and Ctrl adds) whole rows, as
      // before cells could be selected.
      return command | QItemSelectionModel::Rows;
    case QEvent::MouseMove:
      // A drag that has not left the cell it began in is still a click on
      // the row; once it has, the cells between are selected.
      return index == pressedCell_ ? command | QItemSelectionModel::Rows : command;
    case QEvent::KeyPress:
      // Shift+arrows spread a rectangle; other keys move the row selection.
      return static_cast<const QKeyEvent*>(event)->modifiers().testFlag(Qt::ShiftModifier)
                 ? command
                 : command | QItemSelectionModel::Rows;
    default:
      return command;
  }
}

void ScheduleGrid::paintEvent(QPaintEvent* event) {
  // Only the rows in view are kept.
  const int first = rowAt(0);
  const int last = rowAt(viewport()->height() - 1);
  std::erase_if(shownRows_, [&](const ShownRow& shown) {
    return first < 0 || shown.row < first || (last >= 0 && shown.row > last);
  });
  QTableView::paintEvent(event);
}

void ScheduleGrid::changeEvent(QEvent* event) {
  // Texts of another language or locale ("# UNDEF #") are computed anew.
  if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange)
    shownRows_.clear();
  QTableView::changeEvent(event);
}

void ScheduleGrid::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                               const QList<int>& roles) {
  // Screen readers are told of every change; a hidden grid paints nothing.
  if (!isVisible() || QAccessible::isActive() || !topLeft.isValid() || !bottomRight.isValid()) {
    shownRows_.clear();
    QTableView::dataChanged(topLeft, bottomRight, roles);
    return;
  }
  // A change of the loan changes some of the shown cells and leaves others
  // (payment numbers, dates, empty cells) as they are: only the cells that
  // would look different are painted again.
  QRegion changed;
  for (ShownRow& shown : shownRows_) {
    if (shown.row < topLeft.row() || shown.row > bottomRight.row()) continue;
    ShownRow now = ComputeRow(shown.row);
    const int left = std::max(topLeft.column(), 0);
    const int right = std::min(bottomRight.column(), PmtScheduleModel::kColumnCount - 1);
    for (int column = left; column <= right; ++column) {
      const auto c = static_cast<std::size_t>(column);
      if (now.balloon != shown.balloon || !(now.cells[c] == shown.cells[c]))
        changed += visualRect(model_->index(shown.row, column));
    }
    shown = std::move(now);
  }
  // Rows not shown yet are computed when they are painted.
  viewport()->update(changed);
}

int ScheduleGrid::RowHeight() const {
  return std::max(kDesignRowHeight, fontMetrics().height() + kTopInset + 2);
}

void ScheduleGrid::FitColumnsToWidth() {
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
  for (int column = 1; column < PmtScheduleModel::kColumnCount; ++column) {
    int width = kDesignColumnWidths[column] * rest / restDesign;
    if (column == PmtScheduleModel::kColumnCount - 1) width = available - used;
    setColumnWidth(column, width);
    used += width;
  }
  fittedWidth_ = available;
}

void ScheduleGrid::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  // Only a change of width refits: the window's width follows its owner's,
  // and columns the user dragged stay as they are while the height changes.
  if (viewport()->width() != fittedWidth_) FitColumnsToWidth();
}

ScheduleHeader::ScheduleHeader(ScheduleGrid* grid)
    : QHeaderView(Qt::Horizontal, grid), grid_(grid) {}

void ScheduleHeader::UpdateTotals() {
  const int rowHeight = grid_->RowHeight();
  viewport()->update(0, PmtScheduleModel::kTotalsRow * rowHeight, viewport()->width(),
                     viewport()->height() - PmtScheduleModel::kTotalsRow * rowHeight);
}

void ScheduleHeader::paintEvent(QPaintEvent* event) {
  paintRect_ = event->rect();
  QHeaderView::paintEvent(event);
}

QSize ScheduleHeader::sizeHint() const {
  // Three grid rows whatever the texts: the sections are not measured.
  return {length(), PmtScheduleModel::kFixedRows * grid_->RowHeight() + 1};
}

void ScheduleHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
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
  for (int gridRow = 0; gridRow < PmtScheduleModel::kFixedRows; ++gridRow) {
    QRect cell(rect.left(), rect.top() + gridRow * rowHeight, rect.width(), rowHeight);
    // When only the totals are painted again, the header texts are not.
    if (!cell.intersects(paintRect_)) continue;
    QFont font = this->font();
    if (gridRow == PmtScheduleModel::kTotalsRow) {
      // The totals are a row of their own, under a line.
      painter->setPen(palette().color(QPalette::Dark));
      painter->drawLine(cell.topLeft(), cell.topRight());
      painter->setPen(palette().color(QPalette::ButtonText));
      font.setBold(true);
    }
    painter->setFont(font);
    grid_->CellText().DrawRightAligned(painter, cell, kRightInset, kTopInset,
                                       model->CellAt(gridRow, logicalIndex).text);
  }
  painter->restore();
}

}  // namespace ozmira
