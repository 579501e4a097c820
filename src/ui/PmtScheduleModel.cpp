#include "ui/PmtScheduleModel.h"

#include "common/Dates.h"
#include "common/Exceptions.h"
#include "common/Money.h"
#include "common/NumberText.h"
#include "engine/HistoryRow.h"
#include "engine/LoanGenerator.h"

namespace ozmira {

namespace {
QString MoneyText(Money value) {
  return QString::fromStdString(FormatMoneyOrBlank(value));
}

PmtScheduleModel::Cell MoneyCell(Money value) {
  return {MoneyText(value), value < Money(), false};
}
}  // namespace

PmtScheduleModel::PmtScheduleModel(QObject* parent) : QAbstractTableModel(parent) {}

const TLoanGenerator* PmtScheduleModel::Generator() const {
  return dynamic_cast<const TLoanGenerator*>(loan_);
}

void PmtScheduleModel::SetLoan(TLoanSet* loan) {
  loan_ = loan;
  LoanChanged();
}

int PmtScheduleModel::WantedRows() const {
  const TLoanGenerator* loan = Generator();
  const int payments = loan != nullptr ? loan->NoPmts() : 0;
  // Always one data row, empty when there are no payments.
  return payments > 0 ? payments : 1;
}

void PmtScheduleModel::LoanChanged() {
  // Rows are inserted or removed rather than the model reset, so that the
  // selection and the scroll position survive an edit of the loan.
  const int wanted = WantedRows();
  if (wanted > rows_) {
    beginInsertRows(QModelIndex(), rows_, wanted - 1);
    rows_ = wanted;
    endInsertRows();
  } else if (wanted < rows_) {
    beginRemoveRows(QModelIndex(), wanted, rows_ - 1);
    rows_ = wanted;
    endRemoveRows();
  }
  // Only values changed: the header texts stay, so no headerDataChanged,
  // which would make the view lay itself out and measure its header again.
  // The totals, drawn in the header, are announced on their own.
  emit dataChanged(index(0, 0), index(rows_ - 1, kColumnCount - 1));
  emit TotalsChanged();
}

int PmtScheduleModel::BalloonPayment() const {
  const TLoanGenerator* loan = Generator();
  if (loan == nullptr || !loan->Balloon()) return 0;
  const int position = loan->BalloonPos();
  return position >= 1 && position <= loan->NoPmts() ? position : 0;
}

QString PmtScheduleModel::HeaderText(int column) const {
  switch (column) {
    case 0:
      return tr("Row #");
    case 1:
      return tr("Payment Date");
    case 2:
      return tr("Account Balance");
    case 3:
      return tr("Periodic Payment");
    case 4:
      return tr("Principal Paid");
    case 5:
      return tr("Interest Paid");
    case 6:
      return tr("Interest Due");
  }
  return {};
}

PmtScheduleModel::Cell PmtScheduleModel::CellAt(int gridRow, int column) const {
  if (gridRow < kTotalsRow) {
    // The header halves: before and after the first blank.
    const QString header = HeaderText(column).trimmed();
    const qsizetype blank = header.indexOf(QLatin1Char(' '));
    if (gridRow == 0) return {blank < 0 ? header : header.left(blank)};
    return {blank < 0 ? QString() : header.mid(blank + 1)};
  }

  ++computedCells_;
  const TLoanGenerator* loan = Generator();
  if (loan == nullptr) return {};
  try {
    if (gridRow == kTotalsRow) return TotalsCell(*loan, column);
    const int payment = gridRow - kTotalsRow;
    if (payment > loan->NoPmts()) return {};
    return PaymentCell(*loan, payment, column);
  } catch (...) {
    return {tr("# UNDEF #"), false, true};
  }
}

PmtScheduleModel::Cell PmtScheduleModel::PaymentCell(const TLoanGenerator& loan, int payment,
                                                     int column) const {
  if (column == 0) return {QString::number(payment)};
  const THistoryRow* row = loan.PaymentRow(payment);
  if (row == nullptr) throw Exception("no such payment row");
  switch (column) {
    case 1:
      return {QString::fromStdString(FormatDate(row->Date()))};
    case 2:
      // The balance the payment falls on: what was owed before it.
      return MoneyCell(row->Balance() + row->PrincipalPaid());
    case 3:
      return MoneyCell(row->RegularPmt());
    case 4:
      return MoneyCell(row->PrincipalPaid());
    case 5:
      return MoneyCell(row->InterestPaid());
    case 6:
      return MoneyCell(row->InterestNotCollected());
  }
  return {};
}

PmtScheduleModel::Cell PmtScheduleModel::TotalsCell(const TLoanGenerator& loan, int column) const {
  switch (column) {
    case 0:
      return {QString::number(loan.NoPmts())};
    case 1:
      return {QString::fromStdString(FormatDate(loan.MaturityDate()))};
    case 3:
      return {MoneyText(loan.TotalPayment())};
    case 4:
      return {MoneyText(loan.TotalPrincipal())};
    case 5:
      return {MoneyText(loan.TotalInterest())};
  }
  return {};
}

int PmtScheduleModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int PmtScheduleModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant PmtScheduleModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int gridRow = index.row() + kFixedRows;
  switch (role) {
    case Qt::DisplayRole:
      return CellAt(gridRow, index.column()).text;
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignTop));
  }
  return {};
}

QVariant PmtScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return CellAt(0, section).text + QLatin1Char('\n') + CellAt(1, section).text;
}

}  // namespace ozmira
