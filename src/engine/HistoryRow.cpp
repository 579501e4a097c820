#include "engine/HistoryRow.h"

#include "common/NumberText.h"
#include "common/RegionalSettings.h"
#include "common/Strings.h"
#include "engine/History.h"

namespace ozmira {

namespace {

// The forgiving reading of a typed rate: either decimal mark, and the
// accountant's ways of writing a negative number. A sign inside parentheses
// or after a leading minus is not taken.
bool LenientToFloat(const std::string& text, long double& value) {
  std::string body = Trim(text);
  long double sign = 1;
  if (body.size() >= 2 && body.front() == '(' && body.back() == ')') {
    body = body.substr(1, body.size() - 2);
    sign = -1;
  } else if (!body.empty() && body.front() == '-') {
    body.erase(0, 1);
    sign = -1;
  } else if (!body.empty() && body.back() == '-') {
    body.pop_back();
    sign = -1;
  }
  if (!body.empty() && (body.front() == '-' || body.front() == '+')) return false;
  const std::string& separator = Regional().decimalSeparator;
  std::string normalized;
  for (char c : body) {
    if (c == '.' || c == ',') {
      normalized += separator;
    } else {
      normalized += c;
    }
  }
  long double magnitude = 0;
  if (!TryStrToFloat(normalized, magnitude)) return false;
  value = sign * magnitude;
  return true;
}

}  // namespace

Money THistoryRow::EscrowPayment() const {
  return hasEscrow_ ? escrow_ : DefaultEscrow();
}

Money THistoryRow::DefaultEscrow() const {
  if (flags_.Contains(rtPayment)) {
    if (const TCustomHistory* history = History()) return history->DefaultEscrowPayment();
  }
  return Money();
}

void THistoryRow::SetEscrowPayment(Money value) {
  if (value < Money()) value = Money();
  if (value == EscrowPayment()) return;
  if (value == DefaultEscrow()) {
    hasEscrow_ = false;
    escrow_ = Money();
  } else {
    hasEscrow_ = true;
    escrow_ = value;
  }
  Report();
}

void THistoryRow::SetDate(TDateTime date) {
  date = DateOf(date);
  if (date == date_) return;
  date_ = date;
  Report();
}

void THistoryRow::SetDraw(Money value) {
  value = RoundMoney(value);
  if (value == draw_) return;
  draw_ = value;
  Report();
}

void THistoryRow::SetFlags(THistoryRowTypes flags) {
  const bool compoundChanged = flags.Contains(rtCompound) != flags_.Contains(rtCompound);
  StoreFlags(flags);
  if (compoundChanged) Report();
}

void THistoryRow::StoreFlags(THistoryRowTypes flags) {
  const bool paymentChanged = flags.Contains(rtPayment) != flags_.Contains(rtPayment);
  flags_ = flags;
  if (paymentChanged) {
    if (TCustomHistory* history = History()) history->PaymentMarkChanged();
  }
}

void THistoryRow::SetPrepaidInterest(Money value) {
  value = RoundMoney(value);
  if (value == prepaidInterest_) return;
  prepaidInterest_ = value;
  Report();
}

std::string THistoryRow::Rate() const {
  return hasRate_ ? FormatFixed(rate_, 4) : std::string();
}

void THistoryRow::SetRate(const std::string& text) {
  if (text == Rate()) return;
  if (text.empty()) {
    RemoveRate();
    return;
  }
  long double value = 0;
  if (!TryStrToFloat(text, value) && !LenientToFloat(text, value)) {
    ParseFloat(text, 0);  // raises the strict conversion's error
  }
  hasRate_ = true;
  rate_ = value;
  Report();
}

void THistoryRow::RemoveRate() {
  if (!hasRate_) return;
  hasRate_ = false;
  rate_ = 0;
  Report();
}

void THistoryRow::SetRegularPmt(Money value) {
  value = RoundMoney(value);
  if (value == regularPmt_) return;
  regularPmt_ = value;
  Report();
}

void THistoryRow::SetDescription(const std::string& text) {
  if (text == description_) return;
  description_ = text;
  Report();
}

void THistoryRow::Reset() {
  StoreFlags(THistoryRowTypes());
  hasRate_ = false;
  rate_ = 0;
  hasEscrow_ = false;
  escrow_ = Money();
  draw_ = Money();
  regularPmt_ = Money();
  prepaidInterest_ = Money();
  principal_.Clear();
  interest_.Clear();
  prepaid_.Clear();
  Report();
}

Money THistoryRow::InterestNotCollected() const {
  return interest_.Balance() - interest_.Added() + prepaid_.Added();
}

TCustomHistory* THistoryRow::History() const {
  return dynamic_cast<TCustomHistory*>(Collection());
}

void THistoryRow::Assign(const TPersistent& source) {
  if (const auto* row = dynamic_cast<const THistoryRow*>(&source)) {
    StoreFlags(row->flags_);
    date_ = row->date_;
    prepaidInterest_ = row->prepaidInterest_;
    regularPmt_ = row->regularPmt_;
    draw_ = row->draw_;
    principal_.Assign(row->principal_);
    interest_.Assign(row->interest_);
    prepaid_.Assign(row->prepaid_);
    hasRate_ = row->hasRate_;
    rate_ = row->rate_;
    return;
  }
  TPersistent::Assign(source);
}

}  // namespace ozmira
