#include "engine/SolverTrials.h"

namespace ozmira {

namespace {

thread_local int mostTrials = 0;

}  // namespace

int SetMostSolverTrials(int most) {
  const int before = mostTrials;
  mostTrials = most > 0 ? most : 0;
  return before;
}

int MostSolverTrials() {
  return mostTrials;
}

TrialBudget::TrialBudget() : left_(mostTrials > 0 ? mostTrials : -1) {}

bool TrialBudget::Take() {
  if (left_ < 0) return true;
  if (left_ == 0) return false;
  --left_;
  return true;
}

}  // namespace ozmira
