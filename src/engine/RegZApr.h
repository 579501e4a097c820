// The annual percentage rate that U.S. lenders must disclose: Regulation Z
// (12 CFR 1026.22) computed by the actuarial method of its Appendix J, and
// the check of a disclosed APR against the regulation's tolerance. It
// stands beside the program's own APR (LoanAPRCalculator.h), which stays as
// it is; the two differ, most of all on weekly and other short periods.
//
// A transaction is its advances and its payments, each a whole day and an
// amount. Its term begins with the first advance (the contract date). The
// periods are the intervals from the beginning of the term to the first
// payment and between consecutive payments (and advances). Each is one of
// the regulation's standard intervals or a number of days:
//   - k months: from a date to the same date k months later; a series on
//     the last day of each month runs from last day to last day, and one on
//     the 29th or 30th falls on the last day of February where needed;
//   - a semimonth: two consecutive periods that together make one month
//     (payments on the 1st and the 16th, or the 15th and the last day);
//   - k weeks: 7k days; otherwise a number of days.
// The unit-period is the period, at most a year long, that occurs most
// often (more than once; on a tie the shorter). With none that occurs more
// than once it is the average period rounded to the nearest standard
// interval (on a tie the shorter); a single advance repaid by a single
// payment takes the term itself, at most a year.
//
// Each advance and payment then lies t whole unit-periods and a fraction f
// of one after the beginning of the term:
//   - a month: whole months counted back from the later date, f = days left / 30;
//   - a semimonth, k months: 30 x whole months + days left, over 15 or 30k;
//   - days, weeks: days over the days of the unit-period;
//   - a year: whole years back; the rest as months / 12 when it is a whole
//     number of months, else as days / 365;
// and the unit-period rate i solves the general equation
//   sum of A / ((1 + e i)(1 + i)^q) over the advances
//     = sum of P / ((1 + f i)(1 + i)^t) over the payments,
// the fraction earning simple interest. APR = i x unit-periods per year
// (365 a day, 52 a week, 24 a semimonth, 12 a month, 1 a year; divided by
// the count of a multiple) x 100, solved in extended precision to far
// inside 0.0001 percentage point.
//
// The APR is not defined when the payments cannot repay the amounts
// advanced (they add up to less), when nothing is advanced or paid, or when
// a payment falls before the term begins.
//
// Tolerance: a disclosed APR is accurate within 1/8 percentage point of
// this one, or 1/4 point in an irregular transaction: one with more than
// one advance, or with payment periods or payment amounts that vary, other
// than an odd first period and an odd first or final payment.
#pragma once

#include <optional>
#include <vector>

#include "common/Dates.h"

namespace ozmira {

class TMortgageLoan;

// One advance or payment: its day (the time of day is dropped) and its
// amount in currency units.
struct RegZFlow {
  TDateTime date = 0;
  long double amount = 0;
};

enum class RegZUnit { Days, Weeks, SemiMonth, Months, Year };

struct RegZUnitPeriod {
  RegZUnit unit = RegZUnit::Months;
  // Days, weeks or months in one unit-period; 1 for a semimonth and a year.
  int count = 1;

  long double PerYear() const;
  // The length in days, to compare unit-periods: a month is 365/12 days.
  long double Days() const;

  friend bool operator==(const RegZUnitPeriod&, const RegZUnitPeriod&) = default;
};

struct RegZAPRResult {
  bool defined = false;
  // Percent a year, unrounded; 0 when not defined.
  long double apr = 0;
  RegZUnitPeriod unitPeriod;
  bool irregular = false;

  // The tolerance of a disclosed APR in percentage points: 1/8, or 1/4 when
  // the transaction is irregular.
  long double Tolerance() const { return irregular ? 0.25L : 0.125L; }
};

// The APR of a transaction. The flows may come in any order; payments of 0
// are no payments.
RegZAPRResult ComputeRegZAPR(const std::vector<RegZFlow>& advances,
                             const std::vector<RegZFlow>& payments);

// The APR of a loan's schedule as it stands, without amortizing it again:
// the amount financed on the contract-date row, any draw of a later row,
// and the payment of every payment row (the last row's payoff included). A
// loan whose amortization did not complete has none.
RegZAPRResult RegZAPROf(const TMortgageLoan& loan);

struct DisclosedAPRCheck {
  // Disclosed less actual, in percentage points.
  long double difference = 0;
  long double tolerance = 0;
  bool within = false;
};

// How a disclosed APR (percent a year) compares with the actual one; none
// when the actual APR is not defined. Exactly the tolerance away is within.
std::optional<DisclosedAPRCheck> CheckDisclosedAPR(long double disclosed,
                                                   const RegZAPRResult& actual);

}  // namespace ozmira
