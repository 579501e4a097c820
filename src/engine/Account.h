// One of the three money accounts of a schedule row (principal, interest,
// prepaid interest) as the amortization leaves it: what the row took over
// from the previous row, what it put in and what it took out.
#pragma once

#include "common/Money.h"
#include "common/Persistent.h"

namespace ozmira {

class TAccount : public TPersistent {
 public:
  TAccount() = default;

  // Taken out of the account at this row.
  Money Paid() const { return paid_; }
  void SetPaid(Money value) { paid_ = value; }
  // Carried in from the previous row.
  Money Opening() const { return opening_; }
  void SetOpening(Money value) { opening_ = value; }
  // Put into the account at this row.
  Money Added() const { return added_; }
  void SetAdded(Money value) { added_ = value; }

  // Opening + Added - Paid; EInvalidOp when that overflows.
  Money Balance() const { return opening_ + added_ - paid_; }

  void Clear() { paid_ = opening_ = added_ = Money(); }

  // From another account: its three amounts. From anything else: the
  // persistent base's error.
  void Assign(const TPersistent& source) override;

 private:
  Money paid_;
  Money opening_;
  Money added_;
};

}  // namespace ozmira
