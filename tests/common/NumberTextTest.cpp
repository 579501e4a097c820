#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "common/Exceptions.h"
#include "common/RegionalSettings.h"

namespace ozmira {
namespace {

Money M(long double value) {
  return Money::FromReal(value);
}

TEST(FormatFixed, RoundsHalvesAwayFromZeroWithTheRegionalSeparator) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  struct Case {
    long double value;
    int decimals;
    const char* expected;
  } cases[] = {
      {7.5L, 4, "7.5000"},
      {1234.5L, 2, "1234.50"},
      {0.125L, 2, "0.13"},
      {-0.125L, 2, "-0.13"},
      {2.5L, 0, "3"},
      {-2.5L, 0, "-3"},
      {0.0L, 2, "0.00"},
      {-0.001L, 2, "0.00"},
      {999.999L, 2, "1000.00"},
      {1e20L, 0, "100000000000000000000"},
      {0.1L, 20, "0.10000000000000000000"},
      {5.92634L, 4, "5.9263"},
      {12.0L, 3, "12.000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected) << "value " << c.value;
  }
  ScopedRegionalSettings de(RegionalSettings::Germany());
  EXPECT_EQ(FormatFixed(7.5L, 4), "7,5000");
  EXPECT_EQ(FormatPercent(12.5L, 2), "12,50 %");
}

// FormatFixed rounds straight from the binary value where printing 18 digits
// first cannot change the outcome. Checked against the steps on millions of
// values, most of them where the two roundings could part: next to the
// halves of the last decimal shown, exact and inexact, and next to the
// magnitude where the shortcut gives up.
TEST(FormatFixed, ShortcutAgreesWithTheStepsEverywhere) {
  ScopedRegionalSettings de(RegionalSettings::Germany());  // a separator other than "."
  std::mt19937_64 random(20261216);
  int failures = 0;
  auto check = [&](long double value, int decimals) {
    if (failures > 10) return;
    for (long double v : {value, -value}) {
      const std::string fast = FormatFixed(v, decimals);
      const std::string steps = FormatFixedBySteps(v, decimals);
      if (fast != steps) {
        ++failures;
        ADD_FAILURE() << std::hexfloat << v << std::defaultfloat << " to " << decimals
                      << " decimals: " << fast << " instead of " << steps;
      }
    }
  };
  // The value and its neighbours, `ulps` steps of the last binary digit
  // either way.
  auto around = [&](long double value, int decimals, int ulps) {
    check(value, decimals);
    long double up = value, down = value;
    for (int k = 0; k < ulps; ++k) {
      up = std::nextafter(up, std::numeric_limits<long double>::infinity());
      down = std::nextafter(down, 0.0L);
      check(up, decimals);
      check(down, decimals);
    }
  };
  // Distances from a half, in units of the last decimal shown: across the
  // shortcut's margin of 2^-16, its error bound of 6e-6, and the 18-digit
  // rounding of the steps (up to 5e-7 of a unit just below the limit).
  const long double offsets[] = {1.0L / 65536 * (1 + 1.0L / 1024),
                                 1.0L / 65536,
                                 1.0L / 65536 * (1 - 1.0L / 1024),
                                 1e-5L,
                                 6e-6L,
                                 5e-6L,
                                 1e-6L,
                                 6e-7L,
                                 4e-7L,
                                 1e-9L,
                                 1e-13L,
                                 1e-15L,
                                 1e-16L,
                                 1e-17L};
  for (int decimals = 0; decimals <= 10; ++decimals) {
    const long double power = std::pow(10.0L, decimals);
    const long double limit = 1099511627776.0L / power;  // where the shortcut gives up
    // Exact binary halves: value * 10^d = k + 1/2 exactly for value = m / 2^(d+1)
    // with m odd (0.03125 to 4 decimals is 0.0313).
    const long double halfStep = std::ldexp(1.0L, -(decimals + 1));
    for (std::int64_t m = 1; m < 10001; m += 2) around(m * halfStep, decimals, 2);
    std::uniform_int_distribution<std::int64_t> odd(0, std::int64_t{1} << 40);
    for (int k = 0; k < 1000; ++k) around((2 * odd(random) + 1) * halfStep, decimals, 2);
    // Decimal halves, which binary only comes near, and points across the
    // margin around them, at every magnitude up to past the limit.
    std::uniform_real_distribution<double> exponent(-3, 13.5);
    for (int k = 0; k < 2000; ++k) {
      const long double whole = std::floor(std::pow(10.0L, exponent(random)));
      around((whole + 0.5L) / power, decimals, 8);
      for (long double offset : offsets) {
        check((whole + 0.5L + offset) / power, decimals);
        check((whole + 0.5L - offset) / power, decimals);
      }
    }
    around(limit, decimals, 16);
    // Rates as a solver tries them: anything between 0 and 100.
    std::uniform_real_distribution<long double> rate(0, 100);
    for (int k = 0; k < 10000; ++k) check(rate(random), decimals);
  }
  // Any bit pattern, from tiny to huge, with any number of decimals.
  std::uniform_int_distribution<std::uint64_t> bits(std::uint64_t{1} << 63,
                                                    std::numeric_limits<std::uint64_t>::max());
  std::uniform_int_distribution<int> binaryExponent(-140, 80);
  std::uniform_int_distribution<int> anyDecimals(-1, 12);
  for (int k = 0; k < 300000; ++k) {
    const long double value =
        std::ldexp(static_cast<long double>(bits(random)), binaryExponent(random) - 63);
    check(value, anyDecimals(random));
  }
  for (long double special : {0.0L, std::numeric_limits<long double>::denorm_min(), LDBL_MIN,
                              LDBL_MAX, std::numeric_limits<long double>::infinity(),
                              std::numeric_limits<long double>::quiet_NaN(), 1e300L}) {
    for (int decimals : {-3, 0, 4, 9, 10, 20}) check(special, decimals);
  }
}

TEST(FormatMoney, FollowsTheRegionalCurrencyForm) {
  {
    ScopedRegionalSettings us(RegionalSettings::UnitedStates());
    EXPECT_EQ(FormatMoneyFixed(M(1234.5L)), "1234.50");
    EXPECT_EQ(FormatMoneyFixed(M(-0.005L)), "-0.01");
    EXPECT_EQ(FormatMoney(M(1234567.891L)), "$1,234,567.89");
    EXPECT_EQ(FormatMoney(M(-1234.5L)), "-$1,234.50");
    EXPECT_EQ(FormatMoneyOrBlank(M(0)), "");
    EXPECT_EQ(FormatMoneyOrBlank(M(0.0001L)), "$0.00");
    EXPECT_EQ(FormatMoney(M(999.995L)), "$1,000.00");
  }
  {
    ScopedRegionalSettings de(RegionalSettings::Germany());
    EXPECT_EQ(FormatMoneyFixed(M(1234.5L)), "1234,50");
    EXPECT_EQ(FormatMoney(M(-1234.5L)), "-1.234,50 \u20AC");
    EXPECT_EQ(FormatMoney(M(1234.5L)), "1.234,50 \u20AC");
  }
  RegionalSettings parentheses = RegionalSettings::UnitedStates();
  parentheses.negativeCurrencyFormat = 0;
  ScopedRegionalSettings accounting(parentheses);
  EXPECT_EQ(FormatMoney(M(-1234.5L)), "($1,234.50)");
}

TEST(Parse, EmptyTextGivesTheDefaultAndGoodTextConverts) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  EXPECT_EQ(ParseInt("", 7), 7);
  EXPECT_EQ(ParseInt("-42", 0), -42);
  EXPECT_EQ(ParseInt("+42", 0), 42);
  EXPECT_EQ(ParseFloat("", 1.5L), 1.5L);
  EXPECT_EQ(ParseFloat("7.25", 0), 7.25L);
  EXPECT_EQ(ParseFloat(".5", 0), 0.5L);
  EXPECT_EQ(ParseFloat("-.5", 0), -0.5L);
  EXPECT_EQ(ParseFloat("1e3", 0), 1000.0L);
  EXPECT_EQ(ParseFloat("2.", 0), 2.0L);
  EXPECT_EQ(ParseMoney("", M(3)), M(3));
  EXPECT_EQ(ParseMoney("12.345678", M(0)).Count(), 123457);
  EXPECT_EQ(ParseMoneyOr("abc", M(9)), M(9));
  EXPECT_EQ(ParseFloatOr("abc", 2.0L), 2.0L);
  ScopedRegionalSettings de(RegionalSettings::Germany());
  EXPECT_EQ(ParseFloat("7,25", 0), 7.25L);
}

TEST(Parse, BadTextGivesTheExactConversionMessage) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  struct Case {
    const char* text;
    bool integer;
    const char* message;
  } cases[] = {
      {"12a", true, "'12a' is not a valid integer value"},
      {"1.5", true, "'1.5' is not a valid integer value"},
      {"99999999999", true, "'99999999999' is not a valid integer value"},
      {"-", true, "'-' is not a valid integer value"},
      {"1,000", false, "'1,000' is not a valid floating point value"},
      {"$5", false, "'$5' is not a valid floating point value"},
      {"x", false, "'x' is not a valid floating point value"},
      {".", false, "'.' is not a valid floating point value"},
      {"1e", false, "'1e' is not a valid floating point value"},
      {"inf", false, "'inf' is not a valid floating point value"},
      {"1e99999", false, "'1e99999' is not a valid floating point value"},
  };
  for (const Case& c : cases) {
    try {
      if (c.integer) {
        ParseInt(c.text, 0);
      } else {
        ParseFloat(c.text, 0);
      }
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const EConvertError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  ScopedRegionalSettings de(RegionalSettings::Germany());
  EXPECT_THROW(ParseFloat("7.25", 0), EConvertError);  // the point is no separator here
  EXPECT_THROW(ParseMoney("1e300", M(0)), EConvertError);
}

TEST(Parse, StrToFloatHasNoDefaultForTheEmptyText) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  EXPECT_EQ(StrToFloat("0.25"), 0.25L);
  try {
    StrToFloat("");
    ADD_FAILURE() << "no error for the empty text";
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "'' is not a valid floating point value");
  }
}

TEST(FormatGeneral, ShortestTextOfFifteenDigitsWithTheRegionalSeparator) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  EXPECT_EQ(FormatGeneral(0.1L), "0.1");
  EXPECT_EQ(FormatGeneral(5.0L), "5");
  EXPECT_EQ(FormatGeneral(100000.0L), "100000");
  EXPECT_EQ(FormatGeneral(-7.5L), "-7.5");
  EXPECT_EQ(FormatGeneral(1.0L / 3), "0.333333333333333");
  EXPECT_EQ(FormatGeneral(0.00001L), "1e-05");
  ScopedRegionalSettings de(RegionalSettings::Germany());
  EXPECT_EQ(FormatGeneral(0.123L), "0,123");
}

}  // namespace
}  // namespace ozmira
