#include "engine/LoanGenerator.h"

#include <algorithm>
#include <cmath>

#include "common/ErrorDisplay.h"
#include "common/Exceptions.h"
#include "common/Format.h"
#include "common/NumberText.h"
#include "common/Translate.h"
#include "engine/CustomFileType.h"
#include "engine/LoanProperties.h"

namespace ozmira {

TLoanGenerator::TLoanGenerator(TComponent* owner)
    : TLoanHistory(owner),
      paymentFrequency_(std::make_unique<TUnitPeriod>()),
      compoundFrequency_(std::make_unique<TUnitPeriod>()) {
  contractDate_ = Today();
  paymentFrequency_->SetAsInteger(kMonthlyPeriod);
  compoundFrequency_->SetAsInteger(kMonthlyPeriod);
  paymentFrequency_->SetOnChange([this](TUnitPeriod&) { PeriodChanged(); });
  compoundFrequency_->SetOnChange([this](TUnitPeriod&) { PeriodChanged(); });
  firstDueDate_ = contractDate_;
  BeginUpdate();
  ResetFirstDueDate();
  Generate();
  EndUpdate();
}

TLoanGenerator::~TLoanGenerator() {
  paymentFrequency_.reset();
  compoundFrequency_.reset();
}

// ---- Rows and terms -----------------------------------------------------------------

bool TLoanGenerator::RowsFollowTerms() const {
  return !IsLoading() && state_ == lsConstruction && !needsGenerate_;
}

// ---- Terms --------------------------------------------------------------------------

void TLoanGenerator::SetAmortizationMethod(TAmortizationMethod method) {
  if (method == amortizationMethod_) return;
  amortizationMethod_ = method;
  if (!IsLoading() && state_ == lsConstruction) needsGenerate_ = true;
  Changed();
}

TDateTime TLoanGenerator::CompoundStartDate() const {
  return std::min(firstDueDate_, contractDate_);
}

void TLoanGenerator::SetContractDate(TDateTime date) {
  date = DateOf(date);
  if (date == contractDate_) return;
  contractDate_ = date;
  if (!IsLoading() && state_ == lsConstruction) needsGenerate_ = true;
  Changed();
}

void TLoanGenerator::SetFirstDueDate(TDateTime date) {
  date = DateOf(date);
  if (date == firstDueDate_) return;
  firstDueDate_ = date;
  if (!IsLoading() && state_ == lsConstruction) needsGenerate_ = true;
  Changed();
}

void TLoanGenerator::SetLoanAmount(Money amount) {
  amount = amount < Money() ? Money() : RoundMoney(amount);
  if (amount == loanAmount_) return;
  InGeneratorBatch([&] {
    loanAmount_ = amount;
    if (RowsFollowTerms()) UpdateContractRow();
  });
}

void TLoanGenerator::SetRate(long double rate) {
  if (std::isnan(rate) || rate < 0) rate = 0;
  if (rate == rate_) return;
  InGeneratorBatch([&] {
    rate_ = rate;
    if (RowsFollowTerms()) UpdateContractRow();
  });
}

void TLoanGenerator::ResetFirstDueDate() {
  SetFirstDueDate(paymentFrequency_->AddPeriods(1, contractDate_));
}

void TLoanGenerator::SetNoPmts(int count) {
  if (count < 0) count = 0;
  if (count > kMaxPayments) {
    throw Exception(Format(translate("Engine",
                                     "%d is not valid value for Number of Payment.\r"
                                     "The maximum allowed value is %d"),
                           count, kMaxPayments));
  }
  if (count == noPmts_) return;
  noPmts_ = count;
  if (!IsLoading()) {
    if (state_ == lsConstruction) needsGenerate_ = true;
    if (balloon_ && noPmts_ < balloonPos_) SetBalloonPos(noPmts_);
  }
  Changed();
}

void TLoanGenerator::SetPayment(Money payment) {
  payment = RoundMoney(payment);
  if (payment == payment_) return;
  InGeneratorBatch([&] {
    payment_ = payment;
    if (!RowsFollowTerms()) return;
    THistory& hist = Hist();
    for (int i = 0; i < hist.Count(); ++i) {
      THistoryRow* row = hist.Items(i);
      if (row->Flags().Contains(rtPayment)) row->SetRegularPmt(payment_);
    }
    if (balloon_) ApplyBalloon();
  });
}

void TLoanGenerator::PeriodChanged() {
  if (!IsLoading() && state_ == lsConstruction) needsGenerate_ = true;
  Changed();
}

void TLoanGenerator::SetPaymentFrequency(const TUnitPeriod& period) {
  paymentFrequency_->Assign(period);
}

void TLoanGenerator::SetCompoundFrequency(const TUnitPeriod& period) {
  compoundFrequency_->Assign(period);
}

void TLoanGenerator::SetBalloon(bool on) {
  if (on == balloon_) return;
  InGeneratorBatch([&] {
    if (!IsLoading() && balloon_ && RowsFollowTerms()) RemoveBalloon();
    balloon_ = on;
    if (IsLoading()) return;
    if (balloon_ && noPmts_ < balloonPos_) balloonPos_ = noPmts_;
    if (balloon_ && RowsFollowTerms()) ApplyBalloon();
  });
}

void TLoanGenerator::SetBalloonAmount(Money amount) {
  amount = amount < Money() ? Money() : RoundMoney(amount);
  if (amount == balloonAmount_) return;
  InGeneratorBatch([&] {
    balloonAmount_ = amount;
    if (!IsLoading() && balloon_ && RowsFollowTerms()) ApplyBalloon();
  });
}

void TLoanGenerator::SetBalloonPos(int position) {
  if (position < 0) position = 0;
  if (IsLoading()) {
    balloonPos_ = position;
    return;
  }
  if (position > noPmts_) position = noPmts_;
  if (position == balloonPos_) return;
  InGeneratorBatch([&] {
    if (balloon_ && RowsFollowTerms()) RemoveBalloon();
    balloonPos_ = position;
    if (balloon_ && RowsFollowTerms()) ApplyBalloon();
  });
}

void TLoanGenerator::SetState(TLoanState state) {
  if (state == state_) return;
  state_ = state;
  if (state_ == lsConstruction) needsGenerate_ = true;
  Changed();
}

void TLoanGenerator::SetHist(const TCustomHistory& source) {
  THistory& hist = Hist();
  if (&source == &hist) return;
  InBatch(*this, [&] {
    hist.Clear();
    for (int i = 0; i < source.Count(); ++i) hist.Add()->Assign(*source.Items(i));
  });
}

std::string TLoanGenerator::AmortizationMethodName() const {
  return ozmira::AmortizationMethodName(amortizationMethod_);
}

void TLoanGenerator::SetAmortizationMethodName(const std::string& text) {
  const int index = AmortizationMethodIndex(text);
  if (index >= 0) SetAmortizationMethod(static_cast<TAmortizationMethod>(index));
}

// ---- Rows -----------------------------------------------------------------------------

void TLoanGenerator::SetBalloonRowPayment(Money payment) {
  if (balloonPos_ <= 0 || balloonPos_ > noPmts_) return;
  if (THistoryRow* row = PaymentRow(balloonPos_)) row->SetRegularPmt(payment);
}

void TLoanGenerator::ApplyBalloon() {
  InGeneratorBatch([this] { SetBalloonRowPayment(balloonAmount_); });
}

void TLoanGenerator::RemoveBalloon() {
  InGeneratorBatch([this] { SetBalloonRowPayment(payment_); });
}

void TLoanGenerator::UpdateContractRow() {
  InGeneratorBatch([this] {
    THistoryRow* row = Hist().EnsureRow({rtCtrDate}, contractDate_);
    row->SetRate(FormatFixed(rate_, 4));
    row->SetDraw(loanAmount_);
    row->SetPrepaidInterest(prepaidInterest_);
  });
}

void TLoanGenerator::Generate() {
  try {
    InGeneratorBatch([this] {
      needsGenerate_ = false;
      state_ = lsConstruction;
      THistory& hist = Hist();
      // Surplus rows go from the front.
      if (hist.Count() > noPmts_) hist.DeleteRange(0, hist.Count() - noPmts_);
      for (int i = 0; i < hist.Count(); ++i) hist.Items(i)->Reset();
      while (hist.Count() < noPmts_) hist.Add();
      for (int i = 0; i < noPmts_; ++i) {
        THistoryRow* row = hist.Items(i);
        row->SetDate(paymentFrequency_->AddPeriods(i, firstDueDate_));
        row->SetRegularPmt(balloon_ && balloonPos_ == i + 1 ? balloonAmount_ : payment_);
        row->SetFlags({rtPayment});
      }
      AddCompoundRows();
      UpdateContractRow();
    });
  } catch (...) {
    ShowCurrentException();
  }
}

void TLoanGenerator::AddCompoundRows() {
  if (amortizationMethod_ != amActuarial || Hist().Count() == 0) return;
  InGeneratorBatch([this] {
    // Compounding ends at the last payment, which is not always the last
    // row: rows copied with their contract row (the APR's) end on a contract
    // date after every payment, and compounding up to that would mark
    // period after period past the schedule, up to the row limit.
    const THistory& hist = Hist();
    int last = hist.Count() - 1;
    for (int i = last; i >= 0; --i) {
      if (hist.Items(i)->Flags().Contains(rtPayment)) {
        last = i;
        break;
      }
    }
    const TDateTime lastPayment = hist.Items(last)->Date();
    MarkCompounding(CompoundStartDate(), std::min(lastPayment, firstDueDate_));
    MarkCompounding(firstDueDate_, lastPayment);
  });
}

void TLoanGenerator::MarkCompounding(TDateTime start, TDateTime end) {
  try {
    InGeneratorBatch([&] {
      THistory& hist = Hist();
      int index = 0;
      TDateTime previous = start;
      for (int k = 0;; ++k) {
        const TDateTime point = compoundFrequency_->AddPeriods(k, start);
        if (!(point < end)) break;
        // A period of 0 weeks or 0 years never advances: mark its start once.
        if (k > 0 && !(point > previous)) break;
        previous = point;
        while (index < hist.Count() && hist.Items(index)->Date() < point) ++index;
        if (index == hist.Count() || hist.Items(index)->Date() != point) {
          hist.InsertDated(index, point);
          if (hist.Count() > kMaxRows) {
            throw Exception(translate("Engine", "Too many compound periods!"));
          }
        }
        THistoryRow* row = hist.Items(index);
        row->SetFlags(row->Flags() + THistoryRowTypes{rtCompound});
      }
    });
  } catch (...) {
    ShowCurrentException();
  }
}

// ---- Results ------------------------------------------------------------------------

TDateTime TLoanGenerator::MaturityDate() const {
  if (noPmts_ <= 0) return contractDate_;
  if (noPmts_ == 1) return firstDueDate_;
  return paymentFrequency_->AddPeriods(noPmts_ - 1, firstDueDate_);
}

TDateTime TLoanGenerator::BalloonDate() const {
  if (balloon_ && balloonPos_ >= 1 && balloonPos_ <= noPmts_) {
    // Kept rows may hold fewer payments than the terms count.
    if (const THistoryRow* row = PaymentRow(balloonPos_)) return row->Date();
  }
  return MaturityDate();
}

long double TLoanGenerator::USRate() const {
  return CanadianMortgage() ? CanadianToUSRate(rate_) : rate_;
}

long double TLoanGenerator::DailyRate() const {
  return Calculator().DailyRate(USRate());
}

long double TLoanGenerator::PaymentsPerYear() const {
  return paymentFrequency_->PeriodsPerYear();
}

// ---- Overrides ----------------------------------------------------------------------

bool TLoanGenerator::IsHistStored() const {
  return state_ != lsConstruction;
}

void TLoanGenerator::RowChanged(THistoryRow* row) {
  if (generatorDepth_ == 0) state_ = lsPermanent;
  TLoanHistory::RowChanged(row);
}

void TLoanGenerator::DataChanged() {
  if (needsGenerate_) {
    // Generate's batch would recompute and notify by itself, and the rest of
    // this recomputation would then do it all again: hold it to once.
    BeginUpdate();
    const ScopeGuard end([this] { EndUpdateWithoutChange(); });
    Generate();
  }
  TLoanHistory::DataChanged();
}

void TLoanGenerator::Loaded() {
  HoldingNotify(*this, [this] {
    TLoanHistory::Loaded();
    if (state_ == lsConstruction) Generate();
  });
}

void TLoanGenerator::Clear() {
  InGeneratorBatch([this] {
    TLoanHistory::Clear();
    state_ = lsConstruction;
    balloon_ = false;
    payment_ = loanAmount_ = balloonAmount_ = prepaidInterest_ = Money();
    rate_ = 0;
    balloonPos_ = noPmts_ = 0;
    contractDate_ = Today();
    firstDueDate_ = contractDate_;
    amortizationMethod_ = amUSRule;
    needsGenerate_ = true;
  });
}

// ---- Loan file ----------------------------------------------------------------------

void TLoanGenerator::SaveToFile(TCustomFileType& file, const std::string& section) {
  TLoanHistory::SaveToFile(file, section);
  file.SetStatus(translate("Engine", "Exporting Initial Loan Parameters..."));
  SaveLevel(PropertyLevel::Generator, *this, file, section);
}

void TLoanGenerator::LoadFromFile(TCustomFileType& file, const std::string& section) {
  TLoanHistory::LoadFromFile(file, section);
  InBatch(*this, [&] {
    file.SetStatus(translate("Engine", "Loading Initial Loan Parameters..."));
    // The rows just read (if any) must survive the terms being read into
    // them; whether they are rebuilt is decided by the stored state below.
    state_ = lsPermanent;
    LoadLevel(PropertyLevel::Generator, *this, file, section);
    if (file.ReadInteger(section, "State", 0) != static_cast<int>(lsPermanent)) {
      SetState(lsConstruction);
    }
  });
}

}  // namespace ozmira
