#include "engine/EuAprc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "common/Money.h"
#include "engine/History.h"
#include "engine/HistoryRow.h"
#include "engine/MonthCount.h"
#include "engine/MortgageLoan.h"

namespace ozmira {

namespace {

using Day = std::int64_t;

Day DayOf(TDateTime date) {
  return static_cast<Day>(DateOf(date));
}

// The days of the complete year that ends on `day`: from the same day a
// year before (the 28th for a 29 February), 366 when it holds a 29 February.
Day DaysInYearEndingOn(Day day) {
  const YearMonthDay date = DecodeDate(static_cast<TDateTime>(day));
  return day - MonthsBefore(date, 12, static_cast<int>(date.day));
}

// Where a date lies after the first drawdown: whole periods counted back
// from it, and the days left between the first drawdown and the day the
// count stopped, as a fraction of the year that ends on that day.
struct Position {
  std::int64_t whole = 0;
  long double fraction = 0;
};

int PeriodsPerYear(EuTimeUnit unit) {
  switch (unit) {
    case EuTimeUnit::Days:
      return 1;  // whole years, then days
    case EuTimeUnit::Weeks:
      return 52;
    case EuTimeUnit::Months:
      break;
  }
  return 12;
}

// The days over the year that ends on `reached`.
long double DaysOver(Day days, Day reached) {
  return days == 0 ? 0.0L
                   : static_cast<long double>(days) /
                         static_cast<long double>(DaysInYearEndingOn(reached));
}

// Whole weeks and the days left before them; the fraction of those days
// depends only on how many they are, so each is worked out once.
class WeekPositions {
 public:
  explicit WeekPositions(Day start) : start_(start) {}

  Position Of(Day day) {
    const Day days = day - start_;
    const auto rest = static_cast<size_t>(days % 7);
    if (fractions_[rest] < 0)
      fractions_[rest] = DaysOver(static_cast<Day>(rest), start_ + static_cast<Day>(rest));
    return {days / 7, fractions_[rest]};
  }

 private:
  Day start_;
  std::array<long double, 7> fractions_{-1, -1, -1, -1, -1, -1, -1};
};

// Whole months (or years, for EuTimeUnit::Days) counted back from date, its
// month counted back to the anchor day, then the days left.
Position MonthPosition(Day start, const YearMonthDay& from, const YearMonthDay& date, int anchor,
                       EuTimeUnit unit) {
  int months =
      (date.year - from.year) * 12 + static_cast<int>(date.month) - static_cast<int>(from.month);
  if (unit == EuTimeUnit::Days) months -= months % 12;
  Day reached = MonthsBefore(date, months, anchor);
  if (reached < start) {
    months -= unit == EuTimeUnit::Days ? 12 : 1;
    reached = MonthsBefore(date, months, anchor);
  }
  const int perUnit = unit == EuTimeUnit::Days ? 12 : 1;
  return {months / perUnit, DaysOver(reached - start, reached)};
}

// One term of the equation: drawdowns count positive, repayments and
// charges negative.
struct Term {
  Position at;
  long double amount = 0;
};

// The terms discounted to the first drawdown at the force y = ln(1 + X),
// and the derivative in y. The terms are in order of whole periods, so
// each discount factor grows from the last; only the days of a term need
// an exponential of their own, and a series of payments mostly has the same
// days left over (an odd first period), so the last one is kept.
std::pair<long double, long double> Balance(const std::vector<Term>& terms, int perYear,
                                            long double y) {
  const long double perPeriod = std::exp(-y / static_cast<long double>(perYear));
  long double value = 0;
  long double slope = 0;
  std::int64_t reached = 0;
  long double discount = 1;
  long double lastFraction = 0;
  long double lastDays = 1;
  for (const Term& term : terms) {
    if (term.at.whole != reached) {
      discount *= PowerOf(perPeriod, term.at.whole - reached);
      reached = term.at.whole;
    }
    long double present = term.amount * discount;
    if (term.at.fraction != lastFraction) {
      lastFraction = term.at.fraction;
      lastDays = std::exp(-lastFraction * y);
    }
    present *= lastDays;
    const long double years =
        static_cast<long double>(term.at.whole) / static_cast<long double>(perYear) +
        term.at.fraction;
    value += present;
    slope -= years * present;
  }
  return {value, slope};
}

// The rate X at which the terms balance, solved in y = ln(1 + X), which
// spans every rate above -100 %: a bracket with the balance below 0 at its
// low end and above at its high end, then Newton's method from the
// bracket's secant, kept inside the bracket.
std::optional<long double> SolveRate(const std::vector<Term>& terms, int perYear,
                                     long double balanceAtZero, long double longestYears) {
  // Past e^40 the rate has no meaning; below, the powers must stay finite.
  constexpr long double kHighest = 40;
  const long double lowest = -std::min(40.0L, 10000.0L / std::max(1.0L, longestYears));
  long double low = 0;
  long double lowValue = balanceAtZero;
  long double high = 0;
  long double highValue = balanceAtZero;
  if (balanceAtZero < 0) {
    high = 0.05L;
    while ((highValue = Balance(terms, perYear, high).first) <= 0) {
      low = high;
      lowValue = highValue;
      high *= 2;
      if (high > kHighest) return std::nullopt;
    }
  } else {
    low = -0.05L;
    while ((lowValue = Balance(terms, perYear, low).first) >= 0) {
      high = low;
      highValue = lowValue;
      low *= 2;
      if (low < lowest) return std::nullopt;
    }
  }
  long double y = low - (high - low) * lowValue / (highValue - lowValue);
  for (int iteration = 0; iteration < 200; ++iteration) {
    const auto [value, slope] = Balance(terms, perYear, y);
    if (value == 0) break;
    (value < 0 ? low : high) = y;
    long double next = slope != 0 ? y - value / slope : low;
    if (!(next > low && next < high)) next = (low + high) / 2;
    const long double step = std::fabs(next - y);
    y = next;
    // X moves by (1 + X) times the step of y: stop far inside 1e-10.
    if (step * std::exp(y) <= 1e-13L || high - low <= 1e-16L) break;
  }
  return std::expm1(y);
}

// The scratch space of one computation, kept from one to the next so that
// a keystroke on a long schedule allocates nothing.
struct Workspace {
  std::vector<std::pair<Day, long double>> drawdowns;
  std::vector<std::pair<Day, long double>> payments;
  std::vector<YearMonthDay> dates;
  std::vector<Term> terms;

  void Clear() {
    drawdowns.clear();
    payments.clear();
    dates.clear();
    terms.clear();
  }
};

Workspace& ClearedWorkspace() {
  thread_local Workspace workspace;
  workspace.Clear();
  return workspace;
}

EuAPRCResult Compute(Workspace& w, EuTimeUnit unit) {
  for (auto* flows : {&w.drawdowns, &w.payments}) {
    std::erase_if(*flows, [](const auto& flow) { return flow.second == 0; });
  }
  if (w.drawdowns.empty() || w.payments.empty()) return {};
  const Day start = std::min_element(w.drawdowns.begin(), w.drawdowns.end())->first;
  long double drawn = 0;
  long double paid = 0;
  SeriesDays kept;
  Day last = start;
  // Weeks need no calendar; months decode each day once.
  const bool calendar = unit != EuTimeUnit::Weeks;
  for (auto* flows : {&w.drawdowns, &w.payments}) {
    for (const auto& [day, amount] : *flows) {
      if (day < start) return {};
      (flows == &w.drawdowns ? drawn : paid) += amount;
      if (calendar) {
        w.dates.push_back(DecodeDate(static_cast<TDateTime>(day)));
        kept.Add(w.dates.back());
      }
      last = std::max(last, day);
    }
  }
  // Everything on the day of the drawdown balances at every rate or none.
  if (last == start) return {};
  const YearMonthDay from = DecodeDate(static_cast<TDateTime>(start));
  WeekPositions weeks(start);
  size_t index = 0;
  for (auto* flows : {&w.drawdowns, &w.payments}) {
    const long double sign = flows == &w.drawdowns ? 1 : -1;
    for (const auto& [day, amount] : *flows) {
      Position at;
      if (calendar) {
        const YearMonthDay& date = w.dates[index++];
        at = MonthPosition(start, from, date, kept.AnchorOf(date), unit);
      } else {
        at = weeks.Of(day);
      }
      w.terms.push_back({at, sign * amount});
    }
  }
  auto byWhole = [](const Term& a, const Term& b) { return a.at.whole < b.at.whole; };
  if (!std::is_sorted(w.terms.begin(), w.terms.end(), byWhole)) {
    std::stable_sort(w.terms.begin(), w.terms.end(), byWhole);
  }

  // Sums of amounts given in cents need not be exact in binary.
  const long double slack = 1e-9L * std::max(1.0L, drawn);
  EuAPRCResult result;
  if (std::fabs(drawn - paid) <= slack) {
    result.defined = true;
    return result;
  }
  const long double longestYears = static_cast<long double>(last - start) / 365 + 1;
  const std::optional<long double> rate =
      SolveRate(w.terms, PeriodsPerYear(unit), drawn - paid, longestYears);
  if (!rate) return result;
  result.defined = true;
  result.aprc = *rate * 100;
  return result;
}

EuTimeUnit UnitOf(TPeriodUnit units) {
  switch (units) {
    case puWeeks:
      return EuTimeUnit::Weeks;
    case puMonths:
    case puYears:
      return EuTimeUnit::Months;
    case puDays:
      break;
  }
  return EuTimeUnit::Days;
}

}  // namespace

long double EuYearsBetween(TDateTime firstDrawdown, TDateTime date, EuTimeUnit unit) {
  const Day start = DayOf(firstDrawdown);
  const Day day = DayOf(date);
  if (day < start) return -static_cast<long double>(start - day) / 365;
  Position at;
  if (unit == EuTimeUnit::Weeks) {
    at = WeekPositions(start).Of(day);
  } else {
    const YearMonthDay from = DecodeDate(static_cast<TDateTime>(start));
    const YearMonthDay decoded = DecodeDate(static_cast<TDateTime>(day));
    SeriesDays kept;
    kept.Add(from);
    kept.Add(decoded);
    at = MonthPosition(start, from, decoded, kept.AnchorOf(decoded), unit);
  }
  return static_cast<long double>(at.whole) / PeriodsPerYear(unit) + at.fraction;
}

EuAPRCResult ComputeEuAPRC(const std::vector<EuFlow>& drawdowns,
                           const std::vector<EuFlow>& repaymentsAndCharges, EuTimeUnit unit) {
  Workspace& w = ClearedWorkspace();
  for (const EuFlow& flow : drawdowns) w.drawdowns.emplace_back(DayOf(flow.date), flow.amount);
  for (const EuFlow& flow : repaymentsAndCharges) {
    w.payments.emplace_back(DayOf(flow.date), flow.amount);
  }
  return Compute(w, unit);
}

EuAPRCResult EuAPRCOf(const TMortgageLoan& loan) {
  if (loan.IsUndefined()) return {};
  Workspace& w = ClearedWorkspace();
  const THistory& rows = loan.Hist();
  for (int i = 0; i < rows.Count(); ++i) {
    const THistoryRow& row = *rows.Items(i);
    const Day day = DayOf(row.Date());
    const bool contract = row.Flags().Contains(rtCtrDate);
    if (contract) {
      // The credit drawn, and the charges paid out of it at once: what
      // the borrower gets is the amount financed.
      w.drawdowns.emplace_back(day, loan.LoanAmount().ToReal());
      w.payments.emplace_back(day, loan.TotalPFC().ToReal());
    } else if (!row.Draw().IsZero()) {
      w.drawdowns.emplace_back(day, row.Draw().ToReal());
    }
    const bool payoff = i == rows.Count() - 1 && !contract;
    if ((row.Flags().Contains(rtPayment) || payoff) && !row.RegularPmt().IsZero()) {
      w.payments.emplace_back(day, row.RegularPmt().ToReal());
    }
  }
  return Compute(w, UnitOf(loan.PaymentFrequency().Units()));
}

int EuAPRCDecimals(int requested) {
  return std::clamp(requested, 1, kMostEuAPRCDecimals);
}

long double RoundEuAPRC(long double percent, int decimals) {
  const long double scale = std::pow(10.0L, EuAPRCDecimals(decimals));
  return std::floor(percent * scale + 0.5L) / scale;
}

}  // namespace ozmira
