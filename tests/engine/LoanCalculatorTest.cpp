#include "engine/LoanCalculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Exceptions.h"
#include "common/RegionalSettings.h"
#include "engine/LoanTestSupport.h"
#include "engine/SolverTrials.h"

namespace ozmira {
namespace {

using test::Amount;
using test::CountingSource;
using test::Day;
using test::LoanTerms;
using test::NoteTerms;
using test::SetTerms;
using test::ShownErrors;

class LoanCalculatorTest : public ::testing::Test {
 protected:
  // Calculates for `what`, recording the events and the passes it took.
  void Calculate(TWhatToCalc what) {
    const std::int64_t before = loan.Passes();
    loan.CalculateFor(what);
    passes = loan.Passes() - before;
  }

  ScopedRegionalSettings us{RegionalSettings::UnitedStates()};
  ShownErrors shown;
  TLoanCalculator loan;
  std::int64_t passes = 0;
};

TEST_F(LoanCalculatorTest, TheWorkedCasesOfEachSolver) {
  SetTerms(loan, NoteTerms(0));
  Calculate(sfPayment);
  // The estimate 888.49 leaves 888.47; the search finds nothing closer.
  EXPECT_EQ(loan.Payment(), Amount(888.49L));
  EXPECT_EQ(loan.LastPayment(), Amount(888.47L));
  EXPECT_LE(passes, 20);

  loan.SetNoPmts(30);
  Calculate(sfNoPmts);
  EXPECT_EQ(loan.NoPmts(), 12);

  loan.SetPayment(Amount(50));  // less than the first month's interest of 100
  Calculate(sfNoPmts);
  EXPECT_EQ(loan.NoPmts(), 4095);

  // Twelve payments of 888.49 exactly: independently 12.00045 %; the
  // schedule's rate 12.0006 is the first that makes the last one 888.49.
  SetTerms(loan, NoteTerms());
  loan.SetRate(3);
  Calculate(sfRate);
  EXPECT_NEAR(static_cast<double>(loan.Rate()), 12.00045, 0.0002);
  EXPECT_EQ(loan.Hist().Items(0)->Rate(), "12.0006");
  EXPECT_EQ(loan.LastPayment(), Amount(888.49L));

  // The amount the payments pay off exactly: the last payment is a regular one.
  SetTerms(loan, NoteTerms());
  loan.SetLoanAmount(Money());
  Calculate(sfAmount);
  EXPECT_EQ(loan.LoanAmount(), Amount(10000.02L));
  EXPECT_EQ(loan.LastPayment(), Amount(888.49L));
  EXPECT_LE(passes, 25);
}

TEST_F(LoanCalculatorTest, ShortDueModeAmortizesOverTheLongerTerm) {
  LoanTerms terms;
  terms.amount = 100000;
  terms.rate = 6;
  terms.noPmts = 60;
  SetTerms(loan, terms);
  loan.SetDueMode(dmShort);
  EXPECT_EQ(loan.AmortizedIn(), 60) << "switching copies NoPmts";
  loan.SetAmortizedIn(360);
  loan.Calculate();
  EXPECT_EQ(loan.Payment(), Amount(599.55L));
  EXPECT_EQ(loan.NoPmts(), 60);
  EXPECT_EQ(loan.Hist().Count(), 61) << "the contract row and 60 payments";
  // The 60th payment carries what the first 59 left, with its interest.
  const THistoryRow& before = *loan.PaymentRow(59);
  EXPECT_EQ(loan.LastPayment(), before.Balance() + before.Interest().Balance());
  EXPECT_GT(before.Balance(), Amount(90000));

  // Without payments to amortize in, the payment is the payoff of the loan.
  loan.SetIsMortgage(true);
  loan.SetContractDate(Day(2023, 1, 15));
  loan.AlignMortgageDate();
  loan.SetAmortizedIn(0);
  loan.Calculate();
  EXPECT_EQ(loan.Payment(), loan.LoanAmount() - loan.PrepaidInterest());
  EXPECT_EQ(loan.NoPmts(), 60);
}

TEST_F(LoanCalculatorTest, EventsFrameEveryCalculationAndTheSourcesHearTwice) {
  SetTerms(loan, NoteTerms(0));
  std::vector<std::string> events;
  loan.SetOnStartCalculating([&](TLoanSet&) {
    events.push_back("start payment " + std::to_string(loan.Payment().Count()));
  });
  loan.SetOnEndCalculating([&](TLoanSet&) {
    events.push_back(std::string("end calculating ") + (loan.IsCalculating() ? "yes" : "no") +
                     " APR " + std::to_string(static_cast<int>(loan.APR())));
  });
  CountingSource source(&loan);
  loan.Calculate();
  EXPECT_EQ(events, (std::vector<std::string>{"start payment 0", "end calculating no APR 12"}));
  EXPECT_EQ(source.count, 2) << "once with the result, once more with its APR";

  // sfNothing in full due mode: the events and the APR, nothing else.
  loan.SetPFCFixedAmount(Amount(200));
  events.clear();
  source.count = 0;
  const int rows = loan.Hist().Count();
  const std::int64_t aprPasses = loan.APRCalculator().Passes();
  loan.CalculateFor(sfNothing);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(source.count, 1);
  EXPECT_GT(loan.APRCalculator().Passes(), aprPasses) << "the APR is computed again";
  EXPECT_EQ(loan.Payment(), Amount(888.49L));
  EXPECT_EQ(loan.Hist().Count(), rows);
  EXPECT_NEAR(static_cast<double>(loan.APR()), 15.8546, 0.0005);

  // A failing solve still ends: 4096 payments cannot be amortized in.
  events.clear();
  loan.SetDueMode(dmShort);
  loan.SetAmortizedIn(4096);
  try {
    loan.Calculate();
    ADD_FAILURE() << "expected the count to be refused";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(),
              "4096 is not valid value for Number of Payment.\rThe maximum allowed value is 4095");
  }
  EXPECT_EQ(events.size(), 2u);
  EXPECT_FALSE(loan.IsCalculating());
  EXPECT_EQ(loan.NoPmts(), 12);
}

TEST_F(LoanCalculatorTest, APropertyWriteRecomputesEverythingAndNotifiesOnce) {
  SetTerms(loan, NoteTerms());
  loan.SetIsMortgage(true);
  loan.SetContractDate(Day(2023, 1, 15));
  loan.AlignMortgageDate();
  CountingSource source(&loan);
  const long double aprBefore = loan.APR();
  loan.SetRate(18);
  EXPECT_EQ(source.count, 1);
  EXPECT_EQ(loan.PrepaidInterest(), Amount(80));  // 10000 * 18/360 * 16 / 100
  EXPECT_EQ(loan.Hist().Items(0)->PrepaidInterest(), Amount(80));
  EXPECT_EQ(loan.Hist().Items(0)->Rate(), "18.0000");
  EXPECT_GT(loan.APR(), aprBefore);
  EXPECT_EQ(loan.Payment(), Amount(888.49L)) << "a write never solves";
}

// A window holds the notifications across the write and the solve of one
// edit: the APR is computed once, when the hold ends, on the solved loan; a
// read inside the hold gets the APR of the loan as it stands.
TEST_F(LoanCalculatorTest, AHeldEditComputesOneAPRWhenTheHoldEnds) {
  SetTerms(loan, NoteTerms(0));
  loan.SetPFCFixedAmount(Amount(200));
  loan.Calculate();
  CountingSource source(&loan);
  source.count = 0;
  const TLoanAPRCalculator& apr = loan.APRCalculator();
  // The APR the loan had computed at once, on its terms as they stand.
  const auto freshAPR = [&] {
    TLoanCalculator fresh;
    LoanTerms terms = NoteTerms(loan.Payment().ToReal());
    terms.amount = loan.LoanAmount().ToReal();
    terms.rate = loan.Rate();
    SetTerms(fresh, terms);
    fresh.SetPFCFixedAmount(Amount(200));
    return fresh.APR();
  };

  for (TWhatToCalc what : {sfPayment, sfRate}) {
    SCOPED_TRACE(IdentifierOf(what));
    loan.SetWhatToCalc(what);
    source.count = 0;
    const std::int64_t before = apr.Passes();
    loan.DisableNotify();
    loan.SetLoanAmount(loan.LoanAmount() + Amount(1000));
    loan.SetState(lsConstruction);
    loan.Calculate();
    EXPECT_EQ(apr.Passes(), before) << "no APR inside the hold";
    loan.EnableNotify();
    const std::int64_t once = apr.Passes() - before;
    EXPECT_GT(once, 0);
    EXPECT_EQ(source.count, 1);
    EXPECT_EQ(loan.APR(), freshAPR());
    EXPECT_EQ(apr.Passes() - before, once) << "reading it computes nothing more";
  }

  // Read inside the hold: the APR of the written, not yet solved loan.
  loan.SetWhatToCalc(sfPayment);
  source.count = 0;
  loan.DisableNotify();
  loan.SetLoanAmount(loan.LoanAmount() + Amount(1000));
  EXPECT_EQ(loan.APR(), freshAPR());
  loan.Calculate();
  EXPECT_EQ(loan.APR(), freshAPR());
  loan.EnableNotify();
  EXPECT_EQ(source.count, 1);
}

TEST_F(LoanCalculatorTest, SolvePaymentForASinglePaymentTakesThePayoff) {
  LoanTerms terms = NoteTerms(0);
  terms.noPmts = 1;
  SetTerms(loan, terms);
  loan.Calculate();
  EXPECT_EQ(loan.Payment(), Amount(10100));
  EXPECT_EQ(loan.LastPayment(), Amount(10100));
}

// Hard inputs end with a defined result, in a bounded number of passes.
TEST_F(LoanCalculatorTest, HardInputsEndWithADefinedResult) {
  struct Case {
    const char* name;
    LoanTerms terms;
    TWhatToCalc what;
    long double expected;  // the solved value
    long double tolerance;
    std::int64_t maxPasses;
  };
  const auto terms = [](long double amount, long double rate, int count, long double payment,
                        int frequency) {
    LoanTerms t;
    t.amount = amount;
    t.rate = rate;
    t.noPmts = count;
    t.payment = payment;
    t.paymentFrequency = frequency;
    t.compoundFrequency = frequency;
    t.firstDueDate = t.contractDate + (frequency == kWeeklyPeriod ? 7 : 365);
    if (frequency == kMonthlyPeriod) t.firstDueDate = Day(2023, 2, 1);
    return t;
  };
  const Case cases[] = {
      // A rate of 0: 12 payments of 833.33, and 13 to repay 10000 with them.
      {"zero rate payment", terms(10000, 0, 12, 0, kMonthlyPeriod), sfPayment, 833.33L, 0, 25},
      {"zero rate count", terms(10000, 0, 30, 833.33L, kMonthlyPeriod), sfNoPmts, 13, 0, 40},
      // A payment that cannot amortize: no count repays it, no rate is low enough.
      {"payment below interest", terms(10000, 12, 12, 50, kMonthlyPeriod), sfNoPmts, 4095, 0, 40},
      {"payments below amount", terms(10000, 7, 12, 500, kMonthlyPeriod), sfRate, 0, 0, 5},
      // Annual payments at 25 %: the annuity 25030.99.
      {"annual 25 %", terms(100000, 25, 30, 0, kYearlyPeriod), sfPayment, 25030.99L, 0, 25},
      {"annual 25 % rate", terms(100000, 0, 30, 25030.99L, kYearlyPeriod), sfRate, 25, 0.0001L, 80},
      // Weekly loans of more than 1000 payments (the annuity is 170.89; the
      // 30/360 count of a week across a month's end is not 7 days).
      {"weekly payment", terms(100000, 8, 1500, 0, kWeeklyPeriod), sfPayment, 170.73L, 0, 25},
      // A cent of payment moves the 1500th by more than a cent: it is 172.19,
      // and a 1501st payment of 1.46 is left.
      {"weekly count", terms(100000, 8, 4000, 170.73L, kWeeklyPeriod), sfNoPmts, 1501, 0, 40},
      // A 4095-payment loan solved for its rate: nearly a perpetuity, 8.4 %.
      {"4095 payments rate", terms(100000, 0, 4095, 700, kMonthlyPeriod), sfRate, 8.4L, 0.0001L,
       80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetTerms(loan, c.terms);
    Calculate(c.what);
    long double solved = 0;
    switch (c.what) {
      case sfPayment:
        solved = loan.Payment().ToReal();
        break;
      case sfNoPmts:
        solved = loan.NoPmts();
        break;
      case sfRate:
        solved = loan.Rate();
        break;
      default:
        break;
    }
    EXPECT_NEAR(static_cast<double>(solved), static_cast<double>(c.expected),
                static_cast<double>(c.tolerance));
    EXPECT_LE(passes, c.maxPasses);
    EXPECT_FALSE(loan.IsUndefined());
  }
  EXPECT_TRUE(shown.Messages().empty());
}

// The payment walk as written: fixed steps of 327.68 one round after the
// other until the residual changes sign, then halving steps. Run on a copy of
// the terms, it is the reference for the solver, which gallops past the
// rounds of a long walk.
Money WalkedPayment(TLoanCalculator& loan, std::int64_t& rounds) {
  const auto step = [&](int direction, std::int64_t hundredths) {
    loan.SetPayment(RoundMoney(loan.Payment() + Money::FromCount(direction * hundredths * 100)));
    ++rounds;
    return loan.PaymentResidual();
  };
  const auto magnitude = [](Money m) { return m < Money() ? -m : m; };
  const long double i = loan.PaymentFrequency().PeriodicRate(loan.Rate());
  const long double amount = loan.LoanAmount().ToReal();
  loan.SetPayment(Money::FromReal(i * amount /
                                  (1 - std::pow(1 + i, static_cast<long double>(-loan.NoPmts())))));
  Money r = loan.PaymentResidual();
  if (r.IsZero()) return loan.Payment();
  int d = r >= Money() ? -1 : 1;
  Money best = loan.Payment();
  Money bestResidual = magnitude(r);
  bool turned = false;
  for (std::int64_t s = 32768; s > 0;) {
    r = step(d, s);
    if (r.IsZero()) return loan.Payment();
    if (magnitude(r) < bestResidual) {
      best = loan.Payment();
      bestResidual = magnitude(r);
    }
    if ((r < Money()) != (d > 0)) {
      d = -d;
      turned = true;
    }
    if (turned) s /= 2;
  }
  return best;
}

TEST_F(LoanCalculatorTest, ALongPaymentWalkGallopsToTheSameResult) {
  struct Case {
    const char* name;
    long double balloon;
    int balloonPos;
    TDateTime firstDueDate;
  } cases[] = {
      // A balloon far above the payments: the payment must fall a long way.
      {"large last balloon", 1000000, 12, Day(2023, 2, 1)},
      {"balloon mid-way", 250000, 6, Day(2023, 2, 1)},
      // Decades of interest before the first payment: it must rise a long way.
      {"late first payment", 0, 0, Day(2073, 2, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoanTerms terms = NoteTerms(0);
    terms.amount = 100000;
    terms.firstDueDate = c.firstDueDate;
    const auto prepare = [&](TLoanCalculator& target) {
      SetTerms(target, terms);
      target.SetBalloonAmount(Amount(c.balloon));
      target.SetBalloonPos(c.balloonPos);
      target.SetBalloon(c.balloonPos > 0);
    };
    TLoanCalculator reference;
    prepare(reference);
    std::int64_t rounds = 0;
    const Money walked = WalkedPayment(reference, rounds);
    EXPECT_GT(rounds, 50) << "a walk long enough to gallop";

    prepare(loan);
    Calculate(sfPayment);
    EXPECT_EQ(loan.Payment(), walked);
    EXPECT_LT(passes, 60);
  }
}

TEST_F(LoanCalculatorTest, APaymentSolveThatCannotMeetItsTargetEnds) {
  // A balloon of 2147483647 as the last payment: the walk would need more
  // than 100000 rounds of 327.68.
  SetTerms(loan, NoteTerms(0));
  loan.SetBalloonAmount(Amount(2147483647));
  loan.SetBalloonPos(12);
  loan.SetBalloon(true);
  Calculate(sfPayment);
  EXPECT_LT(passes, 100);
  EXPECT_LT(loan.Payment(), Amount(-190000000));
  EXPECT_LT(loan.PaymentResidual(), Amount(0.12L));
  EXPECT_GT(loan.PaymentResidual(), Amount(-0.12L));

  // Rows kept as they stand do not follow the payment: the residual never
  // moves, and the solve ends on the best payment it saw, the estimate.
  SetTerms(loan, NoteTerms());
  loan.SetBalloonAmount(Amount(5000));
  loan.SetBalloonPos(12);
  loan.SetBalloon(true);
  loan.Hist().Items(1)->SetRegularPmt(Amount(900));
  ASSERT_EQ(loan.State(), lsPermanent);
  const Money residual = loan.PaymentResidual();
  Calculate(sfPayment);
  EXPECT_EQ(loan.Payment(), Amount(888.49L));
  EXPECT_EQ(loan.PaymentResidual(), residual);
  EXPECT_LT(passes, 100);
}

// The bound the fuzz harnesses set: each search stops after about that many
// trial schedules, with a value it tried; a bound of 0 is no bound, and the
// result is the full search's to the last digit.
TEST_F(LoanCalculatorTest, ABoundOnTrialsEndsEachSearchEarly) {
  struct Case {
    const char* name;
    TWhatToCalc what;
    LoanTerms terms;
  };
  LoanTerms rate = NoteTerms();
  rate.rate = 3;
  LoanTerms amount = NoteTerms();
  amount.amount = 0;
  LoanTerms count = NoteTerms();  // no rate: the estimate is the longest count
  count.rate = 0;
  count.noPmts = 30;
  LoanTerms late = NoteTerms(0);  // the payment must rise a long way
  late.amount = 100000;
  late.firstDueDate = Day(2073, 2, 1);
  const Case cases[] = {
      {"payment", sfPayment, late},
      {"rate", sfRate, rate},
      {"amount", sfAmount, amount},
      {"number of payments", sfNoPmts, count},
  };
  constexpr int kBound = 3;
  // The contract row's rewrite and a search's final write come on top.
  constexpr int kMostPasses = kBound + 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto solve = [&](int bound) {
      const int before = SetMostSolverTrials(bound);
      SetTerms(loan, c.terms);
      Calculate(c.what);
      SetMostSolverTrials(before);
      return loan.Payment().ToReal() + loan.Rate() + loan.LoanAmount().ToReal() + loan.NoPmts();
    };
    const long double full = solve(0);
    const std::int64_t fullPasses = passes;
    const long double bounded = solve(kBound);
    EXPECT_GT(fullPasses, kMostPasses);
    EXPECT_LE(passes, kMostPasses);
    EXPECT_NE(bounded, full) << "stopped before the answer";
    EXPECT_EQ(solve(0), full);
    EXPECT_EQ(passes, fullPasses);
  }
  EXPECT_EQ(MostSolverTrials(), 0);
}

}  // namespace
}  // namespace ozmira
