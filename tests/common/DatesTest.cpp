#include "common/Dates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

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

// Sets the time zone (a POSIX TZ text) until destroyed.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~ScopedTimeZone() {
    if (previous_) {
      ::setenv("TZ", previous_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

// Now is the local date and time of day: against the system clock read as
// seconds since 1 January 1970 (day 25569) it lies the zone's offset ahead.
// Today is the date of a Now taken around it, whichever side of midnight.
TEST(Dates, NowIsTheLocalTimeAndTodayItsDate) {
  const struct {
    const char* zone;
    int hoursAheadOfUtc;
  } zones[] = {{"UTC0", 0}, {"EAST-14", 14}, {"WEST12", -12}};
  for (const auto& z : zones) {
    SCOPED_TRACE(z.zone);
    ScopedTimeZone zone(z.zone);
    const TDateTime before = Now();
    const double utc = static_cast<double>(std::time(nullptr)) / 86400 + 25569;
    const TDateTime today = Today();
    const TDateTime after = Now();
    EXPECT_NEAR(before - utc, z.hoursAheadOfUtc / 24.0, 2.0 / 86400);
    EXPECT_LE(before, after);
    EXPECT_TRUE(today == DateOf(before) || today == DateOf(after)) << today << " " << before;
  }
}

}  // namespace
}  // namespace ozmira
