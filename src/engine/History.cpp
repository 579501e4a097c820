#include "engine/History.h"

#include "common/Exceptions.h"
#include "engine/LoanHistory.h"

namespace ozmira {

Money TCustomHistory::DefaultEscrowPayment() const {
  throw EProgramError("Program Error: TCustomHistory.GetDefaultEscrowPayment has not been checked");
}

THistoryRow* TCustomHistory::Add() {
  return static_cast<THistoryRow*>(TCollection::Add());
}

THistoryRow* TCustomHistory::AddDated(TDateTime date) {
  return InsertDated(LastIndexOnOrBefore(DateOf(date)) + 1, date);
}

THistoryRow* TCustomHistory::InsertDated(int index, TDateTime date) {
  THistoryRow* row = Add();
  row->SetDate(date);
  // A new row is the last one; the general search is only a safety net.
  const int last = Count() - 1;
  if (Items(last) == row) {
    if (index != last) Move(last, index);
  } else {
    row->SetIndex(index);
  }
  return row;
}

int TCustomHistory::LastIndexOnOrBefore(TDateTime date) const {
  for (int i = Count() - 1; i >= 0; --i) {
    if (Items(i)->Date() <= date) return i;
  }
  return -1;
}

int TCustomHistory::IndexOnOrAfter(TDateTime date) const {
  for (int i = 0; i < Count(); ++i) {
    if (Items(i)->Date() >= date) return i;
  }
  return -1;
}

THistoryRow* TCustomHistory::FindOnOrAfter(TDateTime date) const {
  const int index = IndexOnOrAfter(date);
  return index < 0 ? nullptr : Items(index);
}

THistoryRow* TCustomHistory::EnsureRow(THistoryRowTypes flags, TDateTime date) {
  // Rows are whole days; a time of day would never match one.
  date = DateOf(date);
  const int index = IndexOnOrAfter(date);
  THistoryRow* row = nullptr;
  if (index < 0) {
    row = InsertDated(Count(), date);
  } else if (Items(index)->Date() != date) {
    row = InsertDated(index, date);
  } else {
    row = Items(index);
  }
  row->SetFlags(row->Flags() + flags);
  return row;
}

void TCustomHistory::RebuildPaymentIndex() const {
  auto& self = const_cast<TCustomHistory&>(*this);
  self.BeginPaymentIndex();
  for (int i = 0; i < Count(); ++i) self.AddToPaymentIndex(*Items(i));
  self.EndPaymentIndex();
}

std::unique_ptr<TCollectionItem> TCustomHistory::CreateItem() {
  return std::make_unique<THistoryRow>();
}

Money THistory::DefaultEscrowPayment() const {
  if (Loan() == nullptr) {
    throw EProgramError("Program Error: THistory.GetDefaultEscrowPayment has not been checked");
  }
  return Loan()->DefaultEscrowPayment();
}

THistoryRow* THistory::Add() {
  if (Loan() == nullptr) return TCustomHistory::Add();
  return InBatch(*Loan(), [this] { return TCustomHistory::Add(); });
}

THistoryRow* THistory::InsertDated(int index, TDateTime date) {
  if (Loan() == nullptr) return TCustomHistory::InsertDated(index, date);
  return InBatch(*Loan(), [&] { return TCustomHistory::InsertDated(index, date); });
}

void THistory::Update(TCollectionItem* item) {
  TLoanHistory* loan = Loan();
  if (loan != nullptr && !loan->IsLoading()) loan->RowChanged(static_cast<THistoryRow*>(item));
}

}  // namespace ozmira
