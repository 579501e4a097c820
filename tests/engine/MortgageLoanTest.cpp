#include "engine/MortgageLoan.h"

#include <gtest/gtest.h>

#include "common/RegionalSettings.h"
#include "engine/LoanTestSupport.h"

namespace ozmira {
namespace {

using test::Amount;
using test::CountingSource;
using test::DateText;
using test::Day;
using test::LoanTerms;
using test::SetTerms;
using test::ShownErrors;

// 200000 at 6 %, 360-day U.S. year, contract date 15 March 2024.
LoanTerms MortgageTerms() {
  LoanTerms terms;
  terms.amount = 200000;
  terms.rate = 6;
  terms.noPmts = 360;
  terms.payment = 1199.10L;
  terms.contractDate = Day(2024, 3, 15);
  terms.firstDueDate = Day(2024, 5, 1);
  return terms;
}

class MortgageLoanTest : public ::testing::Test {
 protected:
  ScopedRegionalSettings us{RegionalSettings::UnitedStates()};
  ShownErrors shown;
  TMortgageLoan loan;
};

TEST_F(MortgageLoanTest, AlignMortgageDateMovesToTheFirstOfAMonth) {
  struct Case {
    TDateTime contract;
    TDateTime mortgage;
  } cases[] = {
      {Day(2024, 3, 15), Day(2024, 4, 1)},
      {Day(2024, 3, 1), Day(2024, 3, 1)},
      {Day(2024, 12, 15), Day(2025, 1, 1)},
      {Day(2024, 1, 31), Day(2024, 2, 1)},
  };
  loan.SetIsMortgage(true);
  for (const Case& c : cases) {
    loan.SetContractDate(c.contract);
    loan.AlignMortgageDate();
    EXPECT_EQ(DateText(loan.MortgageDate()), DateText(c.mortgage)) << DateText(c.contract);
  }

  // Outside mortgage mode nothing moves.
  loan.SetIsMortgage(false);
  loan.SetContractDate(Day(2024, 6, 20));
  loan.AlignMortgageDate();
  EXPECT_EQ(loan.MortgageDate(), Day(2024, 6, 20));
}

TEST_F(MortgageLoanTest, PrepaidInterestCoversTheDaysBeforeTheMortgageDate) {
  SetTerms(loan, MortgageTerms());
  loan.SetIsMortgage(true);
  EXPECT_EQ(loan.MortgageDate(), Day(2024, 3, 15)) << "the mode starts at the contract date";
  EXPECT_EQ(loan.PrepaidInterest(), Money());

  loan.AlignMortgageDate();
  // 200000 * 6/360 * 16 days / 100
  EXPECT_EQ(loan.PrepaidInterest(), Amount(533.33L));
  const THistoryRow& contractRow = *loan.Hist().Items(0);
  EXPECT_TRUE(contractRow.Flags().Contains(rtCtrDate));
  EXPECT_EQ(contractRow.PrepaidInterest(), Amount(533.33L));
  // The contract row books 46 days of interest (1533.33) and the credit
  // pays 533.33 of it: the first payment pays one month's interest.
  EXPECT_EQ(contractRow.Interest().Added(), Amount(1533.33L));
  EXPECT_EQ(loan.PaymentRow(1)->InterestPaid(), Amount(1000));
  EXPECT_EQ(loan.State(), lsConstruction);
}

TEST_F(MortgageLoanTest, PrepaidInterestFollowsEveryTermItDependsOn) {
  SetTerms(loan, MortgageTerms());
  loan.SetIsMortgage(true);
  loan.AlignMortgageDate();
  ASSERT_EQ(loan.PrepaidInterest(), Amount(533.33L));

  loan.SetRate(12);
  EXPECT_EQ(loan.PrepaidInterest(), Amount(1066.67L));
  loan.SetLoanAmount(Amount(100000));
  EXPECT_EQ(loan.PrepaidInterest(), Amount(533.33L));
  loan.SetRateYear(iy365);  // 17 actual days: 100000 * 12/365 * 17 / 100
  EXPECT_EQ(loan.PrepaidInterest(), Amount(558.90L));
  loan.SetContractDate(Day(2024, 3, 25));  // 7 actual days
  EXPECT_EQ(loan.PrepaidInterest(), Amount(230.14L));
  loan.SetMortgageDate(Day(2024, 3, 25));
  EXPECT_EQ(loan.PrepaidInterest(), Money());
  EXPECT_EQ(loan.Hist().Items(0)->PrepaidInterest(), Money());

  // A Canadian mortgage still prepays at the nominal rate.
  loan.SetMortgageDate(Day(2024, 4, 1));
  const Money nominal = loan.PrepaidInterest();
  loan.SetCanadianMortgage(true);
  loan.SetLoanAmount(Amount(100001));
  loan.SetLoanAmount(Amount(100000));
  EXPECT_EQ(loan.PrepaidInterest(), nominal);

  loan.SetIsMortgage(false);
  EXPECT_EQ(loan.PrepaidInterest(), Money());
  EXPECT_EQ(loan.MortgageDate(), loan.ContractDate());
}

TEST_F(MortgageLoanTest, OutsideMortgageModeTheStoredDateIsKeptButUnused) {
  SetTerms(loan, MortgageTerms());
  loan.SetMortgageDate(Day(2024, 4, 1));
  EXPECT_EQ(loan.MortgageDate(), Day(2024, 3, 15)) << "reads the contract date";
  EXPECT_EQ(loan.PrepaidInterest(), Money());
  // In mortgage mode the date is cut to whole days.
  loan.SetIsMortgage(true);
  loan.SetMortgageDate(Day(2024, 4, 1) + 0.75);
  EXPECT_EQ(loan.MortgageDate(), Day(2024, 4, 1));
  EXPECT_EQ(loan.PrepaidInterest(), Amount(533.33L));
}

TEST_F(MortgageLoanTest, TheFirstDueDateAndCompoundingStartFromTheMortgageDate) {
  SetTerms(loan, MortgageTerms());
  loan.SetIsMortgage(true);
  loan.AlignMortgageDate();
  loan.ResetFirstDueDate();
  EXPECT_EQ(loan.FirstDueDate(), Day(2024, 5, 1));

  loan.SetIsMortgage(false);
  loan.ResetFirstDueDate();
  EXPECT_EQ(loan.FirstDueDate(), Day(2024, 4, 15));

  // The earliest of mortgage date, first due date and contract date.
  loan.SetIsMortgage(true);
  loan.SetMortgageDate(Day(2024, 3, 1));
  EXPECT_EQ(loan.CompoundStartDate(), Day(2024, 3, 1));
  loan.SetMortgageDate(Day(2024, 4, 1));
  EXPECT_EQ(loan.CompoundStartDate(), Day(2024, 3, 15));
  loan.SetFirstDueDate(Day(2024, 3, 10));
  EXPECT_EQ(loan.CompoundStartDate(), Day(2024, 3, 10));
}

TEST_F(MortgageLoanTest, FinanceChargesMakeTheTotalPFCAndTheAmountFinanced) {
  SetTerms(loan, MortgageTerms());
  loan.SetIsMortgage(true);
  loan.AlignMortgageDate();
  loan.SetPFCPercent(1.5L);
  EXPECT_EQ(loan.PFCPercentAmount(), Amount(3000));
  loan.SetPFCFixedAmount(Amount(500));
  EXPECT_EQ(loan.TotalPFC(), Amount(4033.33L));
  EXPECT_EQ(loan.AmountFinanced(), Amount(195966.67L));

  // Kept as given: a negative charge raises the amount financed.
  loan.SetPFCFixedAmount(Amount(-500));
  EXPECT_EQ(loan.PFCFixedAmount(), Amount(-500));
  EXPECT_EQ(loan.AmountFinanced(), Amount(196966.67L));
  // Charges change results only, never rows.
  EXPECT_EQ(loan.Hist().Items(0)->Draw(), Amount(200000));
}

TEST_F(MortgageLoanTest, OneWriteRecomputesPrepaidRowsAndBalancesAndNotifiesOnce) {
  SetTerms(loan, MortgageTerms());
  loan.SetIsMortgage(true);
  loan.AlignMortgageDate();
  CountingSource source(&loan);
  loan.SetRate(12);
  EXPECT_EQ(source.count, 1);
  EXPECT_EQ(loan.Hist().Items(0)->PrepaidInterest(), Amount(1066.67L));
  EXPECT_EQ(loan.Hist().Items(0)->Rate(), "12.0000");
  EXPECT_EQ(loan.PaymentRow(1)->Interest().Opening(), Amount(2000)) << "fresh balances";
}

TEST_F(MortgageLoanTest, ClearLeavesMortgageModeAndKeepsTheCharges) {
  SetTerms(loan, MortgageTerms());
  loan.SetIsMortgage(true);
  loan.AlignMortgageDate();
  loan.SetPFCPercent(1);
  loan.SetPFCFixedAmount(Amount(250));
  CountingSource source(&loan);
  loan.Clear();
  EXPECT_EQ(source.count, 1);
  EXPECT_FALSE(loan.IsMortgage());
  EXPECT_EQ(loan.PrepaidInterest(), Money());
  EXPECT_EQ(loan.LoanAmount(), Money());
  EXPECT_EQ(loan.PFCPercent(), 1);
  EXPECT_EQ(loan.PFCFixedAmount(), Amount(250));
  EXPECT_EQ(loan.Hist().Items(0)->PrepaidInterest(), Money());
}

}  // namespace
}  // namespace ozmira
