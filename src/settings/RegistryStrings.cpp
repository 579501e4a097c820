#include "settings/RegistryStrings.h"

#include "common/Format.h"
#include "common/Translate.h"

namespace ozmira {

namespace {
constexpr const char* kCount = "Count";
}

TRegistryStrings::TRegistryStrings(const std::string& path, const std::string& section)
    : registry_(path, KEY_READ | KEY_WRITE), section_(section) {}

int TRegistryStrings::Count() {
  return registry_.ReadIntegerAtLeast(section_, kCount, 0, 0);
}

void TRegistryStrings::CheckIndex(int index, int count) const {
  if (index < 0 || index >= count) {
    throw ERegistryException(
        Format(translate("TRegistryStrings", "List index out of bounds (%d)"), index));
  }
}

std::string TRegistryStrings::Get(int index) {
  CheckIndex(index, Count());
  return registry_.ReadString(section_, ItemName(index), "");
}

void TRegistryStrings::Put(int index, const std::string& text) {
  CheckIndex(index, Count());
  registry_.WriteString(section_, ItemName(index), text);
}

void TRegistryStrings::Insert(int index, const std::string& text) {
  int count = Count();
  CheckIndex(index, count + 1);
  registry_.WriteInteger(section_, kCount, count + 1);
  for (int i = count; i > index; --i) Put(i, Get(i - 1));
  Put(index, text);
}

void TRegistryStrings::Delete(int index) {
  int count = Count();
  CheckIndex(index, count);
  for (int i = index; i < count - 1; ++i) Put(i, Get(i + 1));
  registry_.WriteInteger(section_, kCount, count - 1);
}

void TRegistryStrings::Clear() {
  registry_.WriteInteger(section_, kCount, 0);
}

}  // namespace ozmira
