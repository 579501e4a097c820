// The figures of a Truth in Lending disclosure, the check of a disclosed
// finance charge, and the schedule told as runs of equal payments.
#include "engine/DisclosureFigures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/RegionalSettings.h"
#include "engine/LoanCalculator.h"
#include "engine/LoanTestSupport.h"
#include "engine/PaymentGroups.h"

namespace ozmira {
namespace {

using test::Amount;
using test::Day;
using test::NoteTerms;
using test::SetTerms;

// The note loan with a prepaid finance charge: the finance charge holds the
// charge besides the interest, and the amount financed is short of it.
TEST(DisclosureFiguresTest, FinanceChargeHoldsThePrepaidChargesBesideTheInterest) {
  const ScopedRegionalSettings us{RegionalSettings::UnitedStates()};
  test::ShownErrors shown;
  TLoanCalculator loan;
  loan.SetWhatToCalc(sfNothing);
  SetTerms(loan, NoteTerms());
  loan.SetPFCFixedAmount(Amount(200));

  const DisclosureFigures figures = DisclosureFiguresOf(loan);
  ASSERT_TRUE(figures.defined);
  EXPECT_EQ(figures.amountFinanced, Amount(9800));
  EXPECT_EQ(figures.totalOfPayments, Amount(11 * 888.49L + 888.47L));
  EXPECT_EQ(figures.financeCharge, Amount(861.86L));
  EXPECT_EQ(loan.TotalInterest(), Amount(661.86L));
  ASSERT_EQ(figures.payments.size(), 12u);
  EXPECT_EQ(figures.payments.front(), (ScheduledPayment{Day(2023, 2, 1), Amount(888.49L)}));
  EXPECT_EQ(figures.payments.back(), (ScheduledPayment{Day(2024, 1, 1), Amount(888.47L)}));
  EXPECT_TRUE(shown.Messages().empty());
}

// Up to $5 ($1,000 or less financed) or $10 (more) above or below is
// accurate; a cent beyond, either way, is not.
TEST(DisclosureFiguresTest, DisclosedFinanceChargeAtAndBeyondItsTolerance) {
  struct Case {
    long double amountFinanced;
    long double disclosed;  // the actual finance charge is 300.00
    bool within;
    long double tolerance;
  };
  const Case cases[] = {
      {1000.00L, 300.00L, true, 5},   {1000.00L, 295.00L, true, 5},
      {1000.00L, 294.99L, false, 5},  {1000.00L, 294.9999L, false, 5},
      {1000.00L, 305.00L, true, 5},   {1000.00L, 305.01L, false, 5},
      {1000.00L, 400.00L, false, 5},  {1000.01L, 310.00L, true, 10},
      {1000.01L, 310.01L, false, 10}, {999.99L, 295.00L, true, 5},
      {1000.01L, 290.00L, true, 10},  {1000.01L, 289.99L, false, 10},
      {1000.01L, 295.00L, true, 10},  {250000.00L, 290.00L, true, 10},
      {250000.00L, 0.00L, false, 10},
  };
  for (const Case& c : cases) {
    DisclosureFigures actual;
    actual.defined = true;
    actual.amountFinanced = Amount(c.amountFinanced);
    actual.financeCharge = Amount(300);
    const auto check = CheckDisclosedFinanceCharge(Amount(c.disclosed), actual);
    ASSERT_TRUE(check.has_value());
    const std::string name = std::to_string(static_cast<double>(c.amountFinanced)) + " / " +
                             std::to_string(static_cast<double>(c.disclosed));
    EXPECT_EQ(check->within, c.within) << name;
    EXPECT_EQ(check->tolerance, Amount(c.tolerance)) << name;
    EXPECT_EQ(check->difference, Amount(c.disclosed) - Amount(300)) << name;
  }
  EXPECT_FALSE(CheckDisclosedFinanceCharge(Amount(300), DisclosureFigures{}).has_value());
}

TEST(DisclosureFiguresTest, ScheduleGroupedIntoRunsOfEqualPayments) {
  const auto monthly = [](int year, unsigned month, int count, long double amount) {
    std::vector<ScheduledPayment> payments;
    for (int n = 0; n < count; ++n) {
      const int months = static_cast<int>(month) - 1 + n;
      payments.push_back(
          {Day(year + months / 12, static_cast<unsigned>(months % 12) + 1, 1), Amount(amount)});
    }
    return payments;
  };
  const auto joined = [](std::vector<std::vector<ScheduledPayment>> parts) {
    std::vector<ScheduledPayment> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  struct Case {
    const char* name;
    std::vector<ScheduledPayment> payments;
    std::vector<PaymentGroup> groups;
  };
  const Case cases[] = {
      {"level", monthly(2024, 6, 12, 100), {{12, Amount(100), Day(2024, 6, 1), Day(2025, 5, 1)}}},
      {"odd last",
       joined({monthly(2024, 6, 359, 1420.41L), monthly(2054, 5, 1, 1417.95L)}),
       {{359, Amount(1420.41L), Day(2024, 6, 1), Day(2054, 4, 1)},
        {1, Amount(1417.95L), Day(2054, 5, 1), Day(2054, 5, 1)}}},
      {"odd first",
       joined(
           {monthly(2024, 3, 1, 131.20L), monthly(2024, 4, 10, 120), monthly(2025, 2, 1, 119.5L)}),
       {{1, Amount(131.20L), Day(2024, 3, 1), Day(2024, 3, 1)},
        {10, Amount(120), Day(2024, 4, 1), Day(2025, 1, 1)},
        {1, Amount(119.5L), Day(2025, 2, 1), Day(2025, 2, 1)}}},
      {"balloon",
       joined({monthly(2024, 1, 59, 500), monthly(2028, 12, 1, 20500.25L)}),
       {{59, Amount(500), Day(2024, 1, 1), Day(2028, 11, 1)},
        {1, Amount(20500.25L), Day(2028, 12, 1), Day(2028, 12, 1)}}},
      // An amount that comes back after another starts a run of its own.
      {"varying",
       joined({monthly(2024, 1, 2, 300), monthly(2024, 3, 1, 250), monthly(2024, 4, 2, 300)}),
       {{2, Amount(300), Day(2024, 1, 1), Day(2024, 2, 1)},
        {1, Amount(250), Day(2024, 3, 1), Day(2024, 3, 1)},
        {2, Amount(300), Day(2024, 4, 1), Day(2024, 5, 1)}}},
      {"none", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(GroupPayments(c.payments), c.groups) << c.name;
}

}  // namespace
}  // namespace ozmira
