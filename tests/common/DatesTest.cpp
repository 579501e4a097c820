#include "common/Dates.h"

#include <gtest/gtest.h>

#include "common/Exceptions.h"
#include "common/RegionalSettings.h"

namespace ozmira {
namespace {

TEST(Dates, DayNumbersCountFromTheEndOf1899) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
  EXPECT_EQ(EncodeDate(2023, 3, 15), 45000.0);
  EXPECT_EQ(DecodeDate(45000.75), (YearMonthDay{2023, 3, 15}));
  EXPECT_EQ(DecodeDate(EncodeDate(9999, 12, 31)), (YearMonthDay{9999, 12, 31}));
  EXPECT_EQ(DecodeDate(-1.0), (YearMonthDay{1899, 12, 29}));
  EXPECT_EQ(YearOf(45000.0), 2023);
  EXPECT_EQ(DateOf(45000.75), 45000.0);
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
  EXPECT_THROW(EncodeDate(10000, 1, 1), EConvertError);
  EXPECT_THROW(EncodeDate(2023, 13, 1), EConvertError);
}

TEST(Dates, DaysInMonthFollowsTheGregorianRules) {
  struct Case {
    int year, month, days;
  } cases[] = {{2023, 1, 31}, {2023, 2, 28}, {2024, 2, 29}, {1900, 2, 28},
               {2000, 2, 29}, {2023, 4, 30}, {2023, 12, 31}};
  for (const Case& c : cases) {
    EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
  }
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(2100));
}

TEST(Dates, ShortDateFollowsTheRegionalPattern) {
  const TDateTime date = EncodeDate(2024, 3, 5);
  {
    ScopedRegionalSettings us(RegionalSettings::UnitedStates());
    EXPECT_EQ(FormatDate(date), "03/05/2024");
  }
  ScopedRegionalSettings de(RegionalSettings::Germany());
  EXPECT_EQ(FormatDate(date), "05.03.2024");
  EXPECT_EQ(FormatDatePattern(date, "d/M/yy"), "5/3/24");
}

// The C locale's pattern has a two-digit year: a 4095-week loan would end
// "06/09/05", which reads as 2005, not 2105.
TEST(Dates, ShortDateShowsFourDigitYearsWhereThePatternHasTwo) {
  struct Case {
    const char* pattern;
    const char* widened;
    const char* shown;
  } cases[] = {{"MM/dd/yy", "MM/dd/yyyy", "06/09/2105"},
               {"d.M.y", "d.M.yyyy", "9.6.2105"},
               {"yy-MM-dd", "yyyy-MM-dd", "2105-06-09"},
               {"dd/MM/yyyy", "dd/MM/yyyy", "09/06/2105"}};
  for (const Case& c : cases) {
    RegionalSettings settings = RegionalSettings::UnitedStates();
    settings.shortDateFormat = c.pattern;
    ScopedRegionalSettings scoped(settings);
    EXPECT_EQ(WithFourDigitYear(c.pattern), c.widened);
    EXPECT_EQ(ShortDateFormat(), c.widened);
    EXPECT_EQ(FormatDate(EncodeDate(2105, 6, 9)), c.shown) << c.pattern;
  }
}

TEST(Dates, TodayIsAWholeDayNearNow) {
  const TDateTime now = Now();
  EXPECT_EQ(Today(), DateOf(now));
  EXPECT_GT(now, EncodeDate(2020, 1, 1));
}

}  // namespace
}  // namespace ozmira
