#include "settings/ProductInformation.h"

#include <vector>

#include "common/Strings.h"
#include "settings/ModuleVersionNumber.h"
#include "settings/ProductSettings.h"
#include "settings/RegIniFileKS.h"

namespace ozmira {

std::string JoinRegistryPath(const std::string& left, const std::string& right) {
  if (left.empty() || left.back() == '\\') return left + right;
  return left + "\\" + right;
}

// Neutral placeholders: a reserved example domain and fictitious 555-01xx
// numbers, so nothing printed by default reaches a real person. No web
// address: the product has none, and the printouts' credit lines name one
// only when there is one.
TCompanyInformation::TCompanyInformation()
    : companyName_("Kestrune Ltd."),
      address_("100 Example Street"),
      city_("Springfield"),
      zip_("00000"),
      phone_("555-0100"),
      phoneAlt_("555-0101"),
      email_("info@example.com") {}

TCompanyInformation::~TCompanyInformation() = default;

std::string TCompanyInformation::RegistryPath() const {
  return JoinRegistryPath("Software", companyName_);
}

TRegIniFileKS& TCompanyInformation::ProductKey() {
  if (!productKey_)
    productKey_ = std::make_unique<TRegIniFileKS>(RegistryPath(), KEY_READ | KEY_WRITE);
  return *productKey_;
}

void TCompanyInformation::DiscardProductKeyUnlessAt(const std::string& path) {
  if (productKey_ && !SameText(productKey_->FileName(), path)) productKey_.reset();
}

void TCompanyInformation::FreeProductKey() {
  productKey_.reset();
}

TProductInformation::TProductInformation()
    : productName_("OzmiraPro"), settingsSection_("General Options") {}

TProductInformation::~TProductInformation() {
  delete settings_;  // its destructor clears settings_
  exeVersion_.reset();
  FreeProductKey();
}

TExeFileVersion& TProductInformation::ExeVersion() {
  if (!exeVersion_) exeVersion_ = std::make_unique<TExeFileVersion>();
  return *exeVersion_;
}

void TProductInformation::ShowAbout() const {
  if (aboutForm_) aboutForm_();
}

void TProductInformation::SetProductName(const std::string& productName) {
  productName_ = productName;
  DiscardProductKeyUnlessAt(RegistryPath());
}

std::string TProductInformation::RegistryPath() const {
  return JoinRegistryPath(TCompanyInformation::RegistryPath(), productName_);
}

std::string TProductInformation::SettingsBasePath() const {
  if (settingsSubkey_.empty()) return RegistryPath();
  return JoinRegistryPath(RegistryPath(), settingsSubkey_);
}

std::string TProductInformation::SettingsKeyPath() const {
  return JoinRegistryPath(SettingsBasePath(), settingsSection_);
}

bool TProductInformation::IsSetupIncomplete(TProductSettings& settings) const {
  std::vector<std::string> names;
  settings.ReadSection(settings.Section(), names);
  return names.size() < 5;
}

bool TProductInformation::PrintsSampleLender(TProductSettings& settings) const {
  return IsSetupIncomplete(settings) || !settings.SampleCompanyValues().empty();
}

}  // namespace ozmira
