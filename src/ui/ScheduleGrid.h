// The grid of the payment schedule window: a table view over
// PmtScheduleModel that draws every cell itself, from the model's cell at
// paint time.
//
//   - the header shows three fixed rows above the payments: the two header
//     halves and the totals row in bold, so the totals stay in view while
//     the payments scroll;
//   - a payment cell is drawn right-aligned, 4 pixels inside its right edge
//     and 2 below its top; money below zero is red; a cell that cannot be
//     computed is white bold on red; the balloon payment's row is yellow
//     unless it is selected;
//   - a click (or an arrow key) selects the whole row, Shift and Ctrl add
//     rows; a drag across cells or Shift+arrows selects a rectangle of
//     cells; Ctrl+C copies either (ScheduleClipboard.h); columns are
//     resized by dragging; there is a vertical scroll bar only.
#pragma once

#include <QHeaderView>
#include <QTableView>
#include <array>
#include <vector>

#include "ui/CellTextPainter.h"
#include "ui/PmtScheduleModel.h"
#include "ui/ScheduleClipboard.h"

namespace ozmira {

class PmtScheduleModel;

class ScheduleGrid : public QTableView {
  Q_OBJECT

 public:
  // The design widths of the columns, at the design font.
  static constexpr int kDesignColumnWidths[] = {32, 85, 85, 83, 80, 82, 76};

  explicit ScheduleGrid(PmtScheduleModel* model, QWidget* parent = nullptr);

  PmtScheduleModel* ScheduleModel() const { return model_; }
  // The height of a row: 17 pixels at the design font, more for larger
  // fonts.
  int RowHeight() const;
  // Shares the width of the view among the columns as the design widths
  // share theirs.
  void FitColumnsToWidth();
  // Draws the texts of the cells and of the header.
  CellTextPainter& CellText() { return cellText_; }

  // A payment row as it is shown: its cells and whether it is the balloon
  // payment's.
  struct ShownRow {
    int row = -1;
    bool balloon = false;
    std::array<PmtScheduleModel::Cell, PmtScheduleModel::kColumnCount> cells;
  };
  // The model row as the grid shows it now, computed when not known yet.
  // Only rows in view are kept, and only until the loan changes or the
  // view scrolls past them.
  const ShownRow& ShownRowAt(int row);

  // The rows with a selected cell, from the leftmost selected column to the
  // rightmost: every column for selected rows, the rectangle's for a
  // rectangle of cells.
  ScheduleSelection Selection() const;
  // Ctrl+C: the selection onto the clipboard (ScheduleClipboard.h).
  void CopySelection() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(
      const QModelIndex& index, const QEvent* event = nullptr) const override;
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles = QList<int>()) override;

 private:
  ShownRow ComputeRow(int row) const;

  PmtScheduleModel* model_;
  std::vector<ShownRow> shownRows_;
  CellTextPainter cellText_;
  int fittedWidth_ = -1;
  // The cell the mouse went down on: a drag that stays in it keeps the row.
  QPersistentModelIndex pressedCell_;
};

// The header of the grid: header halves and totals (see above).
class ScheduleHeader : public QHeaderView {
  Q_OBJECT

 public:
  explicit ScheduleHeader(ScheduleGrid* grid);

  QSize sizeHint() const override;
  // Paints the totals row again, the header texts above it not.
  void UpdateTotals();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

 private:
  ScheduleGrid* grid_;
  // What the running paint covers.
  QRect paintRect_;
};

}  // namespace ozmira
