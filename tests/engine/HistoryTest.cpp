#include "engine/History.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/LoanHistory.h"
#include "engine/LoanTestSupport.h"

namespace ozmira {
namespace {

using test::Amount;

// Rows dated 10, 20, 20, 30 (day numbers), each described by its position.
class HistoryTest : public ::testing::Test {
 protected:
  HistoryTest() {
    const char* names[] = {"a", "b", "c", "d"};
    const double dates[] = {10, 20, 20, 30};
    for (int i = 0; i < 4; ++i) {
      THistoryRow* row = history.Add();
      row->SetDate(dates[i]);
      row->SetDescription(names[i]);
    }
  }
  std::string Order() const {
    std::string order;
    for (int i = 0; i < history.Count(); ++i) {
      const std::string& name = history.Items(i)->Description();
      order += name.empty() ? std::string("_") : name;
    }
    return order;
  }
  TCustomHistory history;
};

TEST_F(HistoryTest, DateLookups) {
  struct Case {
    double date;
    int lastOnOrBefore;
    int firstOnOrAfter;
  } cases[] = {{5, -1, 0},   {10, 0, 0}, {15, 0, 1}, {20, 2, 1},
               {20.5, 2, 3}, {30, 3, 3}, {31, 3, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(history.LastIndexOnOrBefore(c.date), c.lastOnOrBefore) << c.date;
    EXPECT_EQ(history.IndexOnOrAfter(c.date), c.firstOnOrAfter) << c.date;
    THistoryRow* found = history.FindOnOrAfter(c.date);
    EXPECT_EQ(found, c.firstOnOrAfter < 0 ? nullptr : history.Items(c.firstOnOrAfter));
  }
  TCustomHistory empty;
  EXPECT_EQ(empty.LastIndexOnOrBefore(10), -1);
  EXPECT_EQ(empty.IndexOnOrAfter(10), -1);
}

TEST_F(HistoryTest, AddDatedGoesAfterEveryRowOfTheSameDate) {
  history.AddDated(20.9)->SetDescription("e");
  history.AddDated(5)->SetDescription("f");
  history.AddDated(40)->SetDescription("g");
  EXPECT_EQ(Order(), "fabcedg");
  EXPECT_EQ(history.Items(4)->Date(), 20);
  history.InsertDated(1, 99)->SetDescription("h");
  EXPECT_EQ(Order(), "fhabcedg");
}

TEST_F(HistoryTest, EnsureRowFindsTheDateOrInsertsItInOrder) {
  THistoryRow* existing = history.EnsureRow({rtPayment}, 20);
  EXPECT_EQ(existing, history.Items(1)) << "the first row of that date";
  EXPECT_EQ(history.Count(), 4);
  existing->SetFlags({rtPayment, rtCompound});
  EXPECT_EQ(history.EnsureRow({rtCtrDate}, 20)->Flags(),
            (THistoryRowTypes{rtCtrDate, rtCompound, rtPayment}))
      << "flags are added, never taken away";

  THistoryRow* between = history.EnsureRow({rtCtrDate}, 25.6);
  EXPECT_EQ(between->Date(), 25);
  EXPECT_EQ(history.EnsureRow({}, 25.1), between) << "a time of day finds the same row";
  THistoryRow* last = history.EnsureRow({rtCtrDate}, 35);
  EXPECT_EQ(Order(), "abc_d_");
  EXPECT_EQ(history.Items(3), between);
  EXPECT_EQ(history.Items(5), last);
  EXPECT_EQ(last->Flags(), (THistoryRowTypes{rtCtrDate}));
}

// A loan that counts its recomputations and the row reports it gets.
class CountingLoan : public TLoanHistory {
 public:
  int recomputes = 0;
  std::vector<THistoryRow*> reported;
  void RowChanged(THistoryRow* row) override {
    reported.push_back(row);
    TLoanHistory::RowChanged(row);
  }

 protected:
  void DataChanged() override {
    ++recomputes;
    TLoanHistory::DataChanged();
  }
};

// The payment rows are indexed; every way a row can gain, lose or move its
// payment mark must show in the next answer, also the ways that report
// nothing (a payment mark alone, Assign, changes inside an update).
TEST_F(HistoryTest, PaymentRowFollowsEveryChangeOfTheRows) {
  const auto payments = [&] {
    std::string names;
    for (int n = 1; n <= history.PaymentRowCount(); ++n)
      names += history.PaymentRow(n)->Description();
    EXPECT_EQ(history.PaymentRow(history.PaymentRowCount() + 1), nullptr);
    return names;
  };
  EXPECT_EQ(payments(), "");
  history.Items(1)->SetFlags({rtPayment});
  history.Items(3)->SetFlags({rtPayment, rtCompound});
  EXPECT_EQ(payments(), "bd");
  EXPECT_EQ(history.PaymentRow(0), nullptr);

  history.Move(3, 0);
  EXPECT_EQ(payments(), "db") << "moved";
  history.Items(3)->Assign(*history.Items(2));
  EXPECT_EQ(payments(), "dbc") << "assigned";
  history.Items(2)->Reset();
  EXPECT_EQ(payments(), "dc") << "reset";

  history.BeginUpdate();
  history.Delete(0);
  THistoryRow* added = history.Add();
  added->SetDescription("e");
  added->SetFlags({rtPayment});
  EXPECT_EQ(payments(), "ce") << "inside an update";
  history.EndUpdate();
  history.DeleteRange(0, history.Count());
  EXPECT_EQ(payments(), "");
}

TEST(LoanHistoryRowsTest, EveryRowChangeReachesTheLoanAndANewRowRecomputesOnce) {
  CountingLoan loan;
  THistory& hist = loan.Hist();
  THistoryRow* first = hist.Add();
  EXPECT_EQ(loan.recomputes, 1);
  EXPECT_EQ(loan.reported, (std::vector<THistoryRow*>{nullptr}));

  loan.reported.clear();
  loan.recomputes = 0;
  hist.InsertDated(0, 100);
  EXPECT_EQ(loan.recomputes, 1) << "add, date and move make one recomputation";
  EXPECT_EQ(hist.Items(1), first);

  loan.reported.clear();
  first->SetRegularPmt(Amount(5));
  EXPECT_EQ(loan.reported, (std::vector<THistoryRow*>{first}));
  hist.Delete(0);
  hist.Items(0)->SetIndex(0);
  EXPECT_EQ(loan.reported.back(), nullptr);

  // While the loan is loading, rows tell it nothing.
  loan.reported.clear();
  loan.BeginLoading();
  hist.AddDated(200);
  first->SetDraw(Amount(1));
  EXPECT_TRUE(loan.reported.empty());
  loan.Loaded();
}

}  // namespace
}  // namespace ozmira
