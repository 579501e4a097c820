// The words of the loan engine: its enumerations (the order of the values is
// the ordinal stored in documents), their display texts, and the lookups that
// turn a display text back into a value.
//
// Display texts come through the translatable-text hook and are fetched on
// every call, because the interface language can change while the program
// runs. Anything compared with them must use the current texts.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace ozmira {

// The day-count convention of a loan (see InterestCalculator.h).
enum TInterestYear : std::uint8_t { iy360US, iy360EU, iy364, iy365, iy366, iy365360 };

enum TAmortizationMethod : std::uint8_t { amActuarial, amUSRule };

enum TDueMode : std::uint8_t { dmFull, dmShort };

enum TWhatToCalc : std::uint8_t { sfNothing, sfAmount, sfNoPmts, sfRate, sfPayment };

enum TLoanState : std::uint8_t { lsConstruction, lsPermanent };

enum THistoryRowType : std::uint8_t { rtCtrDate, rtCompound, rtPayment };

enum TPeriodUnit : std::uint8_t { puDays, puWeeks, puMonths, puYears };

// The integer code of a period of `count` units, as documents store it
// (TUnitPeriod::AsInteger).
constexpr int PeriodCode(TPeriodUnit units, int count) {
  return units * 4096 + count;
}
inline constexpr int kDailyPeriod = PeriodCode(puDays, 1);      // 1
inline constexpr int kWeeklyPeriod = PeriodCode(puWeeks, 1);    // 4097
inline constexpr int kMonthlyPeriod = PeriodCode(puMonths, 1);  // 8193
inline constexpr int kYearlyPeriod = PeriodCode(puYears, 1);    // 12289

constexpr int kInterestYearCount = 6;
constexpr int kAmortizationMethodCount = 2;
constexpr int kPeriodUnitCount = 4;

// A set of row types held in one byte: bit 0 rtCtrDate, bit 1 rtCompound,
// bit 2 rtPayment.
class THistoryRowTypes {
 public:
  constexpr THistoryRowTypes() = default;
  constexpr THistoryRowTypes(std::initializer_list<THistoryRowType> types) {
    for (THistoryRowType type : types) Include(type);
  }
  // Bits beyond the three row types are dropped.
  static constexpr THistoryRowTypes FromBits(std::uint8_t bits) {
    THistoryRowTypes set;
    set.bits_ = static_cast<std::uint8_t>(bits & kAllBits);
    return set;
  }

  constexpr std::uint8_t Bits() const { return bits_; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr bool Contains(THistoryRowType type) const { return (bits_ & Bit(type)) != 0; }
  constexpr void Include(THistoryRowType type) {
    bits_ = static_cast<std::uint8_t>(bits_ | Bit(type));
  }
  constexpr void Exclude(THistoryRowType type) {
    bits_ = static_cast<std::uint8_t>(bits_ & ~Bit(type));
  }

  // Union, difference and intersection, as the set operators of the row code.
  friend constexpr THistoryRowTypes operator+(THistoryRowTypes a, THistoryRowTypes b) {
    return FromBits(static_cast<std::uint8_t>(a.bits_ | b.bits_));
  }
  friend constexpr THistoryRowTypes operator-(THistoryRowTypes a, THistoryRowTypes b) {
    return FromBits(static_cast<std::uint8_t>(a.bits_ & ~b.bits_));
  }
  friend constexpr THistoryRowTypes operator*(THistoryRowTypes a, THistoryRowTypes b) {
    return FromBits(static_cast<std::uint8_t>(a.bits_ & b.bits_));
  }
  friend constexpr bool operator==(THistoryRowTypes a, THistoryRowTypes b) = default;

 private:
  static constexpr std::uint8_t kAllBits = 0x07;
  static constexpr std::uint8_t Bit(THistoryRowType type) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(type));
  }
  std::uint8_t bits_ = 0;
};

static_assert(sizeof(THistoryRowTypes) == 1);

// ---- Display texts --------------------------------------------------------
//
// The name functions take an int so that IndexOfName can walk them; a value
// outside the type raises ERangeError "Out Of Bounds".

std::string InterestYearName(int value);
std::string AmortizationMethodName(int value);
// "Days", "Weeks", "Months", "Years".
std::string PeriodUnitName(int value);

// The ten named payment frequencies in the order of the drop-down list
// (not the order of their codes): "Daily", "Weekly", "BI-weekly",
// "Half monthly", "Four weekly", "Monthly", "BI-monthly", "Quarterly",
// "Semiannually", "Annually".
constexpr int kFrequencyCount = 10;
std::string FrequencyName(int index);
// The period code (TUnitPeriod::AsInteger) of the frequency at index.
int FrequencyCode(int index);

// The shared lists that fill the drop-down lists, in value (or list) order.
// Each is built on first use and rebuilt when its first entry no longer
// matches the current text, i.e. after a change of language. Do not keep a
// reference across a language change.
const std::vector<std::string>& InterestYearNames();
const std::vector<std::string>& AmortizationMethodNames();
const std::vector<std::string>& FrequencyNames();

// ---- Text to value ----------------------------------------------------------
//
// Whole-text match ignoring case first, then a match against the
// same-length beginning of each name ("semi" finds "Semiannually"). -1 when
// nothing matches.

int InterestYearIndex(const std::string& text);
int AmortizationMethodIndex(const std::string& text);
int FrequencyIndex(const std::string& text);

// The interest year named by text; an unknown text raises an error
// "\"text\" is not valid \"Rate Year\" value".
TInterestYear InterestYearFromName(const std::string& text);

// ---- Identifiers ----------------------------------------------------------
//
// The code names of the values ("iy360US", "amUSRule", "rtCtrDate"), for
// machine-readable output. Never translated. ERangeError "Out Of Bounds"
// for a value outside the type.

const char* IdentifierOf(TInterestYear value);
const char* IdentifierOf(TAmortizationMethod value);
const char* IdentifierOf(TDueMode value);
const char* IdentifierOf(TWhatToCalc value);
const char* IdentifierOf(TLoanState value);
const char* IdentifierOf(THistoryRowType value);
const char* IdentifierOf(TPeriodUnit value);

}  // namespace ozmira
