// A loan with a mortgage mode and prepaid finance charges (PFC).
//
// Mortgage mode: the loan runs from a mortgage date (usually the first of the
// month after the contract date). The borrower prepays the interest of the
// days between the contract date and the mortgage date, and the first
// payment falls one payment period after the mortgage date. The prepaid
// interest goes into the contract-date row, where the amortization books it
// as a credit that pays interest as it accrues, so the schedule still accrues
// from the contract date.
//
// Prepaid finance charges: a percentage of the loan amount plus a fixed
// amount, paid up front. With the prepaid interest they make TotalPFC, and
//   AmountFinanced = LoanAmount - TotalPFC
// is what the annual percentage rate is computed on.
//
// The prepaid interest is recomputed, before the rows are rebuilt and
// amortized, whenever the amount, rate, interest year, contract date or
// mortgage date changed.
#pragma once

#include "common/Dates.h"
#include "common/Money.h"
#include "engine/LoanGenerator.h"

namespace ozmira {

class TMortgageLoan : public TLoanGenerator {
 public:
  // Not a mortgage, no finance charges, no prepaid interest.
  explicit TMortgageLoan(TComponent* owner = nullptr);

  // ---- Properties (a write of the current value does nothing) -------------------

  bool IsMortgage() const { return isMortgage_; }
  // Turning the mode on starts the mortgage date at the contract date, so
  // nothing is prepaid until the date is moved (AlignMortgageDate).
  void SetIsMortgage(bool on);
  // The stored mortgage date in mortgage mode, else ContractDate. The
  // stored date is kept while the mode is off.
  TDateTime MortgageDate() const { return isMortgage_ ? mortgageDate_ : ContractDate(); }
  // Cut to whole days.
  void SetMortgageDate(TDateTime date);

  // Both are kept as given: not rounded, not limited (a negative fixed
  // charge raises the amount financed). They change results, never rows.
  long double PFCPercent() const { return pfcPercent_; }
  void SetPFCPercent(long double percent);
  Money PFCFixedAmount() const { return pfcFixedAmount_; }
  void SetPFCFixedAmount(Money amount);

  // Rounded with RoundMoney; the contract-date row follows while the rows
  // follow the terms. Normally written by CalcPrepaidInterest only.
  void SetPrepaidInterest(Money amount);

  // The writes that change the prepaid interest mark it for recomputation.
  void SetRateYear(TInterestYear value) override;
  void SetContractDate(TDateTime date) override;
  void SetLoanAmount(Money amount) override;
  void SetRate(long double rate) override;

  // ---- Operations ---------------------------------------------------------------------

  // In mortgage mode: MortgageDate := ContractDate when that is the first of
  // a month, else the first of the following month.
  void AlignMortgageDate();
  // PrepaidInterest := LoanAmount * DailyRate(Rate) * days(MortgageDate,
  // ContractDate) / 100 in mortgage mode (the nominal rate, also for a
  // Canadian mortgage), else 0.
  void CalcPrepaidInterest();
  // The prepaid interest CalcPrepaidInterest would write at this rate, as
  // the write rounds it: what a trial rate puts into the contract-date row.
  Money PrepaidInterestAt(long double rate) const;

  // In mortgage mode one payment period after MortgageDate.
  void ResetFirstDueDate() override;
  // The earliest of MortgageDate, FirstDueDate and ContractDate.
  TDateTime CompoundStartDate() const override;

  // ---- Results --------------------------------------------------------------------------

  // RoundMoney(PFCPercent * LoanAmount / 100).
  Money PFCPercentAmount() const;
  // PFCPercentAmount + PrepaidInterest + PFCFixedAmount.
  Money TotalPFC() const;
  // LoanAmount - TotalPFC.
  Money AmountFinanced() const;

  // ---- Overrides ------------------------------------------------------------------------

  // Recomputes the prepaid interest after loading; the sources hear once.
  void Loaded() override;
  // Leaves mortgage mode, then back to a new loan's terms; the finance
  // charges keep their values.
  void Clear() override;

  // The mode, the mortgage date (only in mortgage mode) and the finance
  // charges. A document without them is no mortgage and charges nothing;
  // a missing mortgage date is the contract date.
  void SaveToFile(TCustomFileType& file, const std::string& section) override;
  void LoadFromFile(TCustomFileType& file, const std::string& section) override;

 protected:
  // Prepaid interest first (when marked), then rebuild, amortize, notify.
  void DataChanged() override;

 private:
  bool needsPrepaid_ = false;
  bool isMortgage_ = false;
  TDateTime mortgageDate_ = 0;
  long double pfcPercent_ = 0;
  Money pfcFixedAmount_;
};

}  // namespace ozmira
