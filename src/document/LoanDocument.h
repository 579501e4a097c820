// The loan document: the top of the loan engine (the calculator) with its
// borrower and a modified flag. TDocWrapper is the document the main window
// and the command-line program hold: it also reads documents of older
// program versions and always rebuilds the schedule from the terms.
//
// A document is stored under the base section "Loan" of a sectioned file.
// Each engine level saves and loads its own keys, bottom level first:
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
//
// Missing or unreadable keys never fail a load: each gives its default
// (mostly the value held before the load; 0 for amounts, counts and the
// rate, today for the contract date).
//
// Modified is true once the loan or the borrower changed after the document
// was created, cleared, loaded or saved. A load runs in one batch and clears
// the flag after it, so the recomputation that ends a load leaves the
// document unmodified.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "document/PersonalInformation.h"
#include "engine/LoanCalculator.h"

namespace ozmira {

class TCustomFileType;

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

  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  // A new loan (the mortgage level's Clear) with an empty borrower, in one
  // batch; unmodified afterwards.
  void Clear() override;
  // Every level's keys, then the borrower from section + "\Customer", in one
  // batch; unmodified afterwards, also when a setter raised an error (which
  // then propagates).
  void LoadFromFile(TCustomFileType& file, const std::string& section) override;
  // Every level's keys, then the borrower into section + "\Customer";
  // unmodified afterwards. Writes into the file object only: the caller
  // writes the file (UpdateFile).
  void SaveToFile(TCustomFileType& file, const std::string& section) override;

  // The bytes of a document file (any bytes: they never crash a load) read
  // as a sectioned text file and loaded from the base section, through the
  // LoadFromFile of the document's own class.
  void LoadFromText(std::string_view bytes);
  // The document as the text of its file (UTF-8, CR LF line ends).
  std::string SaveToText();

 protected:
  // Marks the document modified, then recomputes.
  void DataChanged() override;

 private:
  std::unique_ptr<TPersonalInformation> customer_;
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
};

}  // namespace ozmira
