#include "engine/LoanHistory.h"

#include <algorithm>
#include <string>

#include "common/ErrorDisplay.h"
#include "common/Exceptions.h"
#include "common/NumberText.h"
#include "common/Translate.h"
#include "engine/CustomFileType.h"
#include "engine/LoanProperties.h"

namespace ozmira {

namespace {

// What the last row is given as its payment when the run could not reach
// it, from the failing row's opening principal p and interest i. Only a
// stand-in: the loan is undefined and windows say so.
Money UndefinedPayoff(Money p, Money i) {
  const Money zero;
  if (p >= zero && i >= zero) return MaxMoney(p, i);
  if (p < zero && i < zero) return MinMoney(p, i);
  return SaturatingDifference(p, i);
}

void CheckRange(int value, int low, int high) {
  if (value < low || value > high) {
    throw Exception(std::to_string(value) + translate("Engine", "not valid value"));
  }
}

// The three accounts of a row while it is being worked on.
struct Accounts {
  Money principalOpening, principalAdded, principalPaid;
  Money interestOpening, interestAdded, interestPaid;
  Money prepaidOpening, prepaidAdded, prepaidPaid;

  // Opening + Added - Paid, as TAccount::Balance.
  Money PrincipalBalance() const { return principalOpening + principalAdded - principalPaid; }
  Money InterestBalance() const { return interestOpening + interestAdded - interestPaid; }
  Money PrepaidBalance() const { return prepaidOpening + prepaidAdded - prepaidPaid; }

  // Prepaid interest is a credit (a negative prepaid balance) that pays the
  // interest owed as far as it reaches.
  void ApplyPrepaidCredit() {
    const Money credit = PrepaidBalance();
    if (credit.IsZero()) return;
    const Money x = MinMoney(InterestBalance(), -credit);
    if (x.IsZero()) return;
    prepaidAdded += x;
    interestPaid += x;
  }

  void StoreInto(THistoryRow& row) const {
    row.Principal().SetOpening(principalOpening);
    row.Principal().SetAdded(principalAdded);
    row.Principal().SetPaid(principalPaid);
    row.Interest().SetOpening(interestOpening);
    row.Interest().SetAdded(interestAdded);
    row.Interest().SetPaid(interestPaid);
    row.Prepaid().SetOpening(prepaidOpening);
    row.Prepaid().SetAdded(prepaidAdded);
    row.Prepaid().SetPaid(prepaidPaid);
  }
};

// Accounts cleared and opened with the balances carried in.
Accounts Opened(Money principal, Money interest, Money prepaid) {
  Accounts accounts;
  accounts.principalOpening = principal;
  accounts.interestOpening = interest;
  accounts.prepaidOpening = prepaid;
  return accounts;
}

}  // namespace

TLoanHistory::TLoanHistory(TComponent* owner)
    : TLoanSet(owner),
      hist_(std::make_unique<THistory>(this)),
      calculator_(CreateInterestCalculator(iy360US)) {}

TLoanHistory::~TLoanHistory() = default;

// ---- Properties -------------------------------------------------------------------

void TLoanHistory::SetAccumulateCents(bool value) {
  if (value == accumulateCents_) return;
  accumulateCents_ = value;
  stale_ = true;
  Changed();
}

void TLoanHistory::SetCanadianMortgage(bool value) {
  if (value == canadianMortgage_) return;
  canadianMortgage_ = value;
  stale_ = true;
  Changed();
}

void TLoanHistory::SetLocked(bool value) {
  if (value == locked_) return;
  locked_ = value;
  Changed();
}

bool TLoanHistory::IsHistStored() const {
  throw EProgramError("TLoanHistory.IsHistStored");
}

void TLoanHistory::RowChanged(THistoryRow* /*row*/) {
  stale_ = true;
  Changed();
}

void TLoanHistory::SetRateYear(TInterestYear value) {
  if (value == rateYear_) return;
  calculator_ = CreateInterestCalculator(value);
  rateYear_ = value;
  stale_ = true;
  Changed();
}

void TLoanHistory::SetDefaultEscrowPayment(Money value) {
  if (value == defaultEscrowPayment_) return;
  defaultEscrowPayment_ = value;
  Changed();
}

void TLoanHistory::SetFiscalYearEndMonth(int month) {
  if (month == fiscalYearEndMonth_) return;
  CheckRange(month, 1, 12);
  fiscalYearEndMonth_ = month;
  Changed();
}

void TLoanHistory::SetFiscalYearEndDay(int day) {
  if (day == fiscalYearEndDay_) return;
  CheckRange(day, 1, 31);
  fiscalYearEndDay_ = day;
  Changed();
}

std::string TLoanHistory::RateYearName() const {
  return InterestYearName(rateYear_);
}

void TLoanHistory::SetRateYearName(const std::string& text) {
  SetRateYear(InterestYearFromName(text));
}

// ---- Recomputation ------------------------------------------------------------------

void TLoanHistory::DataChanged() {
  if (stale_) Recalculate();
  TLoanSet::DataChanged();
}

void TLoanHistory::Recalculate() {
  hist_->SetLoan(nullptr);
  try {
    Amortize();
  } catch (...) {
    ShowCurrentException();
  }
  stale_ = false;
  hist_->SetLoan(this);
}

void TLoanHistory::Amortize() {
  undefined_ = true;
  const int count = hist_->Count();
  int index = 0;
  Money principal, interest, prepaid;  // P, I, C: the openings of row `index`
  try {
    long double accrued = 0;  // a, in hundredths of money
    long double dailyRate = calculator_->DailyRate(0);
    const TInterestCalculator& calculator = *calculator_;
    THistoryRow* next = count > 0 ? hist_->Items(0) : nullptr;
    // Each date ends one period and starts the next: prepared once.
    CountDate nextDate = next != nullptr ? calculator.Prepare(next->date_) : CountDate();
    hist_->BeginPaymentIndex();
    for (; index < count - 1; ++index) {
      THistoryRow& row = *next;
      hist_->AddToPaymentIndex(row);
      const CountDate rowDate = nextDate;
      next = hist_->Items(index + 1);
      nextDate = calculator.Prepare(next->date_);

      Accounts accounts = Opened(principal, interest, prepaid);
      accounts.principalAdded = row.draw_;
      accounts.prepaidPaid = row.prepaidInterest_;
      accounts.ApplyPrepaidCredit();

      const Money payment = row.regularPmt_;
      if (!payment.IsZero()) {
        const Money x = MinMoney(payment, accounts.InterestBalance());
        accounts.interestPaid += x;
        accounts.principalPaid += payment - x;
      }

      if (row.flags_.Contains(rtCompound)) {
        const Money x = accounts.InterestBalance();
        accounts.principalAdded += x;
        accounts.interestPaid += x;
      }

      if (row.hasRate_) {
        const long double rate = canadianMortgage_ ? CanadianToUSRate(row.rate_) : row.rate_;
        dailyRate = calculator.DailyRate(rate);
      }

      const long double days = DayCount(calculator, rowDate, nextDate);
      const long double balance = static_cast<long double>(accounts.PrincipalBalance().Count());
      accrued = (dailyRate * (days * balance) + accrued * 10000.0L) / 10000.0L;

      const Money booked = RoundMoney(Money::FromReal(accrued / 100.0L));
      accrued = accumulateCents_ ? accrued - static_cast<long double>(booked.Count()) / 100.0L : 0;
      accounts.interestAdded += booked;
      accounts.ApplyPrepaidCredit();

      accounts.StoreInto(row);
      // All three closing balances or none: a failure must leave this row's
      // openings in place for the rows after it.
      const Money closingPrincipal = accounts.PrincipalBalance();
      const Money closingInterest = accounts.InterestBalance();
      prepaid = accounts.PrepaidBalance();
      principal = closingPrincipal;
      interest = closingInterest;
    }

    if (count > 0) hist_->AddToPaymentIndex(*next);
    hist_->EndPaymentIndex();

    if (count > 0) {
      THistoryRow& row = *next;
      Accounts accounts = Opened(principal, interest, prepaid);
      accounts.prepaidPaid = row.prepaidInterest_;
      accounts.principalAdded = row.draw_;
      Money payoff;
      row.regularPmt_ = payoff;
      // All credit left is used, even beyond the interest owed.
      Money x = -accounts.PrepaidBalance();
      accounts.prepaidAdded += x;
      accounts.interestPaid += x;
      x = accounts.InterestBalance();
      accounts.interestPaid += x;
      payoff += x;
      x = accounts.PrincipalBalance();
      accounts.principalPaid += x;
      payoff += x;
      accounts.StoreInto(row);
      row.regularPmt_ = payoff;
    }
  } catch (const EInvalidOp&) {
    StopUndefined(index, principal, interest, prepaid);
    return;
  }
  undefined_ = false;
}

void TLoanHistory::StopUndefined(int failed, Money principal, Money interest, Money prepaid) {
  const int count = hist_->Count();
  const Accounts opened = Opened(principal, interest, prepaid);
  for (int i = failed; i < count; ++i) opened.StoreInto(*hist_->Items(i));
  hist_->Items(count - 1)->regularPmt_ = UndefinedPayoff(principal, interest);
}

// ---- Results ------------------------------------------------------------------------

Money TLoanHistory::LastPayment() const {
  const int count = hist_->Count();
  return count == 0 ? Money() : hist_->Items(count - 1)->RegularPmt();
}

Money TLoanHistory::TotalInterest() const {
  Money total;
  for (int i = 0; i < hist_->Count(); ++i) total += hist_->Items(i)->InterestPaid();
  return total;
}

Money TLoanHistory::TotalPayment() const {
  Money total;
  for (int i = 0; i < hist_->Count(); ++i) total += hist_->Items(i)->RegularPmt();
  return total;
}

Money TLoanHistory::TotalPrincipal() const {
  Money total;
  for (int i = 0; i < hist_->Count(); ++i) total += hist_->Items(i)->PrincipalPaid();
  return total;
}

Money TLoanHistory::TotalEscrow() const {
  Money total;
  for (int i = 0; i < hist_->Count(); ++i) total += hist_->Items(i)->EscrowPayment();
  return total;
}

Money TLoanHistory::TotalPaymentWithEscrow() const {
  return TotalPayment() + TotalEscrow();
}

int TLoanHistory::FiscalYearOf(TDateTime date) const {
  const int year = YearOf(date);
  const TDateTime yearEnd = EncodeDate(year, static_cast<unsigned>(fiscalYearEndMonth_),
                                       static_cast<unsigned>(fiscalYearEndDay_));
  return DateOf(date) <= yearEnd ? year : year + 1;
}

// ---- Life cycle ---------------------------------------------------------------------

void TLoanHistory::Loaded() {
  // The sources hear of the loaded loan once, when its results are fresh.
  HoldingNotify(*this, [this] {
    TLoanSet::Loaded();
    Recalculate();
    for (int i = 0; i < hist_->Count(); ++i) {
      THistoryRow& row = *hist_->Items(i);
      if (row.hasEscrow_ && row.escrow_ == defaultEscrowPayment_) {
        row.hasEscrow_ = false;
        row.escrow_ = Money();
      }
    }
  });
}

void TLoanHistory::Clear() {
  TLoanSet::Clear();
  // Each deleted row reports itself; recompute once, for all of them.
  InBatch(*this, [this] { hist_->Clear(); });
}

// ---- Loan file ----------------------------------------------------------------------

namespace {

// The rows live in a section of their own, whatever the loan's section.
const std::string kRowSection = "LoanHistory";

constexpr THistoryRowType kFlagOrder[] = {rtCtrDate, rtCompound, rtPayment};

// "101": one character per row type, in the order of kFlagOrder.
std::string FlagsText(THistoryRowTypes flags) {
  std::string text;
  for (THistoryRowType type : kFlagOrder) text += flags.Contains(type) ? '1' : '0';
  return text;
}

// Character n sets row type n unless it is "0"; a shorter text leaves the
// remaining types off, characters after the third are ignored.
THistoryRowTypes FlagsFromText(const std::string& text) {
  THistoryRowTypes flags;
  for (size_t n = 0; n < std::size(kFlagOrder) && n < text.size(); ++n) {
    if (text[n] != '0') flags.Include(kFlagOrder[n]);
  }
  return flags;
}

}  // namespace

void TLoanHistory::SaveToFile(TCustomFileType& file, const std::string& section) {
  TLoanSet::SaveToFile(file, section);
  SaveLevel(PropertyLevel::History, *this, file, section);
  if (!file.IsSectionedText() && IsHistStored()) SaveRows(file);
}

void TLoanHistory::SaveRows(TCustomFileType& file) const {
  file.DefineColumn(kRowSection, "Flags", translate("Engine", "Flags"));
  file.DefineColumn(kRowSection, "Date", translate("Engine", "Date"));
  file.DefineColumn(kRowSection, "Rate", translate("Engine", "Rate"));
  file.DefineColumn(kRowSection, "Draw", translate("Engine", "Draw"));
  file.DefineColumn(kRowSection, "Periodic Payment", translate("Engine", "Periodic Payment"));
  file.DefineColumn(kRowSection, "Escrow Payment", translate("Engine", "Escrow Payment"));
  file.WriteInteger(kRowSection, "HistSize", translate("Engine", "Number of Rows"), hist_->Count());
  file.SetInTable(true);
  const ScopeGuard leaveTable([&file] { file.SetInTable(false); });
  for (int i = 0; i < hist_->Count(); ++i) {
    const THistoryRow& row = *hist_->Items(i);
    file.SetRowIndex(i);
    file.WriteString(kRowSection, "Flags", translate("Engine", "Flags"), FlagsText(row.Flags()));
    file.WriteDate(kRowSection, "Date", translate("Engine", "Date"), row.Date());
    file.WriteFloat(kRowSection, "Rate", translate("Engine", "Rate"), row.RateValue());
    file.WriteMoney(kRowSection, "Draw", translate("Engine", "Draw"), row.Draw());
    file.WriteMoney(kRowSection, "Periodic Payment", translate("Engine", "Periodic Payment"),
                    row.RegularPmt());
    // The amount in force: read back, an amount equal to the loan's
    // default becomes the default again.
    file.WriteMoney(kRowSection, "Escrow Payment", translate("Engine", "Escrow Payment"),
                    row.EscrowPayment());
  }
}

void TLoanHistory::LoadFromFile(TCustomFileType& file, const std::string& section) {
  TLoanSet::LoadFromFile(file, section);
  InBatch(*this, [&] {
    LoadLevel(PropertyLevel::History, *this, file, section);
    LoadRows(file);
  });
}

void TLoanHistory::LoadRows(TCustomFileType& file) {
  const int count = std::clamp(file.ReadInteger(kRowSection, "HistSize", 0), 0, kMaxRows);
  THistory& hist = *hist_;
  for (int i = 0; i < count; ++i) {
    if (hist.Count() == i) hist.Add();
    THistoryRow& row = *hist.Items(i);
    file.SetStatus(translate("Engine", "Loading Loan Schedule...") + "\r" +
                   translate("Engine", "Row #") + std::to_string(i + 1));
    file.SetInTable(true);
    const ScopeGuard leaveTable([&file] { file.SetInTable(false); });
    file.SetRowIndex(i);
    row.SetFlags(FlagsFromText(file.ReadString(kRowSection, "Flags", FlagsText(row.Flags()))));
    row.SetDate(file.ReadDate(kRowSection, "Date", row.Date()));
    const long double rate = file.ReadFloat(kRowSection, "Rate", 0);
    if (rate != 0) {
      row.SetRate(FormatFixed(rate, 4));
    } else {
      row.RemoveRate();
    }
    row.SetDraw(file.ReadMoney(kRowSection, "Draw", Money()));
    row.SetRegularPmt(file.ReadMoney(kRowSection, "Periodic Payment", Money()));
    row.SetEscrowPayment(file.ReadMoney(kRowSection, "Escrow Payment", Money()));
  }
  if (hist.Count() > count) hist.DeleteRange(count, hist.Count() - count);
}

}  // namespace ozmira
