#include "settings/DisclosureSettings.h"

#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"

namespace ozmira {

TDisclosureSettings::TDisclosureSettings(TOzmiraSetupPro& owner)
    : TLazyRegistry(owner.Product()->SettingsKeyPath(), "Disclosure") {}

bool TDisclosureSettings::PrepaymentPenalty() {
  return ReadBool("PrepaymentPenalty", false);
}

void TDisclosureSettings::SetPrepaymentPenalty(bool value) {
  WriteBool("PrepaymentPenalty", value);
}

bool TDisclosureSettings::PrepaymentRefund() {
  return ReadBool("PrepaymentRefund", false);
}

void TDisclosureSettings::SetPrepaymentRefund(bool value) {
  WriteBool("PrepaymentRefund", value);
}

bool TDisclosureSettings::Estimates() {
  return ReadBool("Estimates", false);
}

void TDisclosureSettings::SetEstimates(bool value) {
  WriteBool("Estimates", value);
}

bool TDisclosureSettings::Itemization() {
  return ReadBool("Itemization", true);
}

void TDisclosureSettings::SetItemization(bool value) {
  WriteBool("Itemization", value);
}

}  // namespace ozmira
