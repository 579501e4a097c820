// The APR of Regulation Z (actuarial method) and the check of a disclosed
// APR against its tolerance.
#include "engine/RegZApr.h"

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

// A count of 0 months is the half-monthly frequency, 24 periods a year, as the unit-period tests
// show; the semimonthly examples use it.
constexpr int kHalfMonthly = PeriodCode(puMonths, 0);
constexpr int kTwoWeeks = PeriodCode(puWeeks, 2);
constexpr int kFourWeeks = PeriodCode(puWeeks, 4);
constexpr int kTwoMonths = PeriodCode(puMonths, 2);
constexpr int kQuarterly = PeriodCode(puMonths, 3);

// `count` payments of `amount`, the first on `first`, one period apart.
std::vector<RegZFlow> Series(long double amount, int count, TDateTime first, int period) {
  TUnitPeriod step;
  step.SetAsInteger(period);
  std::vector<RegZFlow> flows;
  // Each date is counted from `first` with AddPeriods(n, first) rather than stepped from the
  // previous date. A series from January 31 therefore gives February 28 and then March 31, with no
  // drift to the 28th.
  for (int n = 0; n < count; ++n) flows.push_back({step.AddPeriods(n, first), amount});
  return flows;
}

// Concatenates the parts in the order given and sorts nothing, so every caller passes its odd
// first payment, level series and odd final payment in date order.
std::vector<RegZFlow> Joined(std::vector<std::vector<RegZFlow>> parts) {
  std::vector<RegZFlow> flows;
  for (const auto& part : parts) flows.insert(flows.end(), part.begin(), part.end());
  return flows;
}

// The names are indexed by the RegZUnit's integer value, so {RegZUnit::Weeks, 2} prints "2 weeks".
// Comparing these strings makes a unit-period mismatch readable in the failure message.
std::string UnitText(const RegZUnitPeriod& unit) {
  const char* names[] = {"days", "weeks", "semimonth", "months", "year"};
  return std::to_string(unit.count) + " " + names[static_cast<int>(unit.unit)];
}

// The worked examples of the regulation's appendix: one advance, payments
// that are regular but for an odd first period and an odd first or final
// payment, each with the published APR (two decimals), the APR to eight
// decimals computed outside the program (tests/engine/regz_reference.py:
// the fractions of a unit-period it counts are what the two decimals
// cannot tell apart) and its unit-period.
struct AppendixExample {
  const char* name;
  long double advance;
  TDateTime advanceDate;
  std::vector<RegZFlow> payments;
  long double publishedAPR;
  long double referenceAPR;
  // The unit-period the example's regulation text assigns; for the single payment it is the whole
  // 255-day term.
  RegZUnitPeriod unit;
};

// Each example has a single advance. An odd first or final payment is a one-flow part joined
// before or after a level Series, so the flows already lie in date order.
std::vector<AppendixExample> AppendixExamples() {
  const RegZUnitPeriod month{RegZUnit::Months, 1};
  return {
      {"(c)(1)(i) monthly, regular first period", 5000, Day(1978, 1, 10),
       Series(230, 24, Day(1978, 2, 10), kMonthlyPeriod), 9.69L, 9.68570806L, month},
      {"(c)(1)(ii) monthly, long first period", 6000, Day(1978, 2, 10),
       Series(200, 36, Day(1978, 4, 1), kMonthlyPeriod), 11.82L, 11.81650829L, month},
      {"(c)(1)(iii) semimonthly, short first period",
       5000,
       Day(1978, 2, 23),
       Series(219.17L, 24, Day(1978, 3, 1), kHalfMonthly),
       10.34L,
       10.33790291L,
       {RegZUnit::SemiMonth, 1}},
      {"(c)(1)(iv) quarterly, long first period",
       10000,
       Day(1978, 5, 23),
       Series(385, 40, Day(1978, 10, 1), kQuarterly),
       8.97L,
       8.97076965L,
       {RegZUnit::Months, 3}},
      {"(c)(1)(v) weekly, long first period",
       500,
       Day(1978, 3, 20),
       Series(17.60L, 30, Day(1978, 4, 21), kWeeklyPeriod),
       14.96L,
       14.96222269L,
       {RegZUnit::Weeks, 1}},
      {"(c)(2)(i) monthly, odd first payment", 5000, Day(1978, 1, 10),
       Joined({{{Day(1978, 2, 10), 250}}, Series(230, 23, Day(1978, 3, 10), kMonthlyPeriod)}),
       10.08L, 10.08289003L, month},
      {"(c)(2)(ii) four-weekly, long first period, odd first payment",
       400,
       Day(1978, 3, 18),
       Joined({{{Day(1978, 4, 20), 39.50L}}, Series(38.31L, 11, Day(1978, 5, 18), kFourWeeks)}),
       28.50L,
       28.49793985L,
       {RegZUnit::Weeks, 4}},
      {"(c)(3)(i) monthly, odd final payment", 5000, Day(1978, 1, 10),
       Joined({Series(230, 23, Day(1978, 2, 10), kMonthlyPeriod), {{Day(1980, 1, 10), 280}}}),
       10.50L, 10.50046886L, month},
      {"(c)(3)(ii) biweekly, short first period, odd final payment",
       200,
       Day(1978, 4, 3),
       Joined({Series(9.50L, 19, Day(1978, 4, 11), kTwoWeeks), {{Day(1978, 4, 11) + 14 * 19, 30}}}),
       12.22L,
       12.22485654L,
       {RegZUnit::Weeks, 2}},
      {"(c)(4)(i) monthly, odd first and final payments", 5000, Day(1978, 1, 10),
       Joined({{{Day(1978, 2, 10), 250}},
               Series(230, 22, Day(1978, 3, 10), kMonthlyPeriod),
               {{Day(1980, 1, 10), 280}}}),
       10.90L, 10.89554870L, month},
      {"(c)(4)(ii) bimonthly, short first period, odd first and final payments",
       8000,
       Day(1978, 1, 10),
       Joined({{{Day(1978, 3, 1), 449.36L}},
               Series(465, 18, Day(1978, 5, 1), kTwoMonths),
               {{Day(1981, 5, 1), 200}}}),
       7.30L,
       7.30176516L,
       {RegZUnit::Months, 2}},
      {"(c)(5)(i) single payment after 255 days",
       1000,
       Day(1978, 1, 3),
       {{Day(1978, 9, 15), 1080}},
       11.45L,
       11.45098039L,
       {RegZUnit::Days, 255}},
  };
}

// Each example is held to two bounds. It must be within 0.005 of the published two-decimal APR,
// which is the published value's rounding, and within 1e-6 of the eight-decimal reference, which
// separates unit-period fractions the published figure cannot.
TEST(RegZAprTest, TheRegulationsWorkedExamples) {
  for (const AppendixExample& example : AppendixExamples()) {
    const RegZAPRResult result =
        ComputeRegZAPR({{example.advanceDate, example.advance}}, example.payments);
    // ASSERT ends the loop at the first undefined result, since its apr and unit-period would be
    // meaningless to compare.
    ASSERT_TRUE(result.defined) << example.name;
    EXPECT_NEAR(static_cast<double>(result.apr), static_cast<double>(example.publishedAPR), 0.005)
        << example.name;
    EXPECT_NEAR(static_cast<double>(result.apr), static_cast<double>(example.referenceAPR), 1e-6)
        << example.name;
    EXPECT_EQ(UnitText(result.unitPeriod), UnitText(example.unit)) << example.name;
    // Every example differs from a level series only by an odd first period or an odd first or
    // final payment, so none may be flagged irregular.
    EXPECT_FALSE(result.irregular) << example.name << ": odd first period and payments only";
  }
}

// Members are built in declaration order, so the regional settings object exists before the error
// collector and the calculator are constructed.
class RegZLoanTest : public ::testing::Test {
 protected:
  ScopedRegionalSettings us{RegionalSettings::UnitedStates()};
  ShownErrors shown;
  TLoanCalculator loan;
};

// The examples that a generated schedule can express: level payments, the
// last one also as a balloon, one advance of the whole amount. The loan
// solves for the rate that makes its last payment the example's.
TEST_F(RegZLoanTest, GeneratedSchedulesOfTheWorkedExamples) {
  struct Case {
    const char* name;
    LoanTerms terms;
    long double finalPayment;  // 0: none of its own
    long double publishedAPR;
  };
  // The rate of 10 is only an initial value, overwritten when the loop solves each loan for its
  // rate. Compounding follows the payment frequency.
  auto terms = [](long double amount, int noPmts, long double payment, TDateTime contract,
                  TDateTime firstDue, int frequency) {
    LoanTerms t;
    t.amount = amount;
    t.rate = 10;
    t.noPmts = noPmts;
    t.payment = payment;
    t.contractDate = contract;
    t.firstDueDate = firstDue;
    t.paymentFrequency = frequency;
    t.compoundFrequency = frequency;
    t.method = amActuarial;
    return t;
  };
  // Only examples with one advance and level payments, optionally ending in a balloon, are listed.
  // For example, (c)(3)(ii) has 20 payments: 19 of 9.50 and a last of 30, the appendix's 19
  // regular payments plus the odd final one.
  const Case cases[] = {
      {"(c)(1)(i)", terms(5000, 24, 230, Day(1978, 1, 10), Day(1978, 2, 10), kMonthlyPeriod), 0,
       9.69L},
      {"(c)(1)(ii)", terms(6000, 36, 200, Day(1978, 2, 10), Day(1978, 4, 1), kMonthlyPeriod), 0,
       11.82L},
      {"(c)(1)(iii)", terms(5000, 24, 219.17L, Day(1978, 2, 23), Day(1978, 3, 1), kHalfMonthly), 0,
       10.34L},
      {"(c)(1)(iv)", terms(10000, 40, 385, Day(1978, 5, 23), Day(1978, 10, 1), kQuarterly), 0,
       8.97L},
      {"(c)(1)(v)", terms(500, 30, 17.60L, Day(1978, 3, 20), Day(1978, 4, 21), kWeeklyPeriod), 0,
       14.96L},
      {"(c)(3)(i)", terms(5000, 24, 230, Day(1978, 1, 10), Day(1978, 2, 10), kMonthlyPeriod), 280,
       10.50L},
      {"(c)(3)(ii)", terms(200, 20, 9.50L, Day(1978, 4, 3), Day(1978, 4, 11), kTwoWeeks), 30,
       12.22L},
      {"(c)(5)(i)", terms(1000, 1, 1080, Day(1978, 1, 3), Day(1978, 9, 15), kMonthlyPeriod), 0,
       11.45L},
  };
  for (const Case& c : cases) {
    SetTerms(loan, c.terms);
    loan.BeginUpdate();
    // With finalPayment 0 the balloon is off. Otherwise it sits on the last payment, so
    // (c)(3)(i)'s 24 payments end in 280 instead of 230.
    loan.SetBalloon(c.finalPayment != 0);
    loan.SetBalloonPos(c.terms.noPmts);
    loan.SetBalloonAmount(Amount(c.finalPayment));
    loan.EndUpdate();
    loan.SetState(lsConstruction);
    loan.CalculateFor(sfRate);
    // The solved rate reproduces the example only if the schedule's last payment comes out as the
    // example's: the balloon when there is one, otherwise the level payment. The 0.05 bound allows
    // a few cents.
    const long double target = c.finalPayment != 0 ? c.finalPayment : c.terms.payment;
    ASSERT_NEAR(static_cast<double>(loan.LastPayment().ToReal()), static_cast<double>(target), 0.05)
        << c.name;
    const RegZAPRResult result = RegZAPROf(loan);
    ASSERT_TRUE(result.defined) << c.name;
    // The bound is 0.01 rather than 0.005 because these flows come from the loan's generated
    // schedule, not from the appendix's stated amounts.
    EXPECT_NEAR(static_cast<double>(result.apr), static_cast<double>(c.publishedAPR), 0.01)
        << c.name;
    EXPECT_FALSE(result.irregular) << c.name;
  }
  // No case may show an error message, neither while solving for the rate nor while computing the
  // APR.
  EXPECT_TRUE(shown.Messages().empty());
}

// The nominal yearly rate of a level monthly annuity whose last payment may
// differ: amount = payment x a(n - 1) + last x v^n, solved by bisection.
long double AnnuityRate(long double amount, long double payment, long double last, int n) {
  auto value = [&](long double r) {
    const long double v = 1 / (1 + r);
    // Present value of n − 1 level payments plus the last one, minus the amount. It falls as r
    // rises, so a positive value means the rate is still too low.
    return payment * (1 - std::pow(v, n - 1)) / r + last * std::pow(v, n) - amount;
  };
  long double low = 1e-12L;
  long double high = 1;
  // The bracket runs from 1e-12, which keeps r away from the division by zero at 0, to a monthly
  // rate of 1. After 200 halvings its width is far below long double precision.
  for (int i = 0; i < 200; ++i) {
    const long double middle = (low + high) / 2;
    (value(middle) > 0 ? low : high) = middle;
  }
  // The monthly rate times 12, as a percentage; a monthly rate of 0.01 gives 12.
  return (low + high) / 2 * 12 * 100;
}

// Regular monthly loans are checked against the closed annuity formula above, which treats every
// month as equal. The result must agree even for series on month ends, across a leap day and with
// February clipping. This shows that the APR counts whole unit-periods, not days.
TEST_F(RegZLoanTest, RegularMonthlyLoansAgreeWithTheAnnuityRate) {
  struct Case {
    long double amount;
    long double rate;
    int noPmts;
    TDateTime contract;
    TDateTime firstDue;
    long double pfc;
  };
  const Case cases[] = {
      {100000, 7.5L, 360, Day(2006, 1, 15), Day(2006, 2, 15), 0},
      {10000, 12, 12, Day(2023, 1, 1), Day(2023, 2, 1), 0},
      {10000, 12, 12, Day(2023, 1, 1), Day(2023, 2, 1), 200},
      // A series on the last day of each month, across a leap day.
      {250000, 6.25L, 180, Day(2023, 12, 31), Day(2024, 1, 31), 0},
      // A series on the 30th: February's payment is on its last day.
      {5000, 18, 36, Day(2023, 2, 28), Day(2023, 3, 30), 0},
      {2000, 36, 24, Day(2025, 8, 29), Day(2025, 9, 29), 0},
      {400000, 3.125L, 480, Day(2024, 3, 1), Day(2024, 4, 1), 2500},
  };
  for (const Case& c : cases) {
    LoanTerms terms;
    terms.amount = c.amount;
    terms.rate = c.rate;
    terms.noPmts = c.noPmts;
    terms.contractDate = c.contract;
    terms.firstDueDate = c.firstDue;
    terms.method = amActuarial;
    // The interest year is set to iy365 for every case.
    terms.rateYear = iy365;
    SetTerms(loan, terms);
    // A nonzero PFC changes the amount financed. That is why the expected rate is solved from
    // AmountFinanced() and not from c.amount.
    loan.SetPFCFixedAmount(Amount(c.pfc));
    loan.SetState(lsConstruction);
    loan.CalculateFor(sfPayment);
    const std::string name = std::to_string(c.noPmts) + " payments from " +
                             test::DateText(c.firstDue) + ", PFC " + std::to_string(c.pfc);

    // Both sides use the loan's own payment and last payment, so any difference in the generated
    // final payment enters the expected rate too.
    const long double expected =
        AnnuityRate(loan.AmountFinanced().ToReal(), loan.Payment().ToReal(),
                    loan.LastPayment().ToReal(), c.noPmts);
    const RegZAPRResult result = RegZAPROf(loan);
    ASSERT_TRUE(result.defined) << name;
    EXPECT_NEAR(static_cast<double>(result.apr), static_cast<double>(expected), 0.0001) << name;
    EXPECT_EQ(UnitText(result.unitPeriod), "1 months") << name;
    EXPECT_FALSE(result.irregular) << name;
  }
}

TEST(RegZAprTest, IrregularTransactions) {
  const TDateTime start = Day(2024, 1, 10);
  const auto monthly = Series(100, 12, Day(2024, 2, 10), kMonthlyPeriod);
  // Copies the twelve-payment series with one amount changed; index 11 is the final payment, while
  // index 5 lies between others.
  auto with = [&](size_t index, long double amount) {
    auto flows = monthly;
    flows[index].amount = amount;
    return flows;
  };
  // Drops one payment and adds its 100 to the last, so the payments still total 1200 but leave a
  // two-month gap.
  auto skipping = [&](size_t index) {
    auto flows = monthly;
    flows.erase(flows.begin() + static_cast<std::ptrdiff_t>(index));
    flows.back().amount += 100;
    return flows;
  };
  struct Case {
    const char* name;
    std::vector<RegZFlow> advances;
    std::vector<RegZFlow> payments;
    bool irregular;
    // Cases that give no unit expect the monthly unit-period.
    const char* unit = "1 months";
  };
  const Case cases[] = {
      {"level", {{start, 1100}}, monthly, false},
      {"odd first and final payments", {{start, 1100}}, with(11, 150), false},
      {"a payment between differs", {{start, 1100}}, with(5, 150), true},
      {"a skipped month", {{start, 1100}}, skipping(4), true},
      {"two advances", {{start, 600}, {Day(2024, 3, 10), 500}}, monthly, true},
      // Two lengths that occur as often as each other: the shorter is the
      // unit-period.
      {"one month twice, two months twice",
       {{start, 380}},
       {{Day(2024, 2, 10), 100},
        {Day(2024, 3, 10), 100},
        {Day(2024, 5, 10), 100},
        {Day(2024, 7, 10), 100}},
       true,
       "1 months"},
      // Without a repeated period the payments' own period is the regular
      // one: after an odd first period, periods that differ are irregular.
      {"odd first period, then one month and two months",
       {{start, 1100}},
       {{Day(2024, 2, 25), 400}, {Day(2024, 3, 25), 400}, {Day(2024, 5, 25), 400}},
       true,
       "6 weeks"},
      // Two and four weeks that span February are still weeks.
      {"biweekly across February",
       {{Day(2023, 1, 18), 1000}},
       Series(40, 30, Day(2023, 2, 1), kTwoWeeks),
       false,
       "2 weeks"},
      {"four-weekly across February",
       {{Day(2023, 1, 4), 1000}},
       Series(90, 13, Day(2023, 2, 1), kFourWeeks),
       false,
       "4 weeks"},
      // The 1st and the 15th: fourteen days, then thirteen to seventeen.
      {"semimonthly on the 1st and the 15th",
       {{Day(2023, 1, 1), 1000}},
       Series(45, 24, Day(2023, 1, 15), kHalfMonthly),
       false,
       "1 semimonth"},
  };
  // The advances are all 1100 or less against payments that total more, so every case has a
  // defined APR and only the regularity and unit-period vary.
  for (const Case& c : cases) {
    const RegZAPRResult result = ComputeRegZAPR(c.advances, c.payments);
    ASSERT_TRUE(result.defined) << c.name;
    EXPECT_EQ(result.irregular, c.irregular) << c.name;
    EXPECT_EQ(UnitText(result.unitPeriod), c.unit) << c.name;
    // The tolerance follows the regularity flag alone: 0.125 for a regular transaction, 0.25 for
    // an irregular one.
    EXPECT_EQ(result.Tolerance(), c.irregular ? 0.25L : 0.125L) << c.name;
  }
}

// Boundary offsets of exactly 0.125 and 0.25 must count as within, so both limits are inclusive.
// The irregular case at 0.126 lies outside the regular limit but inside its own.
TEST(RegZAprTest, DisclosedAPROnBothSidesOfTheTolerance) {
  struct Case {
    bool irregular;
    long double offset;
    bool within;
  };
  const Case cases[] = {
      {false, 0.124L, true},  {false, -0.124L, true}, {false, 0.125L, true},
      {false, -0.125L, true}, {false, 0.126L, false}, {false, -0.126L, false},
      {true, 0.249L, true},   {true, -0.249L, true},  {true, 0.25L, true},
      {true, 0.126L, true},   {true, 0.251L, false},  {true, -0.251L, false},
  };
  for (const Case& c : cases) {
    RegZAPRResult actual;
    actual.defined = true;
    // 9.6875 is 9 + 11/16, exactly representable in binary, as are the 0.125 and 0.25 offsets.
    // Sums at the limits are therefore exact, and the inclusive comparison is not blurred by
    // rounding.
    actual.apr = 9.6875L;
    actual.irregular = c.irregular;
    const auto check = CheckDisclosedAPR(actual.apr + c.offset, actual);
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->within, c.within) << "irregular " << c.irregular << ", off by " << c.offset;
    // The difference is the disclosed APR minus the computed one, so it keeps the offset's sign.
    EXPECT_NEAR(static_cast<double>(check->difference), static_cast<double>(c.offset), 1e-12);
  }
  // A default-constructed result is not defined, so there is nothing to compare and no check is
  // returned.
  EXPECT_FALSE(CheckDisclosedAPR(10, RegZAPRResult{}).has_value()) << "nothing to compare with";
}

TEST(RegZAprTest, NotDefinedWherePaymentsCannotRepayTheAdvance) {
  const TDateTime start = Day(2024, 1, 10);
  // Twelve payments of 100 total exactly 1200. Every advance above that, or any degenerate set of
  // flows, must leave the APR undefined.
  const auto payments = Series(100, 12, Day(2024, 2, 10), kMonthlyPeriod);
  EXPECT_FALSE(ComputeRegZAPR({{start, 1200.01L}}, payments).defined) << "less than advanced";
  EXPECT_FALSE(ComputeRegZAPR({{start, 1000}}, {}).defined) << "no payment";
  EXPECT_FALSE(ComputeRegZAPR({}, payments).defined) << "no advance";
  EXPECT_FALSE(ComputeRegZAPR({{start, -1000}}, payments).defined) << "a negative advance";
  // The advance on March 1 comes after the first payment on February 10.
  EXPECT_FALSE(ComputeRegZAPR({{Day(2024, 3, 1), 1000}}, payments).defined)
      << "a payment before the advance";
  EXPECT_FALSE(ComputeRegZAPR({{start, 1000}}, {{start, 1100}}).defined) << "paid on the day";

  // An advance equal to the payments' total gives a defined APR of exactly 0, not an undefined
  // one.
  const RegZAPRResult free = ComputeRegZAPR({{start, 1200}}, payments);
  EXPECT_TRUE(free.defined);
  EXPECT_EQ(free.apr, 0) << "paying back exactly the advance";
}

// An odd first period never makes a transaction irregular, also when one
// period follows it and the unit-period is the average of the two.
TEST_F(RegZLoanTest, TwoPaymentsAfterAnOddFirstPeriodAreRegular) {
  LoanTerms terms;
  terms.amount = 10000;
  terms.rate = 7.5L;
  terms.noPmts = 2;
  terms.contractDate = Day(2024, 1, 1);
  terms.firstDueDate = Day(2024, 2, 16);  // 46 days
  SetTerms(loan, terms);
  loan.SetState(lsConstruction);
  loan.CalculateFor(sfPayment);
  const RegZAPRResult result = RegZAPROf(loan);
  ASSERT_TRUE(result.defined);
  EXPECT_FALSE(result.irregular) << UnitText(result.unitPeriod);
  // A regular transaction keeps the 0.125 tolerance.
  EXPECT_EQ(result.Tolerance(), 0.125L);
}

TEST_F(RegZLoanTest, NotDefinedForALoanThatPaysLessThanItsAmountFinanced) {
  // The note terms alone give a defined APR, so the later undefined result comes only from the
  // negative PFC.
  SetTerms(loan, test::NoteTerms());
  ASSERT_TRUE(RegZAPROf(loan).defined);
  // A negative finance charge raises the amount financed above all the
  // payments; the program's own APR answers 0 then.
  loan.SetPFCFixedAmount(Amount(-1000));
  EXPECT_FALSE(RegZAPROf(loan).defined);
  EXPECT_EQ(loan.APR(), 0);
}

}  // namespace
}  // namespace ozmira
