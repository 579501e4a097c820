// The late-fee terms printed on every payment coupon: after how many days of
// grace a payment is late, the fee as a percentage of the payment, and its
// ceiling (or the whole fee when there is no percentage).
#pragma once

#include <functional>

#include "common/Money.h"
#include "common/Persistent.h"

namespace ozmira {

class TLateFee : public TPersistent {
 public:
  TLateFee();

  int Days() const { return days_; }
  // A negative number of days becomes 0 (no late fee).
  void SetDays(int days);
  Money MaxAmount() const { return maxAmount_; }
  // Negative becomes 0; the amount is rounded to the currency decimals.
  void SetMaxAmount(Money amount);
  long double Percent() const { return percent_; }
  // Negative (or not a number) becomes 0.
  void SetPercent(long double percent);

  // Raised after every effective change.
  std::function<void()> OnChange;

  // The fee for a payment made daysLate days after its due date: none within
  // the grace period, else the percentage of the payment capped by
  // MaxAmount, or MaxAmount itself when there is no percentage.
  Money Fee(int daysLate, Money payment) const;

  void Assign(const TPersistent& source) override;

 private:
  void Changed();

  int days_ = 10;
  Money maxAmount_ = Money::FromCount(100000);
  long double percent_ = 5;
};

}  // namespace ozmira
