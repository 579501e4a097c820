#include "engine/HistoryRow.h"

#include <gtest/gtest.h>

#include <string>

#include "common/Exceptions.h"
#include "common/RegionalSettings.h"
#include "engine/Account.h"
#include "engine/History.h"
#include "engine/LoanHistory.h"
#include "engine/LoanTestSupport.h"

namespace ozmira {
namespace {

using test::Amount;

// A bare history that counts the change reports of its rows.
class CountingHistory : public TCustomHistory {
 public:
  int reports = 0;

 protected:
  void Update(TCollectionItem*) override { ++reports; }
};

class HistoryRowTest : public ::testing::Test {
 protected:
  HistoryRowTest() : row(*history.Add()) { history.reports = 0; }
  ScopedRegionalSettings us{RegionalSettings::UnitedStates()};
  CountingHistory history;
  THistoryRow& row;
};

TEST_F(HistoryRowTest, WritesAreCleanedBeforeTheyAreComparedAndReportOnlyRealChanges) {
  row.SetDate(45000.75);
  EXPECT_EQ(row.Date(), 45000);
  row.SetDate(45000.2);
  EXPECT_EQ(history.reports, 1);

  struct Case {
    long double written;
    long double stored;
  } cases[] = {{12.3456L, 12.35L}, {-12.3456L, -12.35L}, {0.005L, 0.01L}, {0.004L, 0}};
  for (const Case& c : cases) {
    THistoryRow& r = *history.Add();
    history.reports = 0;
    r.SetRegularPmt(Amount(c.written));
    r.SetDraw(Amount(c.written));
    r.SetPrepaidInterest(Amount(c.written));
    EXPECT_EQ(r.RegularPmt(), Amount(c.stored)) << static_cast<double>(c.written);
    EXPECT_EQ(r.Draw(), Amount(c.stored)) << static_cast<double>(c.written);
    EXPECT_EQ(r.PrepaidInterest(), Amount(c.stored)) << static_cast<double>(c.written);
    const int effective = c.stored == 0 ? 0 : 3;
    EXPECT_EQ(history.reports, effective) << static_cast<double>(c.written);
    // The same amount once more, unrounded: nothing to report.
    r.SetRegularPmt(Amount(c.written));
    EXPECT_EQ(history.reports, effective);
  }
}

TEST_F(HistoryRowTest, OnlyACompoundingChangeOfTheFlagsIsReported) {
  row.SetFlags({rtPayment});
  row.SetFlags({rtPayment, rtCtrDate});
  EXPECT_EQ(history.reports, 0);
  EXPECT_EQ(row.Flags(), (THistoryRowTypes{rtPayment, rtCtrDate}));
  row.SetFlags({rtPayment, rtCompound});
  EXPECT_EQ(history.reports, 1);
  row.SetFlags({});
  EXPECT_EQ(history.reports, 2);
  row.SetDescription("note");
  row.SetDescription("note");
  EXPECT_EQ(history.reports, 3);
}

TEST_F(HistoryRowTest, RateTextsUnderBothDecimalSeparators) {
  struct Case {
    const char* text;
    long double rate;
  } cases[] = {{"7,5", 7.5L},   {"7.5", 7.5L},   {"(7.5)", -7.5L}, {"7.5-", -7.5L},
               {"-7.5", -7.5L}, {" 7,5 ", 7.5L}, {"12", 12}};
  for (const RegionalSettings& settings :
       {RegionalSettings::UnitedStates(), RegionalSettings::Germany()}) {
    ScopedRegionalSettings regional(settings);
    for (const Case& c : cases) {
      THistoryRow& r = *history.Add();
      r.SetRate(c.text);
      EXPECT_TRUE(r.HasRate()) << c.text;
      EXPECT_EQ(r.RateValue(), c.rate) << c.text << " with " << settings.decimalSeparator;
    }
  }
  {
    ScopedRegionalSettings german(RegionalSettings::Germany());
    row.SetRate("7.5");
    EXPECT_EQ(row.Rate(), "7,5000");
  }
  EXPECT_EQ(row.Rate(), "7.5000");
  history.reports = 0;
  row.SetRate("7.5000");
  EXPECT_EQ(history.reports, 0) << "the text read back is the current one";
  row.SetRate("");
  EXPECT_FALSE(row.HasRate());
  EXPECT_EQ(row.Rate(), "");
  EXPECT_EQ(history.reports, 1);
}

TEST_F(HistoryRowTest, ARateTextNeitherConversionTakesRaisesTheStrictErrorAndKeepsTheRate) {
  row.SetRate("6.25");
  history.reports = 0;
  for (const char* text : {"abc", "(-7.5)", "--7.5", "1.234,5", "7.5%"}) {
    try {
      row.SetRate(text);
      ADD_FAILURE() << text << " was accepted";
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.Message(), std::string("'") + text + "' is not a valid floating point value");
    }
    EXPECT_EQ(row.RateValue(), 6.25L) << text;
  }
  EXPECT_EQ(history.reports, 0);
}

TEST(HistoryRowEscrowTest, TheDefaultComesFromTheLoanAndAnEqualOverrideIsDropped) {
  TLoanHistory loan;
  loan.SetDefaultEscrowPayment(Amount(50));
  THistoryRow& payment = *loan.Hist().Add();
  THistoryRow& other = *loan.Hist().Add();
  payment.SetFlags({rtPayment});

  EXPECT_EQ(payment.EscrowPayment(), Amount(50));
  payment.SetEscrowPayment(Amount(50));
  EXPECT_FALSE(payment.HasEscrowOverride());
  payment.SetEscrowPayment(Amount(60));
  EXPECT_TRUE(payment.HasEscrowOverride());
  EXPECT_EQ(payment.EscrowPayment(), Amount(60));
  EXPECT_EQ(payment.TotalPayment(), Amount(60));
  payment.SetEscrowPayment(Amount(50));
  EXPECT_FALSE(payment.HasEscrowOverride());
  loan.SetDefaultEscrowPayment(Amount(70));
  EXPECT_EQ(payment.EscrowPayment(), Amount(70));

  EXPECT_EQ(other.EscrowPayment(), Money());
  other.SetEscrowPayment(Money());
  EXPECT_FALSE(other.HasEscrowOverride());
  other.SetEscrowPayment(Amount(-5));
  EXPECT_FALSE(other.HasEscrowOverride()) << "a negative escrow is 0";
  other.SetEscrowPayment(Amount(5));
  EXPECT_EQ(other.EscrowPayment(), Amount(5));
}

TEST(HistoryRowEscrowTest, APaymentRowWithoutALoanIsAProgramError) {
  THistory orphan;
  THistoryRow& row = *orphan.Add();
  EXPECT_EQ(row.EscrowPayment(), Money()) << "only payment rows ask for the default";
  row.SetFlags({rtPayment});
  try {
    row.EscrowPayment();
    ADD_FAILURE();
  } catch (const EProgramError& error) {
    EXPECT_EQ(error.Message(),
              "Program Error: THistory.GetDefaultEscrowPayment has not been checked");
  }
  TCustomHistory bare;
  bare.Add()->SetFlags({rtPayment});
  EXPECT_THROW(
      {
        try {
          bare.Items(0)->EscrowPayment();
        } catch (const EProgramError& error) {
          EXPECT_EQ(error.Message(),
                    "Program Error: TCustomHistory.GetDefaultEscrowPayment has not been checked");
          throw;
        }
      },
      EProgramError);
}

TEST_F(HistoryRowTest, AssignCopiesTheScheduleDataButNotEscrowOrDescription) {
  TCustomHistory sources;
  THistoryRow& source = *sources.Add();
  source.SetFlags({rtCtrDate, rtCompound});
  source.SetDate(45000);
  source.SetDraw(Amount(1000));
  source.SetRegularPmt(Amount(20));
  source.SetPrepaidInterest(Amount(3));
  source.SetRate("7.25");
  source.SetEscrowPayment(Amount(9));
  source.SetDescription("first");
  source.Principal().SetOpening(Amount(11));
  source.Interest().SetAdded(Amount(12));
  source.Prepaid().SetPaid(Amount(13));

  row.SetDescription("mine");
  row.SetEscrowPayment(Amount(4));
  history.reports = 0;
  row.Assign(source);
  EXPECT_EQ(history.reports, 0);
  EXPECT_EQ(row.Flags(), source.Flags());
  EXPECT_EQ(row.Date(), 45000);
  EXPECT_EQ(row.Draw(), Amount(1000));
  EXPECT_EQ(row.RegularPmt(), Amount(20));
  EXPECT_EQ(row.PrepaidInterest(), Amount(3));
  EXPECT_EQ(row.RateValue(), 7.25L);
  EXPECT_EQ(row.Principal().Opening(), Amount(11));
  EXPECT_EQ(row.Interest().Added(), Amount(12));
  EXPECT_EQ(row.Prepaid().Paid(), Amount(13));
  EXPECT_EQ(row.EscrowPayment(), Amount(4));
  EXPECT_EQ(row.Description(), "mine");

  source.RemoveRate();
  row.Assign(source);
  EXPECT_FALSE(row.HasRate());

  TAccount account;
  EXPECT_THROW(row.Assign(account), EConvertError);
  EXPECT_THROW(account.Assign(row), EConvertError);
}

}  // namespace
}  // namespace ozmira
