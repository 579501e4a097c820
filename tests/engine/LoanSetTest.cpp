#include "engine/LoanSet.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LoanSource.h"
#include "engine/LoanTestSupport.h"

namespace ozmira {
namespace {

using test::CountingSource;
using test::ShownErrors;

// A loan with one pretend property: every write recomputes (counted).
class ProbeLoan : public TLoanSet {
 public:
  using TLoanSet::TLoanSet;
  void Write() { Changed(); }
  int recomputes = 0;

 protected:
  void DataChanged() override {
    ++recomputes;
    TLoanSet::DataChanged();
  }
};

TEST(LoanSetTest, BatchesRecomputeOnceAtTheOuterEnd) {
  ProbeLoan loan;
  CountingSource source(&loan);
  loan.Write();
  EXPECT_EQ(loan.recomputes, 1);
  EXPECT_EQ(source.count, 1);

  loan.BeginUpdate();
  loan.Write();
  loan.BeginUpdate();
  loan.Write();
  loan.EndUpdate();
  EXPECT_EQ(loan.recomputes, 1) << "the inner end must not recompute";
  loan.Write();
  loan.EndUpdate();
  EXPECT_EQ(loan.recomputes, 2);
  EXPECT_EQ(source.count, 2);
}

TEST(LoanSetTest, HoldRecomputesButTellsSourcesOnceWhenReleased) {
  ProbeLoan loan;
  CountingSource first(&loan);
  CountingSource second(&loan);
  CountingSource disabled(&loan);
  disabled.SetEnabled(false);

  loan.DisableNotify();
  loan.DisableNotify();
  loan.Write();
  loan.Write();
  loan.EnableNotify();
  EXPECT_EQ(loan.recomputes, 2);
  EXPECT_EQ(first.count, 0);
  loan.EnableNotify();
  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(second.count, 1);
  EXPECT_EQ(disabled.count, 0);

  // Enabling tells at once, even though nothing changed.
  disabled.SetEnabled(true);
  EXPECT_EQ(disabled.count, 1);
  disabled.SetEnabled(true);
  EXPECT_EQ(disabled.count, 1);

  // An unbalanced release opens nothing for good.
  loan.EnableNotify();
  EXPECT_EQ(loan.NotifyHold(), 0);
}

// The two ways to open and close a batch or a hold around a piece of work:
// closed also when the work fails, and the work's error is the one that
// comes out, even when closing fails too.
TEST(LoanSetTest, InBatchAndHoldingNotifyCloseAlsoAfterAFailure) {
  ProbeLoan loan;
  CountingSource source(&loan);
  EXPECT_EQ(InBatch(loan,
                    [&] {
                      loan.Write();
                      loan.Write();
                      return 42;
                    }),
            42);
  EXPECT_EQ(loan.recomputes, 1);

  EXPECT_THROW(InBatch(loan,
                       [&] {
                         loan.Write();
                         throw std::runtime_error("work");
                       }),
               std::runtime_error);
  EXPECT_EQ(loan.UpdateDepth(), 0);
  EXPECT_EQ(loan.recomputes, 2) << "the batch ended and recomputed";

  const int told = source.count;
  EXPECT_THROW(HoldingNotify(loan,
                             [&] {
                               loan.Write();
                               throw std::runtime_error("work");
                             }),
               std::runtime_error);
  EXPECT_EQ(loan.NotifyHold(), 0);
  EXPECT_EQ(source.count, told + 1) << "released once";

  try {
    RunThenEnd([] { throw std::runtime_error("work"); }, [] { throw std::logic_error("end"); });
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "work");
  }
}

TEST(LoanSetTest, SourcesAreToldInAttachOrderAndOnAttachAndDetach) {
  ProbeLoan loan;
  std::vector<std::string> log;
  TLoanSource a, b;
  a.SetOnDataChanged([&](TLoanSource& s) { log.push_back(s.Loan() ? "a" : "a:none"); });
  b.SetOnDataChanged([&](TLoanSource& s) { log.push_back(s.Loan() ? "b" : "b:none"); });
  b.SetLoan(&loan);
  a.SetLoan(&loan);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
  log.clear();
  loan.Write();
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));

  // Writing the same loan again detaches and re-attaches: told twice, and
  // the source moves to the end of the list.
  log.clear();
  b.SetLoan(&loan);
  EXPECT_EQ(log, (std::vector<std::string>{"b:none", "b"}));
  EXPECT_EQ(loan.Sources(1), &b);

  log.clear();
  a.SetLoan(nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"a:none"}));
  EXPECT_EQ(loan.SourceCount(), 1);
}

TEST(LoanSetTest, DestroyingTheLoanTellsEachSourceOnceMoreAndLeavesItWithoutLoan) {
  auto* loan = new ProbeLoan;
  CountingSource a(loan), b(loan);
  delete loan;
  EXPECT_EQ(a.count, 1);
  EXPECT_EQ(b.count, 1);
  EXPECT_EQ(a.Loan(), nullptr);
  EXPECT_EQ(a.lastLoan, nullptr);
  EXPECT_EQ(b.Loan(), nullptr);
}

TEST(LoanSetTest, DestroyingASourceDetachesItSilently) {
  ProbeLoan loan;
  auto* source = new CountingSource(&loan);
  int told = 0;
  source->SetOnDataChanged([&](TLoanSource&) { ++told; });
  delete source;
  EXPECT_EQ(told, 0);
  EXPECT_EQ(loan.SourceCount(), 0);
  loan.Write();  // nothing dangles
}

TEST(LoanSetTest, AHandlersExceptionIsShownAndTheOtherSourcesAreStillTold) {
  ShownErrors shown;
  ProbeLoan loan;
  TLoanSource failing;
  failing.SetOnDataChanged([](TLoanSource& s) {
    if (s.Loan() != nullptr) throw std::runtime_error("window could not redraw");
  });
  failing.SetLoan(&loan);
  CountingSource after(&loan);
  shown.Clear();

  EXPECT_NO_THROW(loan.Write());
  EXPECT_EQ(after.count, 1);
  EXPECT_EQ(shown.Messages(), (std::vector<std::string>{"window could not redraw"}));
}

TEST(LoanSetTest, AHandlerMayDetachSourcesWhileBeingTold) {
  ProbeLoan loan;
  TLoanSource first;
  CountingSource second;
  first.SetOnDataChanged([&](TLoanSource&) { second.SetLoan(nullptr); });
  first.SetLoan(&loan);
  second.SetLoan(&loan);
  second.count = 0;
  loan.Write();
  EXPECT_EQ(second.count, 1) << "told once, by its own detaching, not by the loan";
  EXPECT_EQ(second.Loan(), nullptr);
}

TEST(LoanSetTest, LoadingIsQuietUntilLoaded) {
  ProbeLoan loan;
  CountingSource source(&loan);
  loan.BeginLoading();
  loan.Write();
  loan.DisableNotify();
  loan.EnableNotify();
  EXPECT_EQ(loan.recomputes, 0);
  EXPECT_EQ(source.count, 0);
  loan.Loaded();
  EXPECT_FALSE(loan.IsLoading());
  EXPECT_EQ(source.count, 1);
}

}  // namespace
}  // namespace ozmira
