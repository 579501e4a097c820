#include "engine/UnitPeriod.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/Exceptions.h"
#include "common/Format.h"
#include "common/Translate.h"
#include "engine/CustomFileType.h"

namespace ozmira {

namespace {

struct UnitConstants {
  int periodsPerYear;
  int maxCount;
  // Periods per year when Count is 0.
  int periodsPerYearOfZero;
};

constexpr std::array<UnitConstants, kPeriodUnitCount> kUnits = {{
    {365, 364, 366},  // puDays
    {52, 51, 104},    // puWeeks
    {12, 11, 24},     // puMonths
    {1, 1, 2},        // puYears
}};

const UnitConstants& ConstantsOf(TPeriodUnit units) {
  return kUnits[units];
}

const char* const kValueKey = "Value";

// Floor division, so that the month arithmetic also holds below month 1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

int TUnitPeriod::MaxCount(TPeriodUnit units) {
  if (units >= kPeriodUnitCount) throw ERangeError("Out Of Bounds");
  return ConstantsOf(units).maxCount;
}

void TUnitPeriod::SetUnits(TPeriodUnit units) {
  if (units >= kPeriodUnitCount) throw ERangeError("Out Of Bounds");
  if (units == units_) return;
  BeginUpdate();
  units_ = units;
  SetCount(count_);
  EndUpdate();
}

void TUnitPeriod::SetCount(int count) {
  count = std::clamp(count, 0, ConstantsOf(units_).maxCount);
  if (count == count_) return;
  count_ = count;
  Changed();
}

void TUnitPeriod::SetAsInteger(int code) {
  if (code == AsInteger()) return;
  BeginUpdate();
  SetUnits(static_cast<unsigned>(code) < 0x4000u ? static_cast<TPeriodUnit>(code >> 12) : puYears);
  SetCount(code & 0xFFF);
  EndUpdate();
}

void TUnitPeriod::EndUpdate() {
  if (updateDepth_ <= 0)
    throw EProgramError("Program Error: TUnitPeriod.EndUpdate without BeginUpdate");
  if (--updateDepth_ == 0 && onChange_) onChange_(*this);
}

void TUnitPeriod::Changed() {
  if (updateDepth_ == 0 && onChange_) onChange_(*this);
}

void TUnitPeriod::Assign(const TPersistent& source) {
  if (const auto* period = dynamic_cast<const TUnitPeriod*>(&source)) {
    SetAsInteger(period->AsInteger());
  } else {
    TPersistent::Assign(source);
  }
}

std::string TUnitPeriod::Name() const {
  int code = AsInteger();
  for (int i = 0; i < kFrequencyCount; ++i) {
    if (FrequencyCode(i) == code) return FrequencyName(i);
  }
  return Format("%d %s", count_, PeriodUnitName(units_));
}

bool TUnitPeriod::SetName(const std::string& text) {
  int index = FrequencyIndex(text);
  if (index < 0) return false;
  SetAsInteger(FrequencyCode(index));
  return true;
}

long double TUnitPeriod::PeriodsPerYear() const {
  const UnitConstants& unit = ConstantsOf(units_);
  if (count_ == 0) return unit.periodsPerYearOfZero;
  return static_cast<long double>(unit.periodsPerYear) / count_;
}

long double TUnitPeriod::PeriodicRate(long double annualRate) const {
  return annualRate / 100 / PeriodsPerYear();
}

TDateTime TUnitPeriod::AddPeriods(int n, TDateTime date) const {
  if (n == 0) return date;
  if ((units_ == puWeeks || units_ == puYears) && count_ == 0) return date;

  if (units_ == puDays || units_ == puWeeks) {
    int daysPerUnit = units_ == puWeeks ? 7 : 1;
    return date + static_cast<double>(n) * daysPerUnit * std::max(count_, 1);
  }

  YearMonthDay start = DecodeDate(date);
  std::int64_t year = start.year;
  std::int64_t month = start.month;
  std::int64_t day = start.day;
  if (units_ == puMonths && count_ == 0) {
    // Half months: an odd step first moves half a month, which may carry
    // into month 13 until the normalisation below.
    if (n % 2 != 0) {
      if (day <= 15) {
        day += 15;
      } else {
        day -= 15;
        ++month;
      }
    }
    month += n / 2;
  } else {
    month += static_cast<std::int64_t>(n) * count_ * (units_ == puYears ? 12 : 1);
  }
  year += FloorDiv(month - 1, 12);
  month -= FloorDiv(month - 1, 12) * 12;

  if (year >= 9999) {
    throw Exception(translate("Engine", "Period too long!\rMaturity date after 01/01/9999!"));
  }
  int y = static_cast<int>(year);
  auto m = static_cast<unsigned>(month);
  auto d = static_cast<unsigned>(std::min<std::int64_t>(day, DaysInMonth(y, static_cast<int>(m))));
  return EncodeDate(y, m, d);
}

void TUnitPeriod::LoadFromFile(TCustomFileType& file, const std::string& section) {
  if (file.IsSectionedText()) {
    SetAsInteger(file.ReadInteger(section, kValueKey, AsInteger()));
  } else {
    SetName(file.ReadString(section, kValueKey, Name()));
  }
}

void TUnitPeriod::SaveToFile(TCustomFileType& file, const std::string& section,
                             const std::string& caption) const {
  if (file.IsSectionedText()) {
    file.WriteInteger(section, kValueKey, caption, AsInteger());
  } else {
    file.WriteString(section, kValueKey, caption, Name());
  }
}

}  // namespace ozmira
