#include "document/PersonalInformation.h"

#include "common/Strings.h"
#include "engine/CustomFileType.h"

namespace ozmira {

namespace {

constexpr const char* kKeys[TPersonalInformation::kFieldCount] = {
    "Address", "ZIP", "Email", "State", "City", "Country", "Phone", "PhoneAlt", "Name"};

}  // namespace

const char* TPersonalInformation::Key(InfoField field) {
  return kKeys[field];
}

TPersonalInformation::TPersonalInformation() {
  TPersonalInformation::Clear();
}

void TPersonalInformation::SetField(InfoField field, const std::string& text) {
  std::string& value = fields_.at(field);
  if (value == text) return;
  value = text;
  Changed();
}

void TPersonalInformation::Changed() {
  if (onChange_) onChange_(*this);
}

std::string TPersonalInformation::CityLine() const {
  return JoinNonEmpty(City(), ", ", JoinNonEmpty(State(), " ", ZIP()));
}

std::string TPersonalInformation::FullAddress() const {
  return JoinNonEmpty(Address(), ", ", CityLine());
}

void TPersonalInformation::Clear() {
  for (std::string& field : fields_) field.clear();
  Changed();
}

void TPersonalInformation::LoadFromFile(TCustomFileType& file, const std::string& section) {
  for (int i = 0; i < kFieldCount; ++i) {
    const auto field = static_cast<InfoField>(i);
    SetField(field, file.ReadString(section, kKeys[i], Field(field)));
  }
}

void TPersonalInformation::SaveToFile(TCustomFileType& file, const std::string& section) const {
  for (int i = 0; i < kFieldCount; ++i) {
    file.WriteString(section, kKeys[i], kKeys[i], fields_[static_cast<size_t>(i)]);
  }
}

}  // namespace ozmira
