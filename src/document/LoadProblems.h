// What opening a document had to do with values that did not fit.
//
// A load never fails on a value: one that does not read gives its default,
// an enumeration out of range is brought to the nearest end of its range,
// and the engine's setters bring other values into range. The user is told
// every key the load had to replace that way, and every value that the
// program's own windows can never produce (a period of 0 weeks or 0 years,
// a date outside the years 1900 to 9998), which the load keeps:
//
//   Loan\NoPmts = "abc": not a whole number; 0 used instead
//   Settings\DueMode = "7": out of range; 1 used instead
//   Loan\PaymentPeriod\Value = "4096": a period of 0 weeks; used as it is
//
// ozmira-cli prints one line per problem on standard error; the program
// shows them in one message after opening.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace ozmira {

class TStdFile;
class TLoanDocument;

struct LoadProblem {
  // Section and key: "Loan\NoPmts", "Loan\PaymentPeriod\Value".
  std::string key;
  // The value as the file holds it.
  std::string stored;
  // Why it did not fit: "not a number", "out of range", ...
  std::string reason;
  // The value the loan holds now, in the file's form.
  std::string used;

  // One line, as above.
  std::string Text() const;

  friend bool operator==(const LoadProblem&, const LoadProblem&) = default;
};

using LoadProblems = std::vector<LoadProblem>;

// The problems of a load of document from file under the base section:
// each key of the loan file format that the load read (a key the loan's
// terms make it skip, such as the mortgage date of a loan that is no
// mortgage, is not looked at) is decoded again and compared with what the
// loaded document holds. Keys whose value the document class sets by rule
// whatever the file says ("Accumulate", "State") only have to read.
// Keys that the conversion of an older document wrote into the file
// (skipped: their problems are reported under the older keys they came
// from) are named in converted.
LoadProblems FindLoadProblems(const TStdFile& file, TLoanDocument& document,
                              const std::string& section,
                              const std::vector<std::string>& converted = {});

// Whether a whole day lies outside the years 1900 to 9998, where the
// program's date fields never go.
bool IsOutsideProgramDates(double day);

// The message the program shows after opening fileName: a sentence, then
// one line per problem.
std::string LoadProblemsMessage(const std::string& fileName, const LoadProblems& problems);

}  // namespace ozmira
