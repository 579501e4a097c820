// The payment schedule as a disclosure states it: the number of payments,
// their amount and when they are due, with each run of consecutive equal
// payments told once ("359 payments of 1,420.41 monthly beginning
// 06/01/2024", then "1 payment of 1,417.95 on 05/01/2054"). A payment that
// differs from the one before starts a new run, also when an earlier run
// had the same amount: the runs keep the schedule's order.
#pragma once

#include <vector>

#include "common/Dates.h"
#include "common/Money.h"
#include "engine/DisclosureFigures.h"

namespace ozmira {

struct PaymentGroup {
  int count = 0;
  Money amount;
  // The due dates of the first and the last payment of the run.
  TDateTime first = 0;
  TDateTime last = 0;

  friend bool operator==(const PaymentGroup&, const PaymentGroup&) = default;
};

std::vector<PaymentGroup> GroupPayments(const std::vector<ScheduledPayment>& payments);

}  // namespace ozmira
