// The choices of the Truth in Lending disclosure that the loan does not
// answer, kept in the "Disclosure" key below the settings key: what the
// lender's contract says of paying off early, whether the printed figures
// are estimates, and whether the itemization of the amount financed is
// printed. An object reads and writes the store on every access, so one can
// be made wherever the settings object is at hand.
#pragma once

#include "settings/LazyRegistry.h"

namespace ozmira {

class TOzmiraSetupPro;

class DisclosureSettings : public TLazyRegistry {
 public:
  explicit DisclosureSettings(TOzmiraSetupPro& owner);

  // Paying off early may cost a penalty; false (the default): it will not.
  bool PrepaymentPenalty();
  void SetPrepaymentPenalty(bool value);
  // Paying off early may earn a refund of part of the finance charge;
  // false (the default): it will not.
  bool PrepaymentRefund();
  void SetPrepaymentRefund(bool value);
  // The schedule's figures are estimates, marked "e"; false by default.
  bool Estimates();
  void SetEstimates(bool value);
  // The itemization of the amount financed is printed; true by default.
  bool Itemization();
  void SetItemization(bool value);
};

}  // namespace ozmira
