#include "engine/LoanHistory.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "common/Exceptions.h"
#include "common/RegionalSettings.h"
#include "engine/LoanTestSupport.h"

namespace ozmira {
namespace {

using test::Amount;
using test::Day;
using test::ShownErrors;

struct RowInput {
  TDateTime date;
  THistoryRowTypes flags;
  long double draw = 0;
  long double payment = 0;
  const char* rate = "";
  long double prepaidInterest = 0;
};

// Replaces the loan's rows, in one batch.
void SetRows(TLoanHistory& loan, std::initializer_list<RowInput> rows) {
  loan.BeginUpdate();
  loan.Hist().Clear();
  for (const RowInput& input : rows) {
    THistoryRow* row = loan.Hist().Add();
    row->SetDate(input.date);
    row->SetFlags(input.flags);
    row->SetDraw(Amount(input.draw));
    row->SetRegularPmt(Amount(input.payment));
    row->SetRate(input.rate);
    row->SetPrepaidInterest(Amount(input.prepaidInterest));
  }
  loan.EndUpdate();
}

struct ExpectedRow {
  long double payment;
  long double booked;  // Interest.Added
  long double interestPaid;
  long double principalPaid;
  long double balance;
};

void ExpectRows(const TLoanHistory& loan, std::initializer_list<ExpectedRow> rows) {
  ASSERT_EQ(loan.Hist().Count(), static_cast<int>(rows.size()));
  int i = 0;
  for (const ExpectedRow& e : rows) {
    const THistoryRow& row = *loan.Hist().Items(i);
    EXPECT_EQ(row.RegularPmt(), Amount(e.payment)) << "row " << i;
    EXPECT_EQ(row.Interest().Added(), Amount(e.booked)) << "row " << i;
    EXPECT_EQ(row.InterestPaid(), Amount(e.interestPaid)) << "row " << i;
    EXPECT_EQ(row.PrincipalPaid(), Amount(e.principalPaid)) << "row " << i;
    EXPECT_EQ(row.Balance(), Amount(e.balance)) << "row " << i;
    ++i;
  }
}

class LoanHistoryTest : public ::testing::Test {
 protected:
  LoanHistoryTest() { loan.SetAccumulateCents(false); }
  ScopedRegionalSettings us{RegionalSettings::UnitedStates()};
  TLoanHistory loan;
};

// 1000 lent on 1 January 2023 at 12 %, 360-day U.S. year, three payments of
// 340.02; the last becomes the payoff.
TEST_F(LoanHistoryTest, WorkedExampleRowByRowAndInItsTotals) {
  for (bool compounding : {false, true}) {
    // Monthly compounding on every row changes nothing here: each payment
    // covers the interest owed.
    const THistoryRowTypes pay =
        compounding ? THistoryRowTypes{rtPayment, rtCompound} : THistoryRowTypes{rtPayment};
    SetRows(loan, {{Day(2023, 1, 1), {rtCtrDate}, 1000, 0, "12"},
                   {Day(2023, 2, 1), pay, 0, 340.02L},
                   {Day(2023, 3, 1), pay, 0, 340.02L},
                   {Day(2023, 4, 1), pay, 0, 340.02L}});
    SCOPED_TRACE(compounding ? "with compounding rows" : "U.S. rule");
    ExpectRows(loan, {{0, 10.00L, 0, 0, 1000},
                      {340.02L, 6.70L, 10.00L, 330.02L, 669.98L},
                      {340.02L, 3.37L, 6.70L, 333.32L, 336.66L},
                      {340.03L, 0, 3.37L, 336.66L, 0}});
    EXPECT_EQ(loan.LastPayment(), Amount(340.03L));
    EXPECT_EQ(loan.TotalPayment(), Amount(1020.07L));
    EXPECT_EQ(loan.TotalInterest(), Amount(20.07L));
    EXPECT_EQ(loan.TotalPrincipal(), Amount(1000));
    EXPECT_FALSE(loan.IsUndefined());
  }
}

TEST_F(LoanHistoryTest, ASingleRowIsItsOwnPayoff) {
  SetRows(loan, {{Day(2023, 1, 1), {rtCtrDate}, 1000, 0, "12"}});
  EXPECT_EQ(loan.LastPayment(), Amount(1000));
  SetRows(loan, {});
  EXPECT_EQ(loan.LastPayment(), Money());
  EXPECT_EQ(loan.TotalPayment(), Money());
  EXPECT_FALSE(loan.IsUndefined());
}

TEST_F(LoanHistoryTest, InterestFollowsTheInterestYear) {
  // 31 days: 1000 x 12/365 x 31 / 100 = 10.1918 -> 10.19.
  struct Case {
    TInterestYear year;
    long double booked;
  } cases[] = {{iy365, 10.19L}, {iy366, 10.16L}, {iy365360, 10.33L}, {iy360US, 10.00L}};
  SetRows(loan, {{Day(2023, 1, 1), {rtCtrDate}, 1000, 0, "12"}, {Day(2023, 2, 1), {rtPayment}}});
  for (const Case& c : cases) {
    loan.SetRateYear(c.year);
    EXPECT_EQ(loan.Hist().Items(0)->Interest().Added(), Amount(c.booked)) << loan.RateYearName();
    EXPECT_EQ(loan.LastPayment(), Amount(1000 + c.booked)) << loan.RateYearName();
  }
  loan.SetRateYearName("365-day");
  EXPECT_EQ(loan.RateYear(), iy365);
  try {
    loan.SetRateYearName("fortnightly");
    ADD_FAILURE();
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), "\"fortnightly\" is not valid \"Rate Year\" value");
  }
}

TEST_F(LoanHistoryTest, SubCentInterestCarriesOnOnlyWithAccumulateCents) {
  // 0.40 at 12 % over 30/360 days accrues 0.4 of a cent a period.
  struct Case {
    bool accumulate;
    long double booked[3];
  } cases[] = {{true, {0, 0.01L, 0}}, {false, {0, 0, 0}}};
  for (const Case& c : cases) {
    loan.SetAccumulateCents(c.accumulate);
    SetRows(loan, {{Day(2023, 1, 1), {rtCtrDate}, 0.40L, 0, "12"},
                   {Day(2023, 2, 1), {rtPayment}},
                   {Day(2023, 3, 1), {rtPayment}},
                   {Day(2023, 4, 1), {rtPayment}}});
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(loan.Hist().Items(i)->Interest().Added(), Amount(c.booked[i]))
          << "row " << i << (c.accumulate ? " accumulating" : "");
    }
    EXPECT_EQ(loan.LastPayment(), Amount(0.40L + c.booked[1]));
  }
}

TEST_F(LoanHistoryTest, APaymentBelowTheInterestOwedLeavesItUnpaidOrCompoundsIt) {
  // 10.00 of interest a month on 1000; the payments pay 4.
  for (bool compound : {false, true}) {
    const THistoryRowTypes pay =
        compound ? THistoryRowTypes{rtPayment, rtCompound} : THistoryRowTypes{rtPayment};
    SetRows(loan, {{Day(2023, 1, 1), {rtCtrDate}, 1000, 0, "12"},
                   {Day(2023, 2, 1), pay, 0, 4},
                   {Day(2023, 3, 1), {rtPayment}}});
    const THistoryRow& shortRow = *loan.Hist().Items(1);
    EXPECT_EQ(shortRow.PrincipalPaid(), Money());
    if (!compound) {
      EXPECT_EQ(shortRow.InterestPaid(), Amount(4));
      EXPECT_EQ(shortRow.InterestNotCollected(), Amount(6));
      EXPECT_EQ(shortRow.Balance(), Amount(1000));
      EXPECT_EQ(shortRow.Interest().Added(), Amount(10)) << "unpaid interest earns nothing";
      EXPECT_EQ(loan.LastPayment(), Amount(1016));
    } else {
      // The shortfall leaves the interest account for the principal: it
      // counts as paid there and earns interest from now on.
      EXPECT_EQ(shortRow.InterestPaid(), Amount(10));
      EXPECT_EQ(shortRow.InterestNotCollected(), Money());
      EXPECT_EQ(shortRow.Balance(), Amount(1006));
      EXPECT_EQ(shortRow.Interest().Added(), Amount(10.06L));
      EXPECT_EQ(loan.LastPayment(), Amount(1016.06L));
    }
  }
  // A payment that covers the interest leaves nothing uncollected; a row
  // without payment owes all of it.
  SetRows(loan, {{Day(2023, 1, 1), {rtCtrDate}, 1000, 0, "12"},
                 {Day(2023, 2, 1), {rtPayment}, 0, 0},
                 {Day(2023, 3, 1), {rtPayment}, 0, 50},
                 {Day(2023, 4, 1), {rtPayment}}});
  EXPECT_EQ(loan.Hist().Items(1)->InterestNotCollected(), Amount(10));
  EXPECT_EQ(loan.Hist().Items(2)->InterestNotCollected(), Money());
}

TEST_F(LoanHistoryTest, PrepaidInterestIsACreditThatPaysInterestAsItIsBooked) {
  // 50 prepaid; 1000 at 36 % accrues 30 a month.
  SetRows(loan, {{Day(2023, 1, 1), {rtCtrDate}, 1000, 0, "36", 50},
                 {Day(2023, 2, 1), {rtPayment}, 0, 100},
                 {Day(2023, 3, 1), {rtPayment}}});
  const THistoryRow& contract = *loan.Hist().Items(0);
  EXPECT_EQ(contract.Interest().Added(), Amount(30));
  EXPECT_EQ(contract.Interest().Paid(), Amount(30)) << "paid by the credit";
  EXPECT_EQ(contract.InterestPaid(), Money()) << "not by the borrower";
  EXPECT_EQ(contract.Prepaid().Balance(), Amount(-20));

  const THistoryRow& first = *loan.Hist().Items(1);
  EXPECT_EQ(first.PrincipalPaid(), Amount(100)) << "nothing owed: all to principal";
  EXPECT_EQ(first.Interest().Added(), Amount(27));
  EXPECT_EQ(first.Prepaid().Added(), Amount(20)) << "the last of the credit";
  EXPECT_EQ(first.InterestPaid(), Amount(0)) << "the credit paid, not the payment";
  EXPECT_EQ(first.InterestNotCollected(), Money());
  EXPECT_EQ(loan.LastPayment(), Amount(900 + 7));

  // Credit left at the end reduces the payoff, even below the interest owed.
  SetRows(loan, {{Day(2023, 1, 1), {rtCtrDate}, 1000, 0, "36", 50}, {Day(2023, 2, 1), {}}});
  EXPECT_EQ(loan.LastPayment(), Amount(1000 - 20));
  EXPECT_EQ(loan.Hist().Items(1)->Prepaid().Added(), Amount(20));
}

TEST_F(LoanHistoryTest, ACanadianRateAccruesAtItsUSEquivalent) {
  // ((1 + 6/200)^(1/6) - 1) x 1200 = 5.926346 %: 100000 x 5.926346 % / 12.
  SetRows(loan, {{Day(2023, 1, 1), {rtCtrDate}, 100000, 0, "6"}, {Day(2023, 2, 1), {rtPayment}}});
  EXPECT_EQ(loan.Hist().Items(0)->Interest().Added(), Amount(500));
  loan.SetCanadianMortgage(true);
  EXPECT_EQ(loan.Hist().Items(0)->Interest().Added(), Amount(493.86L));
}

TEST_F(LoanHistoryTest, ARateAppliesFromItsRowOnAndTheLastRowIgnoresItsOwn) {
  SetRows(loan, {{Day(2023, 1, 1), {rtCtrDate}, 1000, 0, "12"},
                 {Day(2023, 2, 1), {rtPayment}, 0, 0, "24"},
                 {Day(2023, 3, 1), {rtPayment, rtCompound}, 0, 0, "99"}});
  EXPECT_EQ(loan.Hist().Items(1)->Interest().Added(), Amount(20));
  EXPECT_EQ(loan.Hist().Items(2)->Interest().Added(), Money());
  EXPECT_EQ(loan.Hist().Items(2)->Principal().Added(), Money()) << "no compounding at payoff";
  EXPECT_EQ(loan.LastPayment(), Amount(1030));
}

TEST_F(LoanHistoryTest, PaymentRowCountsOnlyPaymentRows) {
  SetRows(loan, {{Day(2023, 1, 1), {rtCtrDate}},
                 {Day(2023, 1, 15), {rtCompound}},
                 {Day(2023, 2, 1), {rtPayment}},
                 {Day(2023, 2, 15), {rtCompound}},
                 {Day(2023, 3, 1), {rtPayment, rtCompound}}});
  EXPECT_EQ(loan.PaymentRow(1), loan.Hist().Items(2));
  EXPECT_EQ(loan.PaymentRow(2), loan.Hist().Items(4));
  EXPECT_EQ(loan.PaymentRow(3), nullptr);
  EXPECT_EQ(loan.PaymentRow(0), nullptr);
}

TEST_F(LoanHistoryTest, EscrowTotalsFollowTheDefaultWithoutAmortizing) {
  SetRows(loan, {{Day(2023, 1, 1), {rtCtrDate}, 1000, 0, "12"},
                 {Day(2023, 2, 1), {rtPayment}, 0, 340.02L},
                 {Day(2023, 3, 1), {rtPayment}, 0, 340.02L},
                 {Day(2023, 4, 1), {rtPayment}}});
  loan.SetDefaultEscrowPayment(Amount(25));
  loan.Hist().Items(2)->SetEscrowPayment(Amount(30));
  EXPECT_EQ(loan.TotalEscrow(), Amount(25 + 30 + 25));
  EXPECT_EQ(loan.TotalPaymentWithEscrow(), loan.TotalPayment() + Amount(80));
}

TEST_F(LoanHistoryTest, FiscalYears) {
  struct Case {
    int endMonth, endDay;
    TDateTime date;
    int year;
  } cases[] = {{6, 30, Day(2024, 7, 15), 2025}, {12, 31, Day(2024, 7, 15), 2024},
               {6, 30, Day(2024, 6, 30), 2024}, {6, 30, Day(2024, 6, 30) + 0.9, 2024},
               {2, 29, Day(2024, 3, 1), 2025},  {12, 31, Day(2024, 12, 31), 2024}};
  for (const Case& c : cases) {
    loan.SetFiscalYearEndMonth(c.endMonth);
    loan.SetFiscalYearEndDay(c.endDay);
    EXPECT_EQ(loan.FiscalYearOf(c.date), c.year) << test::DateText(c.date);
  }
  // 29 February is no date in 2023.
  loan.SetFiscalYearEndMonth(2);
  loan.SetFiscalYearEndDay(29);
  EXPECT_THROW(loan.FiscalYearOf(Day(2023, 7, 1)), EConvertError);
}

TEST_F(LoanHistoryTest, FiscalYearEndsOutOfRangeAreRefused) {
  struct Case {
    bool month;
    int value;
    const char* message;
  } cases[] = {{false, 32, "32not valid value"},
               {false, 0, "0not valid value"},
               {true, 13, "13not valid value"},
               {true, -1, "-1not valid value"}};
  for (const Case& c : cases) {
    try {
      c.month ? loan.SetFiscalYearEndMonth(c.value) : loan.SetFiscalYearEndDay(c.value);
      ADD_FAILURE() << c.value;
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
  }
  EXPECT_EQ(loan.FiscalYearEndMonth(), 12);
  EXPECT_EQ(loan.FiscalYearEndDay(), 31);
}

TEST_F(LoanHistoryTest, AnAmountTooLargeForMoneyStopsTheRunAsUndefined) {
  ShownErrors shown;
  // The second row's rate makes interest of far more than money can hold.
  SetRows(loan, {{Day(2023, 1, 1), {rtCtrDate}, 900e12L, 0, "0"},
                 {Day(2023, 2, 1), {rtPayment}, 0, 100, "1000"},
                 {Day(2024, 2, 1), {rtPayment}, 0, 100},
                 {Day(2025, 2, 1), {rtPayment}, 0, 100}});
  EXPECT_TRUE(loan.IsUndefined());
  EXPECT_TRUE(shown.Messages().empty());
  const THistoryRow& valid = *loan.Hist().Items(0);
  EXPECT_EQ(valid.Balance(), Amount(900e12L)) << "rows before the failure stay valid";
  for (int i = 1; i < 4; ++i) {
    const THistoryRow& row = *loan.Hist().Items(i);
    EXPECT_EQ(row.Principal().Opening(), Amount(900e12L)) << "row " << i;
    EXPECT_EQ(row.Principal().Paid(), Money()) << "row " << i;
    EXPECT_EQ(row.Interest().Added(), Money()) << "row " << i;
  }
  EXPECT_EQ(loan.LastPayment(), Amount(900e12L)) << "the larger of principal and interest";

  // A loan that computes again is defined again.
  loan.Hist().Items(1)->SetRate("0");
  EXPECT_FALSE(loan.IsUndefined());
}

TEST_F(LoanHistoryTest, LockedIsStoredButReadsFalseWhileLoading) {
  test::CountingSource source(&loan);
  loan.SetLocked(true);
  EXPECT_TRUE(loan.Locked());
  EXPECT_EQ(source.count, 1);
  loan.BeginLoading();
  EXPECT_FALSE(loan.Locked());
  loan.Loaded();
  EXPECT_TRUE(loan.Locked());
  EXPECT_THROW(loan.IsHistStored(), EProgramError);
}

TEST_F(LoanHistoryTest, LoadedRecomputesTellsOnceAndDropsEscrowEqualToTheDefault) {
  test::CountingSource source(&loan);
  loan.BeginLoading();
  SetRows(loan, {{Day(2023, 1, 1), {rtCtrDate}, 1000, 0, "12"},
                 {Day(2023, 2, 1), {rtPayment}, 0, 340.02L},
                 {Day(2023, 3, 1), {rtPayment}, 0, 340.02L},
                 {Day(2023, 4, 1), {rtPayment}}});
  loan.SetDefaultEscrowPayment(Amount(25));
  loan.Hist().Items(1)->SetEscrowPayment(Amount(40));
  loan.Hist().Items(1)->SetEscrowPayment(Amount(30));
  loan.SetDefaultEscrowPayment(Amount(30));
  loan.Hist().Items(2)->SetEscrowPayment(Amount(35));
  EXPECT_EQ(source.count, 0);
  EXPECT_EQ(loan.LastPayment(), Money()) << "nothing computed while loading";

  int seenLastPayment = 0;
  source.SetOnDataChanged([&](TLoanSource&) {
    ++source.count;
    seenLastPayment = static_cast<int>(loan.LastPayment().Count());
  });
  loan.Loaded();
  EXPECT_EQ(source.count, 1);
  EXPECT_EQ(seenLastPayment, Amount(340.03L).Count()) << "told after the recomputation";
  EXPECT_FALSE(loan.Hist().Items(1)->HasEscrowOverride());
  EXPECT_TRUE(loan.Hist().Items(2)->HasEscrowOverride());
}

}  // namespace
}  // namespace ozmira
