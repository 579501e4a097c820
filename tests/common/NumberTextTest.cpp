#include "common/NumberText.h"

#include <gtest/gtest.h>

#include "common/Exceptions.h"
#include "common/RegionalSettings.h"

namespace ozmira {
namespace {

Money M(long double value) { return Money::FromReal(value); }

TEST(FormatFixed, RoundsHalvesAwayFromZeroWithTheRegionalSeparator) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  struct Case {
    long double value;
    int decimals;
    const char* expected;
  } cases[] = {
      {7.5L, 4, "7.5000"},     {1234.5L, 2, "1234.50"}, {0.125L, 2, "0.13"},
      {-0.125L, 2, "-0.13"},   {2.5L, 0, "3"},          {-2.5L, 0, "-3"},
      {0.0L, 2, "0.00"},       {-0.001L, 2, "0.00"},    {999.999L, 2, "1000.00"},
      {1e20L, 0, "100000000000000000000"},              {0.1L, 20, "0.10000000000000000000"},
      {5.92634L, 4, "5.9263"}, {12.0L, 3, "12.000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected) << "value " << c.value;
  }
  ScopedRegionalSettings de(RegionalSettings::Germany());
  EXPECT_EQ(FormatFixed(7.5L, 4), "7,5000");
  EXPECT_EQ(FormatPercent(12.5L, 2), "12,50 %");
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

}  // namespace
}  // namespace ozmira
