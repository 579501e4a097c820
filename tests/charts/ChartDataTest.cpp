// What the charts draw of a loan: one point per payment row, interest paid
// so far ending at the loan's total interest, and fiscal-year bars that add
// up to the loan's totals, whatever rows the schedule holds besides the
// payments (contract row, compounding rows, prepaid interest).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "charts/ChartData.h"
#include "common/Dates.h"
#include "common/RegionalSettings.h"
#include "document/LoanDocument.h"

namespace ozmira {
namespace {

std::string Example(const std::string& name) {
  std::ifstream in(std::filesystem::path(OZMIRA_EXAMPLES_DIR) / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ChartDataTest, SeriesFollowThePaymentRowsAndYearsAddUpToTheTotals) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  struct Case {
    const char* document;
    const char* compound;  // an actuarial loan compounding apart from its payments
    int endMonth, endDay;
  };
  const Case cases[] = {
      {"plain-monthly.ozp", nullptr, 12, 31},
      {"plain-monthly.ozp", nullptr, 6, 30},
      {"balloon.ozp", nullptr, 3, 31},
      {"mortgage-pfc.ozp", nullptr, 9, 30},
      {"actuarial-quarterly.ozp", nullptr, 12, 31},
      {"actuarial-quarterly.ozp", "Weekly", 6, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.document) + " " + std::to_string(c.endMonth));
    TDocWrapper loan;
    loan.LoadFromText(Example(c.document));
    if (c.compound != nullptr) loan.CompoundFrequency().SetName(c.compound);
    loan.SetFiscalYearEndMonth(c.endMonth);
    loan.SetFiscalYearEndDay(c.endDay);
    loan.SetState(lsConstruction);
    loan.Calculate();

    const LoanChartData data = ChartDataOf(loan);
    ASSERT_EQ(static_cast<int>(data.balance.size()), loan.NoPmts());
    ASSERT_EQ(data.cumulativeInterest.size(), data.balance.size());
    for (int n = 1; n <= loan.NoPmts(); ++n) {
      const THistoryRow& row = *loan.PaymentRow(n);
      EXPECT_EQ(data.balance[static_cast<size_t>(n - 1)].date, row.Date());
      EXPECT_EQ(data.balance[static_cast<size_t>(n - 1)].value, row.Balance());
    }
    EXPECT_EQ(data.balance.back().value, Money());
    EXPECT_EQ(data.cumulativeInterest.back().value, loan.TotalInterest());

    Money principal, interest;
    int previous = 0;
    for (const FiscalYear& year : data.years) {
      EXPECT_GT(year.year, previous);
      previous = year.year;
      principal += year.principal;
      interest += year.interest;
    }
    EXPECT_EQ(principal, loan.TotalPrincipal());
    EXPECT_EQ(interest, loan.TotalInterest());
  }
}

// A fiscal year ending on 30 June: a payment on 1 July belongs to the next
// year's bar, one on 1 June to this year's.
TEST(ChartDataTest, PaymentsFallIntoTheirFiscalYear) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  TDocWrapper loan;
  InBatch(loan, [&] {
    loan.SetContractDate(EncodeDate(2024, 5, 1));
    loan.SetFirstDueDate(EncodeDate(2024, 6, 1));
    loan.SetLoanAmount(Money::FromReal(3000));
    loan.SetRate(12);
    loan.SetNoPmts(3);
    loan.SetFiscalYearEndMonth(6);
    loan.SetFiscalYearEndDay(30);
  });
  loan.Calculate();
  const LoanChartData data = ChartDataOf(loan);
  ASSERT_EQ(data.years.size(), 2u);
  EXPECT_EQ(data.years[0].year, 2024);
  EXPECT_EQ(data.years[0].count, 1);
  EXPECT_EQ(data.years[1].year, 2025);
  EXPECT_EQ(data.years[1].count, 2);
  EXPECT_EQ(data.years[1].principal,
            loan.PaymentRow(2)->PrincipalPaid() + loan.PaymentRow(3)->PrincipalPaid());
}

}  // namespace
}  // namespace ozmira
