#include "common/Money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "common/Exceptions.h"
#include "common/RegionalSettings.h"

namespace ozmira {
namespace {

Money M(std::int64_t count) {
  return Money::FromCount(count);
}

TEST(RoundMoney, RoundsHalvesAwayFromZeroAsTheExtendedStepsGive) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  struct Case {
    std::int64_t count;
    std::int64_t expected;
  } cases[] = {
      {23450, 23500},        // 2.345 -> 2.35
      {23440, 23400},        // 2.344 -> 2.34
      {12345678, 12345700},  // 1234.5678 -> 1234.57
      {50, 100},             // 0.005 -> 0.01
      {99995, 100000},       // 9.9995 -> 10.00
      {10050, 10000},        // 1.005 -> 1.00: the binary fraction lies below the half
      {10150, 10100},        // 1.015 -> 1.01
      {-23450, -23500},      // halves away from zero on the negative side too
      {-50, -100},
      {0, 0},
      {123456, 123500},  // 12.3456 -> 12.35
      {-123456, -123500},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundMoney(M(c.count)).Count(), c.expected) << "count " << c.count;
  }
}

TEST(RoundMoney, FollowsTheCurrencyDecimals) {
  RegionalSettings settings = RegionalSettings::UnitedStates();
  settings.currencyDecimals = 0;
  ScopedRegionalSettings noDecimals(settings);
  EXPECT_EQ(RoundMoney(M(25000)).Count(), 30000);  // 2.5 -> 3
  EXPECT_EQ(RoundMoney(M(24999)).Count(), 20000);
  settings.currencyDecimals = 3;
  ScopedRegionalSettings threeDecimals(settings);
  EXPECT_EQ(RoundMoney(M(12345)).Count(), 12350);  // 1.2345 -> 1.235
}

// RoundMoney skips the extended-precision steps wherever they cannot change
// the result; this pins that claim over every small count and a sweep of
// large and half-way ones, for every currency precision.
TEST(RoundMoney, ShortcutAgreesWithTheStepsEverywhere) {
  std::mt19937_64 random(20261215);
  for (int decimals = 0; decimals <= 5; ++decimals) {
    RegionalSettings settings = RegionalSettings::UnitedStates();
    settings.currencyDecimals = decimals;
    ScopedRegionalSettings scoped(settings);
    int failures = 0;
    auto check = [&](std::int64_t count) {
      if (failures > 10) return;
      const Money fast = RoundMoney(M(count));
      const Money steps = RoundMoneyBySteps(M(count));
      if (fast != steps) {
        ++failures;
        ADD_FAILURE() << decimals << " decimals, count " << count << ": " << fast.Count()
                      << " instead of " << steps.Count();
      }
    };
    for (std::int64_t count = -120000; count <= 120000; ++count) check(count);
    std::uniform_int_distribution<std::int64_t> wide(-(std::int64_t{1} << 52),
                                                     std::int64_t{1} << 52);
    for (int k = 0; k < 200000; ++k) {
      const std::int64_t count = wide(random);
      check(count);
      check(count - count % 10000 + 5000);  // decimal halves of every precision
      check(count - count % 100 + 50);
    }
  }
}

TEST(Money, FromRealRoundsToTenThousandthsTiesToEven) {
  EXPECT_EQ(Money::FromReal(888.49L).Count(), 8884900);
  EXPECT_EQ(Money::FromReal(12.345678L).Count(), 123457);
  EXPECT_EQ(Money::FromReal(0.00004L).Count(), 0);
  EXPECT_EQ(Money::FromReal(0.00016L).Count(), 2);
  EXPECT_EQ(Money::FromReal(-1.5L).Count(), -15000);

  // Exact halves of a ten-thousandth (n/32 is exact in binary): each goes
  // to the even neighbour, down or up, on either side of zero.
  struct Tie {
    long double value;
    std::int64_t count;
  } ties[] = {
      {0.03125L, 312},            // 312.5 -> 312
      {0.09375L, 938},            // 937.5 -> 938
      {-0.03125L, -312},          // -312.5 -> -312
      {-0.09375L, -938},          // -937.5 -> -938
      {1234.15625L, 12341562},    // 12341562.5 -> 12341562
      {-1234.21875L, -12342188},  // -12342187.5 -> -12342188
  };
  for (const Tie& t : ties) {
    EXPECT_EQ(Money::FromReal(t.value).Count(), t.count) << static_cast<double>(t.value);
  }
}

TEST(Money, OutOfRangeRaisesInvalidOperationInsteadOfWrapping) {
  EXPECT_THROW(Money::FromReal(1e16L), EInvalidOp);
  EXPECT_THROW(Money::FromReal(-1e16L), EInvalidOp);
  EXPECT_THROW(Money::FromReal(std::numeric_limits<long double>::quiet_NaN()), EInvalidOp);
  EXPECT_THROW(Money::FromReal(std::numeric_limits<long double>::infinity()), EInvalidOp);
  EXPECT_NO_THROW(Money::FromReal(922337203685477.0L));
  EXPECT_THROW(Money::Max() + M(1), EInvalidOp);
  EXPECT_THROW(Money::Min() - M(1), EInvalidOp);
  EXPECT_THROW(-Money::Min(), EInvalidOp);
  Money sum = Money::Max();
  EXPECT_THROW(sum += Money::FromCount(1), EInvalidOp);
  EXPECT_EQ(sum, Money::Max()) << "a failed sum leaves the value";
  EXPECT_EQ(Money::Max() + Money::Min(), Money::FromCount(-1));
  EXPECT_EQ(-Money::Max(), Money::FromCount(-INT64_MAX));
}

// The residuals of the solvers and the stand-in payoff of an undefined loan
// must not fail at the ends of the range.
TEST(Money, MagnitudeAndSaturatingDifferenceCoverTheWholeRange) {
  EXPECT_EQ(Magnitude(M(-125000)), 125000u);
  EXPECT_EQ(Magnitude(M(125000)), 125000u);
  EXPECT_EQ(Magnitude(Money::Min()), std::uint64_t{1} << 63);
  EXPECT_EQ(Magnitude(Money::Max()), (std::uint64_t{1} << 63) - 1);

  EXPECT_EQ(SaturatingDifference(M(100000), M(25000)), M(75000));
  EXPECT_EQ(SaturatingDifference(Money::Max(), Money::Min()), Money::Max());
  EXPECT_EQ(SaturatingDifference(Money::Min(), Money::Max()), Money::Min());
  EXPECT_EQ(SaturatingDifference(Money::Min(), M(1)), Money::Min());
  EXPECT_EQ(SaturatingDifference(Money::Min(), Money::Min()), Money());
}

TEST(Money, MinMaxAndClamp) {
  EXPECT_EQ(MinMoney(M(5), M(3)), M(3));
  EXPECT_EQ(MaxMoney(M(5), M(3)), M(5));
  EXPECT_EQ(MinMoney(M(-5), M(3)), M(-5));
  EXPECT_EQ(Clamp(5, 10, 20), 10);
  EXPECT_EQ(Clamp(25, 10, 20), 20);
  EXPECT_EQ(Clamp(15, 10, 20), 15);
}

}  // namespace
}  // namespace ozmira
