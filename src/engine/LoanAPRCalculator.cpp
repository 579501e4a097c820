#include "engine/LoanAPRCalculator.h"

#include "common/Component.h"
#include "common/Exceptions.h"

namespace ozmira {

TLoanAPRCalculator::TLoanAPRCalculator(TComponent* owner)
    : TLoanRateCalculator(owner), source_(FindOwnerOfClass<TLoanRateCalculator>(owner)) {
  BeginUpdate();
  SetAmortizationMethod(amActuarial);
  SetIsMortgage(false);
  SetCanadianMortgage(false);
  SetRateYear(iy360US);
  SetPFCFixedAmount(Money());
  SetPFCPercent(0);
  SetAccumulateCents(false);
  EndUpdate();
}

long double TLoanAPRCalculator::Compute() {
  if (source_ == nullptr) {
    throw EProgramError("Program Error: TLoanAPRCalculator.Compute has no source loan");
  }
  InBatch(*this, [this] {
    targetLastPayment_ = source_->LastPayment();
    CopyTerms(*source_);
    CopyRows(*source_);
    // The copied rows are the schedule; the terms must not rebuild them.
    SetState(lsConstruction);
    SetNeedsGenerate(false);
  });
  SolveScheduleRate([this] { return Residual(targetLastPayment_, LastPayment()); });
  return Rate();
}

void TLoanAPRCalculator::CopyTerms(TLoanRateCalculator& source) {
  SetPaymentFrequency(source.PaymentFrequency());
  // Compounding once per payment period.
  SetCompoundFrequency(source.PaymentFrequency());
  SetContractDate(source.ContractDate());
  SetFirstDueDate(source.FirstDueDate());
  SetLoanAmount(source.AmountFinanced());
  SetNoPmts(source.NoPmts());
  SetPayment(source.Payment());
}

void TLoanAPRCalculator::CopyRows(const TLoanRateCalculator& source) {
  THistory& own = Hist();
  const THistory& from = source.Hist();
  if (own.Count() > from.Count()) own.DeleteRange(0, own.Count() - from.Count());
  int used = 0;
  for (int i = 0; i < from.Count(); ++i) {
    const THistoryRow& row = *from.Items(i);
    if (row.Draw().IsZero() && row.RegularPmt().IsZero()) continue;
    THistoryRow& copy = used < own.Count() ? *own.Items(used) : *own.Add();
    ++used;
    copy.Assign(row);
    copy.RemoveRate();
    if (!copy.PrepaidInterest().IsZero()) copy.SetPrepaidInterest(Money());
    copy.SetFlags(copy.Flags() - THistoryRowTypes{rtCompound});
  }
  if (own.Count() > used) own.DeleteRange(used, own.Count() - used);
  AddCompoundRows();
  SetNeedsGenerate(false);
}

}  // namespace ozmira
