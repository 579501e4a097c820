// The bounded mode of the harnesses that calculate loans, for long
// campaigns: OZMIRA_FUZZ_MOST_PAYMENTS=N in the environment leaves a loan
// of more than N payments, or one solved for its number of payments (whose
// schedule the solver may make as long as the engine allows), loaded but
// not calculated; OZMIRA_FUZZ_MOST_TRIALS=M bounds each solver search of a
// calculated loan to about M trial schedules (the search keeps the best
// value found so far). So one input costs milliseconds, and the fuzzer
// spends its time on the loader and on the calculation of ordinary loans.
#pragma once

#include <cstdlib>

#include "document/LoanDocument.h"
#include "engine/SolverTrials.h"

namespace ozmira::fuzz {

// 0: every loan is calculated.
inline int& MostPayments() {
  static int most = 0;
  return most;
}

// Reads both bounds from the environment; once, at the harness's start.
inline void ReadBounds() {
  if (const char* most = std::getenv("OZMIRA_FUZZ_MOST_PAYMENTS")) MostPayments() = std::atoi(most);
  if (const char* most = std::getenv("OZMIRA_FUZZ_MOST_TRIALS")) {
    SetMostSolverTrials(std::atoi(most));
  }
}

inline bool WorthCalculating(const TDocWrapper& doc) {
  if (MostPayments() <= 0) return true;
  return doc.NoPmts() <= MostPayments() && doc.WhatToCalc() != sfNoPmts;
}

}  // namespace ozmira::fuzz
