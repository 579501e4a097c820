#include "engine/InterestCalculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/Dates.h"
#include "common/Exceptions.h"

namespace ozmira {
namespace {

struct Ymd {
  int year;
  unsigned month;
  unsigned day;
};

TDateTime At(Ymd d) {
  return EncodeDate(d.year, d.month, d.day);
}

::testing::AssertionResult CloseTo(long double computed, long double expected,
                                   long double relative) {
  if (std::fabs(computed - expected) <= relative * std::fabs(expected)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "computed " << static_cast<double>(computed)
                                       << ", expected " << static_cast<double>(expected);
}

constexpr TInterestYear kAllYears[] = {iy360US, iy360EU, iy364, iy365, iy366, iy365360};

TEST(InterestCalculatorTest, DayCounts) {
  struct Case {
    Ymd from, to;
    int us360, eu360, cal364, actual;
  };
  const Case cases[] = {
      // The worked values of the conventions.
      {{2023, 1, 31}, {2023, 2, 28}, 28, 28, 28, 28},
      {{2023, 2, 28}, {2023, 3, 31}, 30, 32, 31, 31},
      {{2023, 1, 15}, {2023, 3, 31}, 76, 75, 75, 75},
      {{2023, 12, 30}, {2024, 1, 31}, 30, 30, 31, 32},
      {{2023, 1, 1}, {2024, 1, 1}, 360, 360, 364, 365},
      // Month ends: the U.S. rule looks at the adjusted start day before
      // deciding what an end on the 31st counts as.
      {{2023, 1, 31}, {2023, 3, 31}, 60, 60, 59, 59},
      {{2023, 4, 30}, {2023, 5, 31}, 30, 30, 31, 31},
      {{2023, 1, 15}, {2023, 1, 31}, 16, 15, 16, 16},
      {{2023, 12, 15}, {2023, 12, 31}, 16, 15, 15, 16},  // U.S. end rolls into January
      {{2023, 2, 28}, {2023, 3, 1}, 1, 3, 1, 1},
      {{2024, 2, 28}, {2024, 3, 31}, 33, 32, 31, 32},  // the 28th is no month end in 2024
      {{2024, 2, 29}, {2024, 3, 1}, 1, 2, 1, 1},
      {{2023, 12, 31}, {2024, 1, 1}, 1, 1, 1, 1},
      {{2020, 3, 15}, {2023, 6, 10}, 1165, 1165, 1179, 1182},
  };
  for (const Case& c : cases) {
    const int expected[] = {c.us360, c.eu360, c.cal364, c.actual, c.actual, c.actual};
    for (size_t k = 0; k < std::size(kAllYears); ++k) {
      auto calculator = CreateInterestCalculator(kAllYears[k]);
      EXPECT_EQ(DayCount(*calculator, At(c.from), At(c.to)), expected[k])
          << "interest year " << IdentifierOf(kAllYears[k]) << ", " << c.from.day << "/"
          << c.from.month << "/" << c.from.year << " -> " << c.to.day << "/" << c.to.month << "/"
          << c.to.year;
    }
  }
}

TEST(InterestCalculatorTest, DayCountIgnoresOrderAndEqualDates) {
  const Ymd pairs[][2] = {{{2023, 1, 31}, {2023, 3, 31}},
                          {{2023, 12, 15}, {2023, 12, 31}},
                          {{2024, 2, 29}, {2025, 2, 28}}};
  for (TInterestYear year : kAllYears) {
    auto calculator = CreateInterestCalculator(year);
    for (const auto& pair : pairs) {
      TDateTime a = At(pair[0]);
      TDateTime b = At(pair[1]);
      EXPECT_EQ(DayCount(*calculator, b, a), DayCount(*calculator, a, b)) << IdentifierOf(year);
      EXPECT_EQ(DayCount(*calculator, b, b), 0) << IdentifierOf(year);
    }
  }
}

// The amortization prepares each row date once and counts from the prepared
// dates; every convention must count them as it counts the dates themselves.
TEST(InterestCalculatorTest, PreparedDatesCountAsTheDatesThemselves) {
  const TDateTime first = At({2023, 11, 25});
  const TDateTime last = At({2025, 3, 5});
  const double times[] = {0.0, 0.75};  // a time of day too, on the later date
  for (TInterestYear year : kAllYears) {
    auto calculator = CreateInterestCalculator(year);
    int failures = 0;
    for (TDateTime a = first; a <= last && failures < 10; a += 1) {
      const CountDate preparedA = calculator->Prepare(a);
      for (int offset = -40; offset <= 40; ++offset) {
        for (double time : times) {
          const TDateTime b = a + offset + time;
          const int expected = DayCount(*calculator, a, b);
          const int prepared = DayCount(*calculator, preparedA, calculator->Prepare(b));
          if (prepared != expected && ++failures < 10) {
            ADD_FAILURE() << IdentifierOf(year) << ", " << FormatDatePattern(a, "dd/MM/yyyy")
                          << " -> " << FormatDatePattern(b, "dd/MM/yyyy") << " + " << time << ": "
                          << prepared << " instead of " << expected;
          }
        }
      }
    }
  }
}

TEST(InterestCalculatorTest, ActualDaysDropTheTimeOfDay) {
  TIntCalc365 calculator;
  TDateTime lateEvening = At({2023, 1, 1}) + 23.0 / 24;
  TDateTime earlyMorning = At({2023, 1, 2}) + 1.0 / 24;
  EXPECT_EQ(DayCount(calculator, lateEvening, earlyMorning), 1);
}

TEST(InterestCalculatorTest, FactoryPicksTheConvention) {
  struct Case {
    TInterestYear year;
    int daysInYear;
    long double rate;  // a yearly rate giving 0.02 % a day
  };
  const Case cases[] = {
      {iy360US, 360, 7.2L}, {iy360EU, 360, 7.2L}, {iy364, 364, 7.28L},
      {iy365, 365, 7.3L},   {iy366, 366, 7.32L},  {iy365360, 0, 7.2L},
  };
  for (const Case& c : cases) {
    auto calculator = CreateInterestCalculator(c.year);
    EXPECT_EQ(calculator->DaysInYear(), c.daysInYear) << IdentifierOf(c.year);
    EXPECT_TRUE(CloseTo(calculator->DailyRate(c.rate), 0.02L, 1e-17L)) << IdentifierOf(c.year);
  }
  EXPECT_NE(dynamic_cast<TIntCalc360*>(CreateInterestCalculator(iy360EU).get()), nullptr);
  EXPECT_NE(dynamic_cast<TIntCalcDaily*>(CreateInterestCalculator(iy365360).get()), nullptr);
  EXPECT_THROW(CreateInterestCalculator(static_cast<TInterestYear>(6)), ERangeError);
}

TEST(InterestCalculatorTest, InterestOfOnePeriod) {
  // 1000 at 12 % over 31 days: 10.19 once booked; 1000 at 7.2 % over January
  // on a 365/360 year: 31 days at 0.02 % a day.
  struct Case {
    TInterestYear year;
    long double rate;
    Ymd from, to;
    long double expected;  // in hundredths, as the amortization accumulates it
  };
  const Case cases[] = {
      {iy365, 12, {2023, 1, 1}, {2023, 2, 1}, 1000.0L * 12 * 31 / 365},
      {iy365360, 7.2L, {2023, 1, 1}, {2023, 2, 1}, 620},
      {iy360US, 6, {2023, 1, 31}, {2023, 2, 28}, 1000.0L * 6 * 28 / 360},
  };
  for (const Case& c : cases) {
    auto calculator = CreateInterestCalculator(c.year);
    long double interest =
        calculator->DailyRate(c.rate) * DayCount(*calculator, At(c.from), At(c.to)) * 1000;
    EXPECT_TRUE(CloseTo(interest, c.expected, 1e-17L)) << IdentifierOf(c.year);
  }
}

TEST(InterestCalculatorTest, CanadianToUSRate) {
  struct Case {
    long double canadian;
    long double us;  // computed independently to 40 digits
  };
  const Case cases[] = {
      {6, 5.926346437436374093L},
      {7.5L, 7.385428702835179780L},
      {10, 9.797815262281310357L},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(CloseTo(CanadianToUSRate(c.canadian), c.us, 1e-17L))
        << "rate " << static_cast<double>(c.canadian);
  }
  EXPECT_EQ(CanadianToUSRate(0), 0);
}

}  // namespace
}  // namespace ozmira
