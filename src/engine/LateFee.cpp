#include "engine/LateFee.h"

#include <cmath>

namespace ozmira {

TLateFee::TLateFee() = default;

void TLateFee::SetDays(int days) {
  if (days < 0) days = 0;
  if (days == days_) return;
  days_ = days;
  Changed();
}

void TLateFee::SetMaxAmount(Money amount) {
  amount = amount.Count() < 0 ? Money() : RoundMoney(amount);
  if (amount == maxAmount_) return;
  maxAmount_ = amount;
  Changed();
}

void TLateFee::SetPercent(long double percent) {
  if (std::isnan(percent) || percent < 0) percent = 0;
  if (percent == percent_) return;
  percent_ = percent;
  Changed();
}

Money TLateFee::Fee(int daysLate, Money payment) const {
  if (days_ <= 0 || days_ >= daysLate) return Money();
  if (percent_ > 0) {
    // The product is taken to whole ten-thousandths before the rounding.
    Money fee = RoundMoney(Money::FromReal(percent_ * payment.ToReal() / 100));
    if (maxAmount_.Count() > 0) fee = MinMoney(fee, maxAmount_);
    return fee;
  }
  return maxAmount_;
}

void TLateFee::Assign(const TPersistent& source) {
  if (const auto* other = dynamic_cast<const TLateFee*>(&source)) {
    SetDays(other->days_);
    SetMaxAmount(other->maxAmount_);
    SetPercent(other->percent_);
    return;
  }
  TPersistent::Assign(source);
}

void TLateFee::Changed() {
  if (OnChange) OnChange();
}

}  // namespace ozmira
