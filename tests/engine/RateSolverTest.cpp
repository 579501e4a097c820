// The rate solver and the annual percentage rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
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

// A contract date after every payment puts the contract row last in the
// APR's copy of the rows; its compounding still ends at the last payment
// (a few rows), not a month at a time up to the contract date, for both
// methods and whether the payments are before it by years or millennia.
TEST_F(APRTest, CompoundingEndsAtTheLastPaymentWhenTheContractDateFollows) {
  const struct Case {
    const char* name;
    int contractYear;
    TAmortizationMethod method;
  } cases[] = {
      {"year 9000, U.S. rule", 9000, amUSRule},
      {"year 9000, actuarial", 9000, amActuarial},
      {"year 2100, U.S. rule", 2100, amUSRule},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoanTerms terms = NoteTerms();
    terms.method = c.method;
    terms.contractDate = test::Day(c.contractYear, 5, 22);
    SetTerms(loan, terms);
    loan.APR();
    // The payments, the contract row and no compounding row between them.
    EXPECT_EQ(loan.APRCalculator().Hist().Count(), 13);
    EXPECT_EQ(shown.Messages(), std::vector<std::string>{});
    shown.Clear();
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

// The APR is a rate only where some rate makes the payments repay the
// amount financed. A single payment on the contract date leaves no time for
// interest: with a charge no rate does, and the search ends on its bound
// (50 x 2^29 %), which is no APR. Without a charge 0 % does; a loan that
// repays less than it lends has 0 %.
TEST_F(APRTest, NotDefinedWhenNoRateMakesThePaymentsRepayTheAmountFinanced) {
  LoanTerms onTheDay = NoteTerms(0);
  onTheDay.noPmts = 1;
  onTheDay.paymentFrequency = onTheDay.compoundFrequency = kWeeklyPeriod;
  onTheDay.firstDueDate = onTheDay.contractDate;
  LoanTerms lessThanLent = NoteTerms(500);
  lessThanLent.rate = 0;
  struct Case {
    const char* name;
    LoanTerms terms;
    long double pfcPercent;
    bool defined;
  };
  const Case cases[] = {
      {"paid on the contract date, with a charge", onTheDay, 1.929L, false},
      {"paid on the contract date, without", onTheDay, 0, true},
      {"the note loan, with a charge", NoteTerms(), 1.929L, true},
      {"repaying less than lent", lessThanLent, 0, true},
  };
  for (const Case& c : cases) {
    TLoanCalculator fresh;
    SetTerms(fresh, c.terms);
    fresh.SetPFCPercent(c.pfcPercent);
    fresh.SetState(lsConstruction);
    fresh.Calculate();
    EXPECT_EQ(fresh.IsAPRDefined(), c.defined) << c.name << ": APR " << fresh.APR();
    if (c.defined) {
      EXPECT_LT(fresh.APR(), 100) << c.name;
    }
  }
  EXPECT_TRUE(shown.Messages().empty());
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

// ---- The remembered trials against the literal search -------------------------------

// Everything a loan's schedule shows, one line per row.
std::string RowsText(const TLoanGenerator& loan) {
  std::ostringstream text;
  for (int i = 0; i < loan.Hist().Count(); ++i) {
    const THistoryRow& row = *loan.Hist().Items(i);
    text << i << ' ' << row.Date() << ' ' << test::FlagNames(row.Flags()) << ' ' << row.Rate();
    for (Money m :
         {row.Draw(), row.RegularPmt(), row.PrepaidInterest(), row.Balance(), row.PrincipalPaid(),
          row.Principal().Added(), row.InterestPaid(), row.Interest().Balance(),
          row.Prepaid().Balance(), row.InterestNotCollected()}) {
      text << ' ' << m.Count();
    }
    text << '\n';
  }
  return text.str();
}

// A random loan of every kind the calculator edits, and what to solve for.
struct RandomLoan {
  std::mt19937_64 random;

  std::uint64_t Pick(std::uint64_t count) { return random() % count; }
  bool Chance(int percent) { return Pick(100) < static_cast<std::uint64_t>(percent); }
  long double Cents(std::int64_t low, std::int64_t high) {
    return static_cast<long double>(
               low + static_cast<std::int64_t>(Pick(static_cast<std::uint64_t>(high - low + 1)))) /
           100;
  }

  // Sets up both loans alike; answers the unknown.
  TWhatToCalc Make(TLoanCalculator& a, TLoanCalculator& b) {
    LoanTerms terms;
    terms.paymentFrequency = FrequencyCode(static_cast<int>(Pick(kFrequencyCount)));
    terms.compoundFrequency = FrequencyCode(static_cast<int>(Pick(kFrequencyCount)));
    terms.method = Chance(50) ? amActuarial : amUSRule;
    terms.rateYear = static_cast<TInterestYear>(Pick(6));
    terms.accumulateCents = Chance(30);
    // The large amounts make a mortgage's prepaid interest move between
    // trial rates that the schedule takes as the same 4-decimal rate.
    const long double amounts[] = {1000, 10000, 250000, Cents(10000, 90000000),
                                   Cents(1000000000, 5000000000)};
    terms.amount = amounts[Pick(5)];
    const long double rates[] = {0, 3.5L, 7.25L, 12, 29.99L, Cents(0, 2500) + Cents(0, 99) / 100};
    terms.rate = rates[Pick(6)];
    const int counts[] = {0, 1, 2, 12, 360, static_cast<int>(1 + Pick(120))};
    terms.noPmts = counts[Chance(80) ? 5 : Pick(5)];
    terms.contractDate = test::Day(2020, 1, 1) + static_cast<TDateTime>(Pick(3650));
    terms.firstDueDate = terms.contractDate + static_cast<TDateTime>(1 + Pick(90));
    const long double perPayment = terms.amount / std::max(terms.noPmts, 1);
    terms.payment = std::round(perPayment * (50 + Pick(150))) / 100;
    const bool mortgage = Chance(25);
    const TDateTime mortgageDate = terms.contractDate + static_cast<TDateTime>(Pick(60));
    const bool canadian = Chance(15);
    const long double pfcPercents[] = {0, 1.5L, Cents(0, 400)};
    const long double pfcPercent = pfcPercents[Pick(3)];
    const long double pfcFixeds[] = {0, 500, Cents(-10000, 500000)};
    const long double pfcFixed = pfcFixeds[Pick(3)];
    const bool balloon = Chance(20);
    const int balloonPos = static_cast<int>(Pick(static_cast<std::uint64_t>(terms.noPmts) + 1));
    const long double balloonAmount = Cents(0, static_cast<std::int64_t>(terms.amount * 100));
    const bool shortDue = Chance(15);
    const int amortizedIn = static_cast<int>(Pick(481));
    const bool keptRows = Chance(5);
    // The rate solve, and the APR after the other solves (the amount and
    // count solves end with the same APR computation).
    const TWhatToCalc unknowns[] = {sfRate, sfRate, sfRate, sfPayment, sfNothing};
    const TWhatToCalc what = unknowns[Pick(5)];
    for (TLoanCalculator* loan : {&a, &b}) {
      SetTerms(*loan, terms);
      loan->BeginUpdate();
      loan->SetCanadianMortgage(canadian);
      if (mortgage) {
        loan->SetIsMortgage(true);
        loan->SetMortgageDate(mortgageDate);
      }
      loan->SetPFCPercent(pfcPercent);
      loan->SetPFCFixedAmount(Amount(pfcFixed));
      if (balloon) {
        loan->SetBalloon(true);
        loan->SetBalloonPos(balloonPos);
        loan->SetBalloonAmount(Amount(balloonAmount));
      }
      if (shortDue) {
        loan->SetDueMode(dmShort);
        loan->SetAmortizedIn(amortizedIn);
      }
      loan->EndUpdate();
      // Rows edited by hand are kept as they stand.
      if (keptRows && loan->Hist().Count() > 1) {
        loan->Hist().Items(1)->SetRegularPmt(Amount(terms.payment + 1));
      }
    }
    return what;
  }
};

// What a solve left: every value a window or report reads, the rows of the
// loan and of its APR, and the errors shown or raised on the way.
std::string Outcome(TLoanCalculator& loan, TWhatToCalc what, ShownErrors& shown) {
  std::ostringstream text;
  try {
    loan.CalculateFor(what);
  } catch (const std::exception& error) {
    text << "raised " << error.what() << '\n';
  }
  // The full digits of the extended reals.
  text << std::hexfloat << loan.Rate() << ' ' << loan.APR() << ' ' << loan.APRCalculator().Rate()
       << std::defaultfloat << ' ' << loan.NoPmts() << ' ' << loan.Payment().Count() << ' '
       << loan.LoanAmount().Count() << ' ' << loan.LastPayment().Count() << ' '
       << loan.PrepaidInterest().Count() << ' ' << loan.IsUndefined() << '\n';
  for (const std::string& message : shown.Messages()) text << "shown " << message << '\n';
  shown.Clear();
  return text.str() + RowsText(loan) + "APR rows\n" + RowsText(loan.APRCalculator());
}

// The rate solve and the APR answer repeated trials from memory; the search
// amortizing every trial is the reference. Random loans of every frequency,
// method, interest year, mortgage, charges, balloon, short due mode and
// kept rows must come out the same to the last digit and the last row, in
// fewer passes. OZMIRA_RANDOM_LOANS sets how many (a larger run by hand).
TEST(TrialMemoTest, RandomLoansComeOutAsWithEveryTrialAmortized) {
  ScopedRegionalSettings us{RegionalSettings::UnitedStates()};
  ShownErrors shown;
  int loans = 2000;
  if (const char* count = std::getenv("OZMIRA_RANDOM_LOANS")) loans = std::atoi(count);
  RandomLoan make{std::mt19937_64(19)};
  int differences = 0;
  std::int64_t literalPasses = 0, memoPasses = 0;
  for (int i = 0; i < loans; ++i) {
    TLoanCalculator literal;
    TLoanCalculator remembering;
    literal.SetLiteralTrials(true);
    const TWhatToCalc what = make.Make(literal, remembering);
    shown.Clear();
    const auto passes = [](const TLoanCalculator& loan) {
      return loan.Passes() + loan.APRCalculator().Passes();
    };
    const std::int64_t literalStart = passes(literal);
    const std::string expected = Outcome(literal, what, shown);
    literalPasses += passes(literal) - literalStart;
    const std::int64_t memoStart = passes(remembering);
    const std::string actual = Outcome(remembering, what, shown);
    memoPasses += passes(remembering) - memoStart;
    if (actual != expected) {
      ++differences;
      // The first difference of the first few loans.
      if (differences <= 3) {
        std::size_t at = 0;
        while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
        const std::size_t from =
            expected.rfind('\n', at) == std::string::npos ? 0 : expected.rfind('\n', at) + 1;
        ADD_FAILURE() << "loan " << i << " (" << IdentifierOf(what) << ")\nexpected "
                      << expected.substr(from, 300) << "\nactual   " << actual.substr(from, 300);
      }
    }
  }
  EXPECT_EQ(differences, 0) << "of " << loans << " loans";
  EXPECT_LT(memoPasses, literalPasses);
  std::cout << "[ compared ] " << loans << " loans, " << differences << " differences; passes "
            << memoPasses << " remembering, " << literalPasses << " literal\n";
}

// A trial remembered under the rate's four decimals alone would answer a
// later trial with the same four decimals but other prepaid interest. Here
// the bracket's first trial, 0 %, has none; the bisection's trial 0.0000477 %
// writes the same "0.0000" into the contract-date row, but on a billion with
// three weeks from the contract date to the mortgage date its prepaid
// interest is 27.82, and so its residual is another. The long first
// period puts the rate that repays the payment of 83,333,373.33 right there.
TEST(TrialMemoTest, AMortgageWhoseTrialsShareFourDecimalsButNotThePrepaidInterest) {
  ScopedRegionalSettings us{RegionalSettings::UnitedStates()};
  ShownErrors shown;
  TLoanCalculator literal;
  TLoanCalculator remembering;
  literal.SetLiteralTrials(true);
  for (TLoanCalculator* loan : {&literal, &remembering}) {
    LoanTerms terms;
    terms.amount = 1000000000;
    terms.noPmts = 12;
    terms.payment = 83333373.33L;
    terms.contractDate = test::Day(2024, 1, 10);
    terms.firstDueDate = test::Day(2024, 8, 1);
    SetTerms(*loan, terms);
    loan->SetIsMortgage(true);
    loan->AlignMortgageDate();
    loan->SetState(lsConstruction);
  }
  const std::string expected = Outcome(literal, sfRate, shown);
  EXPECT_EQ(Outcome(remembering, sfRate, shown), expected);
  EXPECT_NEAR(static_cast<double>(literal.Rate()), 0.0000954, 0.0000001);
}

}  // namespace
}  // namespace ozmira
