#include "settings/LateFeeSettings.h"

#include "common/NumberText.h"
#include "common/RegionalSettings.h"
#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"

namespace ozmira {

namespace {

// Money with up to 4 decimals: the fixed form, less trailing zeros and a
// bare decimal separator ("12.5", "10").
std::string FormatMoneyText(Money amount) {
  std::string text = FormatFixed(amount.ToReal(), 4);
  const std::string& separator = Regional().decimalSeparator;
  std::size_t point = text.rfind(separator);
  if (point == std::string::npos) return text;
  std::size_t end = text.find_last_not_of('0');
  if (end == point + separator.size() - 1) end = point - 1;
  text.erase(end + 1);
  return text;
}

}  // namespace

TLateFeeSettings::TLateFeeSettings(TOzmiraSetupPro& owner)
    : TLazyRegistry(owner.Product()->SettingsKeyPath(), "LateFees"), owner_(&owner) {}

int TLateFeeSettings::Days() {
  return ReadInteger("Days", 10);
}

void TLateFeeSettings::SetDays(int value) {
  WriteInteger("Days", value);
}

Money TLateFeeSettings::Amount() {
  if (!ValueExists(Section(), "Amount")) return Money::FromCount(10 * Money::kScale);
  return ParseMoneyOr(ReadString("Amount", ""), Money());
}

void TLateFeeSettings::SetAmount(Money value) {
  WriteString("Amount", FormatMoneyText(value));
}

long double TLateFeeSettings::Percent() {
  if (!ValueExists(Section(), "Percent")) return 5;
  return ParseFloatOr(ReadString("Percent", ""), 0);
}

void TLateFeeSettings::SetPercent(long double value) {
  WriteString("Percent", FormatFixed(value, 4));
}

}  // namespace ozmira
