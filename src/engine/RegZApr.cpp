#include "engine/RegZApr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "common/Money.h"
#include "engine/History.h"
#include "engine/HistoryRow.h"
#include "engine/MonthCount.h"
#include "engine/MortgageLoan.h"

namespace ozmira {

namespace {

using Day = std::int64_t;

constexpr long double kDaysPerYear = 365;

Day DayOf(TDateTime date) {
  return static_cast<Day>(DateOf(date));
}

// A flow's day, decoded once: the counts below run several times per
// payment on every keystroke.
struct DayDate {
  Day day = 0;
  YearMonthDay date;
  // The day of the month the date stands for when months are counted back
  // from it (see SeriesDays).
  int anchor = 0;
};

// Whole months counted back from the later day without passing the earlier
// one, and the days left from the earlier day to where the count stopped.
struct MonthSpan {
  int months = 0;
  Day days = 0;
};

MonthSpan MonthsBack(const DayDate& earlier, const DayDate& later) {
  int months = (later.date.year - earlier.date.year) * 12 + static_cast<int>(later.date.month) -
               static_cast<int>(earlier.date.month);
  Day reached = MonthsBefore(later.date, months, later.anchor);
  if (reached < earlier.day) reached = MonthsBefore(later.date, --months, later.anchor);
  return {months, reached - earlier.day};
}

bool IsOneMonth(const DayDate& earlier, const DayDate& later) {
  const MonthSpan span = MonthsBack(earlier, later);
  return span.months == 1 && span.days == 0;
}

bool FitsInAYear(const RegZUnitPeriod& period) {
  switch (period.unit) {
    case RegZUnit::Days:
      return period.count <= 365;
    case RegZUnit::Weeks:
      return period.count <= 52;
    case RegZUnit::Months:
      return period.count <= 11;
    case RegZUnit::SemiMonth:
    case RegZUnit::Year:
      break;
  }
  return true;
}

// ---- The periods and the unit-period ----------------------------------------------------

// The kind of the period from dates[k - 1] to dates[k]. A semimonth is told
// by its neighbours: with the period before or after it, it makes a month.
RegZUnitPeriod KindOfPeriod(const std::vector<DayDate>& dates, size_t k) {
  const DayDate& from = dates[k - 1];
  const DayDate& to = dates[k];
  const MonthSpan span = MonthsBack(from, to);
  if (span.days == 0 && span.months > 0) {
    if (span.months == 12) return {RegZUnit::Year, 1};
    return {RegZUnit::Months, span.months};
  }
  const Day days = to.day - from.day;
  constexpr Day kShortestHalf = 12;
  constexpr Day kLongestHalf = 18;
  if (days >= kShortestHalf && days <= kLongestHalf &&
      ((k >= 2 && IsOneMonth(dates[k - 2], to)) ||
       (k + 1 < dates.size() && IsOneMonth(from, dates[k + 1])))) {
    return {RegZUnit::SemiMonth, 1};
  }
  if (days % 7 == 0) return {RegZUnit::Weeks, static_cast<int>(days / 7)};
  return {RegZUnit::Days, static_cast<int>(std::min<Day>(days, 1'000'000))};
}

struct Period {
  RegZUnitPeriod kind;
  Day days = 0;
};

struct PeriodCount {
  RegZUnitPeriod kind;
  int occurrences = 0;
};

void CountPeriods(const std::vector<DayDate>& dates, std::vector<Period>& periods,
                  std::vector<PeriodCount>& counts, long double& totalDays) {
  for (size_t k = 1; k < dates.size(); ++k) {
    const Day days = dates[k].day - dates[k - 1].day;
    if (days == 0) continue;
    const RegZUnitPeriod kind = KindOfPeriod(dates, k);
    periods.push_back({kind, days});
    totalDays += static_cast<long double>(days);
    auto found = std::find_if(counts.begin(), counts.end(),
                              [&](const PeriodCount& count) { return count.kind == kind; });
    if (found == counts.end()) {
      counts.push_back({kind, 1});
    } else {
      ++found->occurrences;
    }
  }
}

// The standard interval nearest to a length in days; the shorter on a tie.
RegZUnitPeriod NearestStandardInterval(long double days) {
  std::vector<RegZUnitPeriod> standard = {
      {RegZUnit::Days, 1}, {RegZUnit::SemiMonth, 1}, {RegZUnit::Year, 1}};
  for (int weeks = 1; weeks <= 52; ++weeks) standard.push_back({RegZUnit::Weeks, weeks});
  for (int months = 1; months <= 11; ++months) standard.push_back({RegZUnit::Months, months});
  std::sort(standard.begin(), standard.end(),
            [](const RegZUnitPeriod& a, const RegZUnitPeriod& b) { return a.Days() < b.Days(); });
  RegZUnitPeriod nearest = standard.front();
  for (const RegZUnitPeriod& candidate : standard) {
    if (std::fabs(candidate.Days() - days) < std::fabs(nearest.Days() - days)) nearest = candidate;
  }
  return nearest;
}

// A single advance repaid by a single payment: the term, at most a year.
RegZUnitPeriod TermAsUnitPeriod(const DayDate& start, const DayDate& end) {
  const MonthSpan span = MonthsBack(start, end);
  if (span.months >= 12) return {RegZUnit::Year, 1};
  if (span.days == 0) return {RegZUnit::Months, span.months};
  return {RegZUnit::Days, static_cast<int>(end.day - start.day)};
}

// ---- Positions --------------------------------------------------------------------------

// Where a flow lies after the beginning of the term, in unit-periods.
struct Position {
  std::int64_t whole = 0;
  long double fraction = 0;
};

Position Divide(Day days, Day perUnit) {
  return {days / perUnit,
          static_cast<long double>(days % perUnit) / static_cast<long double>(perUnit)};
}

// A remainder of a whole unit-period (30 days after a month counted back
// from the 31st) is one more unit-period.
Position Carried(Position position) {
  if (position.fraction >= 1) {
    ++position.whole;
    position.fraction = std::max(0.0L, position.fraction - 1);
  }
  return position;
}

Position PositionOf(const DayDate& start, const DayDate& flow, const RegZUnitPeriod& unit) {
  switch (unit.unit) {
    case RegZUnit::Days:
      return Divide(flow.day - start.day, unit.count);
    case RegZUnit::Weeks:
      return Divide(flow.day - start.day, 7 * Day{unit.count});
    case RegZUnit::SemiMonth:
    case RegZUnit::Months: {
      const MonthSpan span = MonthsBack(start, flow);
      if (unit.unit == RegZUnit::Months && unit.count == 1) {
        return Carried({span.months, static_cast<long double>(span.days) / 30});
      }
      const Day perUnit = unit.unit == RegZUnit::SemiMonth ? 15 : 30 * Day{unit.count};
      return Divide(30 * Day{span.months} + span.days, perUnit);
    }
    case RegZUnit::Year: {
      const MonthSpan span = MonthsBack(start, flow);
      const int years = span.months / 12;
      if (span.days == 0) return {years, static_cast<long double>(span.months % 12) / 12};
      const Day yearsBack = MonthsBefore(flow.date, 12 * years, flow.anchor);
      return Carried({years, static_cast<long double>(yearsBack - start.day) / kDaysPerYear});
    }
  }
  return {};
}

// ---- The general equation ---------------------------------------------------------------

// One term of the equation: advances count positive, payments negative.
struct Term {
  Position at;
  long double amount = 0;
};

// The advances less the payments, each discounted to the beginning of the
// term at the unit-period rate i, and the derivative in i. The terms are in
// order of whole unit-periods, so each discount factor grows from the last.
std::pair<long double, long double> Balance(const std::vector<Term>& terms, long double i) {
  const long double v = 1 / (1 + i);
  long double value = 0;
  long double slope = 0;
  std::int64_t reached = 0;
  long double discount = 1;
  for (const Term& term : terms) {
    if (term.at.whole != reached) {
      discount *= PowerOf(v, term.at.whole - reached);
      reached = term.at.whole;
    }
    const long double whole = static_cast<long double>(term.at.whole) * v;
    if (term.at.fraction == 0) {
      const long double present = term.amount * discount;
      value += present;
      slope -= present * whole;
    } else {
      const long double simple = 1 / (1 + term.at.fraction * i);
      const long double present = term.amount * discount * simple;
      value += present;
      slope -= present * (whole + term.at.fraction * simple);
    }
  }
  return {value, slope};
}

// The unit-period rate at which the terms balance: a bracket with the
// balance below 0 at its low end (it is balanceAtZero at 0) and above at its
// high end, then Newton's method from the bracket's secant, kept inside the
// bracket. None when no positive rate balances the terms.
std::optional<long double> SolveUnitRate(const std::vector<Term>& terms,
                                         long double balanceAtZero) {
  constexpr long double kHighest = 1e6L;
  long double low = 0;
  long double lowValue = balanceAtZero;
  long double high = 0.01L;
  long double highValue = Balance(terms, high).first;
  while (highValue <= 0) {
    low = high;
    lowValue = highValue;
    high *= 2;
    if (high > kHighest) return std::nullopt;
    highValue = Balance(terms, high).first;
  }
  long double rate = low - (high - low) * lowValue / (highValue - lowValue);
  for (int iteration = 0; iteration < 100; ++iteration) {
    const auto [value, slope] = Balance(terms, rate);
    if (value == 0) break;
    (value < 0 ? low : high) = rate;
    long double next = slope > 0 ? rate - value / slope : low;
    if (!(next > low && next < high)) next = (low + high) / 2;
    const long double step = std::fabs(next - rate);
    rate = next;
    // Newton's error squares with each step: after a step of a billionth
    // of the rate the rate is exact to what the sums can tell.
    if (step <= 1e-9L * rate || high - low <= 1e-15L * high) break;
  }
  return rate;
}

// A period of as many days as a unit-period of days or weeks is one, also
// where it makes a month too (four weeks across February).
bool IsUnitPeriod(const Period& period, const RegZUnitPeriod& unit) {
  if (period.kind == unit) return true;
  if (unit.unit == RegZUnit::Days) return period.days == unit.count;
  return unit.unit == RegZUnit::Weeks && period.days == 7 * Day{unit.count};
}

// An advance or a payment on its day.
struct Flow {
  Day day = 0;
  long double amount = 0;
};

// `regular` is the period every payment period but the first must be: the
// unit-period when a period repeats, else the payments' own period (the
// second one). An averaged unit-period need not be any of the periods, and
// an odd first period never makes a transaction irregular, also when only
// one period follows it.
bool IsIrregular(const std::vector<Flow>& advances, const std::vector<Flow>& payments,
                 const std::vector<Period>& paymentPeriods, const RegZUnitPeriod& regular) {
  if (advances.size() > 1) return true;
  // The first period may be odd; every later one must be the regular one.
  for (size_t k = 1; k < paymentPeriods.size(); ++k) {
    if (!IsUnitPeriod(paymentPeriods[k], regular)) return true;
  }
  // The first and the final payment may be odd; those between are equal.
  for (size_t k = 2; k + 1 < payments.size(); ++k) {
    if (payments[k].amount != payments[1].amount) return true;
  }
  return false;
}

// The scratch space of one computation, kept from one to the next: a
// schedule of thousands of payments would otherwise allocate and free a few
// hundred kilobytes on every keystroke, and the system would clear the
// returned pages again every time.
struct Workspace {
  std::vector<Flow> advances;
  std::vector<Flow> payments;
  std::vector<DayDate> advanceDates;
  std::vector<DayDate> paymentDates;
  std::vector<Period> paymentPeriods;
  std::vector<Period> advancePeriods;
  std::vector<PeriodCount> counts;
  std::vector<Term> terms;

  // Empty again, keeping the room.
  void Clear() {
    for (auto* flows : {&advances, &payments}) flows->clear();
    for (auto* dates : {&advanceDates, &paymentDates}) dates->clear();
    for (auto* periods : {&paymentPeriods, &advancePeriods}) periods->clear();
    counts.clear();
    terms.clear();
  }
};

Workspace& ClearedWorkspace() {
  thread_local Workspace workspace;
  workspace.Clear();
  return workspace;
}

// Drops the flows of 0 and puts the rest in order of their days.
void Tidy(std::vector<Flow>& flows) {
  std::erase_if(flows, [](const Flow& flow) { return flow.amount == 0; });
  auto byDay = [](const Flow& a, const Flow& b) { return a.day < b.day; };
  if (!std::is_sorted(flows.begin(), flows.end(), byDay)) {
    std::stable_sort(flows.begin(), flows.end(), byDay);
  }
}

void AppendDates(const std::vector<Flow>& flows, std::vector<DayDate>& dates, SeriesDays& series) {
  for (const Flow& flow : flows) {
    dates.push_back({flow.day, DecodeDate(static_cast<TDateTime>(flow.day)), 0});
    series.Add(dates.back().date);
  }
}

void Anchor(std::vector<DayDate>& dates, const SeriesDays& series) {
  for (DayDate& date : dates) date.anchor = series.AnchorOf(date.date);
}

// The APR of the flows in the workspace.
RegZAPRResult Compute(Workspace& w) {
  RegZAPRResult result;
  Tidy(w.advances);
  Tidy(w.payments);
  const std::vector<Flow>& advances = w.advances;
  const std::vector<Flow>& payments = w.payments;
  if (advances.empty() || payments.empty()) return result;
  if (payments.front().day < advances.front().day) return result;

  long double advanced = 0;
  long double paid = 0;
  for (const Flow& flow : advances) advanced += flow.amount;
  for (const Flow& flow : payments) paid += flow.amount;
  // Sums of amounts given in cents need not be exact in binary.
  const long double slack = 1e-9L * std::max(1.0L, advanced);
  if (advanced <= 0 || paid < advanced - slack) return result;

  // Every day decoded once; the payments' dates begin with the beginning of
  // the term, so that their periods include the first one.
  SeriesDays series;
  std::vector<DayDate>& advanceDates = w.advanceDates;
  std::vector<DayDate>& paymentDates = w.paymentDates;
  AppendDates(advances, advanceDates, series);
  paymentDates.push_back(advanceDates.front());
  AppendDates(payments, paymentDates, series);
  Anchor(advanceDates, series);
  Anchor(paymentDates, series);
  const DayDate& start = paymentDates.front();

  std::vector<Period>& paymentPeriods = w.paymentPeriods;
  std::vector<Period>& advancePeriods = w.advancePeriods;
  std::vector<PeriodCount>& counts = w.counts;
  long double totalDays = 0;
  CountPeriods(paymentDates, paymentPeriods, counts, totalDays);
  CountPeriods(advanceDates, advancePeriods, counts, totalDays);

  const PeriodCount* common = nullptr;
  for (const PeriodCount& count : counts) {
    if (count.occurrences < 2 || !FitsInAYear(count.kind)) continue;
    if (common == nullptr || count.occurrences > common->occurrences ||
        (count.occurrences == common->occurrences && count.kind.Days() < common->kind.Days())) {
      common = &count;
    }
  }
  if (common != nullptr) {
    result.unitPeriod = common->kind;
  } else if (advances.size() == 1 && payments.size() == 1) {
    if (paymentDates.back().day == start.day) return result;
    result.unitPeriod = TermAsUnitPeriod(start, paymentDates.back());
  } else {
    const size_t periods = paymentPeriods.size() + advancePeriods.size();
    if (periods == 0) return result;
    result.unitPeriod = NearestStandardInterval(totalDays / static_cast<long double>(periods));
  }
  const RegZUnitPeriod regular =
      common == nullptr && paymentPeriods.size() > 1 ? paymentPeriods[1].kind : result.unitPeriod;
  result.irregular = IsIrregular(advances, payments, paymentPeriods, regular);

  std::vector<Term>& terms = w.terms;
  for (size_t k = 0; k < advances.size(); ++k) {
    terms.push_back({PositionOf(start, advanceDates[k], result.unitPeriod), advances[k].amount});
  }
  for (size_t k = 0; k < payments.size(); ++k) {
    terms.push_back(
        {PositionOf(start, paymentDates[k + 1], result.unitPeriod), -payments[k].amount});
  }
  std::stable_sort(terms.begin(), terms.end(),
                   [](const Term& a, const Term& b) { return a.at.whole < b.at.whole; });

  if (paid <= advanced + slack) {
    result.defined = true;
    return result;
  }
  const std::optional<long double> rate = SolveUnitRate(terms, advanced - paid);
  if (!rate) return result;
  result.defined = true;
  result.apr = *rate * result.unitPeriod.PerYear() * 100;
  return result;
}

}  // namespace

long double RegZUnitPeriod::PerYear() const {
  switch (unit) {
    case RegZUnit::Days:
      return kDaysPerYear / count;
    case RegZUnit::Weeks:
      return 52.0L / count;
    case RegZUnit::SemiMonth:
      return 24;
    case RegZUnit::Months:
      return 12.0L / count;
    case RegZUnit::Year:
      break;
  }
  return 1;
}

long double RegZUnitPeriod::Days() const {
  return kDaysPerYear / PerYear();
}

RegZAPRResult ComputeRegZAPR(const std::vector<RegZFlow>& advances,
                             const std::vector<RegZFlow>& payments) {
  Workspace& w = ClearedWorkspace();
  for (const RegZFlow& flow : advances) w.advances.push_back({DayOf(flow.date), flow.amount});
  for (const RegZFlow& flow : payments) w.payments.push_back({DayOf(flow.date), flow.amount});
  return Compute(w);
}

RegZAPRResult RegZAPROf(const TMortgageLoan& loan) {
  if (loan.IsUndefined()) return {};
  Workspace& w = ClearedWorkspace();
  const THistory& rows = loan.Hist();
  for (int i = 0; i < rows.Count(); ++i) {
    const THistoryRow& row = *rows.Items(i);
    const bool contract = row.Flags().Contains(rtCtrDate);
    if (contract) {
      w.advances.push_back({DayOf(row.Date()), loan.AmountFinanced().ToReal()});
    } else if (!row.Draw().IsZero()) {
      w.advances.push_back({DayOf(row.Date()), row.Draw().ToReal()});
    }
    const bool payoff = i == rows.Count() - 1 && !contract;
    if ((row.Flags().Contains(rtPayment) || payoff) && !row.RegularPmt().IsZero()) {
      w.payments.push_back({DayOf(row.Date()), row.RegularPmt().ToReal()});
    }
  }
  return Compute(w);
}

std::optional<DisclosedAPRCheck> CheckDisclosedAPR(long double disclosed,
                                                   const RegZAPRResult& actual) {
  if (!actual.defined) return std::nullopt;
  DisclosedAPRCheck check;
  check.difference = disclosed - actual.apr;
  check.tolerance = actual.Tolerance();
  // A disclosed figure typed in decimals is not exact in binary; a
  // billionth of a point is far below any figure a disclosure shows.
  constexpr long double kSlack = 1e-9L;
  check.within = std::fabs(check.difference) <= check.tolerance + kSlack;
  return check;
}

}  // namespace ozmira
