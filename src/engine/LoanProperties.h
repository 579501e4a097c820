// The loan's properties, described once: every key of the loan file that an
// engine level stores, in the order a document writes them, with what the
// file, the load checks, the JSON inputs and the calculator window need to
// know of it. Each level's SaveToFile and LoadFromFile walk their own slice
// (SaveLevel, LoadLevel); what a level does beyond its slice (status texts,
// the rows, the stored state) stays beside the walk.
//
// A value travels as a PropertyValue of the property's form: Money, long
// double (Real), int (Integer, Enumeration as its ordinal, Period as its
// code), bool, TDateTime (Date).
//
// Adding a stored property: its getter and setter on its level, and one
// entry in LoanProperties.cpp at the place the file should hold its key; the
// file, the load checks and the JSON inputs follow, and the calculator
// window binds the control that carries the entry's object name (control)
// and does afterWrite after each write from it.
#pragma once

#include <span>
#include <string>
#include <variant>

#include "common/Dates.h"
#include "common/Money.h"

namespace ozmira {

class TCustomFileType;
class TLoanHistory;
class TUnitPeriod;

enum class PropertyForm { Money, Real, Integer, Bool, Enumeration, Date, Period };

// The class level whose SaveToFile and LoadFromFile handle the property.
enum class PropertyLevel { History, Generator, Mortgage, Calculator };

// Where the key lives: in the base section the document is saved under, in
// a section below it (section is the suffix), or in a section the file type
// fixes whatever the base (the enumerations).
enum class SectionPlace { Base, BelowBase, Fixed };

// What the calculator window does after a control wrote the property
// (NoControl: no control writes it; Notify: the loan's own notification
// redraws, nothing is solved).
enum class AfterWindowWrite {
  NoControl,
  Notify,
  CalcLoan,
  ResetDueDateAndCalc,
  AlignMortgageDateAndCalc
};

using PropertyValue = std::variant<bool, int, long double, Money, TDateTime>;

// An enumeration is read and written where the file type keeps it (the
// file's own operations), and named by its identifier in JSON (iy360US).
struct EnumerationAccess {
  int (*read)(const TCustomFileType& file, int defaultValue);
  void (*write)(TCustomFileType& file, int value, const std::string& caption);
  const char* (*identifier)(int value);
  // The display name a drop-down list shows, and the value a name stands
  // for (-1 for none); nullptr where no list shows the enumeration.
  std::string (*name)(int value) = nullptr;
  int (*index)(const std::string& name) = nullptr;
};

struct LoanProperty {
  // The engine's name of the property, as the JSON inputs name it.
  const char* name;
  SectionPlace place;
  const char* section;
  const char* key;
  // The English caption a file type may label the value with; translated
  // in the context "Engine" where it is written.
  const char* caption;
  PropertyForm form;
  PropertyLevel level;
  // Over the loan at least of the class of level.
  PropertyValue (*get)(const TLoanHistory& loan);
  void (*set)(TLoanHistory& loan, const PropertyValue& value);
  // What a load sets when the key is missing or does not read; nullptr:
  // the value the loan holds before.
  PropertyValue (*byDefault)(const TLoanHistory& loan) = nullptr;
  // The key is written, and read, only while this holds; nullptr: always.
  // A load reads these keys after the others of its level, as their
  // condition may hang on a key read with them.
  bool (*writtenWhen)(const TLoanHistory& loan) = nullptr;
  // Enumerations only.
  const EnumerationAccess* enumeration = nullptr;
  // Periods only: the period object, which reads and writes itself.
  TUnitPeriod& (*period)(TLoanHistory& loan) = nullptr;
  // Written by the level's walk but read by the level's own code beside it.
  bool readApart = false;
  // The document class sets the value by rule whatever the file holds, so
  // a load check only asks that it reads.
  bool setByRule = false;
  // Place among the JSON inputs (1, 2, ...); 0: not an input.
  int inputPosition = 0;
  // The object name of the calculator window's control, nullptr for none.
  const char* control = nullptr;
  AfterWindowWrite afterWrite = AfterWindowWrite::NoControl;
};

// Every property, in the order a document writes their keys.
std::span<const LoanProperty> LoanProperties();

// The property of that name, nullptr for none.
const LoanProperty* FindLoanProperty(const std::string& name);

// The section the key lives in under the base section.
std::string SectionOf(const LoanProperty& property, const std::string& base);

// Writes the properties of level that the loan writes, in the list's order.
void SaveLevel(PropertyLevel level, TLoanHistory& loan, TCustomFileType& file,
               const std::string& base);
// Reads them through the setters: those always written first, in the
// list's order, then the conditional ones, each only when its condition
// holds for what the loan now holds. Properties read apart are left out.
void LoadLevel(PropertyLevel level, TLoanHistory& loan, TCustomFileType& file,
               const std::string& base);

}  // namespace ozmira
