#include "engine/LoanGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/Exceptions.h"
#include "common/NumberText.h"
#include "common/RegionalSettings.h"
#include "engine/LoanTestSupport.h"

namespace ozmira {
namespace {

using test::Amount;
using test::DateText;
using test::Day;
using test::FlagNames;
using test::LoanTerms;
using test::SetTerms;
using test::ShownErrors;

// Each row as "date flags", e.g. "2023-01-01 rtCtrDate+rtCompound".
std::vector<std::string> RowList(const TLoanGenerator& loan) {
  std::vector<std::string> rows;
  for (int i = 0; i < loan.Hist().Count(); ++i) {
    const THistoryRow& row = *loan.Hist().Items(i);
    rows.push_back(DateText(row.Date()) + " " + FlagNames(row.Flags()));
  }
  return rows;
}

LoanTerms WorkedExample() {
  LoanTerms terms;
  terms.amount = 1000;
  terms.rate = 12;
  terms.noPmts = 3;
  terms.payment = 340.02L;
  return terms;
}

class LoanGeneratorTest : public ::testing::Test {
 protected:
  ScopedRegionalSettings us{RegionalSettings::UnitedStates()};
  ShownErrors shown;
  TLoanGenerator loan;
};

TEST_F(LoanGeneratorTest, ANewLoanHasOneContractRowDatedToday) {
  EXPECT_EQ(loan.State(), lsConstruction);
  EXPECT_EQ(loan.ContractDate(), Today());
  EXPECT_EQ(loan.FirstDueDate(), loan.PaymentFrequency().AddPeriods(1, Today()));
  EXPECT_EQ(loan.PaymentFrequency().AsInteger(), kMonthlyPeriod);
  EXPECT_EQ(loan.CompoundFrequency().AsInteger(), kMonthlyPeriod);
  ASSERT_EQ(loan.Hist().Count(), 1);
  const THistoryRow& row = *loan.Hist().Items(0);
  EXPECT_EQ(row.Flags(), THistoryRowTypes{rtCtrDate});
  EXPECT_EQ(row.Date(), Today());
  EXPECT_EQ(row.Rate(), "0.0000");
  EXPECT_EQ(row.Draw(), Money());
  EXPECT_TRUE(loan.AccumulateCents());
  EXPECT_FALSE(loan.IsHistStored());
}

TEST_F(LoanGeneratorTest, TheWorkedExampleGeneratedUnderBothMethods) {
  struct Case {
    TAmortizationMethod method;
    std::vector<std::string> rows;
  } cases[] = {
      {amUSRule,
       {"2023-01-01 rtCtrDate", "2023-02-01 rtPayment", "2023-03-01 rtPayment",
        "2023-04-01 rtPayment"}},
      {amActuarial,
       {"2023-01-01 rtCtrDate+rtCompound", "2023-02-01 rtCompound+rtPayment",
        "2023-03-01 rtCompound+rtPayment", "2023-04-01 rtPayment"}},
  };
  for (const Case& c : cases) {
    LoanTerms terms = WorkedExample();
    terms.method = c.method;
    SetTerms(loan, terms);
    SCOPED_TRACE(loan.AmortizationMethodName());
    EXPECT_EQ(RowList(loan), c.rows);
    const long double balances[] = {1000, 669.98L, 336.66L, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(loan.Hist().Items(i)->Balance(), Amount(balances[i]));
    EXPECT_EQ(loan.Hist().Items(0)->Rate(), "12.0000");
    EXPECT_EQ(loan.LastPayment(), Amount(340.03L));
    EXPECT_EQ(loan.TotalPayment(), Amount(1020.07L));
    EXPECT_EQ(loan.TotalInterest(), Amount(20.07L));
    EXPECT_EQ(loan.TotalPrincipal(), Amount(1000));
    EXPECT_EQ(loan.MaturityDate(), Day(2023, 4, 1));
    EXPECT_EQ(loan.State(), lsConstruction) << "the generator's own edits keep it so";
  }
}

TEST_F(LoanGeneratorTest, AContractDateOnTheFirstDueDateSharesItsRow) {
  LoanTerms terms = WorkedExample();
  terms.contractDate = terms.firstDueDate;
  SetTerms(loan, terms);
  EXPECT_EQ(RowList(loan),
            (std::vector<std::string>{"2023-02-01 rtCtrDate+rtPayment", "2023-03-01 rtPayment",
                                      "2023-04-01 rtPayment"}));
  const THistoryRow& first = *loan.Hist().Items(0);
  EXPECT_EQ(first.Draw(), Amount(1000));
  EXPECT_EQ(first.PrincipalPaid(), Amount(340.02L)) << "no interest owed yet";
  EXPECT_EQ(first.InterestPaid(), Money());
}

TEST_F(LoanGeneratorTest, WithoutPaymentsTheContractRowPaysOff) {
  LoanTerms terms = WorkedExample();
  terms.noPmts = 0;
  SetTerms(loan, terms);
  EXPECT_EQ(RowList(loan), (std::vector<std::string>{"2023-01-01 rtCtrDate"}));
  EXPECT_EQ(loan.LastPayment(), Amount(1000));
  EXPECT_EQ(loan.MaturityDate(), terms.contractDate);
  terms.noPmts = 1;
  SetTerms(loan, terms);
  EXPECT_EQ(loan.MaturityDate(), terms.firstDueDate);
}

TEST_F(LoanGeneratorTest, DueDatesFromTheEndOfAMonthStayAtMonthEnds) {
  LoanTerms terms = WorkedExample();
  terms.noPmts = 12;
  terms.firstDueDate = Day(2023, 1, 31);
  SetTerms(loan, terms);
  const unsigned lastDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(loan.PaymentRow(n)->Date(), Day(2023, static_cast<unsigned>(n), lastDays[n - 1]))
        << "payment " << n;
  }
  EXPECT_EQ(loan.MaturityDate(), Day(2023, 12, 31));
}

TEST_F(LoanGeneratorTest, TheBalloonReplacesOnePaymentAndFollowsACountBelowIt) {
  LoanTerms terms = WorkedExample();
  terms.noPmts = 12;
  terms.payment = 100;
  SetTerms(loan, terms);
  loan.SetBalloonAmount(Amount(500));
  loan.SetBalloonPos(6);
  EXPECT_EQ(loan.PaymentRow(6)->RegularPmt(), Amount(100)) << "balloon still off";
  loan.SetBalloon(true);
  EXPECT_EQ(loan.PaymentRow(6)->RegularPmt(), Amount(500));
  EXPECT_EQ(loan.BalloonDate(), Day(2023, 7, 1));
  loan.SetBalloonPos(5);
  EXPECT_EQ(loan.PaymentRow(6)->RegularPmt(), Amount(100)) << "the old position pays again";
  EXPECT_EQ(loan.PaymentRow(5)->RegularPmt(), Amount(500));

  // A new payment goes into every payment row but the balloon's.
  loan.SetPayment(Amount(120));
  for (int n = 1; n < 12; ++n) {
    EXPECT_EQ(loan.PaymentRow(n)->RegularPmt(), Amount(n == 5 ? 500 : 120)) << "payment " << n;
  }
  EXPECT_EQ(loan.State(), lsConstruction);

  loan.SetBalloonPos(99);
  EXPECT_EQ(loan.BalloonPos(), 12) << "at most the last payment";
  EXPECT_TRUE(loan.IsBalloonLast());
  loan.SetNoPmts(4);
  EXPECT_EQ(loan.BalloonPos(), 4);
  EXPECT_TRUE(loan.IsBalloonLast());
  EXPECT_EQ(loan.BalloonDate(), Day(2023, 5, 1));

  loan.SetBalloon(false);
  loan.SetNoPmts(12);
  EXPECT_EQ(loan.BalloonPos(), 4);
  for (int n = 1; n < 12; ++n) EXPECT_EQ(loan.PaymentRow(n)->RegularPmt(), Amount(120));
  EXPECT_EQ(loan.BalloonDate(), loan.MaturityDate());
}

TEST_F(LoanGeneratorTest, AnEditFromOutsideKeepsTheRowsUntilTheStateIsReset) {
  SetTerms(loan, WorkedExample());
  loan.Hist().Items(2)->SetRegularPmt(Amount(500));
  EXPECT_EQ(loan.State(), lsPermanent);
  EXPECT_TRUE(loan.IsHistStored());
  EXPECT_EQ(loan.LastPayment(), Amount(178.45L)) << "176.68 left, with 1.77 of interest";

  // Term changes now leave the rows alone.
  loan.SetPayment(Amount(300));
  loan.SetLoanAmount(Amount(2000));
  loan.SetRate(10);
  loan.SetNoPmts(5);
  EXPECT_EQ(loan.Hist().Count(), 4);
  EXPECT_EQ(loan.Hist().Items(1)->RegularPmt(), Amount(340.02L));
  EXPECT_EQ(loan.Hist().Items(0)->Draw(), Amount(1000));
  EXPECT_EQ(loan.Hist().Items(0)->Rate(), "12.0000");

  loan.SetState(lsConstruction);
  EXPECT_EQ(loan.Hist().Count(), 6);
  EXPECT_EQ(loan.Hist().Items(2)->RegularPmt(), Amount(300));
  EXPECT_EQ(loan.Hist().Items(0)->Draw(), Amount(2000));
  EXPECT_EQ(loan.Hist().Items(0)->Rate(), "10.0000");
}

TEST_F(LoanGeneratorTest, AmountAndRateGoIntoTheContractRowWithoutMakingItPermanent) {
  SetTerms(loan, WorkedExample());
  loan.SetLoanAmount(Amount(-5));
  EXPECT_EQ(loan.LoanAmount(), Money());
  loan.SetLoanAmount(Amount(1234.5678L));
  EXPECT_EQ(loan.LoanAmount(), Amount(1234.57L));
  EXPECT_EQ(loan.Hist().Items(0)->Draw(), Amount(1234.57L));
  loan.SetRate(-1);
  EXPECT_EQ(loan.Rate(), 0);
  loan.SetRate(7.123456L);
  EXPECT_EQ(loan.Hist().Items(0)->Rate(), "7.1235");
  EXPECT_EQ(loan.Hist().Items(0)->RateValue(), 7.1235L) << "the schedule accrues at 4 decimals";
  EXPECT_EQ(loan.State(), lsConstruction);
  {
    ScopedRegionalSettings german(RegionalSettings::Germany());
    EXPECT_EQ(loan.Hist().Items(0)->Rate(), "7,1235");
  }
  loan.SetPayment(Amount(-3.456L));
  EXPECT_EQ(loan.Payment(), Amount(-3.46L)) << "negative payments are kept";
}

TEST_F(LoanGeneratorTest, CompoundingRowsOfTheActuarialMethod) {
  LoanTerms terms;
  terms.amount = 1000;
  terms.rate = 12;
  terms.method = amActuarial;
  terms.noPmts = 12;
  terms.payment = 90;
  terms.compoundFrequency = 8195;  // quarterly
  SetTerms(loan, terms);
  std::vector<std::string> compounding;
  for (int i = 0; i < loan.Hist().Count(); ++i) {
    const THistoryRow& row = *loan.Hist().Items(i);
    if (row.Flags().Contains(rtCompound)) compounding.push_back(DateText(row.Date()));
  }
  EXPECT_EQ(compounding, (std::vector<std::string>{"2023-01-01", "2023-02-01", "2023-05-01",
                                                   "2023-08-01", "2023-11-01"}));
  EXPECT_EQ(loan.Hist().Count(), 13) << "every point falls on an existing row";

  // Quarterly payments with monthly compounding insert rows between them.
  terms.noPmts = 3;
  terms.paymentFrequency = 8195;
  terms.compoundFrequency = kMonthlyPeriod;
  terms.firstDueDate = Day(2023, 4, 1);
  SetTerms(loan, terms);
  EXPECT_EQ(RowList(loan),
            (std::vector<std::string>{"2023-01-01 rtCtrDate+rtCompound", "2023-02-01 rtCompound",
                                      "2023-03-01 rtCompound", "2023-04-01 rtCompound+rtPayment",
                                      "2023-05-01 rtCompound", "2023-06-01 rtCompound",
                                      "2023-07-01 rtCompound+rtPayment", "2023-08-01 rtCompound",
                                      "2023-09-01 rtCompound", "2023-10-01 rtPayment"}));

  loan.SetAmortizationMethod(amUSRule);
  EXPECT_EQ(loan.Hist().Count(), 4) << "the U.S. rule compounds nowhere";
}

TEST_F(LoanGeneratorTest, APeriodThatNeverAdvancesMarksItsStartOnce) {
  // Codes a document can hold: 0 weeks and 0 years.
  for (int code : {4096, 12288}) {
    LoanTerms terms = WorkedExample();
    terms.method = amActuarial;
    terms.compoundFrequency = code;
    SetTerms(loan, terms);
    EXPECT_EQ(RowList(loan),
              (std::vector<std::string>{"2023-01-01 rtCtrDate+rtCompound",
                                        "2023-02-01 rtCompound+rtPayment", "2023-03-01 rtPayment",
                                        "2023-04-01 rtPayment"}))
        << "code " << code;
  }
  EXPECT_TRUE(shown.Messages().empty());
}

TEST_F(LoanGeneratorTest, DailyCompoundingOverALongLoanHasTooManyRows) {
  LoanTerms terms;
  terms.amount = 100000;
  terms.rate = 6;
  terms.method = amActuarial;
  terms.noPmts = TLoanGenerator::kMaxPayments;
  terms.payment = 600;
  terms.compoundFrequency = 1;  // daily
  SetTerms(loan, terms);
  EXPECT_EQ(shown.Messages(), (std::vector<std::string>{"Too many compound periods!"}));
  EXPECT_EQ(loan.Hist().Count(), TLoanGenerator::kMaxRows + 1);
  // Every row is marked, day by day, up to the one row too many; none after it.
  const THistory& hist = loan.Hist();
  int first = 0;
  while (first < hist.Count() && hist.Items(first)->Flags().Contains(rtCompound)) ++first;
  ASSERT_LT(first, hist.Count());
  EXPECT_TRUE(hist.Items(first)->Flags().Empty()) << "the inserted row that was too many";
  EXPECT_EQ(hist.Items(first)->Date(), hist.Items(first - 1)->Date() + 1);
  for (int i = first + 1; i < hist.Count(); ++i) {
    ASSERT_EQ(hist.Items(i)->Flags(), THistoryRowTypes{rtPayment}) << "row " << i;
  }
  EXPECT_EQ(hist.Items(0)->Flags(), (THistoryRowTypes{rtCtrDate, rtCompound}));
  EXPECT_FALSE(loan.IsUndefined());
}

TEST_F(LoanGeneratorTest, TheNumberOfPaymentsIsLimited) {
  SetTerms(loan, WorkedExample());
  try {
    loan.SetNoPmts(4096);
    ADD_FAILURE();
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(),
              "4096 is not valid value for Number of Payment.\rThe maximum allowed value is 4095");
  }
  EXPECT_EQ(loan.NoPmts(), 3);
  loan.SetNoPmts(-2);
  EXPECT_EQ(loan.NoPmts(), 0);
  EXPECT_EQ(loan.Hist().Count(), 1);
}

TEST_F(LoanGeneratorTest, DueDatesPastTheYear9998AreShownAndTheRowsKept) {
  LoanTerms terms = WorkedExample();
  terms.contractDate = Day(9997, 12, 1);
  terms.firstDueDate = Day(9998, 1, 1);
  terms.noPmts = 24;
  SetTerms(loan, terms);
  const std::string tooLong = "Period too long!\rMaturity date after 01/01/9999!";
  EXPECT_EQ(shown.Messages(), std::vector<std::string>{tooLong});
  EXPECT_EQ(loan.Hist().Count(), 24) << "the rows built so far";
  EXPECT_EQ(loan.PaymentRow(12)->Date(), Day(9998, 12, 1));
  try {
    loan.MaturityDate();
    ADD_FAILURE();
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), tooLong);
  }
  EXPECT_THROW(loan.BalloonDate(), Exception);

  // Nothing is retried until a term changes; then the rows are whole again.
  shown.Clear();
  loan.SetPayment(Amount(1));
  EXPECT_TRUE(shown.Messages().empty());
  loan.SetNoPmts(12);
  EXPECT_TRUE(shown.Messages().empty());
  EXPECT_EQ(loan.Hist().Count(), 13);
  EXPECT_EQ(loan.MaturityDate(), Day(9998, 12, 1));
}

TEST_F(LoanGeneratorTest, RatesAndPeriodsAsTheWindowsShowThem) {
  LoanTerms terms = WorkedExample();
  terms.rate = 6;
  SetTerms(loan, terms);
  EXPECT_EQ(loan.USRate(), 6);
  EXPECT_EQ(loan.DailyRate(), 6.0L / 360);
  loan.SetCanadianMortgage(true);
  EXPECT_NEAR(static_cast<double>(loan.USRate()), 5.926346, 1e-6);
  loan.SetRateYear(iy365);
  EXPECT_EQ(loan.DailyRate(), loan.USRate() / 365);
  EXPECT_EQ(loan.PaymentsPerYear(), 12);
  loan.PaymentFrequency().SetAsInteger(4098);  // bi-weekly
  EXPECT_EQ(loan.PaymentsPerYear(), 26);
  EXPECT_EQ(loan.PaymentRow(2)->Date(), Day(2023, 2, 15)) << "a new period rebuilds the rows";

  loan.SetAmortizationMethodName("actuarial");
  EXPECT_EQ(loan.AmortizationMethod(), amActuarial);
  loan.SetAmortizationMethodName("straight line");
  EXPECT_EQ(loan.AmortizationMethod(), amActuarial) << "an unknown name changes nothing";
  EXPECT_EQ(loan.AmortizationMethodName(), "Actuarial method");
}

TEST_F(LoanGeneratorTest, OneWriteRecomputesAndTellsTheSourcesOnce) {
  test::CountingSource source(&loan);
  SetTerms(loan, WorkedExample());
  EXPECT_EQ(source.count, 1) << "a batch";
  loan.SetNoPmts(5);  // a rebuild
  EXPECT_EQ(source.count, 2);
  loan.SetRate(8);  // a row edit
  EXPECT_EQ(source.count, 3);
  loan.SetRate(8);
  EXPECT_EQ(source.count, 3) << "an unchanged value does nothing";
  loan.DisableNotify();
  loan.SetPayment(Amount(200));
  loan.SetContractDate(Day(2022, 12, 15));
  EXPECT_EQ(loan.Hist().Items(0)->Date(), Day(2022, 12, 15)) << "recomputed inside the hold";
  loan.EnableNotify();
  EXPECT_EQ(source.count, 4);
}

TEST_F(LoanGeneratorTest, ClearStartsANewLoanButKeepsFrequenciesAndConventions) {
  LoanTerms terms = WorkedExample();
  terms.method = amActuarial;
  terms.paymentFrequency = 8195;
  terms.rateYear = iy365;
  SetTerms(loan, terms);
  loan.SetBalloon(true);
  loan.Hist().Items(1)->SetDraw(Amount(5));
  ASSERT_EQ(loan.State(), lsPermanent);

  loan.Clear();
  EXPECT_EQ(loan.State(), lsConstruction);
  EXPECT_EQ(loan.NoPmts(), 0);
  EXPECT_EQ(loan.LoanAmount(), Money());
  EXPECT_EQ(loan.Rate(), 0);
  EXPECT_FALSE(loan.Balloon());
  EXPECT_EQ(loan.AmortizationMethod(), amUSRule);
  EXPECT_EQ(loan.ContractDate(), Today());
  EXPECT_EQ(loan.FirstDueDate(), Today());
  EXPECT_EQ(loan.PaymentFrequency().AsInteger(), 8195);
  EXPECT_EQ(loan.RateYear(), iy365);
  EXPECT_EQ(RowList(loan), std::vector<std::string>{DateText(Today()) + " rtCtrDate"});
}

TEST_F(LoanGeneratorTest, RowsCopiedFromAnotherHistoryAreKept) {
  SetTerms(loan, WorkedExample());
  TLoanGenerator other;
  LoanTerms terms = WorkedExample();
  terms.noPmts = 2;
  terms.payment = 600;
  SetTerms(other, terms);

  loan.SetHist(other.Hist());
  EXPECT_EQ(loan.State(), lsPermanent);
  EXPECT_EQ(RowList(loan), RowList(other));
  EXPECT_EQ(loan.LastPayment(), other.LastPayment());
  loan.SetHist(loan.Hist());
  EXPECT_EQ(loan.Hist().Count(), 3);
}

TEST_F(LoanGeneratorTest, ALoanBeingLoadedBuildsItsRowsWhenLoaded) {
  test::CountingSource source(&loan);
  loan.BeginLoading();
  SetTerms(loan, WorkedExample());
  loan.SetBalloonPos(7);
  EXPECT_EQ(loan.BalloonPos(), 7) << "stored as read, not limited to NoPmts";
  EXPECT_EQ(loan.Hist().Count(), 1) << "nothing is built while loading";
  EXPECT_EQ(source.count, 0);
  loan.Loaded();
  EXPECT_EQ(source.count, 1);
  EXPECT_EQ(loan.Hist().Count(), 4);
  EXPECT_EQ(loan.LastPayment(), Amount(340.03L));
  EXPECT_EQ(loan.State(), lsConstruction);
}

}  // namespace
}  // namespace ozmira
