// The payment schedule of a loan as a table, computed cell by cell when a
// cell is asked for: no text is kept, so a schedule of thousands of
// payments costs only what is on the screen.
//
// Cells are addressed as the schedule grid shows them, by grid row:
//   rows 0 and 1  the column headers, split at their first blank
//                 ("Payment Date" -> "Payment" / "Date");
//   row 2         the loan's totals (number of payments, maturity date,
//                 total payment, principal and interest);
//   row 3 + k     payment number k + 1: PaymentRow(k + 1) of the loan.
// The model's own rows are the payment rows only (model row k is grid row
// 3 + k); the header view shows rows 0 to 2 above them. There is always at
// least one model row, empty when the loan has no payments.
//
// The grid draws every cell from CellAt (colours included); data() gives the
// texts to anything else that asks (accessibility, copying).
//
// A cell that cannot be computed (a schedule with fewer payment rows than
// the loan's NoPmts after a failed calculation, a date out of range) reads
// "# UNDEF #"; the other cells are unaffected.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>

namespace ozmira {

class TLoanGenerator;
class TLoanSet;

class PmtScheduleModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int kColumnCount = 7;
  // Grid rows above the payments: two header rows and the totals row.
  static constexpr int kFixedRows = 3;
  static constexpr int kTotalsRow = 2;

  // What one cell shows.
  struct Cell {
    QString text;
    // A money column (2 to 6) whose value is below zero.
    bool negative = false;
    // The value could not be computed; text is "# UNDEF #".
    bool undefined = false;
  };

  explicit PmtScheduleModel(QObject* parent = nullptr);

  // The loan shown (nullptr: none). Not owned; the window's loan source
  // keeps it current and calls LoanChanged.
  void SetLoan(TLoanSet* loan);
  TLoanSet* Loan() const { return loan_; }
  // The loan has new results: the row count follows NoPmts and every cell
  // is asked for again (dataChanged for the payment rows, TotalsChanged for
  // the totals row).
  void LoanChanged();

  // The whole title of a column ("Payment Date").
  QString HeaderText(int column) const;
  // The cell at grid row and column, computed now.
  Cell CellAt(int gridRow, int column) const;
  // The payment whose row is highlighted: the balloon's, when the loan has
  // one in 1 .. NoPmts; else 0.
  int BalloonPayment() const;
  // How many cells have been computed so far (for measurements).
  std::int64_t ComputedCellCount() const { return computedCells_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 signals:
  // The totals row (grid row 2) may show other values.
  void TotalsChanged();

 private:
  // The loan as the generator level, which knows the terms; nullptr when
  // there is no loan.
  const TLoanGenerator* Generator() const;
  // The number of model rows the loan needs.
  int WantedRows() const;
  Cell PaymentCell(const TLoanGenerator& loan, int payment, int column) const;
  Cell TotalsCell(const TLoanGenerator& loan, int column) const;

  TLoanSet* loan_ = nullptr;
  int rows_ = 1;
  mutable std::int64_t computedCells_ = 0;
};

}  // namespace ozmira
