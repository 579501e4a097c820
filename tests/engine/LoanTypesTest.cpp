#include "engine/LoanTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Exceptions.h"
#include "common/Translate.h"

namespace ozmira {
namespace {

// Restores the English texts whatever a test installs.
class TranslatedTexts : public ::testing::Test {
 protected:
  ~TranslatedTexts() override { SetTranslateHook(previous_); }

  // A language in which every text carries the given prefix.
  void UseLanguage(const std::string& prefix) {
    SetTranslateHook([prefix](const char*, const char* text) { return prefix + text; });
  }

 private:
  TranslateHook previous_ = SetTranslateHook(nullptr);
};

TEST(LoanTypesTest, OrdinalsAreTheStoredValues) {
  // Documents store these ordinals; a reordering would misread every file.
  EXPECT_EQ(iy360US, 0);
  EXPECT_EQ(iy365360, 5);
  EXPECT_EQ(amActuarial, 0);
  EXPECT_EQ(amUSRule, 1);
  EXPECT_EQ(dmShort, 1);
  EXPECT_EQ(sfNothing, 0);
  EXPECT_EQ(sfPayment, 4);
  EXPECT_EQ(lsPermanent, 1);
  EXPECT_EQ(puYears, 3);
}

TEST(LoanTypesTest, RowTypeSetIsOneByteWithFixedBits) {
  THistoryRowTypes both{rtCtrDate, rtPayment};
  EXPECT_EQ(both.Bits(), 0b101);
  EXPECT_TRUE(both.Contains(rtPayment));
  EXPECT_FALSE(both.Contains(rtCompound));
  EXPECT_EQ(THistoryRowTypes{rtCompound}.Bits(), 0b010);
  EXPECT_EQ(THistoryRowTypes::FromBits(0xFF).Bits(), 0b111);
  EXPECT_TRUE(THistoryRowTypes{}.Empty());

  EXPECT_EQ(both + THistoryRowTypes{rtCompound}, THistoryRowTypes::FromBits(0b111));
  EXPECT_EQ(both - THistoryRowTypes{rtCtrDate}, THistoryRowTypes{rtPayment});
  EXPECT_EQ(both * THistoryRowTypes({rtPayment, rtCompound}), THistoryRowTypes{rtPayment});

  THistoryRowTypes set;
  set.Include(rtCompound);
  set.Include(rtCompound);
  set.Exclude(rtPayment);
  EXPECT_EQ(set, THistoryRowTypes{rtCompound});
}

TEST(LoanTypesTest, DisplayTexts) {
  struct Case {
    std::string (*nameOf)(int);
    int value;
    const char* expected;
  };
  const Case cases[] = {
      {InterestYearName, iy360US, "360-day year (U.S. method)"},
      {InterestYearName, iy360EU, "360-day year (European method)"},
      {InterestYearName, iy364, "364-day year"},
      {InterestYearName, iy365, "365-day year"},
      {InterestYearName, iy366, "366-day year"},
      {InterestYearName, iy365360, "365/360-day year"},
      {AmortizationMethodName, amActuarial, "Actuarial method"},
      {AmortizationMethodName, amUSRule, "U.S. rule method"},
      {PeriodUnitName, puDays, "Days"},
      {PeriodUnitName, puYears, "Years"},
      {FrequencyName, 0, "Daily"},
      {FrequencyName, 2, "BI-weekly"},
      {FrequencyName, 3, "Half monthly"},
      {FrequencyName, 6, "BI-monthly"},
      {FrequencyName, 9, "Annually"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.nameOf(c.value), c.expected) << "value " << c.value;
  }
}

TEST(LoanTypesTest, FrequencyTableCodes) {
  const int expected[kFrequencyCount] = {1, 4097, 4098, 8192, 4100, 8193, 8194, 8195, 8198, 12289};
  for (int i = 0; i < kFrequencyCount; ++i) {
    EXPECT_EQ(FrequencyCode(i), expected[i]) << FrequencyName(i);
  }
}

TEST(LoanTypesTest, ValuesOutsideTheTypeAreOutOfBounds) {
  struct Case {
    std::string (*nameOf)(int);
    int value;
  };
  const Case cases[] = {
      {InterestYearName, -1}, {InterestYearName, 6}, {AmortizationMethodName, 2},
      {PeriodUnitName, 4},    {FrequencyName, -1},   {FrequencyName, 10},
  };
  for (const Case& c : cases) {
    try {
      c.nameOf(c.value);
      ADD_FAILURE() << "no error for value " << c.value;
    } catch (const ERangeError& error) {
      EXPECT_STREQ(error.what(), "Out Of Bounds");
    }
  }
  EXPECT_THROW(FrequencyCode(10), ERangeError);
  EXPECT_THROW(IdentifierOf(static_cast<TInterestYear>(6)), ERangeError);
  EXPECT_THROW(IdentifierOf(static_cast<THistoryRowType>(3)), ERangeError);
}

TEST(LoanTypesTest, Identifiers) {
  EXPECT_STREQ(IdentifierOf(iy360US), "iy360US");
  EXPECT_STREQ(IdentifierOf(iy365360), "iy365360");
  EXPECT_STREQ(IdentifierOf(amUSRule), "amUSRule");
  EXPECT_STREQ(IdentifierOf(dmFull), "dmFull");
  EXPECT_STREQ(IdentifierOf(sfNoPmts), "sfNoPmts");
  EXPECT_STREQ(IdentifierOf(sfPayment), "sfPayment");
  EXPECT_STREQ(IdentifierOf(lsPermanent), "lsPermanent");
  EXPECT_STREQ(IdentifierOf(rtCtrDate), "rtCtrDate");
  EXPECT_STREQ(IdentifierOf(rtPayment), "rtPayment");
  EXPECT_STREQ(IdentifierOf(puMonths), "puMonths");
}

TEST(LoanTypesTest, LookupByText) {
  struct Case {
    int (*lookup)(const std::string&);
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {FrequencyIndex, "Monthly", 5},
      {FrequencyIndex, "monthly", 5},
      {FrequencyIndex, "semi", 8},  // by its beginning
      {FrequencyIndex, "bi", 2},    // the first name that begins so
      {FrequencyIndex, "BI-M", 6},
      {FrequencyIndex, "x", -1},
      {FrequencyIndex, "Monthly payments", -1},  // longer than any name
      {InterestYearIndex, "365-day year", 3},
      {InterestYearIndex, "365", 3},  // "365/360-day year" comes later
      {InterestYearIndex, "365/", 5},
      {InterestYearIndex, "360-DAY YEAR (european method)", 1},
      {AmortizationMethodIndex, "u.s.", 1},
      {AmortizationMethodIndex, "Actuarial method", 0},
      {AmortizationMethodIndex, "Rule", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.lookup(c.text), c.expected) << "text \"" << c.text << "\"";
  }
}

TEST(LoanTypesTest, UnknownInterestYearIsAnError) {
  EXPECT_EQ(InterestYearFromName("366"), iy366);
  try {
    InterestYearFromName("Lunar year");
    ADD_FAILURE() << "no error";
  } catch (const Exception& error) {
    EXPECT_STREQ(error.what(), "\"Lunar year\" is not valid \"Rate Year\" value");
  }
}

TEST_F(TranslatedTexts, NameListsFollowTheLanguage) {
  const std::vector<std::string>& years = InterestYearNames();
  ASSERT_EQ(years.size(), 6u);
  EXPECT_EQ(years[5], "365/360-day year");
  ASSERT_EQ(AmortizationMethodNames().size(), 2u);
  ASSERT_EQ(FrequencyNames().size(), 10u);
  EXPECT_EQ(FrequencyNames()[3], "Half monthly");

  UseLanguage("fr:");
  EXPECT_EQ(InterestYearNames()[5], "fr:365/360-day year");
  EXPECT_EQ(AmortizationMethodNames()[1], "fr:U.S. rule method");
  EXPECT_EQ(FrequencyNames()[9], "fr:Annually");
  EXPECT_EQ(FrequencyNames().size(), 10u);

  // Lookups compare with the texts of the moment.
  EXPECT_EQ(FrequencyIndex("fr:Quarterly"), 7);
  EXPECT_EQ(FrequencyIndex("Quarterly"), -1);

  SetTranslateHook(nullptr);
  EXPECT_EQ(FrequencyNames()[9], "Annually");
}

}  // namespace
}  // namespace ozmira
