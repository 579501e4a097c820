#include "engine/PaymentGroups.h"

namespace ozmira {

std::vector<PaymentGroup> GroupPayments(const std::vector<ScheduledPayment>& payments) {
  std::vector<PaymentGroup> groups;
  for (const ScheduledPayment& payment : payments) {
    if (!groups.empty() && groups.back().amount == payment.amount) {
      ++groups.back().count;
      groups.back().last = payment.date;
    } else {
      groups.push_back({1, payment.amount, payment.date, payment.date});
    }
  }
  return groups;
}

}  // namespace ozmira
