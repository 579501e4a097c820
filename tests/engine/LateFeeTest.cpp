#include "engine/LateFee.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/RegionalSettings.h"

namespace ozmira {
namespace {

Money M(long double value) {
  return Money::FromReal(value);
}

TEST(LateFee, FeeOfALatePayment) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  struct Case {
    int days;
    long double percent;
    long double maxAmount;
    int daysLate;
    long double payment;
    long double expected;
  } cases[] = {
      {10, 5, 10, 11, 888.49L, 10.00L},  // 44.42 limited to the maximum
      {10, 5, 100, 11, 888.49L, 44.42L}, {10, 1, 10, 11, 500, 5.00L},
      {10, 1, 10, 10, 500, 0},       // the last day of grace is free
      {10, 0, 25, 11, 500, 25.00L},  // a fixed fee
      {10, 0, 25, 99, 1, 25.00L},        {10, 5, 0, 11, 1000, 50.00L},  // no limit
      {0, 5, 10, 99, 1000, 0},                                          // no late fee at all
      {10, 2.5L, 0, 11, 100.1L, 2.50L},                                 // 2.5025 rounds to 2.50
  };
  for (const Case& c : cases) {
    TLateFee fee;
    fee.SetDays(c.days);
    fee.SetPercent(c.percent);
    fee.SetMaxAmount(M(c.maxAmount));
    EXPECT_EQ(fee.Fee(c.daysLate, M(c.payment)), M(c.expected))
        << c.days << " days, " << c.percent << " %, max " << c.maxAmount << ", " << c.daysLate
        << " days late on " << c.payment;
  }
}

TEST(LateFee, WritesAreCleanedAndOnlyEffectiveOnesNotify) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  TLateFee fee;
  EXPECT_EQ(fee.Days(), 10);
  EXPECT_EQ(fee.MaxAmount(), M(10));
  EXPECT_EQ(fee.Percent(), 5);
  int changes = 0;
  fee.OnChange = [&] { ++changes; };
  fee.SetDays(10);
  fee.SetPercent(5);
  fee.SetMaxAmount(M(10.001L));  // rounds to the current 10.00
  EXPECT_EQ(changes, 0);
  fee.SetDays(-3);
  fee.SetPercent(std::numeric_limits<long double>::quiet_NaN());
  fee.SetMaxAmount(M(-1));
  EXPECT_EQ(fee.Days(), 0);
  EXPECT_EQ(fee.Percent(), 0);
  EXPECT_EQ(fee.MaxAmount(), M(0));
  EXPECT_EQ(changes, 3);

  TLateFee copy;
  copy.Assign(fee);
  EXPECT_EQ(copy.Days(), 0);
  EXPECT_EQ(copy.MaxAmount(), M(0));
}

}  // namespace
}  // namespace ozmira
