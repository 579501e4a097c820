// The European annual percentage rate of charge: time in years from the
// first drawdown, the rate of flows and of a loan's schedule, and its
// rounding for display.
#include "engine/EuAprc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/RegionalSettings.h"
#include "engine/LoanCalculator.h"
#include "engine/LoanTestSupport.h"
#include "engine/UnitPeriod.h"

namespace ozmira {
namespace {

using test::Amount;
using test::Day;
using test::LoanTerms;
using test::SetTerms;
using test::ShownErrors;

const char* UnitName(EuTimeUnit unit) {
  switch (unit) {
    case EuTimeUnit::Days:
      return "days";
    case EuTimeUnit::Weeks:
      return "weeks";
    case EuTimeUnit::Months:
      break;
  }
  return "months";
}

// Whole periods counted back from the date, then days over the complete
// year that ends where the count stopped.
TEST(EuAprcTest, TimeFromTheFirstDrawdown) {
  struct Case {
    const char* name;
    TDateTime start;
    TDateTime date;
    EuTimeUnit unit;
    long double years;
  };
  const Case cases[] = {
      {"a year and 181 days", Day(1994, 1, 1), Day(1995, 7, 1), EuTimeUnit::Days, 1 + 181.0L / 365},
      {"eighteen months", Day(1994, 1, 1), Day(1995, 7, 1), EuTimeUnit::Months, 1.5L},
      {"a year across 29 February", Day(2023, 3, 1), Day(2024, 3, 1), EuTimeUnit::Days, 1},
      {"a month, 22 days before it", Day(2026, 1, 10), Day(2026, 3, 1), EuTimeUnit::Months,
       1.0L / 12 + 22.0L / 365},
      // The 22 days end on 1 February 2025: the year before holds 29 February 2024.
      {"a month, 22 days in a year with 29 February", Day(2025, 1, 10), Day(2025, 3, 1),
       EuTimeUnit::Months, 1.0L / 12 + 22.0L / 366},
      // As many whole months as fit: four and 15 days, not a quarter and 45.
      {"four months and 15 days", Day(2026, 1, 15), Day(2026, 5, 30), EuTimeUnit::Months,
       4.0L / 12 + 15.0L / 365},
      {"a month from a month's end", Day(2025, 1, 31), Day(2025, 2, 28), EuTimeUnit::Months,
       1.0L / 12},
      {"a month, 14 days in a year without 29 February", Day(2024, 1, 1), Day(2024, 2, 15),
       EuTimeUnit::Months, 1.0L / 12 + 14.0L / 365},
      {"a week and 3 days", Day(2026, 1, 5), Day(2026, 1, 15), EuTimeUnit::Weeks,
       1.0L / 52 + 3.0L / 365},
      {"104 weeks", Day(2025, 1, 6), Day(2025, 1, 6) + 728, EuTimeUnit::Weeks, 2},
      // The days' year is the one counted back from the last day (1 January
      // 2025): it holds 29 February 2024, so 366, although 2025 has 365.
      {"184 days ending in a common year", Day(2024, 7, 1), Day(2025, 1, 1), EuTimeUnit::Days,
       184.0L / 366},
      {"59 days ending on 29 February", Day(2024, 1, 1), Day(2024, 2, 29), EuTimeUnit::Days,
       59.0L / 366},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(static_cast<double>(EuYearsBetween(c.start, c.date, c.unit)),
                static_cast<double>(c.years), 1e-15)
        << c.name << " (" << UnitName(c.unit) << ")";
  }
}

// The worked examples of the rules' own text. Directive 98/7/EC, Annex III
// ("Examples of calculation"), part A, on a calendar basis (a year of 365
// days, 366 in a leap year), quoted with the decimals it publishes. The
// Commission's guidelines SWD(2012) 128 were not at hand in a form whose
// figures could be quoted, so none of their examples is here.
TEST(EuAprcTest, PublishedExamples) {
  struct Case {
    const char* source;
    std::vector<EuFlow> drawdowns;
    std::vector<EuFlow> repaymentsAndCharges;
    int decimals;
    long double published;
  };
  const TDateTime start = Day(1994, 1, 1);
  const Case cases[] = {
      {"98/7/EC Annex III A, first example: 1,000 lent, 1,200 repaid after 546 days",
       {{start, 1000}},
       {{Day(1995, 7, 1), 1200}},
       2,
       12.96L},
      {"98/7/EC Annex III A, first example, to one decimal",
       {{start, 1000}},
       {{Day(1995, 7, 1), 1200}},
       1,
       13.0L},
      {"98/7/EC Annex III A, second example: 50 of the 1,000 kept for expenses",
       {{start, 1000}},
       {{start, 50}, {Day(1995, 7, 1), 1200}},
       1,
       16.9L},
      {"98/7/EC Annex III A, third example: 600 after one and after two years",
       {{start, 1000}},
       {{Day(1995, 1, 1), 600}, {Day(1996, 1, 1), 600}},
       2,
       13.07L},
      {"98/7/EC Annex III A, third example, to one decimal",
       {{start, 1000}},
       {{Day(1995, 1, 1), 600}, {Day(1996, 1, 1), 600}},
       1,
       13.1L},
  };
  for (const Case& c : cases) {
    const EuAPRCResult result =
        ComputeEuAPRC(c.drawdowns, c.repaymentsAndCharges, EuTimeUnit::Days);
    ASSERT_TRUE(result.defined) << c.source;
    EXPECT_EQ(RoundEuAPRC(result.aprc, c.decimals), RoundEuAPRC(c.published, c.decimals))
        << c.source << ": " << static_cast<double>(result.aprc);
  }
  // The third example prints its rate too, i = 0,1306623: seven decimals,
  // cut rather than rounded (the root is 0.13066239).
  const EuAPRCResult third = ComputeEuAPRC(
      {{start, 1000}}, {{Day(1995, 1, 1), 600}, {Day(1996, 1, 1), 600}}, EuTimeUnit::Days);
  EXPECT_NEAR(static_cast<double>(third.aprc / 100), 0.1306623, 1e-7);
}

// Level payments exactly one period apart from the drawdown, with no
// charges: the APRC is the periodic rate compounded over the periods of a
// year, (1 + r/12)^12 - 1 for a monthly rate r/12, whatever the dates.
TEST(EuAprcTest, RegularPaymentsWithoutCharges) {
  struct Case {
    long double rate;  // a year, nominal, percent
    int count;
    TDateTime start;
    int period;
    EuTimeUnit unit;
    int perYear;
  };
  const Case cases[] = {
      {7.5L, 360, Day(2024, 1, 15), kMonthlyPeriod, EuTimeUnit::Months, 12},
      {3, 12, Day(2025, 1, 31), kMonthlyPeriod, EuTimeUnit::Months, 12},   // month ends
      {18, 60, Day(2023, 1, 30), kMonthlyPeriod, EuTimeUnit::Months, 12},  // 28 February
      {12, 20, Day(2024, 11, 30), PeriodCode(puMonths, 3), EuTimeUnit::Months, 4},
      {9, 10, Day(2024, 2, 29), PeriodCode(puYears, 1), EuTimeUnit::Months, 1},
      {26, 156, Day(2025, 3, 3), kWeeklyPeriod, EuTimeUnit::Weeks, 52},
      {15, 4095, Day(2025, 3, 3), kWeeklyPeriod, EuTimeUnit::Weeks, 52},
  };
  for (const Case& c : cases) {
    TUnitPeriod step;
    step.SetAsInteger(c.period);
    const long double periodic = c.rate / 100 / c.perYear;
    const long double payment = 1000 * periodic / (1 - std::pow(1 + periodic, -c.count));
    std::vector<EuFlow> payments;
    for (int n = 1; n <= c.count; ++n) payments.push_back({step.AddPeriods(n, c.start), payment});
    const std::string name = std::to_string(c.count) + " x " + step.Name() + " at " +
                             std::to_string(static_cast<double>(c.rate)) + " from " +
                             test::DateText(c.start);

    const EuAPRCResult result = ComputeEuAPRC({{c.start, 1000}}, payments, c.unit);
    ASSERT_TRUE(result.defined) << name;
    const long double expected = std::pow(1 + periodic, c.perYear) - 1;
    EXPECT_NEAR(static_cast<double>(result.aprc / 100), static_cast<double>(expected), 1e-9)
        << name;
  }
}

// A first period that is not one whole period: the flows are made to
// balance at 10 % with times worked out by hand, and the APRC must find it.
TEST(EuAprcTest, OddFirstPeriods) {
  struct Case {
    const char* name;
    TDateTime start;
    TDateTime first;
    int period;
    EuTimeUnit unit;
    long double firstYears;  // the first payment's time, by hand
    long double periodYears;
  };
  const Case cases[] = {
      {"monthly, a month and 22 days", Day(2026, 1, 10), Day(2026, 3, 1), kMonthlyPeriod,
       EuTimeUnit::Months, 1.0L / 12 + 22.0L / 365, 1.0L / 12},
      // Then on the 30th, 28 February standing for it.
      {"monthly, 20 days (short)", Day(2026, 1, 10), Day(2026, 1, 30), kMonthlyPeriod,
       EuTimeUnit::Months, 20.0L / 365, 1.0L / 12},
      {"weekly, a week and 3 days", Day(2026, 1, 5), Day(2026, 1, 15), kWeeklyPeriod,
       EuTimeUnit::Weeks, 1.0L / 52 + 3.0L / 365, 1.0L / 52},
      // Months, not quarters, are counted back: 15 January 2024 to 30 May
      // 2024 is four months (back to 30 January) and 15 days; the 15 days
      // end before 29 February 2024, in a year of 365.
      {"quarterly, four months and 15 days", Day(2024, 1, 15), Day(2024, 5, 30),
       PeriodCode(puMonths, 3), EuTimeUnit::Months, 4.0L / 12 + 15.0L / 365, 3.0L / 12},
      {"every 10 days, by days", Day(2026, 1, 1), Day(2026, 1, 11), PeriodCode(puDays, 10),
       EuTimeUnit::Days, 10.0L / 365, 10.0L / 365},
  };
  constexpr long double kRate = 0.10L;
  constexpr int kCount = 12;
  for (const Case& c : cases) {
    TUnitPeriod step;
    step.SetAsInteger(c.period);
    std::vector<EuFlow> payments;
    long double drawn = 0;
    for (int n = 0; n < kCount; ++n) {
      payments.push_back({step.AddPeriods(n, c.first), 100});
      drawn += 100 * std::pow(1 + kRate, -(c.firstYears + n * c.periodYears));
    }
    const EuAPRCResult result = ComputeEuAPRC({{c.start, drawn}}, payments, c.unit);
    ASSERT_TRUE(result.defined) << c.name;
    EXPECT_NEAR(static_cast<double>(result.aprc), 10.0, 1e-8) << c.name;
  }
}

TEST(EuAprcTest, NotDefinedWithoutARateAboveMinus100Percent) {
  const TDateTime start = Day(2025, 1, 1);
  const std::vector<EuFlow> repaid = {{Day(2026, 1, 1), 1100}};
  struct Case {
    const char* name;
    std::vector<EuFlow> drawdowns;
    std::vector<EuFlow> repaymentsAndCharges;
  };
  const Case cases[] = {
      {"nothing drawn", {}, repaid},
      {"nothing repaid", {{start, 1000}}, {}},
      {"only amounts of 0", {{start, 0}}, {{Day(2026, 1, 1), 0}}},
      {"a repayment before the drawdown", {{Day(2026, 6, 1), 1000}}, repaid},
      {"charges at the drawdown that take all of it",
       {{start, 1000}},
       {{start, 1000}, {Day(2026, 1, 1), 100}}},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ComputeEuAPRC(c.drawdowns, c.repaymentsAndCharges, EuTimeUnit::Days).defined)
        << c.name;
  }

  // Repaying less than was drawn has a rate, below 0; repaying exactly it, 0.
  const EuAPRCResult less =
      ComputeEuAPRC({{start, 1000}}, {{Day(2026, 1, 1), 900}}, EuTimeUnit::Days);
  ASSERT_TRUE(less.defined);
  EXPECT_NEAR(static_cast<double>(less.aprc), -10.0, 1e-9);
  const EuAPRCResult same =
      ComputeEuAPRC({{start, 1000}}, {{Day(2026, 1, 1), 1000}}, EuTimeUnit::Days);
  ASSERT_TRUE(same.defined);
  EXPECT_EQ(same.aprc, 0);
}

// A later drawdown counts from the first one, as the repayments do.
TEST(EuAprcTest, LaterDrawdowns) {
  const TDateTime start = Day(2025, 1, 1);
  // 500 now and 500 in a year, repaid in two years with 10 % a year on
  // each: 500 x 1.1^2 + 500 x 1.1 = 1,155.
  const EuAPRCResult result =
      ComputeEuAPRC({{start, 500}, {Day(2026, 1, 1), 500}},
                    {{Day(2027, 1, 1), 500 * 1.21L + 500 * 1.1L}}, EuTimeUnit::Months);
  ASSERT_TRUE(result.defined);
  EXPECT_NEAR(static_cast<double>(result.aprc), 10.0, 1e-9);
}

TEST(EuAprcTest, RoundedHalfUpToAtLeastOneDecimal) {
  struct Case {
    long double percent;
    int decimals;
    long double shown;
  };
  const Case cases[] = {
      {12.955L, 2, 12.96L},         {12.9549L, 2, 12.95L}, {16.95L, 1, 17.0L},
      {16.9499L, 1, 16.9L},         {7.25L, 0, 7.3L},      {7.25L, -3, 7.3L},
      {5.123456789L, 9, 5.123457L}, {-10.05L, 1, -10.0L},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(static_cast<double>(RoundEuAPRC(c.percent, c.decimals)),
                static_cast<double>(c.shown), 1e-12)
        << static_cast<double>(c.percent) << " to " << c.decimals;
  }
}

// ---- A loan's schedule ---------------------------------------------------------------

class EuAprcLoanTest : public ::testing::Test {
 protected:
  ScopedRegionalSettings us{RegionalSettings::UnitedStates()};
  ShownErrors shown;
  TLoanCalculator loan;
};

// The periodic rate at which the schedule's payments repay `financed`, one
// period apart from the first one period after the contract date.
long double PeriodicRateOf(const TLoanCalculator& loan, long double financed) {
  const long double payment = loan.Payment().ToReal();
  const long double last = loan.LastPayment().ToReal();
  const int count = loan.NoPmts();
  long double low = 0;
  long double high = 1;
  for (int i = 0; i < 200; ++i) {
    const long double rate = (low + high) / 2;
    long double value = 0;
    for (int k = 1; k <= count; ++k) {
      value += (k == count ? last : payment) * std::pow(1 + rate, -k);
    }
    (value > financed ? low : high) = rate;
  }
  return (low + high) / 2;
}

// Generated schedules, whole periods from the contract date: the APRC is
// the schedule's own periodic rate compounded over a year, the prepaid
// finance charges counted as paid out of the drawdown.
TEST_F(EuAprcLoanTest, GeneratedSchedules) {
  struct Case {
    int frequency;
    int perYear;
    TDateTime contract;
    TDateTime firstDue;
    int noPmts;
    long double pfc;
  };
  const Case cases[] = {
      {kMonthlyPeriod, 12, Day(2024, 1, 1), Day(2024, 2, 1), 360, 0},
      // On the 29th: 28 February stands for it.
      {kMonthlyPeriod, 12, Day(2024, 1, 29), Day(2024, 2, 29), 48, 750},
      {kWeeklyPeriod, 52, Day(2025, 3, 3), Day(2025, 3, 10), 104, 150},
      {PeriodCode(puMonths, 3), 4, Day(2025, 1, 15), Day(2025, 4, 15), 20, 0},
      {PeriodCode(puYears, 1), 1, Day(2025, 6, 1), Day(2026, 6, 1), 10, 300},
  };
  for (const Case& c : cases) {
    LoanTerms terms;
    terms.amount = 20000;
    terms.rate = 8;
    terms.noPmts = c.noPmts;
    terms.contractDate = c.contract;
    terms.firstDueDate = c.firstDue;
    terms.method = amActuarial;
    terms.rateYear = iy365;
    terms.paymentFrequency = c.frequency;
    terms.compoundFrequency = c.frequency;
    SetTerms(loan, terms);
    loan.SetPFCFixedAmount(Amount(c.pfc));
    loan.SetState(lsConstruction);
    loan.CalculateFor(sfPayment);
    const std::string name = std::to_string(c.noPmts) + " x " + loan.PaymentFrequency().Name() +
                             ", PFC " + std::to_string(static_cast<double>(c.pfc));

    const long double periodic = PeriodicRateOf(loan, loan.AmountFinanced().ToReal());
    const EuAPRCResult result = EuAPRCOf(loan);
    ASSERT_TRUE(result.defined) << name;
    EXPECT_NEAR(static_cast<double>(result.aprc / 100),
                static_cast<double>(std::pow(1 + periodic, c.perYear) - 1), 1e-9)
        << name;
  }
}

}  // namespace
}  // namespace ozmira
