// The observer of a loan: a small component that a window or report places
// on itself and points at a loan. OnDataChanged fires whenever the loan has
// new results (and when the source is attached, detached or enabled), so the
// owner redraws from the loan's results and never caches them.
#pragma once

#include <functional>
#include <utility>

#include "common/Component.h"

namespace ozmira {

class TLoanSet;

class TLoanSource : public TComponent {
 public:
  using TDataChangedEvent = std::function<void(TLoanSource& sender)>;

  explicit TLoanSource(TComponent* owner = nullptr);
  // Detaches from the loan first; being destroyed, it raises nothing.
  ~TLoanSource() override;

  bool Enabled() const { return enabled_; }
  // Enabling tells the owner at once, so a window that becomes visible
  // refreshes itself.
  void SetEnabled(bool enabled);

  TLoanSet* Loan() const { return loan_; }
  // Detaches from the current loan, then attaches to the new one (when
  // any). Writing the same loan again detaches and re-attaches it.
  void SetLoan(TLoanSet* loan);

  const TDataChangedEvent& OnDataChanged() const { return onDataChanged_; }
  void SetOnDataChanged(TDataChangedEvent handler) { onDataChanged_ = std::move(handler); }

 private:
  friend class TLoanSet;
  // Called by the loan: raises OnDataChanged when enabled. Whatever the
  // handler throws is shown and stops here, never reaching the engine.
  void Notify();

  bool enabled_ = true;
  TLoanSet* loan_ = nullptr;
  TDataChangedEvent onDataChanged_;
};

}  // namespace ozmira
