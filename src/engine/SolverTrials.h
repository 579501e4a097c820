// A bound on the trials of each solver search, for harnesses that feed the
// engine arbitrary loans and must keep one loan cheap (the fuzz harnesses).
//
// A trial is one amortization of the schedule at a trial value (a payment,
// a rate, an amount, a number of payments). With a bound of N, a search
// that has made about N trials stops and keeps the best value it has, as
// it does when it runs out of values to try. The bound holds for the
// calling thread; 0, the default, is no bound, and the program never sets
// one, so its results never depend on it.
#pragma once

namespace ozmira {

// Sets this thread's bound (0 or less: none) and returns the one before.
int SetMostSolverTrials(int most);
int MostSolverTrials();

// The trials of one search under this thread's bound.
class TrialBudget {
 public:
  TrialBudget();
  // Whether the search may make one more trial (and counts it).
  bool Take();

 private:
  int left_;  // < 0: unbounded
};

}  // namespace ozmira
