#include "engine/LoanTypes.h"

#include <array>

#include "common/Exceptions.h"
#include "common/Format.h"
#include "common/IndexOfName.h"
#include "common/Translate.h"

namespace ozmira {

namespace {

[[noreturn]] void OutOfBounds() {
  throw ERangeError("Out Of Bounds");
}

// Period codes of the named frequencies, in list order.
constexpr std::array<int, kFrequencyCount> kFrequencyCodes = {
    kDailyPeriod,
    kWeeklyPeriod,
    PeriodCode(puWeeks, 2),
    PeriodCode(puMonths, 0),  // half a month
    PeriodCode(puWeeks, 4),
    kMonthlyPeriod,
    PeriodCode(puMonths, 2),
    PeriodCode(puMonths, 3),
    PeriodCode(puMonths, 6),
    kYearlyPeriod};

// Keeps the list while its first entry still reads as the current text; a
// different first entry means the language changed and the whole list is
// read again.
const std::vector<std::string>& CachedNames(std::vector<std::string>& cache,
                                            std::string (*nameOf)(int), int count) {
  if (cache.empty() || cache.front() != nameOf(0)) {
    cache.clear();
    cache.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) cache.push_back(nameOf(i));
  }
  return cache;
}

template <size_t N>
const char* IdentifierIn(const std::array<const char*, N>& names, unsigned value) {
  if (value >= N) OutOfBounds();
  return names[value];
}

}  // namespace

// The texts are listed with literal arguments so that the translation tools
// find every one of them.

std::string InterestYearName(int value) {
  switch (value) {
    case iy360US:
      return translate("Engine", "360-day year (U.S. method)");
    case iy360EU:
      return translate("Engine", "360-day year (European method)");
    case iy364:
      return translate("Engine", "364-day year");
    case iy365:
      return translate("Engine", "365-day year");
    case iy366:
      return translate("Engine", "366-day year");
    case iy365360:
      return translate("Engine", "365/360-day year");
    default:
      OutOfBounds();
  }
}

std::string AmortizationMethodName(int value) {
  switch (value) {
    case amActuarial:
      return translate("Engine", "Actuarial method");
    case amUSRule:
      return translate("Engine", "U.S. rule method");
    default:
      OutOfBounds();
  }
}

std::string PeriodUnitName(int value) {
  switch (value) {
    case puDays:
      return translate("Engine", "Days");
    case puWeeks:
      return translate("Engine", "Weeks");
    case puMonths:
      return translate("Engine", "Months");
    case puYears:
      return translate("Engine", "Years");
    default:
      OutOfBounds();
  }
}

std::string FrequencyName(int index) {
  switch (index) {
    case 0:
      return translate("Engine", "Daily");
    case 1:
      return translate("Engine", "Weekly");
    case 2:
      return translate("Engine", "BI-weekly");
    case 3:
      return translate("Engine", "Half monthly");
    case 4:
      return translate("Engine", "Four weekly");
    case 5:
      return translate("Engine", "Monthly");
    case 6:
      return translate("Engine", "BI-monthly");
    case 7:
      return translate("Engine", "Quarterly");
    case 8:
      return translate("Engine", "Semiannually");
    case 9:
      return translate("Engine", "Annually");
    default:
      OutOfBounds();
  }
}

int FrequencyCode(int index) {
  if (index < 0 || index >= kFrequencyCount) OutOfBounds();
  return kFrequencyCodes[static_cast<size_t>(index)];
}

const std::vector<std::string>& InterestYearNames() {
  static std::vector<std::string> names;
  return CachedNames(names, InterestYearName, kInterestYearCount);
}

const std::vector<std::string>& AmortizationMethodNames() {
  static std::vector<std::string> names;
  return CachedNames(names, AmortizationMethodName, kAmortizationMethodCount);
}

const std::vector<std::string>& FrequencyNames() {
  static std::vector<std::string> names;
  return CachedNames(names, FrequencyName, kFrequencyCount);
}

int InterestYearIndex(const std::string& text) {
  return IndexOfName(InterestYearName, text);
}

int AmortizationMethodIndex(const std::string& text) {
  return IndexOfName(AmortizationMethodName, text);
}

int FrequencyIndex(const std::string& text) {
  return IndexOfName(FrequencyName, text);
}

TInterestYear InterestYearFromName(const std::string& text) {
  int index = InterestYearIndex(text);
  if (index < 0) {
    throw Exception(Format(translate("Engine", "\"%s\" is not valid \"Rate Year\" value"), text));
  }
  return static_cast<TInterestYear>(index);
}

const char* IdentifierOf(TInterestYear value) {
  static constexpr std::array<const char*, 6> names = {"iy360US", "iy360EU", "iy364",
                                                       "iy365",   "iy366",   "iy365360"};
  return IdentifierIn(names, value);
}

const char* IdentifierOf(TAmortizationMethod value) {
  static constexpr std::array<const char*, 2> names = {"amActuarial", "amUSRule"};
  return IdentifierIn(names, value);
}

const char* IdentifierOf(TDueMode value) {
  static constexpr std::array<const char*, 2> names = {"dmFull", "dmShort"};
  return IdentifierIn(names, value);
}

const char* IdentifierOf(TWhatToCalc value) {
  static constexpr std::array<const char*, 5> names = {"sfNothing", "sfAmount", "sfNoPmts",
                                                       "sfRate", "sfPayment"};
  return IdentifierIn(names, value);
}

const char* IdentifierOf(TLoanState value) {
  static constexpr std::array<const char*, 2> names = {"lsConstruction", "lsPermanent"};
  return IdentifierIn(names, value);
}

const char* IdentifierOf(THistoryRowType value) {
  static constexpr std::array<const char*, 3> names = {"rtCtrDate", "rtCompound", "rtPayment"};
  return IdentifierIn(names, value);
}

const char* IdentifierOf(TPeriodUnit value) {
  static constexpr std::array<const char*, 4> names = {"puDays", "puWeeks", "puMonths", "puYears"};
  return IdentifierIn(names, value);
}

}  // namespace ozmira
