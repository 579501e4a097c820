/*
 * Tests TUnitPeriod, a payment period made of a unit (days, weeks, months or years) and a count,
 * held as one integer code equal to unit × 4096 + count. The tests cover decoding and clamping of
 * codes, names, periods per year, batched change events, Assign, the periodic rate and date
 * arithmetic, including month-end clipping and the year-9999 limit. Saving and loading go through
 * MemoryFile, which keeps written strings in a map so the period's own encoding and parsing are
 * what gets tested. Sectioned text files hold the numeric code and other file types hold the name.
 */
#include "engine/UnitPeriod.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "common/Dates.h"
#include "common/Exceptions.h"
#include "engine/CustomFileType.h"

namespace ozmira {
namespace {

// Dates are written as plain year, month and day so each case reads literally and is encoded only
// in the loop.
struct Ymd {
  int year;
  unsigned month;
  unsigned day;
};

// Returns the same period so a test can set a code and call PeriodicRate in one expression.
TUnitPeriod& Coded(TUnitPeriod& period, int code) {
  period.SetAsInteger(code);
  return period;
}

// Year, month and day without zero padding, compared as text so a failing date prints readably.
std::string Text(TDateTime date) {
  YearMonthDay d = DecodeDate(date);
  return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

TEST(UnitPeriodTest, NewPeriodIsOneDay) {
  TUnitPeriod period;
  EXPECT_EQ(period.Units(), puDays);
  EXPECT_EQ(period.Count(), 1);
  EXPECT_EQ(period.AsInteger(), 1);
  EXPECT_EQ(period.Name(), "Daily");
}

TEST(UnitPeriodTest, CodesNamesAndPeriodsPerYear) {
  struct Case {
    int written;
    TPeriodUnit units;
    int count;
    const char* name;
    long double periodsPerYear;
  };
  // Codes decode as unit = code / 4096 and count = code % 4096, clamped to the unit's largest
  // count: 364 days, 51 weeks, 11 months, 1 year. For example, 4096 + 60 is weeks with count 60,
  // read as 51 Weeks. Codes of 0x4000 and above, and negative codes, fall to years, so 20000 and
  // −1 both become Annually.
  const Case cases[] = {
      // The named frequencies.
      {1, puDays, 1, "Daily", 365},
      {4097, puWeeks, 1, "Weekly", 52},
      {4098, puWeeks, 2, "BI-weekly", 26},
      {8192, puMonths, 0, "Half monthly", 24},
      {4100, puWeeks, 4, "Four weekly", 13},
      {8193, puMonths, 1, "Monthly", 12},
      {8194, puMonths, 2, "BI-monthly", 6},
      {8195, puMonths, 3, "Quarterly", 4},
      {8198, puMonths, 6, "Semiannually", 2},
      {12289, puYears, 1, "Annually", 1},
      // Others are named by count and unit.
      {8197, puMonths, 5, "5 Months", 12.0L / 5},
      {10, puDays, 10, "10 Days", 36.5L},
      {4099, puWeeks, 3, "3 Weeks", 52.0L / 3},
      // Count 0 of the units that have no half period.
      {0, puDays, 0, "0 Days", 366},
      {4096, puWeeks, 0, "0 Weeks", 104},
      {12288, puYears, 0, "0 Years", 2},
      // Counts are clamped to the unit's largest count.
      {365, puDays, 364, "364 Days", 365.0L / 364},
      {4096 + 60, puWeeks, 51, "51 Weeks", 52.0L / 51},
      {8192 + 12, puMonths, 11, "11 Months", 12.0L / 11},
      // From 0x4000 on, and for negative codes, the unit is years.
      {20000, puYears, 1, "Annually", 1},
      {0x4000, puYears, 0, "0 Years", 2},
      {0x3FFF, puYears, 1, "Annually", 1},
      {-1, puYears, 1, "Annually", 1},
      {-4096, puYears, 0, "0 Years", 2},
  };
  for (const Case& c : cases) {
    TUnitPeriod period;
    period.SetAsInteger(c.written);
    EXPECT_EQ(period.Units(), c.units) << "code " << c.written;
    EXPECT_EQ(period.Count(), c.count) << "code " << c.written;
    // AsInteger re-encodes after clamping, so code 365 reads back as 364.
    EXPECT_EQ(period.AsInteger(), c.units * 4096 + c.count) << "code " << c.written;
    EXPECT_EQ(period.Name(), c.name) << "code " << c.written;
    EXPECT_EQ(period.PeriodsPerYear(), c.periodsPerYear) << "code " << c.written;
  }
}

TEST(UnitPeriodTest, ChangeEventsOncePerEffectiveChange) {
  struct Case {
    const char* what;
    int startCode;
    void (*change)(TUnitPeriod&);
    int events;
    int endCode;
  };
  // Events are compared with the code that results. SetCount(99) on 11 months clamps to the
  // present count and fires nothing. SetCount(−5) clamps to 0 and moves from Monthly to Half
  // monthly. SetUnits(puMonths) on 300 days clamps the count to 11 and fires once.
  const Case cases[] = {
      {"same code", 8193, [](TUnitPeriod& p) { p.SetAsInteger(8193); }, 0, 8193},
      {"new code, unit and count", 1, [](TUnitPeriod& p) { p.SetAsInteger(8195); }, 1, 8195},
      // A different code that clamps back to the present one still ends a
      // batch, and every batch end is announced.
      {"code clamped to the same", 4096 + 51, [](TUnitPeriod& p) { p.SetAsInteger(4096 + 60); }, 1,
       4096 + 51},
      {"same count", 8193, [](TUnitPeriod& p) { p.SetCount(1); }, 0, 8193},
      {"count clamped to the same", 8192 + 11, [](TUnitPeriod& p) { p.SetCount(99); }, 0,
       8192 + 11},
      {"negative count", 8193, [](TUnitPeriod& p) { p.SetCount(-5); }, 1, 8192},
      {"same unit", 8193, [](TUnitPeriod& p) { p.SetUnits(puMonths); }, 0, 8193},
      {"unit clamps count", 300, [](TUnitPeriod& p) { p.SetUnits(puMonths); }, 1, 8192 + 11},
      {"empty batch", 8193,
       [](TUnitPeriod& p) {
         p.BeginUpdate();
         p.EndUpdate();
       },
       1, 8193},
      {"nested batch", 8193,
       [](TUnitPeriod& p) {
         // Only the outermost EndUpdate announces the change. The inner batch is silent, and the
         // single event sees the final code, weeks with count 4 (4100).
         p.BeginUpdate();
         p.SetUnits(puWeeks);
         p.BeginUpdate();
         p.SetCount(2);
         p.EndUpdate();
         p.SetCount(4);
         p.EndUpdate();
       },
       1, 4100},
      {"unknown name", 8193, [](TUnitPeriod& p) { p.SetName("fortnightly"); }, 0, 8193},
      {"name by its beginning", 8193, [](TUnitPeriod& p) { p.SetName("SEMI"); }, 1, 8198},
      {"half monthly by name", 1, [](TUnitPeriod& p) { p.SetName("half monthly"); }, 1, 8192},
  };
  for (const Case& c : cases) {
    TUnitPeriod period;
    period.SetAsInteger(c.startCode);
    int events = 0;
    // The handler checks that the period reports an update depth of 0, so an event never fires
    // while a batch is still open.
    period.SetOnChange([&](TUnitPeriod& sender) {
      EXPECT_EQ(&sender, &period);
      EXPECT_EQ(sender.UpdateDepth(), 0) << c.what;
      ++events;
    });
    c.change(period);
    EXPECT_EQ(events, c.events) << c.what;
    EXPECT_EQ(period.AsInteger(), c.endCode) << c.what;
  }
}

// A TPersistent that is not a TUnitPeriod, used to take Assign's conversion-error path.
class NotAPeriod : public TPersistent {};

TEST(UnitPeriodTest, AssignTakesTheCodeOfAnotherPeriodOnly) {
  TUnitPeriod source;
  source.SetAsInteger(8192);
  TUnitPeriod target;
  int events = 0;
  target.SetOnChange([&](TUnitPeriod&) { ++events; });
  target.Assign(source);
  EXPECT_EQ(target.AsInteger(), 8192);
  EXPECT_EQ(events, 1);

  // The failed Assign must leave the earlier code in place.
  EXPECT_THROW(target.Assign(NotAPeriod()), EConvertError);
  EXPECT_EQ(target.AsInteger(), 8192);
  // Unit 4 lies past the years unit, which is 3 since 12289 is 3 × 4096 + 1.
  EXPECT_THROW(target.SetUnits(static_cast<TPeriodUnit>(4)), ERangeError);
  // EndUpdate with no batch open is a program error.
  EXPECT_THROW(target.EndUpdate(), EProgramError);
}

// The rate is the annual percentage divided by 100 and by the periods per year. For 10 days that
// is 7.3 / 100 / 36.5 = 0.002.
TEST(UnitPeriodTest, PeriodicRate) {
  TUnitPeriod period;
  EXPECT_EQ(Coded(period, 8193).PeriodicRate(12), 12.0L / 100 / 12);
  EXPECT_EQ(Coded(period, 8192).PeriodicRate(24), 24.0L / 100 / 24);
  EXPECT_EQ(Coded(period, 10).PeriodicRate(7.3L), 7.3L / 100 / 36.5L);
  EXPECT_EQ(Coded(period, 12289).PeriodicRate(0), 0);
}

TEST(UnitPeriodTest, AddPeriods) {
  struct Case {
    int code;
    Ymd start;
    int n;
    Ymd expected;
  };
  // Months are counted from the start and clipped to the month's length: 1000 months from
  // 2000-01-10 is 83 years and 4 months, 2083-05-10. Half months alternate between the start day
  // and 15 days later, carrying past month ends. From the 31st this gives the 16th and then the
  // month's end. From the 20th it gives the 5th of the next month.
  const Case cases[] = {
      // Monthly from a month end: each due date from the same start.
      {8193, {2023, 1, 31}, 1, {2023, 2, 28}},
      {8193, {2023, 1, 31}, 2, {2023, 3, 31}},
      {8193, {2023, 1, 31}, 3, {2023, 4, 30}},
      {8193, {2024, 1, 31}, 1, {2024, 2, 29}},
      {8193, {2023, 11, 15}, 2, {2024, 1, 15}},
      {8193, {2000, 1, 10}, 1000, {2083, 5, 10}},
      {8195, {2023, 11, 30}, 1, {2024, 2, 29}},
      {8198, {2023, 8, 31}, 1, {2024, 2, 29}},
      {12289, {2024, 2, 29}, 1, {2025, 2, 28}},
      {12289, {2024, 2, 29}, 4, {2028, 2, 29}},
      // Half months.
      {8192, {2023, 1, 10}, 1, {2023, 1, 25}},
      {8192, {2023, 1, 10}, 2, {2023, 2, 10}},
      {8192, {2023, 1, 10}, 3, {2023, 2, 25}},
      {8192, {2023, 1, 20}, 1, {2023, 2, 5}},
      {8192, {2023, 1, 20}, 2, {2023, 2, 20}},
      {8192, {2023, 1, 20}, 3, {2023, 3, 5}},
      {8192, {2023, 1, 31}, 1, {2023, 2, 16}},
      {8192, {2023, 1, 31}, 2, {2023, 2, 28}},
      {8192, {2023, 1, 31}, 3, {2023, 3, 16}},
      {8192, {2023, 1, 31}, 4, {2023, 3, 31}},
      {8192, {2023, 1, 15}, 1, {2023, 1, 30}},
      {8192, {2023, 1, 16}, 1, {2023, 2, 1}},
      {8192, {2023, 2, 15}, 1, {2023, 2, 28}},  // the 30th clipped
      {8192, {2023, 12, 16}, 1, {2024, 1, 1}},  // month 13 carried
      {8192, {2023, 12, 20}, 3, {2024, 2, 5}},
      // Days and weeks.
      {4097, {2023, 1, 2}, 3, {2023, 1, 23}},
      {4098, {2023, 12, 25}, 2, {2024, 1, 22}},
      {10, {2023, 1, 1}, 3, {2023, 1, 31}},
      {0, {2023, 1, 1}, 5, {2023, 1, 6}},  // 0 days step one day
      // Periods that never advance.
      {4096, {2023, 1, 1}, 5, {2023, 1, 1}},
      {12288, {2023, 1, 1}, 5, {2023, 1, 1}},
      {8193, {2023, 1, 31}, 0, {2023, 1, 31}},
      {8193, {9998, 12, 31}, 0, {9998, 12, 31}},
      {8193, {9998, 11, 30}, 1, {9998, 12, 30}},
  };
  for (const Case& c : cases) {
    TUnitPeriod period;
    period.SetAsInteger(c.code);
    TDateTime start = EncodeDate(c.start.year, c.start.month, c.start.day);
    EXPECT_EQ(Text(period.AddPeriods(c.n, start)),
              Text(EncodeDate(c.expected.year, c.expected.month, c.expected.day)))
        << period.Name() << " x " << c.n << " from " << Text(start);
  }
}

// Each case would reach the year 9999 or later, from a late start or from a large n; 12 months ×
// 7999 from 2000 lands in 9999.
TEST(UnitPeriodTest, AddPeriodsStopsBeforeTheYear9999) {
  struct Case {
    int code;
    Ymd start;
    int n;
  };
  const Case cases[] = {
      {8193, {9998, 12, 1}, 1},
      {8192, {9998, 12, 20}, 1},
      {12289, {2000, 1, 1}, 7999},
      {8193, {2000, 1, 1}, 2'000'000'000},
  };
  for (const Case& c : cases) {
    TUnitPeriod period;
    period.SetAsInteger(c.code);
    try {
      period.AddPeriods(c.n, EncodeDate(c.start.year, c.start.month, c.start.day));
      ADD_FAILURE() << period.Name() << " x " << c.n << ": no error";
    } catch (const Exception& error) {
      // The two lines of the message are separated by a carriage return.
      EXPECT_STREQ(error.what(), "Period too long!\rMaturity date after 01/01/9999!");
    }
  }
}

// An in-memory file type; only text is stored, every other read answers its
// default, so the integer decoding of the file interface is what is tested.
class MemoryFile : public TCustomFileType {
 public:
  explicit MemoryFile(bool sectioned) : TCustomFileType(""), sectioned_(sectioned) {}

  // The stored strings, keyed by section and key; a test may fill it directly to stage what a load
  // will find.
  std::map<std::pair<std::string, std::string>, std::string> values;

  bool IsSectionedText() const override { return sectioned_; }
  void UpdateFile() override {}
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const override {
    auto found = values.find({section, key});
    return found == values.end() ? defaultValue : found->second;
  }
  TDateTime ReadDate(const std::string&, const std::string&, TDateTime value) const override {
    return value;
  }
  bool ReadBool(const std::string&, const std::string&, bool value) const override { return value; }
  void DefineColumn(const std::string&, const std::string&, const std::string&) override {}
  void WriteBool(const std::string&, const std::string&, const std::string&, bool) override {}
  void WriteString(const std::string& section, const std::string& key, const std::string&,
                   const std::string& value) override {
    values[{section, key}] = value;
  }
  TAmortizationMethod ReadAmortization(TAmortizationMethod value) const override { return value; }
  void WriteAmortization(TAmortizationMethod, const std::string&) override {}
  TInterestYear ReadRateYear(TInterestYear value) const override { return value; }
  void WriteRateYear(TInterestYear, const std::string&) override {}
  TDueMode ReadDueMode(TDueMode value) const override { return value; }
  void WriteDueMode(TDueMode, const std::string&) override {}
  TWhatToCalc ReadWhatToCalc(TWhatToCalc value) const override { return value; }
  void WriteWhatToCalc(TWhatToCalc, const std::string&) override {}

 private:
  bool sectioned_;
};

const char* const kSection = "Loan\\PaymentPeriod";

// A sectioned file stores the decimal code under the key "Value"; the key name given to SaveToFile
// is not used as the key.
TEST(UnitPeriodTest, SectionedFileStoresTheCode) {
  MemoryFile file(true);
  TUnitPeriod period;
  period.SetAsInteger(8193);
  period.SaveToFile(file, kSection, "Payment Frequency");
  EXPECT_EQ(file.ReadString(kSection, "Value", "(none)"), "8193");

  struct Case {
    const char* stored;  // nullptr: no key
    int expected;        // the period was 4098 before the load
  };
  // Loading accepts hexadecimal after "0x", "$" or "X", as well as a leading space or "+". A
  // trailing space, text, names, an empty or missing value, and a number beyond the int range
  // leave the earlier 4098 in place. In-range numbers are clamped as in SetAsInteger, so 99999 and
  // −1 become Annually.
  const Case cases[] = {
      {"8195", 8195},  {"0x2001", 8193}, {"$3001", 12289}, {"X1000", 4096},      {" 4097", 4097},
      {"+8194", 8194}, {"4097 ", 4098},  {"", 4098},       {"abc", 4098},        {"Monthly", 4098},
      {nullptr, 4098}, {"99999", 12289}, {"-1", 12289},    {"4096000000", 4098},
  };
  for (const Case& c : cases) {
    MemoryFile stored(true);
    if (c.stored != nullptr) stored.values[{kSection, "Value"}] = c.stored;
    TUnitPeriod loaded;
    loaded.SetAsInteger(4098);
    loaded.LoadFromFile(stored, kSection);
    EXPECT_EQ(loaded.AsInteger(), c.expected)
        << "stored \"" << (c.stored ? c.stored : "(none)") << "\"";
  }
}

// Other file types store the name, so 5 months is saved as "5 Months".
TEST(UnitPeriodTest, OtherFileTypesStoreTheName) {
  MemoryFile file(false);
  TUnitPeriod period;
  period.SetAsInteger(8197);
  period.SaveToFile(file, kSection, "Payment Frequency");
  EXPECT_EQ(file.ReadString(kSection, "Value", "(none)"), "5 Months");

  struct Case {
    const char* stored;
    int expected;  // the period was 4098 before the load
  };
  // Loading matches the start of a named frequency without regard to case, as "semi" gives
  // Semiannually. Digits and count-and-unit names are not read back, so the period keeps its
  // earlier 4098.
  const Case cases[] = {
      {"Quarterly", 8195}, {"semi", 8198}, {"8193", 4098}, {"5 Months", 4098}, {nullptr, 4098},
  };
  for (const Case& c : cases) {
    MemoryFile stored(false);
    if (c.stored != nullptr) stored.values[{kSection, "Value"}] = c.stored;
    TUnitPeriod loaded;
    loaded.SetAsInteger(4098);
    loaded.LoadFromFile(stored, kSection);
    EXPECT_EQ(loaded.AsInteger(), c.expected)
        << "stored \"" << (c.stored ? c.stored : "(none)") << "\"";
  }
}

}  // namespace
}  // namespace ozmira
