#include "settings/ProductSettings.h"

#include <charconv>
#include <limits>

#include "common/Exceptions.h"
#include "common/NumberText.h"
#include "common/RegionalSettings.h"
#include "common/Strings.h"
#include "common/Translate.h"
#include "settings/LateFeeSettings.h"
#include "settings/ProductInformation.h"

namespace ozmira {

namespace {

// The general number format: the shortest text of up to 15 significant
// digits, with the locale's decimal separator.
std::string FormatGeneral(double value) {
  char buffer[64];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text(buffer, result.ptr);
  if (auto point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, Regional().decimalSeparator);
  }
  return text;
}

}  // namespace

TProductSettings::TProductSettings(TProductInformation& product)
    : TLazyRegistry(product.SettingsBasePath(), product.SettingsSection()), product_(&product) {
  product.settings_ = this;
}

TProductSettings::~TProductSettings() {
  if (product_ && product_->settings_ == this) product_->settings_ = nullptr;
}

std::string TProductSettings::Name() {
  std::string name = ReadString("Name", product_->CompanyName());
  return name.empty() ? product_->CompanyName() : name;
}

void TProductSettings::SetName(const std::string& value) {
  WriteString("Name", value);
}

std::string TProductSettings::Address() {
  return ReadString("Address", product_->Address());
}

void TProductSettings::SetAddress(const std::string& value) {
  WriteString("Address", value);
}

std::string TProductSettings::City() {
  return ReadString("City", product_->City());
}

void TProductSettings::SetCity(const std::string& value) {
  WriteString("City", value);
}

std::string TProductSettings::State() {
  return ReadString("State", product_->State());
}

void TProductSettings::SetState(const std::string& value) {
  WriteString("State", value);
}

std::string TProductSettings::ZIP() {
  return ReadString("ZIP", product_->ZIP());
}

void TProductSettings::SetZIP(const std::string& value) {
  WriteString("ZIP", value);
}

std::string TProductSettings::Phone() {
  return ReadString("Phone", product_->Phone());
}

void TProductSettings::SetPhone(const std::string& value) {
  WriteString("Phone", value);
}

std::string TProductSettings::PhoneAlt() {
  return ReadString("PhoneAlt", product_->PhoneAlt());
}

void TProductSettings::SetPhoneAlt(const std::string& value) {
  WriteString("PhoneAlt", value);
}

std::string TProductSettings::Email() {
  return ReadString("Email", product_->Email());
}

void TProductSettings::SetEmail(const std::string& value) {
  WriteString("Email", value);
}

std::vector<std::string> TProductSettings::SampleCompanyValues() {
  std::vector<std::string> names;
  const auto check = [&names](const char* name, const std::string& value,
                              const std::string& sample) {
    if (!sample.empty() && value == sample) names.push_back(name);
  };
  check("Name", Name(), product_->CompanyName());
  check("Address", Address(), product_->Address());
  check("City", City(), product_->City());
  check("State", State(), product_->State());
  check("ZIP", ZIP(), product_->ZIP());
  check("Phone", Phone(), product_->Phone());
  check("PhoneAlt", PhoneAlt(), product_->PhoneAlt());
  return names;
}

std::string TProductSettings::CityLine() {
  return JoinNonEmpty(City(), ", ", JoinNonEmpty(State(), " ", ZIP()));
}

std::string TProductSettings::FullAddress() {
  return JoinNonEmpty(Address(), ", ", CityLine());
}

std::string TProductSettings::CompanyLine() {
  return JoinNonEmpty(JoinNonEmpty(Name(), ", ", FullAddress()),
                      " Phones: ", JoinNonEmpty(Phone(), ", ", PhoneAlt()));
}

bool TOzmiraSetupStd::ShowAPR() {
  return ReadBool("ShowAPR", true);
}

void TOzmiraSetupStd::SetShowAPR(bool value) {
  WriteBool("ShowAPR", value);
}

bool TOzmiraSetupStd::ShowEUAPRC() {
  return ReadBool("ShowEUAPRC", false);
}

void TOzmiraSetupStd::SetShowEUAPRC(bool value) {
  WriteBool("ShowEUAPRC", value);
}

int TOzmiraSetupStd::EUAPRCDecimals() {
  return ReadIntegerWithin("EUAPRCDecimals", 2, kFewestEUAPRCDecimals, kMostEUAPRCDecimals);
}

void TOzmiraSetupStd::SetEUAPRCDecimals(int value) {
  CheckEUAPRCDecimals(value);
  WriteInteger("EUAPRCDecimals", value);
}

void CheckEUAPRCDecimals(int decimals) {
  if (decimals < kFewestEUAPRCDecimals || decimals > kMostEUAPRCDecimals) {
    throw Exception(
        translate("ozmira::TGenOptStdForm", "The EU APRC is shown with 1 to 6 decimals."));
  }
}

std::string TOzmiraSetupStd::Note0() {
  return ReadString("Note0", "");
}

void TOzmiraSetupStd::SetNote0(const std::string& value) {
  WriteString("Note0", value);
}

std::string TOzmiraSetupStd::Note1() {
  return ReadString("Note1", translate("TOzmiraSetupStd", "For inquiries, please call:"));
}

void TOzmiraSetupStd::SetNote1(const std::string& value) {
  WriteString("Note1", value);
}

std::string TOzmiraSetupStd::DefaultNote2(const std::string& phone) {
  return translate("TOzmiraSetupStd", "Finance officer, Phone ") + phone;
}

// English too: a note saved while another language was chosen.
bool TOzmiraSetupStd::IsDefaultNote2(const std::string& note, const std::string& phone) {
  return note == DefaultNote2(phone) || note == "Finance officer, Phone " + phone;
}

std::string TOzmiraSetupStd::Note2() {
  const std::string fallback = DefaultNote2(Phone());
  const std::string note = ReadString("Note2", fallback);
  return IsDefaultNote2(note, Product()->Phone()) ? fallback : note;
}

void TOzmiraSetupStd::SetPhone(const std::string& value) {
  const bool follows =
      ValueExists(Section(), "Note2") && IsDefaultNote2(ReadString("Note2", ""), Phone());
  TProductSettings::SetPhone(value);
  if (follows) SetNote2(DefaultNote2(value));
}

void TOzmiraSetupStd::SetNote2(const std::string& value) {
  WriteString("Note2", value);
}

bool TOzmiraSetupStd::ReadyToBeCut() {
  return ReadBool("ReadyToBeCut", true);
}

void TOzmiraSetupStd::SetReadyToBeCut(bool value) {
  WriteBool("ReadyToBeCut", value);
}

int TOzmiraSetupStd::CouponsPerPage() {
  return ReadInteger("CouponsPerPage", 4);
}

void TOzmiraSetupStd::SetCouponsPerPage(int value) {
  WriteInteger("CouponsPerPage", value);
}

double TOzmiraSetupStd::CouponSpace() {
  // The default is a number, not a text to parse, so it holds whatever the
  // decimal separator.
  if (!ValueExists(Section(), "CouponSpace")) return 0.1;
  return static_cast<double>(ParseFloatOr(ReadString("CouponSpace", ""), 0));
}

void TOzmiraSetupStd::SetCouponSpace(double value) {
  WriteString("CouponSpace", FormatGeneral(value));
}

int TOzmiraSetupStd::ReadIntegerWithin(const std::string& ident, int defaultValue, int minimum,
                                       int maximum, bool* unusable) {
  // A value outside every range stands for "absent or no number".
  constexpr int kNone = std::numeric_limits<int>::min();
  const int stored = ReadInteger(ident, kNone);
  const bool usable = stored >= minimum && stored <= maximum;
  if (unusable != nullptr) *unusable = !usable && ValueExists(Section(), ident);
  return usable ? stored : defaultValue;
}

int TOzmiraSetupStd::FiscEndDay() {
  return ReadIntegerWithin("FiscEndDay", 31, 1, 31);
}

void TOzmiraSetupStd::SetFiscEndDay(int value) {
  WriteInteger("FiscEndDay", value);
}

int TOzmiraSetupStd::FiscEndMonth() {
  return ReadIntegerWithin("FiscEndMonth", 12, 1, 12);
}

void TOzmiraSetupStd::SetFiscEndMonth(int value) {
  WriteInteger("FiscEndMonth", value);
}

bool TOzmiraSetupStd::FiscalYearEndUnusable() {
  bool dayUnusable = false;
  bool monthUnusable = false;
  ReadIntegerWithin("FiscEndDay", 31, 1, 31, &dayUnusable);
  ReadIntegerWithin("FiscEndMonth", 12, 1, 12, &monthUnusable);
  return dayUnusable || monthUnusable;
}

int TOzmiraSetupStd::RecoveryInterval() {
  return ReadIntegerWithin("RecoveryInterval", kDefaultRecoveryInterval, 0,
                           kLongestRecoveryInterval);
}

void TOzmiraSetupStd::SetRecoveryInterval(int seconds) {
  WriteInteger("RecoveryInterval", seconds);
}

TOzmiraSetupPro::TOzmiraSetupPro(TProductInformation& product)
    : TOzmiraSetupStd(product), lateFees_(std::make_unique<TLateFeeSettings>(*this)) {}

TOzmiraSetupPro::~TOzmiraSetupPro() = default;

}  // namespace ozmira
