// One dated row of a loan's schedule: the events of its date (a draw, a
// regular payment, a new interest rate, prepaid interest, an escrow amount,
// a compounding point) and, once the loan has amortized its rows, the state
// of the principal, interest and prepaid-interest accounts at that date.
//
// Writes are cleaned before they are compared: dates are cut to whole days,
// money is rounded to the currency decimals (RoundMoney). A write that
// changes nothing does nothing; an effective one reports the row changed to
// its history, which tells the owning loan (see History.h).
#pragma once

#include <string>

#include "common/Collection.h"
#include "common/Dates.h"
#include "common/Money.h"
#include "engine/Account.h"
#include "engine/LoanTypes.h"

namespace ozmira {

class TCustomHistory;

class THistoryRow : public TCollectionItem {
 public:
  THistoryRow() = default;

  // ---- Events of the row -----------------------------------------------------

  // This row's own escrow amount when it has one, else the default: the
  // history's DefaultEscrowPayment for a payment row of a history, 0 for
  // every other row. A negative write becomes 0; writing the default drops
  // the row's own amount.
  Money EscrowPayment() const;
  void SetEscrowPayment(Money value);
  bool HasEscrowOverride() const { return hasEscrow_; }

  TDateTime Date() const { return date_; }
  void SetDate(TDateTime date);

  // Money lent out at this row (added to the balance).
  Money Draw() const { return draw_; }
  void SetDraw(Money value);

  // Only a change of rtCompound is reported: it is the only type that the
  // amortization reads (the payment and contract-date marks are bookkeeping
  // of the generator).
  THistoryRowTypes Flags() const { return flags_; }
  void SetFlags(THistoryRowTypes flags);

  // Prepaid interest booked at this row (a credit that pays interest).
  Money PrepaidInterest() const { return prepaidInterest_; }
  void SetPrepaidInterest(Money value);

  // The yearly rate in percent that applies from this row on, as text with
  // 4 decimals and the regional decimal separator; empty when the rate does
  // not change here. A write is converted with the regional separator, else
  // leniently ("7,5" and "7.5" alike, "(7.5)", "-7.5" and "7.5-" negative);
  // when neither accepts the text, the strict conversion's EConvertError is
  // raised and the rate stays. The empty text removes the rate.
  std::string Rate() const;
  void SetRate(const std::string& text);
  bool HasRate() const { return hasRate_; }
  // The rate as it was converted (0 when the row has none).
  long double RateValue() const { return hasRate_ ? rate_ : 0.0L; }
  void RemoveRate();

  // The payment made at this row; the loan computes it for its last row.
  Money RegularPmt() const { return regularPmt_; }
  void SetRegularPmt(Money value);

  // Free text; no calculation reads it, and it is neither stored nor shown.
  const std::string& Description() const { return description_; }
  void SetDescription(const std::string& text);

  // Clears everything but the date and the description: flags, rate, escrow
  // override, draw, payment, prepaid interest and the accounts. Reported once.
  void Reset();

  // ---- Accounts and results (valid after the loan's amortization) -----------------

  TAccount& Principal() { return principal_; }
  const TAccount& Principal() const { return principal_; }
  TAccount& Interest() { return interest_; }
  const TAccount& Interest() const { return interest_; }
  TAccount& Prepaid() { return prepaid_; }
  const TAccount& Prepaid() const { return prepaid_; }

  Money Balance() const { return principal_.Balance(); }
  Money PrincipalPaid() const { return principal_.Paid(); }
  // Interest paid out of the borrower's payments, without the part that
  // prepaid interest covered.
  Money InterestPaid() const { return interest_.Paid() - prepaid_.Added(); }
  // The interest owed on reaching this row that its payment did not pay.
  virtual Money InterestNotCollected() const;
  Money TotalPayment() const { return EscrowPayment() + regularPmt_; }

  // The history holding this row, or nullptr.
  TCustomHistory* History() const;

  // From another row: flags, date, prepaid interest, payment, draw, the
  // accounts and the rate; not the escrow override nor the description.
  // Nothing is reported. From anything else: the persistent base's error.
  void Assign(const TPersistent& source) override;

 private:
  // The amortization fills the accounts and the last row's payment without
  // reporting each write back to the loan that is running it.
  friend class TLoanHistory;

  void Report() { Changed(false); }
  // Tells the history when the payment mark comes or goes: its index of the
  // payment rows is out of date then.
  void StoreFlags(THistoryRowTypes flags);
  Money DefaultEscrow() const;

  THistoryRowTypes flags_;
  bool hasRate_ = false;
  bool hasEscrow_ = false;
  TDateTime date_ = 0;
  long double rate_ = 0;
  TAccount principal_;
  TAccount interest_;
  TAccount prepaid_;
  Money prepaidInterest_;
  Money regularPmt_;
  Money draw_;
  Money escrow_;
  std::string description_;
};

}  // namespace ozmira
