#include "engine/MortgageLoan.h"

#include <algorithm>

#include "common/Translate.h"
#include "engine/CustomFileType.h"
#include "engine/InterestCalculator.h"
#include "engine/LoanProperties.h"

namespace ozmira {

TMortgageLoan::TMortgageLoan(TComponent* owner) : TLoanGenerator(owner) {}

// ---- Properties ---------------------------------------------------------------------

void TMortgageLoan::SetIsMortgage(bool on) {
  if (on == isMortgage_) return;
  isMortgage_ = on;
  if (on && !IsLoading()) mortgageDate_ = ContractDate();
  needsPrepaid_ = true;
  Changed();
}

void TMortgageLoan::SetMortgageDate(TDateTime date) {
  date = DateOf(date);
  if (date == mortgageDate_) return;
  mortgageDate_ = date;
  if (isMortgage_) needsPrepaid_ = true;
  Changed();
}

void TMortgageLoan::SetPFCPercent(long double percent) {
  if (percent == pfcPercent_) return;
  pfcPercent_ = percent;
  Changed();
}

void TMortgageLoan::SetPFCFixedAmount(Money amount) {
  if (amount == pfcFixedAmount_) return;
  pfcFixedAmount_ = amount;
  Changed();
}

void TMortgageLoan::SetPrepaidInterest(Money amount) {
  amount = RoundMoney(amount);
  if (amount == PrepaidInterest()) return;
  InGeneratorBatch([&] {
    StorePrepaidInterest(amount);
    if (State() == lsConstruction && !NeedsGenerate()) UpdateContractRow();
  });
}

void TMortgageLoan::SetRateYear(TInterestYear value) {
  needsPrepaid_ = true;
  TLoanGenerator::SetRateYear(value);
}

void TMortgageLoan::SetContractDate(TDateTime date) {
  needsPrepaid_ = true;
  TLoanGenerator::SetContractDate(date);
}

void TMortgageLoan::SetLoanAmount(Money amount) {
  needsPrepaid_ = true;
  TLoanGenerator::SetLoanAmount(amount);
}

void TMortgageLoan::SetRate(long double rate) {
  needsPrepaid_ = true;
  TLoanGenerator::SetRate(rate);
}

// ---- Operations ---------------------------------------------------------------------

void TMortgageLoan::AlignMortgageDate() {
  if (!isMortgage_) return;
  const YearMonthDay contract = DecodeDate(ContractDate());
  if (contract.day == 1) {
    SetMortgageDate(ContractDate());
  } else if (contract.month == 12) {
    SetMortgageDate(EncodeDate(contract.year + 1, 1, 1));
  } else {
    SetMortgageDate(EncodeDate(contract.year, contract.month + 1, 1));
  }
}

namespace {

// Before the write's rounding.
Money UnroundedPrepaid(const TMortgageLoan& loan, long double rate) {
  if (!loan.IsMortgage()) return Money();
  const TInterestCalculator& calculator = loan.Calculator();
  const long double days = DayCount(calculator, loan.MortgageDate(), loan.ContractDate());
  return Money::FromReal(loan.LoanAmount().ToReal() * calculator.DailyRate(rate) * days / 100.0L);
}

}  // namespace

void TMortgageLoan::CalcPrepaidInterest() {
  needsPrepaid_ = false;
  SetPrepaidInterest(UnroundedPrepaid(*this, Rate()));
}

Money TMortgageLoan::PrepaidInterestAt(long double rate) const {
  return RoundMoney(UnroundedPrepaid(*this, rate));
}

void TMortgageLoan::ResetFirstDueDate() {
  if (isMortgage_) {
    SetFirstDueDate(PaymentFrequency().AddPeriods(1, MortgageDate()));
  } else {
    TLoanGenerator::ResetFirstDueDate();
  }
}

TDateTime TMortgageLoan::CompoundStartDate() const {
  return std::min({MortgageDate(), FirstDueDate(), ContractDate()});
}

// ---- Results ------------------------------------------------------------------------

Money TMortgageLoan::PFCPercentAmount() const {
  return RoundMoney(Money::FromReal(pfcPercent_ * LoanAmount().ToReal() / 100.0L));
}

Money TMortgageLoan::TotalPFC() const {
  return PFCPercentAmount() + PrepaidInterest() + pfcFixedAmount_;
}

Money TMortgageLoan::AmountFinanced() const {
  return LoanAmount() - TotalPFC();
}

// ---- Overrides ----------------------------------------------------------------------

void TMortgageLoan::DataChanged() {
  if (needsPrepaid_) {
    // The new prepaid interest goes into the contract row inside a batch of
    // its own, which would recompute and notify by itself; the rest of this
    // recomputation does that once.
    BeginUpdate();
    const ScopeGuard end([this] { EndUpdateWithoutChange(); });
    CalcPrepaidInterest();
  }
  TLoanGenerator::DataChanged();
}

void TMortgageLoan::Loaded() {
  HoldingNotify(*this, [this] {
    TLoanGenerator::Loaded();
    CalcPrepaidInterest();
  });
}

void TMortgageLoan::Clear() {
  // One recomputation for the whole reset.
  InBatch(*this, [this] {
    SetIsMortgage(false);
    TLoanGenerator::Clear();
  });
}

// ---- Loan file ----------------------------------------------------------------------

void TMortgageLoan::SaveToFile(TCustomFileType& file, const std::string& section) {
  TLoanGenerator::SaveToFile(file, section);
  SaveLevel(PropertyLevel::Mortgage, *this, file, section);
}

void TMortgageLoan::LoadFromFile(TCustomFileType& file, const std::string& section) {
  TLoanGenerator::LoadFromFile(file, section);
  LoadLevel(PropertyLevel::Mortgage, *this, file, section);
}

}  // namespace ozmira
