// The schedule of a loan: rows kept in date order by the code that makes
// them (the generator, AddDated, EnsureRow). The collection itself does not
// re-sort rows that are moved or re-dated; the amortization takes them in
// collection order.
//
// TCustomHistory is the row collection with its date lookups. THistory is
// the history a loan owns: every change of a row, and every row added,
// deleted or moved, is reported to the loan at once (no batching here; the
// loan batches), and the escrow default comes from the loan.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/Collection.h"
#include "common/Dates.h"
#include "common/Money.h"
#include "engine/HistoryRow.h"
#include "engine/LoanTypes.h"

namespace ozmira {

class TLoanHistory;

class TCustomHistory : public TCollection {
 public:
  explicit TCustomHistory(TLoanHistory* loan = nullptr) : loan_(loan) {}

  // The owning loan, or nullptr.
  TLoanHistory* Loan() const { return loan_; }
  void SetLoan(TLoanHistory* loan) { loan_ = loan; }

  THistoryRow* Items(int index) const {
    return static_cast<THistoryRow*>(TCollection::Items(index));
  }

  // The escrow amount of every payment row without its own. The bare
  // collection has none to give: an EProgramError.
  virtual Money DefaultEscrowPayment() const;
  // Appends a new, empty row.
  THistoryRow* Add() override;
  // A new row dated `date`, after every row dated on or before it.
  virtual THistoryRow* AddDated(TDateTime date);
  // A new row dated `date` (cut to whole days) at `index` (0..Count()).
  virtual THistoryRow* InsertDated(int index, TDateTime date);

  // Index of the last row dated on or before `date`; -1 when none.
  int LastIndexOnOrBefore(TDateTime date) const;
  // Index of the first row dated on or after `date`; -1 when none.
  int IndexOnOrAfter(TDateTime date) const;
  // That row, or nullptr.
  THistoryRow* FindOnOrAfter(TDateTime date) const;
  // The row dated exactly `date` (cut to whole days), inserted in date order
  // when there is none; `flags` are added to its flags.
  THistoryRow* EnsureRow(THistoryRowTypes flags, TDateTime date);

  // The n-th row (from 1) that carries rtPayment; nullptr when there are
  // fewer (or n < 1). Whatever lists the payments asks for them one by one,
  // so this is constant time: the payment rows are indexed, and the index
  // is built anew at the first question after a row was added, deleted or
  // moved or a row's payment mark changed.
  THistoryRow* PaymentRow(int n) const {
    IndexPaymentRows();
    return n >= 1 && n <= static_cast<int>(paymentRows_.size())
               ? paymentRows_[static_cast<size_t>(n - 1)]
               : nullptr;
  }
  int PaymentRowCount() const {
    IndexPaymentRows();
    return static_cast<int>(paymentRows_.size());
  }

 protected:
  std::unique_ptr<TCollectionItem> CreateItem() override;

 private:
  friend class THistoryRow;
  // The amortization passes every row anyway: it builds the index on its
  // way, so that listing the payments after it costs only the look-ups.
  friend class TLoanHistory;

  // Told by a row whose rtPayment mark changed, which no report says.
  void PaymentMarkChanged() { paymentIndexStale_ = true; }
  void IndexPaymentRows() const {
    if (paymentIndexStale_ || indexedGeneration_ != Generation()) RebuildPaymentIndex();
  }
  void RebuildPaymentIndex() const;
  // Building the index row by row: Begin, every payment row in order, End.
  // An index begun and not ended stays out of date.
  void BeginPaymentIndex() {
    paymentIndexStale_ = true;
    paymentRows_.clear();
  }
  void AddToPaymentIndex(THistoryRow& row) {
    if (row.Flags().Contains(rtPayment)) paymentRows_.push_back(&row);
  }
  void EndPaymentIndex() {
    indexedGeneration_ = Generation();
    paymentIndexStale_ = false;
  }

  TLoanHistory* loan_;
  mutable std::vector<THistoryRow*> paymentRows_;
  mutable std::uint64_t indexedGeneration_ = 0;
  mutable bool paymentIndexStale_ = true;
};

class THistory : public TCustomHistory {
 public:
  using TCustomHistory::TCustomHistory;

  // The owning loan's DefaultEscrowPayment; EProgramError without a loan.
  Money DefaultEscrowPayment() const override;
  // Both inside the loan's BeginUpdate / EndUpdate, so that one new row
  // recomputes the loan once.
  THistoryRow* Add() override;
  THistoryRow* InsertDated(int index, TDateTime date) override;

  // Every change is reported as it happens.
  void BeginUpdate() override {}
  void EndUpdate() override {}

 protected:
  // Passes the report on to the loan (unless it is loading): the row, or
  // nullptr when the list itself changed.
  void Update(TCollectionItem* item) override;
};

}  // namespace ozmira
