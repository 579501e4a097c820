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
