#include "settings/DisclosureSettings.h"

#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"

namespace ozmira {

DisclosureSettings::DisclosureSettings(TOzmiraSetupPro& owner)
    : TLazyRegistry(owner.Product()->SettingsKeyPath(), "Disclosure") {}

bool DisclosureSettings::PrepaymentPenalty() {
  return ReadBool("PrepaymentPenalty", false);
}

void DisclosureSettings::SetPrepaymentPenalty(bool value) {
  WriteBool("PrepaymentPenalty", value);
}

bool DisclosureSettings::PrepaymentRefund() {
  return ReadBool("PrepaymentRefund", false);
}

void DisclosureSettings::SetPrepaymentRefund(bool value) {
  WriteBool("PrepaymentRefund", value);
}

bool DisclosureSettings::Estimates() {
  return ReadBool("Estimates", false);
}

void DisclosureSettings::SetEstimates(bool value) {
  WriteBool("Estimates", value);
}

bool DisclosureSettings::Itemization() {
  return ReadBool("Itemization", true);
}

void DisclosureSettings::SetItemization(bool value) {
  WriteBool("Itemization", value);
}

}  // namespace ozmira
