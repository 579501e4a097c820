// The late-fee terms the coupon book prints, kept in the "LateFees" key
// below the settings key.
#pragma once

#include "common/Money.h"
#include "settings/LazyRegistry.h"

namespace ozmira {

class TOzmiraSetupPro;

class TLateFeeSettings : public TLazyRegistry {
 public:
  explicit TLateFeeSettings(TOzmiraSetupPro& owner);

  TOzmiraSetupPro* Owner() const { return owner_; }

  // Days of grace; 10 when absent.
  int Days();
  void SetDays(int value);
  // Stored as money text with up to 4 decimals and no grouping ("12.5");
  // 10 when absent, 0 when the text is empty or no number.
  Money Amount();
  void SetAmount(Money value);
  // Stored with 4 decimals ("5.0000"); 5 when absent, 0 when no number.
  long double Percent();
  void SetPercent(long double value);

 private:
  TOzmiraSetupPro* owner_;
};

}  // namespace ozmira
