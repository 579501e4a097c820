// A period unit: the length of one payment or compounding period, as a count
// of days, weeks, months or years. It turns a frequency into due dates, into
// periods per year and into a periodic rate.
//
// Its integer code, AsInteger = Units * 4096 + Count, is what documents
// store: 1 is a day, 4097 a week, 8193 a month, 12289 a year. A Count of 0
// is half a month for months; for weeks and years such a period never
// advances; for days it steps one day at a time.
#pragma once

#include <functional>
#include <string>

#include "common/Dates.h"
#include "common/Persistent.h"
#include "engine/LoanTypes.h"

namespace ozmira {

class TCustomFileType;

class TUnitPeriod : public TPersistent {
 public:
  using TChangeEvent = std::function<void(TUnitPeriod& sender)>;

  // The largest Count of each unit: 364 days, 51 weeks, 11 months, 1 year.
  static int MaxCount(TPeriodUnit units);

  // One day.
  TUnitPeriod() = default;

  TPeriodUnit Units() const { return units_; }
  // Re-applies Count, so that it is clamped to the new unit's largest count.
  // ERangeError for a value outside TPeriodUnit.
  void SetUnits(TPeriodUnit units);

  int Count() const { return count_; }
  // Negative counts become 0 and counts above MaxCount(Units) become it.
  void SetCount(int count);

  int AsInteger() const { return PeriodCode(units_, count_); }
  // Units from the bits above the lowest 12 while the code, taken unsigned,
  // is below 0x4000, else years (negative codes included); Count from the
  // lowest 12 bits, clamped. One change event for the whole write.
  void SetAsInteger(int code);

  // Raised after every effective change, and at the end of every batch.
  const TChangeEvent& OnChange() const { return onChange_; }
  void SetOnChange(TChangeEvent handler) { onChange_ = std::move(handler); }

  // A batch of changes: OnChange is held back until the outermost EndUpdate,
  // which raises it even when nothing changed.
  void BeginUpdate() { ++updateDepth_; }
  void EndUpdate();
  int UpdateDepth() const { return updateDepth_; }

  // From another period unit: its AsInteger. From anything else: the
  // persistent base's error.
  void Assign(const TPersistent& source) override;

  // The display text of the named frequency with this code ("Monthly"),
  // else the count and the unit's text ("5 Months").
  std::string Name() const;
  // Looks the text up among the named frequencies (whole text, then
  // beginning, ignoring case) and takes that frequency's code. An unknown
  // text changes nothing; the answer tells whether the text was found.
  bool SetName(const std::string& text);

  // The unit's periods per year divided by Count (Monthly 12, Weekly 52,
  // 10 days 36.5). With Count 0: half months 24, weeks 104, years 2, days 366.
  long double PeriodsPerYear() const;
  // A yearly rate in percent as a fraction per period.
  long double PeriodicRate(long double annualRate) const;

  // The date n periods (n >= 0) after date. Months and years keep the day
  // of date where the month has it and take the month's last day otherwise,
  // so every due date must be computed from the same start with a growing n.
  // A result in the year 9999 or later raises an error
  // "Period too long!\rMaturity date after 01/01/9999!".
  TDateTime AddPeriods(int n, TDateTime date) const;

  // The sectioned text file stores AsInteger under the key "Value"; other
  // file types store the Name there and are read back by name. A missing or
  // unreadable value keeps the period as it is.
  virtual void LoadFromFile(TCustomFileType& file, const std::string& section);
  virtual void SaveToFile(TCustomFileType& file, const std::string& section,
                          const std::string& caption) const;

 private:
  void Changed();

  int updateDepth_ = 0;
  TPeriodUnit units_ = puDays;
  int count_ = 1;
  TChangeEvent onChange_;
};

}  // namespace ozmira
