#include "engine/LoanSet.h"

#include <algorithm>

#include "engine/LoanSource.h"

namespace ozmira {

TLoanSet::TLoanSet(TComponent* owner) : TComponent(owner) {}

TLoanSet::~TLoanSet() {
  updateDepth_ = 1;
  while (!sources_.empty()) RemoveSource(sources_.front());
}

void TLoanSet::BeginUpdate() {
  ++updateDepth_;
}

void TLoanSet::EndUpdate() {
  if (updateDepth_ > 0) --updateDepth_;
  Changed();
}

void TLoanSet::EndUpdateWithoutChange() {
  if (updateDepth_ > 0) --updateDepth_;
}

void TLoanSet::Changed() {
  if (updateDepth_ == 0 && !IsLoading()) DataChanged();
}

void TLoanSet::DataChanged() {
  if (notifyHold_ == 0 && !IsLoading()) NotifySources();
}

void TLoanSet::DisableNotify() {
  ++notifyHold_;
}

void TLoanSet::EnableNotify() {
  // An unbalanced release is ignored rather than opening the hold for good.
  if (notifyHold_ == 0) return;
  if (--notifyHold_ == 0 && !IsLoading()) NotifySources();
}

void TLoanSet::BeforeNotify() {}

void TLoanSet::NotifySources() {
  if (notifyHold_ > 0) return;
  RunThenEnd([this] { BeforeNotify(); },
             [this] {
               // A handler may detach sources (its own or others); tell each
               // source that is still attached, in attach order.
               const std::vector<TLoanSource*> sources = sources_;
               for (TLoanSource* source : sources) {
                 if (std::find(sources_.begin(), sources_.end(), source) != sources_.end()) {
                   source->Notify();
                 }
               }
             });
}

void TLoanSet::AddSource(TLoanSource* source) {
  if (source == nullptr) return;
  // A source observes one loan and appears once in its list.
  if (TLoanSet* previous = source->loan_; previous != nullptr) {
    auto& list = previous->sources_;
    list.erase(std::remove(list.begin(), list.end(), source), list.end());
  }
  sources_.push_back(source);
  source->loan_ = this;
  source->Notify();
}

void TLoanSet::RemoveSource(TLoanSource* source) {
  if (source == nullptr) return;
  source->loan_ = nullptr;
  sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
  source->Notify();
}

void TLoanSet::Clear() {}

void TLoanSet::LoadFromFile(TCustomFileType& /*file*/, const std::string& /*section*/) {}

void TLoanSet::SaveToFile(TCustomFileType& /*file*/, const std::string& /*section*/) {}

void TLoanSet::Loaded() {
  TComponent::Loaded();
  NotifySources();
}

}  // namespace ozmira
