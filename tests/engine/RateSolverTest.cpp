// The rate solver and the annual percentage rate.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/RegionalSettings.h"
#include "engine/LoanAPRCalculator.h"
#include "engine/LoanCalculator.h"
#include "engine/LoanRateCalculator.h"
#include "engine/LoanTestSupport.h"

namespace ozmira {
namespace {

using test::Amount;
using test::LoanTerms;
using test::NoteTerms;
using test::SetTerms;
using test::ShownErrors;

// The contract-date row of a loan's schedule.
const THistoryRow* ContractRow(const TLoanGenerator& loan) {
  for (int i = 0; i < loan.Hist().Count(); ++i) {
    if (loan.Hist().Items(i)->Flags().Contains(rtCtrDate)) return loan.Hist().Items(i);
  }
  return nullptr;
}

class RateSolverTest : public ::testing::Test {
 protected:
  // Solves with a residual that records the rate of every trial.
  template <class Residual>
  std::vector<long double> Solve(Residual residual) {
    std::vector<long double> rates;
    solver.SolveRate([&] {
      rates.push_back(solver.Rate());
      return residual(solver.Rate());
    });
    return rates;
  }

  ScopedRegionalSettings us{RegionalSettings::UnitedStates()};
  ShownErrors shown;
  TLoanRateCalculator solver;
};

TEST_F(RateSolverTest, BracketsByDoublingThenBisectsTowardsTheRoot) {
  // Zero only within 5e-8 of 7.3: no trial hits it before the step is tiny.
  const auto rates = Solve([](long double rate) { return Money::FromReal((7.3L - rate) * 1000); });
  const std::vector<long double> first = {0,     50,     50,      25,       12.5,
                                          6.25L, 9.375L, 7.8125L, 7.03125L, 7.421875L};
  ASSERT_GT(rates.size(), first.size());
  EXPECT_EQ(std::vector<long double>(rates.begin(), rates.begin() + 10), first);
  EXPECT_NEAR(static_cast<double>(solver.Rate()), 7.3, 5e-8);
  EXPECT_EQ(solver.Hist().Items(0)->Rate(), "7.3000") << "the rows hold the result";

  // A root above 50 brackets further: 0, 50, 100, 200, 400.
  const auto high = Solve([](long double rate) { return Money::FromReal(300 - rate); });
  EXPECT_EQ(std::vector<long double>(high.begin(), high.begin() + 6),
            (std::vector<long double>{0, 50, 100, 200, 400, 400}));
  EXPECT_EQ(solver.Rate(), 300) << "hit exactly on the way down";
}

TEST_F(RateSolverTest, KeepsTheEarliestBestRateWhenNoTrialReachesZero) {
  // |g| is the same for every trial, so the first bisection trial (50) wins.
  const auto rates = Solve([](long double rate) { return Money::FromCount(rate < 7.3L ? 1 : -1); });
  EXPECT_EQ(solver.Rate(), 50);
  EXPECT_EQ(rates.size(), 2u + 40u) << "two to bracket, 40 halvings of 50 down to 1e-10";

  // Never high enough: 31 bracket tries, then the bisection above 50 * 2^29.
  Solve([](long double) { return Money::FromCount(1); });
  EXPECT_EQ(solver.Rate(), 50.0L * (1 << 29));

  // Already high enough at 0: the answer is 0.
  const auto zero = Solve([](long double) { return Money::FromCount(-5); });
  EXPECT_EQ(zero, (std::vector<long double>{0, 0}));
  EXPECT_EQ(solver.Rate(), 0);
}

class APRTest : public ::testing::Test {
 protected:
  ScopedRegionalSettings us{RegionalSettings::UnitedStates()};
  ShownErrors shown;
  TLoanCalculator loan;
};

TEST_F(APRTest, ReproducesTheLastPaymentOnTheAmountFinanced) {
  // Independent values: the monthly rate at which the payments (11 x 888.49
  // and 888.47) are worth the amount financed, times 12.
  struct Case {
    long double fixedPFC;
    long double apr;
    long double tolerance;
  } cases[] = {
      {0, 12.000115L, 0.0001L},
      {200, 15.854644L, 0.0005L},
  };
  SetTerms(loan, NoteTerms());
  ASSERT_EQ(loan.LastPayment(), Amount(888.47L));
  for (const Case& c : cases) {
    loan.SetPFCFixedAmount(Amount(c.fixedPFC));
    EXPECT_NEAR(static_cast<double>(loan.APR()), static_cast<double>(c.apr),
                static_cast<double>(c.tolerance))
        << "fixed PFC " << static_cast<double>(c.fixedPFC);
    EXPECT_EQ(ContractRow(loan.APRCalculator())->Draw(), loan.AmountFinanced());
    EXPECT_EQ(loan.APRCalculator().LastPayment(), loan.LastPayment());
  }
}

// Loans other than the plain monthly one. Each compounds at a frequency of
// its own, other than its payments', while the APR compounds once per
// payment period: the monthly loans start with a first period longer than a
// month, where that shows, and the weekly loan compounds daily between its
// payments. The figures come from tests/engine/apr_reference.py,
// which follows the steps on exact rationals rounded as extended reals and
// shares no code with the engine (how it was run is written there); the
// search stops on an exact binary fraction, so the APRs must match exactly.
TEST_F(APRTest, MatchesTheStepsComputedOutsideTheProgram) {
  struct Case {
    const char* loan;
    LoanTerms terms;
    TDateTime mortgageDate = 0;  // 0: not a mortgage
    long double pfcPercent = 0;
    long double pfcFixed = 0;
    int balloonPos = 0;  // 0: no balloon
    long double balloonAmount = 0;
    long double lastPayment = 0;
    long double amountFinanced = 0;
    long double apr = 0;
  } cases[] = {
      {.loan = "actuarial, compounded quarterly",
       .terms = {.amount = 15000,
                 .rate = 9.99L,
                 .noPmts = 48,
                 .payment = 381.79L,
                 .contractDate = test::Day(2025, 1, 31),
                 .firstDueDate = test::Day(2025, 3, 15),
                 .rateYear = iy365,
                 .method = amActuarial,
                 .paymentFrequency = 8193,
                 .compoundFrequency = 8195},
       .lastPayment = 382.03L,
       .amountFinanced = 15000,
       .apr = 9.99736785888671875L},
      {.loan = "weekly, compounded daily",
       .terms = {.amount = 12000,
                 .rate = 11.25L,
                 .noPmts = 104,
                 .payment = 129.23L,
                 .contractDate = test::Day(2024, 7, 1),
                 .firstDueDate = test::Day(2024, 7, 15),
                 .rateYear = iy365,
                 .method = amActuarial,
                 .paymentFrequency = 4097,
                 .compoundFrequency = 1},
       .lastPayment = 129.17L,
       .amountFinanced = 12000,
       .apr = 11.257266998291015625L},
      {.loan = "mortgage with prepaid finance charges, compounded semiannually",
       .terms = {.amount = 240000,
                 .rate = 5.875L,
                 .noPmts = 360,
                 .payment = 1420.41L,
                 .contractDate = test::Day(2024, 4, 12),
                 .firstDueDate = test::Day(2024, 6, 1),
                 .rateYear = iy365,
                 .method = amActuarial,
                 .paymentFrequency = 8193,
                 .compoundFrequency = 8198},
       .mortgageDate = test::Day(2024, 5, 1),
       .pfcPercent = 1,
       .pfcFixed = 1250,
       .lastPayment = 1417.95L,
       .amountFinanced = 235616.03L,
       .apr = 6.021595001220703125L},
      {.loan = "balloon, compounded annually",
       .terms = {.amount = 80000,
                 .rate = 8,
                 .noPmts = 84,
                 .payment = 995.90L,
                 .contractDate = test::Day(2024, 9, 3),
                 .firstDueDate = test::Day(2024, 11, 1),
                 .rateYear = iy360US,
                 .method = amActuarial,
                 .paymentFrequency = 8193,
                 .compoundFrequency = 12289},
       .balloonPos = 84,
       .balloonAmount = 30000,
       .lastPayment = 30000.15L,
       .amountFinanced = 80000,
       .apr = 7.9990386962890625L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loan);
    TLoanCalculator calculated;
    SetTerms(calculated, c.terms);
    calculated.BeginUpdate();
    if (c.mortgageDate != 0) {
      calculated.SetIsMortgage(true);
      calculated.SetMortgageDate(c.mortgageDate);
    }
    calculated.SetPFCPercent(c.pfcPercent);
    calculated.SetPFCFixedAmount(Amount(c.pfcFixed));
    if (c.balloonPos != 0) {
      calculated.SetBalloon(true);
      calculated.SetBalloonPos(c.balloonPos);
      calculated.SetBalloonAmount(Amount(c.balloonAmount));
    }
    calculated.EndUpdate();
    EXPECT_EQ(calculated.LastPayment(), Amount(c.lastPayment));
    EXPECT_EQ(calculated.AmountFinanced(), Amount(c.amountFinanced));
    EXPECT_EQ(calculated.APR(), c.apr);
  }
}

TEST_F(APRTest, AZeroRateLoanGetsTheSameAPRHoweverItGotThere) {
  // 10000 repaid by 11 x 833.33 and 833.37, with a fixed charge of 200:
  // 9800 financed, independently 3.74624 %.
  LoanTerms terms = NoteTerms();
  terms.rate = 0;
  terms.payment = 833.33L;
  const auto apr = [&](long double startRate) {
    TLoanCalculator fresh;
    terms.rate = startRate;
    SetTerms(fresh, terms);
    fresh.SetPFCFixedAmount(Amount(200));
    fresh.SetRate(0);
    EXPECT_EQ(fresh.LastPayment(), Amount(833.37L));
    EXPECT_EQ(ContractRow(fresh.APRCalculator())->Draw(), Amount(9800));
    return fresh.APR();
  };
  const long double opened = apr(0);
  const long double edited = apr(5);
  EXPECT_NEAR(static_cast<double>(opened), 3.74624, 0.0001);
  EXPECT_EQ(opened, edited);
}

TEST_F(APRTest, PaymentsThatDoNotRepayTheAmountGiveZero) {
  LoanTerms terms = NoteTerms();
  terms.rate = 0;
  terms.payment = 500;
  SetTerms(loan, terms);
  EXPECT_EQ(loan.APR(), 0);

  loan.CalculateFor(sfRate);
  EXPECT_EQ(loan.Rate(), 0);
  EXPECT_EQ(loan.LastPayment(), Amount(4500));
}

TEST_F(APRTest, AMortgageFinancesTheAmountLessItsPrepaidInterest) {
  LoanTerms terms;
  terms.amount = 200000;
  terms.rate = 6;
  terms.noPmts = 360;
  terms.contractDate = test::Day(2024, 3, 15);
  terms.firstDueDate = test::Day(2024, 5, 1);
  SetTerms(loan, terms);
  loan.SetIsMortgage(true);
  loan.AlignMortgageDate();
  loan.SetPFCPercent(1.5L);
  loan.Calculate();
  ASSERT_EQ(loan.AmountFinanced(), Amount(200000 - 3000 - 533.33L));
  EXPECT_EQ(ContractRow(loan.APRCalculator())->Draw(), loan.AmountFinanced());
  EXPECT_EQ(ContractRow(loan.APRCalculator())->PrepaidInterest(), Money());
  // Independently: 359 x 1199.10 and 1200.13 worth 196466.67, the first
  // period 46 days compounded after 30: 6.14140 %.
  ASSERT_EQ(loan.Payment(), Amount(1199.10L));
  ASSERT_EQ(loan.LastPayment(), Amount(1200.13L));
  EXPECT_NEAR(static_cast<double>(loan.APR()), 6.14140, 0.0001);
}

}  // namespace
}  // namespace ozmira
