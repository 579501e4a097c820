// The loan document: the top of the loan engine (the calculator) with its
// borrower and a modified flag. TDocWrapper is the document the main window
// and the command-line program hold: it also reads documents of older
// program versions and always rebuilds the schedule from the terms.
//
// A document is stored under the base section "Loan" of a sectioned file.
// Each engine level saves and loads its own keys (its slice of the property
// list, engine/LoanProperties.h), bottom level first:
//
//   [Loan]                 Accumulate, CanadianMortgage, Locked,
//                          Default Escrow Payment, RateYear22,
//                          Amount, ContractDate22, FirstDueDate22, NoPmts,
//                          InterestRate, PeriodicPmt, BalloonMode, BalloonPmt,
//                          BalloonRow, State, Amortization,
//                          IsMortgage22, [MortgageDate22], PFCAmount, PFCPercent,
//                          [AmortizedIn: short due mode only]
//   [Loan\PaymentPeriod]   Value (period code, 8193 = monthly)
//   [Loan\CompoundPeriod]  Value (actuarial loans only)
//   [Settings]             DueMode, WhatToCalc
//   [Loan\Customer]        the borrower (PersonalInformation.h)
//   [Loan]                 DisclosedAPR, DisclosedFinanceCharge (each only
//                          when the document has one)
//
// Missing or unreadable keys never fail a load: each gives its default
// (mostly the value held before the load; 0 for amounts, counts and the
// rate, today for the contract date).
//
// Modified is true once the loan or the borrower changed after the document
// was created, cleared, loaded or saved. A load runs in one batch and clears
// the flag after it, so the recomputation that ends a load leaves the
// document unmodified. A save clears it only once the file is safely in
// place, which only the one who writes the file knows: SaveToFile leaves
// the flag alone, and every save path clears it after its file is written
// (the main window after the document manager's save, the export of a
// standard-edition document after its file is replaced).
//
// Only a loan document is read as one: bytes with a NUL (no text document
// holds one; UTF-16 text, programs and images do) or without a section
// "Loan" are refused with NotALoanDocumentError, and the document stays as it
// was.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/Exceptions.h"
#include "document/LoadProblems.h"
#include "document/PersonalInformation.h"
#include "engine/LoanCalculator.h"

namespace ozmira {

class TCustomFileType;
class TStdFile;

// Bytes that are not a loan document at all.
class NotALoanDocumentError : public Exception {
 public:
  using Exception::Exception;
};

// The base section every document is saved under and loaded from.
inline constexpr const char* kLoanSection = "Loan";

class TLoanDocument : public TLoanCalculator {
 public:
  explicit TLoanDocument(TComponent* owner = nullptr);
  ~TLoanDocument() override;

  // The borrower; edit its fields in place. Every effective change is a
  // change of the document (Changed): Modified, and the sources are told,
  // unless a batch is open, whose end does both.
  TPersonalInformation& Customer() { return *customer_; }
  const TPersonalInformation& Customer() const { return *customer_; }

  // The APR the lender discloses, in percent a year, to be checked against
  // the Regulation Z APR (engine/RegZApr.h); none until one is entered.
  // Nothing of the loan depends on it: a change marks the document modified
  // and tells the sources without recomputing the loan. A value that is not
  // finite is none.
  const std::optional<long double>& DisclosedAPR() const { return disclosedAPR_; }
  void SetDisclosedAPR(std::optional<long double> apr);
  // The finance charge the lender discloses, to be checked against the one
  // of the schedule (engine/DisclosureFigures.h); none until one is
  // entered. Like the disclosed APR, nothing of the loan depends on it.
  const std::optional<Money>& DisclosedFinanceCharge() const { return disclosedFinanceCharge_; }
  void SetDisclosedFinanceCharge(std::optional<Money> charge);

  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  // A new loan (the mortgage level's Clear) with an empty borrower and no
  // disclosed APR or finance charge, in one batch; unmodified afterwards.
  void Clear() override;
  // Every level's keys, then the borrower from section + "\Customer" and the
  // disclosed APR (none when the key is missing or not a number), in one
  // batch, and the disclosed finance charge likewise (none also when it is
  // beyond any amount of money); unmodified afterwards, also when a setter
  // raised an error (which then propagates).
  void LoadFromFile(TCustomFileType& file, const std::string& section) override;
  // Every level's keys, then the borrower into section + "\Customer", then
  // the disclosed APR and the disclosed finance charge into section, each
  // when there is one. Readers that do not know these keys ignore them, as
  // they ignore every key they do not read.
  // Writes into the file object only: the caller writes the file
  // (UpdateFile) and, once it is in place, clears Modified.
  void SaveToFile(TCustomFileType& file, const std::string& section) override;

  // The bytes of a document file (any bytes: they never crash a load) read
  // as a sectioned text file and loaded from the base section, through the
  // LoadFromFile of the document's own class. Bytes that are not a loan
  // document raise NotALoanDocumentError before anything changes; fileName,
  // when given, is named in its message.
  void LoadFromText(std::string_view bytes, const std::string& fileName = std::string());
  // The same from an open file (the document manager's handle), read from
  // its present position to its end; a file larger than any document
  // (kLargestDocumentFile) is refused as it is read.
  void LoadFromHandle(int handle, const std::string& fileName);
  // The document as the text of its file (UTF-8, CR LF line ends).
  std::string SaveToText();
  // That text written into an open file at its present position (the
  // document manager's new file). Modified stays as it is.
  void SaveToHandle(int handle);

 protected:
  // Marks the document modified, then recomputes.
  void DataChanged() override;

 private:
  std::unique_ptr<TPersonalInformation> customer_;
  std::optional<long double> disclosedAPR_;
  std::optional<Money> disclosedFinanceCharge_;
  bool modified_ = false;
};

// The document class of the main window. Documents of older program
// versions are converted in the file object before they are loaded (see
// LoanFileConversion.h). AccumulateCents is always off, and a load always
// rebuilds the schedule from the terms (state lsConstruction), whatever the
// file stores.
class TDocWrapper : public TLoanDocument {
 public:
  explicit TDocWrapper(TComponent* owner = nullptr);

  // The conversions, the document's load, then AccumulateCents off and the
  // state lsConstruction, in one batch; unmodified afterwards, whether the
  // load succeeded or not.
  void LoadFromFile(TCustomFileType& file, const std::string& section) override;

  // What the last load from a sectioned text file had to replace or found
  // out of the ordinary (LoadProblems.h); empty after a clean load.
  const LoadProblems& LastLoadProblems() const { return loadProblems_; }

 private:
  LoadProblems loadProblems_;
};

// Whether the bytes can be a loan document at all: no NUL byte, and a
// section "Loan" once read as a sectioned text file. file (when given)
// receives that reading.
bool IsLoanDocumentText(std::string_view bytes, TStdFile* file = nullptr);

}  // namespace ozmira
