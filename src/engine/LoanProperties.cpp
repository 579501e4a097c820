/*
 * Keeps one constant table of the loan's stored properties and walks it to save and load each
 * engine level. Each entry ties a file section and key to function pointers built from a level's
 * own getters and setters, with a load default and a write condition. Enumeration entries also
 * carry the file-type operations that read and write them, and period entries carry the period
 * object that does its own file I/O. SaveLevel filters the table by level and condition and hands
 * each entry to SaveOne, which dispatches on the form to the file's typed writers. LoadLevel runs
 * two passes through LoadOne and ReadOne, unconditional entries first, so each condition tests
 * values that were just loaded.
 */
#include "engine/LoanProperties.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "common/Translate.h"
#include "engine/CustomFileType.h"
#include "engine/LoanCalculator.h"
#include "engine/LoanTypes.h"
#include "engine/UnitPeriod.h"

// Marks a caption for the translation tools, which know this name; the
// caption is translated where it is written.
#define QT_TRANSLATE_NOOP(context, text) text

namespace ozmira {

namespace {

// ---- Accessors from the levels' own getters and setters -------------------------------

template <class Member>
struct MemberOf;
// Matches a const getter with no arguments; Level is the class that declares it, which is the
// class Get casts the loan down to.
template <class Class, class Value>
struct MemberOf<Value (Class::*)() const> {
  using Level = Class;
};
// Matches a one-argument setter; Value strips const and reference, so a parameter of const Money&
// yields Money, the exact alternative FromValue must ask the variant for.
template <class Class, class Argument>
struct MemberOf<void (Class::*)(Argument)> {
  using Level = Class;
  using Value = std::remove_cvref_t<Argument>;
};

// PropertyValue has no enum alternatives, so an enumeration travels as its int ordinal. Any other
// T must be exactly one of the variant's types, or in_place_type does not compile.
template <class T>
PropertyValue ToValue(T value) {
  if constexpr (std::is_enum_v<T>) {
    return PropertyValue(std::in_place_type<int>, static_cast<int>(value));
  } else {
    return PropertyValue(std::in_place_type<T>, value);
  }
}

// Undoes ToValue; std::get throws std::bad_variant_access when the variant holds another
// alternative, so each entry's form has to match its member's type.
template <class T>
T FromValue(const PropertyValue& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(std::get<int>(value));
  } else {
    return std::get<T>(value);
  }
}

// Turns a member getter into the table's plain get pointer. The static_cast down from TLoanHistory
// does no runtime check, so the loan passed in must really be at least of the getter's class.
template <auto getter>
PropertyValue Get(const TLoanHistory& loan) {
  using Level = typename MemberOf<decltype(getter)>::Level;
  return ToValue((static_cast<const Level&>(loan).*getter)());
}

// Mirror of Get: the value is unpacked to the setter's parameter type, then the setter runs on the
// loan cast down to its declaring class.
template <auto setter>
void Set(TLoanHistory& loan, const PropertyValue& value) {
  using Member = MemberOf<decltype(setter)>;
  (static_cast<typename Member::Level&>(loan).*setter)(FromValue<typename Member::Value>(value));
}

// The same unchecked downcast, for lambdas that reach a nested object such as a period or that
// call more than one member.
template <class Level>
Level& As(TLoanHistory& loan) {
  return static_cast<Level&>(loan);
}

template <class Level>
const Level& As(const TLoanHistory& loan) {
  return static_cast<const Level&>(loan);
}

// ---- Enumerations, where the file type keeps them ---------------------------------------

template <class Enum, Enum (TCustomFileType::*read)(Enum) const,
          void (TCustomFileType::*write)(Enum, const std::string&)>
constexpr EnumerationAccess AccessOf(std::string (*name)(int) = nullptr,
                                     int (*index)(const std::string&) = nullptr) {
  // The lambdas capture nothing, so they convert to the plain function pointers of
  // EnumerationAccess and the result can be constexpr. The read lambda turns the int default into
  // the enum, calls the file type's reader and turns the result back into an int; name and index
  // stay nullptr unless given.
  return {[](const TCustomFileType& file, int defaultValue) {
            return static_cast<int>((file.*read)(static_cast<Enum>(defaultValue)));
          },
          [](TCustomFileType& file, int value, const std::string& caption) {
            (file.*write)(static_cast<Enum>(value), caption);
          },
          [](int value) { return IdentifierOf(static_cast<Enum>(value)); }, name, index};
}

constexpr EnumerationAccess kRateYear =
    AccessOf<TInterestYear, &TCustomFileType::ReadRateYear, &TCustomFileType::WriteRateYear>(
        InterestYearName, InterestYearIndex);
constexpr EnumerationAccess kAmortization =
    AccessOf<TAmortizationMethod, &TCustomFileType::ReadAmortization,
             &TCustomFileType::WriteAmortization>(AmortizationMethodName, AmortizationMethodIndex);
// DueMode and WhatToCalc get no name or index function; their table entries name no control
// either.
constexpr EnumerationAccess kDueMode =
    AccessOf<TDueMode, &TCustomFileType::ReadDueMode, &TCustomFileType::WriteDueMode>();
constexpr EnumerationAccess kWhatToCalc =
    AccessOf<TWhatToCalc, &TCustomFileType::ReadWhatToCalc, &TCustomFileType::WriteWhatToCalc>();

// ---- Defaults of a load ---------------------------------------------------------------

PropertyValue NoMoney(const TLoanHistory&) {
  // Load defaults, used only when a key is missing or does not read; each ignores the loan.
  // NoMoney returns a default-built Money.
  return Money();
}
PropertyValue Zero(const TLoanHistory&) {
  return 0;
}
PropertyValue ZeroReal(const TLoanHistory&) {
  // The L suffix makes the literal a long double, the alternative ReadOne asks for with std::get
  // for the Real form.
  return 0.0L;
}
PropertyValue Off(const TLoanHistory&) {
  return false;
}

// ---- The list -------------------------------------------------------------------------

using enum PropertyLevel;
using enum SectionPlace;
using enum AfterWindowWrite;

// Order matters: SaveLevel writes keys in this order, and LoadLevel reads them in it within each
// pass. So an entry whose byDefault reads another value of the same pass must come after it, as
// FirstDueDate follows ContractDate. SaveOne and LoadOne use period and enumeration without a null
// check, so every Period entry needs period and every Enumeration entry needs enumeration.
const std::array kProperties = {
    // The history level.
    LoanProperty{.name = "AccumulateCents",
                 .place = Base,
                 .section = "",
                 .key = "Accumulate",
                 .caption = QT_TRANSLATE_NOOP("Engine", "Accumulate Cents"),
                 .form = PropertyForm::Bool,
                 .level = History,
                 .get = Get<&TLoanHistory::AccumulateCents>,
                 .set = Set<&TLoanHistory::SetAccumulateCents>,
                 .setByRule = true},
    LoanProperty{.name = "CanadianMortgage",
                 .place = Base,
                 .section = "",
                 .key = "CanadianMortgage",
                 .caption = QT_TRANSLATE_NOOP("Engine", "Canadian Mortgage"),
                 .form = PropertyForm::Bool,
                 .level = History,
                 .get = Get<&TLoanHistory::CanadianMortgage>,
                 .set = Set<&TLoanHistory::SetCanadianMortgage>,
                 .inputPosition = 19,
                 .control = "edIRType",
                 .afterWrite = CalcLoan},
    LoanProperty{.name = "Locked",
                 .place = Base,
                 .section = "",
                 .key = "Locked",
                 .caption = QT_TRANSLATE_NOOP("Engine", "Locked"),
                 .form = PropertyForm::Bool,
                 .level = History,
                 .get = Get<&TLoanHistory::Locked>,
                 .set = Set<&TLoanHistory::SetLocked>},
    LoanProperty{.name = "DefaultEscrowPayment",
                 .place = Base,
                 .section = "",
                 .key = "Default Escrow Payment",
                 .caption = QT_TRANSLATE_NOOP("Engine", "Escrow Payment"),
                 .form = PropertyForm::Money,
                 .level = History,
                 .get = Get<&TLoanHistory::DefaultEscrowPayment>,
                 .set = Set<&TLoanHistory::SetDefaultEscrowPayment>,
                 .byDefault = NoMoney},
    LoanProperty{.name = "RateYear",
                 .place = Fixed,
                 .section = "Loan",
                 .key = "RateYear22",
                 .caption = QT_TRANSLATE_NOOP("Engine", "Rate Year"),
                 .form = PropertyForm::Enumeration,
                 .level = History,
                 .get = Get<&TLoanHistory::RateYear>,
                 .set = Set<&TLoanHistory::SetRateYear>,
                 .enumeration = &kRateYear,
                 .inputPosition = 17,
                 .control = "edIntYear",
                 .afterWrite = CalcLoan},

    // The generator level.
    LoanProperty{.name = "PaymentFrequency",
                 .place = BelowBase,
                 .section = "\\PaymentPeriod",
                 .key = "Value",
                 .caption = QT_TRANSLATE_NOOP("Engine", "Payment Frequency"),
                 .form = PropertyForm::Period,
                 .level = Generator,
                 .get = [](const TLoanHistory& loan) -> PropertyValue {
                   // The get and set lambdas pass the period as its integer code; file I/O
                   // bypasses them and goes through the period member below.
                   return As<TLoanGenerator>(loan).PaymentFrequency().AsInteger();
                 },
                 .set =
                     [](TLoanHistory& loan, const PropertyValue& value) {
                       As<TLoanGenerator>(loan).PaymentFrequency().SetAsInteger(
                           std::get<int>(value));
                     },
                 .period = [](TLoanHistory& loan) -> TUnitPeriod& {
                   // Returns a reference into the loan, so LoadOne's LoadFromFile changes the
                   // loan's own period object, under the section SectionOf builds.
                   return As<TLoanGenerator>(loan).PaymentFrequency();
                 },
                 .inputPosition = 20,
                 .control = "edPaymentFrequency",
                 .afterWrite = ResetDueDateAndCalc},
    LoanProperty{.name = "CompoundFrequency",
                 .place = BelowBase,
                 .section = "\\CompoundPeriod",
                 .key = "Value",
                 .caption = QT_TRANSLATE_NOOP("Engine", "Compound Frequency"),
                 .form = PropertyForm::Period,
                 .level = Generator,
                 .get = [](const TLoanHistory& loan) -> PropertyValue {
                   return As<TLoanGenerator>(loan).CompoundFrequency().AsInteger();
                 },
                 .set =
                     [](TLoanHistory& loan, const PropertyValue& value) {
                       As<TLoanGenerator>(loan).CompoundFrequency().SetAsInteger(
                           std::get<int>(value));
                     },
                 // Only the actuarial method compounds.
                 .writtenWhen =
                     [](const TLoanHistory& loan) {
                       // AmortizationMethod is an unconditional generator entry, so LoadLevel's
                       // first pass has already read it when its second pass tests this condition.
                       return As<TLoanGenerator>(loan).AmortizationMethod() == amActuarial;
                     },
                 .period = [](TLoanHistory& loan) -> TUnitPeriod& {
                   return As<TLoanGenerator>(loan).CompoundFrequency();
                 },
                 .inputPosition = 21,
                 .control = "edCompoundPeriod",
                 .afterWrite = CalcLoan},
    LoanProperty{.name = "LoanAmount",
                 .place = Base,
                 .section = "",
                 .key = "Amount",
                 .caption = QT_TRANSLATE_NOOP("Engine", "Loan Amount"),
                 .form = PropertyForm::Money,
                 .level = Generator,
                 .get = Get<&TLoanGenerator::LoanAmount>,
                 .set = Set<&TLoanGenerator::SetLoanAmount>,
                 .byDefault = NoMoney,
                 .inputPosition = 1,
                 .control = "edLoanAmt",
                 .afterWrite = CalcLoan},
    LoanProperty{.name = "ContractDate",
                 .place = Base,
                 .section = "",
                 .key = "ContractDate22",
                 .caption = QT_TRANSLATE_NOOP("Engine", "Contract Date"),
                 .form = PropertyForm::Date,
                 .level = Generator,
                 .get = Get<&TLoanGenerator::ContractDate>,
                 .set = Set<&TLoanGenerator::SetContractDate>,
                 .byDefault = [](const TLoanHistory&) -> PropertyValue { return Today(); },
                 .inputPosition = 8,
                 .control = "edCtrDate",
                 .afterWrite = AlignMortgageDateAndCalc},
    LoanProperty{.name = "FirstDueDate",
                 .place = Base,
                 .section = "",
                 .key = "FirstDueDate22",
                 .caption = QT_TRANSLATE_NOOP("Engine", "First Due Date"),
                 .form = PropertyForm::Date,
                 .level = Generator,
                 .get = Get<&TLoanGenerator::FirstDueDate>,
                 .set = Set<&TLoanGenerator::SetFirstDueDate>,
                 // The contract date, read just before.
                 .byDefault = Get<&TLoanGenerator::ContractDate>,
                 .inputPosition = 9,
                 .control = "edDateOf1stPmt",
                 .afterWrite = CalcLoan},
    LoanProperty{.name = "NoPmts",
                 .place = Base,
                 .section = "",
                 .key = "NoPmts",
                 .caption = QT_TRANSLATE_NOOP("Engine", "Number of Payments"),
                 .form = PropertyForm::Integer,
                 .level = Generator,
                 .get = Get<&TLoanGenerator::NoPmts>,
                 .set = Set<&TLoanGenerator::SetNoPmts>,
                 .byDefault = Zero,
                 .inputPosition = 3,
                 .control = "edNoPmts",
                 .afterWrite = CalcLoan},
    LoanProperty{.name = "Rate",
                 .place = Base,
                 .section = "",
                 .key = "InterestRate",
                 .caption = QT_TRANSLATE_NOOP("Engine", "Rate"),
                 .form = PropertyForm::Real,
                 .level = Generator,
                 .get = Get<&TLoanGenerator::Rate>,
                 .set = Set<&TLoanGenerator::SetRate>,
                 .byDefault = ZeroReal,
                 .inputPosition = 2,
                 .control = "edInterestRate",
                 .afterWrite = CalcLoan},
    LoanProperty{.name = "Payment",
                 .place = Base,
                 .section = "",
                 .key = "PeriodicPmt",
                 .caption = QT_TRANSLATE_NOOP("Engine", "Periodic Payment"),
                 .form = PropertyForm::Money,
                 .level = Generator,
                 .get = Get<&TLoanGenerator::Payment>,
                 .set = Set<&TLoanGenerator::SetPayment>,
                 .byDefault = NoMoney,
                 .inputPosition = 4,
                 .control = "edPeriodicPmt",
                 .afterWrite = CalcLoan},
    LoanProperty{.name = "Balloon",
                 .place = Base,
                 .section = "",
                 .key = "BalloonMode",
                 .caption = QT_TRANSLATE_NOOP("Engine", "Balloon Payment"),
                 .form = PropertyForm::Bool,
                 .level = Generator,
                 .get = Get<&TLoanGenerator::Balloon>,
                 .set = Set<&TLoanGenerator::SetBalloon>,
                 .byDefault = Off,
                 .inputPosition = 14,
                 .control = "cbBalloon",
                 .afterWrite = CalcLoan},
    LoanProperty{.name = "BalloonAmount",
                 .place = Base,
                 .section = "",
                 .key = "BalloonPmt",
                 .caption = QT_TRANSLATE_NOOP("Engine", "Balloon Payment - Amount"),
                 .form = PropertyForm::Money,
                 .level = Generator,
                 .get = Get<&TLoanGenerator::BalloonAmount>,
                 .set = Set<&TLoanGenerator::SetBalloonAmount>,
                 .byDefault = NoMoney,
                 .inputPosition = 15,
                 .control = "edBalloonPmt",
                 .afterWrite = CalcLoan},
    LoanProperty{.name = "BalloonPos",
                 .place = Base,
                 .section = "",
                 .key = "BalloonRow",
                 .caption = QT_TRANSLATE_NOOP("Engine", "Balloon Payment - Position"),
                 .form = PropertyForm::Integer,
                 .level = Generator,
                 .get = Get<&TLoanGenerator::BalloonPos>,
                 .set = Set<&TLoanGenerator::SetBalloonPos>,
                 .byDefault = Zero,
                 .inputPosition = 16,
                 .control = "edBalloonPos",
                 .afterWrite = CalcLoan},
    // Whether the rows are the master: the generator decides after the
    // walk whether the rows are rebuilt.
    LoanProperty{.name = "State",
                 .place = Base,
                 .section = "",
                 .key = "State",
                 .caption = QT_TRANSLATE_NOOP("Engine", "State"),
                 .form = PropertyForm::Integer,
                 .level = Generator,
                 .get = Get<&TLoanGenerator::State>,
                 .set = Set<&TLoanGenerator::SetState>,
                 .byDefault = Zero,
                 .readApart = true,
                 .setByRule = true},
    LoanProperty{.name = "AmortizationMethod",
                 .place = Fixed,
                 .section = "Loan",
                 .key = "Amortization",
                 .caption = QT_TRANSLATE_NOOP("Engine", "Amortization"),
                 .form = PropertyForm::Enumeration,
                 .level = Generator,
                 .get = Get<&TLoanGenerator::AmortizationMethod>,
                 .set = Set<&TLoanGenerator::SetAmortizationMethod>,
                 .enumeration = &kAmortization,
                 .inputPosition = 18,
                 .control = "edMethod",
                 .afterWrite = CalcLoan},

    // The mortgage level.
    LoanProperty{.name = "IsMortgage",
                 .place = Base,
                 .section = "",
                 .key = "IsMortgage22",
                 .caption = QT_TRANSLATE_NOOP("Engine", "Mortgage Loan"),
                 .form = PropertyForm::Bool,
                 .level = Mortgage,
                 .get = Get<&TMortgageLoan::IsMortgage>,
                 .set = Set<&TMortgageLoan::SetIsMortgage>,
                 .byDefault = Off,
                 .inputPosition = 11,
                 .control = "cbMortgage",
                 .afterWrite = AlignMortgageDateAndCalc},
    LoanProperty{.name = "MortgageDate",
                 .place = Base,
                 .section = "",
                 .key = "MortgageDate22",
                 .caption = QT_TRANSLATE_NOOP("Engine", "Mortgage Date"),
                 .form = PropertyForm::Date,
                 .level = Mortgage,
                 .get = Get<&TMortgageLoan::MortgageDate>,
                 .set = Set<&TMortgageLoan::SetMortgageDate>,
                 .byDefault = [](const TLoanHistory& loan) -> PropertyValue {
                   // The contract date the loan holds when the default is taken, passed through
                   // DateOf. The condition below tests IsMortgage, which is unconditional and is
                   // read first.
                   return DateOf(As<TMortgageLoan>(loan).ContractDate());
                 },
                 .writtenWhen =
                     [](const TLoanHistory& loan) { return As<TMortgageLoan>(loan).IsMortgage(); },
                 .inputPosition = 10,
                 .control = "edMortgageDate",
                 .afterWrite = ResetDueDateAndCalc},
    LoanProperty{.name = "PFCFixedAmount",
                 .place = Base,
                 .section = "",
                 .key = "PFCAmount",
                 .caption = QT_TRANSLATE_NOOP("Engine", "PFC - Fixed Amount"),
                 .form = PropertyForm::Money,
                 .level = Mortgage,
                 .get = Get<&TMortgageLoan::PFCFixedAmount>,
                 .set = Set<&TMortgageLoan::SetPFCFixedAmount>,
                 .byDefault = NoMoney,
                 .inputPosition = 13,
                 .control = "edPFCFixed",
                 .afterWrite = Notify},
    LoanProperty{.name = "PFCPercent",
                 .place = Base,
                 .section = "",
                 .key = "PFCPercent",
                 .caption = QT_TRANSLATE_NOOP("Engine", "PFC - Percent"),
                 .form = PropertyForm::Real,
                 .level = Mortgage,
                 .get = Get<&TMortgageLoan::PFCPercent>,
                 .set = Set<&TMortgageLoan::SetPFCPercent>,
                 .byDefault = ZeroReal,
                 .inputPosition = 12,
                 .control = "edPFCAsPercent",
                 .afterWrite = Notify},

    // The calculator level. Due mode and what to solve for are switched by
    // the window's actions, not by a control.
    LoanProperty{.name = "DueMode",
                 .place = Fixed,
                 .section = "Settings",
                 .key = "DueMode",
                 .caption = QT_TRANSLATE_NOOP("Engine", "Due Mode"),
                 .form = PropertyForm::Enumeration,
                 .level = Calculator,
                 .get = Get<&TLoanCalculator::DueMode>,
                 .set = Set<&TLoanCalculator::SetDueMode>,
                 .enumeration = &kDueMode,
                 .inputPosition = 6},
    LoanProperty{.name = "WhatToCalc",
                 .place = Fixed,
                 .section = "Settings",
                 .key = "WhatToCalc",
                 .caption = QT_TRANSLATE_NOOP("Engine", "What to calculate"),
                 .form = PropertyForm::Enumeration,
                 .level = Calculator,
                 .get = Get<&TLoanCalculator::WhatToCalc>,
                 .set = Set<&TLoanCalculator::SetWhatToCalc>,
                 .enumeration = &kWhatToCalc,
                 .inputPosition = 7},
    // Only the short due mode pays off in fewer payments than are due.
    LoanProperty{
        .name = "AmortizedIn",
        .place = Base,
        .section = "",
        .key = "AmortizedIn",
        .caption = QT_TRANSLATE_NOOP("Engine", "Amortized in"),
        .form = PropertyForm::Integer,
        .level = Calculator,
        .get = Get<&TLoanCalculator::AmortizedIn>,
        .set = Set<&TLoanCalculator::SetAmortizedIn>,
        .byDefault = Zero,
        .writtenWhen =
            [](const TLoanHistory& loan) { return As<TLoanCalculator>(loan).DueMode() == dmShort; },
        .inputPosition = 5,
        .control = "edAmortizedIn",
        .afterWrite = CalcLoan},
};

// A null condition means always. Otherwise it is judged on what the loan holds now: at save time
// that is the value being written, at load time it is what earlier reads left.
bool IsWritten(const LoanProperty& property, const TLoanHistory& loan) {
  return property.writtenWhen == nullptr || property.writtenWhen(loan);
}

// The caption is translated at each write in the context "Engine". The section comes from the
// entry's place, so it can be the base, a section below the base, or a fixed one.
void SaveOne(const LoanProperty& property, TLoanHistory& loan, TCustomFileType& file,
             const std::string& base) {
  const std::string section = SectionOf(property, base);
  const std::string caption = translate("Engine", property.caption);
  // A period writes all its own keys, so get is never called for it here.
  if (property.form == PropertyForm::Period) {
    property.period(loan).SaveToFile(file, section, caption);
    return;
  }
  // std::get in each case below throws if get returned a different alternative than the form
  // implies.
  const PropertyValue value = property.get(loan);
  switch (property.form) {
    case PropertyForm::Money:
      file.WriteMoney(section, property.key, caption, std::get<Money>(value));
      break;
    case PropertyForm::Real:
      file.WriteFloat(section, property.key, caption, std::get<long double>(value));
      break;
    case PropertyForm::Integer:
      file.WriteInteger(section, property.key, caption, std::get<int>(value));
      break;
    case PropertyForm::Bool:
      file.WriteBool(section, property.key, caption, std::get<bool>(value));
      break;
    case PropertyForm::Date:
      file.WriteDate(section, property.key, caption, std::get<TDateTime>(value));
      break;
    case PropertyForm::Enumeration:
      // The computed section, the entry's key and the caption's placement are left to the file
      // type's writer, which decides where the value goes.
      property.enumeration->write(file, std::get<int>(value), caption);
      break;
    // Never reached, because periods return above; the case only keeps the switch over every
    // enumerator.
    case PropertyForm::Period:
      break;
  }
}

// The value of the key as the file holds it, or the default.
PropertyValue ReadOne(const LoanProperty& property, const TLoanHistory& loan,
                      const TCustomFileType& file, const std::string& section) {
  // The fallback is taken before the file is read, even when the key is present. With no byDefault
  // it is the current value, so a missing key writes back what the loan already held. For
  // FirstDueDate it is the ContractDate just set earlier in the same pass.
  const PropertyValue fallback =
      property.byDefault != nullptr ? property.byDefault(loan) : property.get(loan);
  switch (property.form) {
    case PropertyForm::Money:
      return file.ReadMoney(section, property.key, std::get<Money>(fallback));
    case PropertyForm::Real:
      return file.ReadFloat(section, property.key, std::get<long double>(fallback));
    case PropertyForm::Bool:
      return file.ReadBool(section, property.key, std::get<bool>(fallback));
    case PropertyForm::Date:
      return file.ReadDate(section, property.key, std::get<TDateTime>(fallback));
    case PropertyForm::Enumeration:
      return property.enumeration->read(file, std::get<int>(fallback));
    // Integer falls through to the read after the switch; Period would too, but LoadOne never
    // sends a period here.
    case PropertyForm::Integer:
    case PropertyForm::Period:
      break;
  }
  return file.ReadInteger(section, property.key, std::get<int>(fallback));
}

// Periods load themselves with no default from the table. Other values go through the level's
// setter, so any setter side effects run in table order.
void LoadOne(const LoanProperty& property, TLoanHistory& loan, TCustomFileType& file,
             const std::string& base) {
  const std::string section = SectionOf(property, base);
  if (property.form == PropertyForm::Period) {
    property.period(loan).LoadFromFile(file, section);
  } else {
    property.set(loan, ReadOne(property, loan, file, section));
  }
}

}  // namespace

// A view over the static table, valid for the whole run of the program.
std::span<const LoanProperty> LoanProperties() {
  return kProperties;
}

// Linear search with an exact, case-sensitive comparison. The table's names are all distinct, so
// the first match is the only match.
const LoanProperty* FindLoanProperty(const std::string& name) {
  for (const LoanProperty& property : kProperties) {
    if (name == property.name) return &property;
  }
  return nullptr;
}

// Base entries use the base unchanged. BelowBase entries append their suffix: a base of Loan1 with
// the suffix \PaymentPeriod gives Loan1\PaymentPeriod. Fixed entries ignore the base, so RateYear
// lands in Loan whatever the base.
std::string SectionOf(const LoanProperty& property, const std::string& base) {
  switch (property.place) {
    case Base:
      return base;
    case BelowBase:
      return base + property.section;
    case Fixed:
      break;
  }
  return property.section;
}

// Read-apart entries such as State are still written here; only the level and the write condition
// filter.
void SaveLevel(PropertyLevel level, TLoanHistory& loan, TCustomFileType& file,
               const std::string& base) {
  for (const LoanProperty& property : kProperties) {
    if (property.level == level && IsWritten(property, loan)) SaveOne(property, loan, file, base);
  }
}

// Entries whose condition fails are neither read nor defaulted, so they keep what the loan held
// before the load.
void LoadLevel(PropertyLevel level, TLoanHistory& loan, TCustomFileType& file,
               const std::string& base) {
  // The false pass reads entries without writtenWhen and the true pass the rest. For the
  // calculator level, DueMode and WhatToCalc are read first, then AmortizedIn only if the DueMode
  // just loaded is dmShort.
  for (const bool conditional : {false, true}) {
    for (const LoanProperty& property : kProperties) {
      // Read-apart entries are skipped here because the level's own code reads them beside this
      // walk.
      if (property.level != level || property.readApart) continue;
      // Picks the pass: an entry has a condition exactly when writtenWhen is set, and it is
      // handled only in the pass that matches.
      if ((property.writtenWhen != nullptr) != conditional) continue;
      if (IsWritten(property, loan)) LoadOne(property, loan, file, base);
    }
  }
}

}  // namespace ozmira
