#include "settings/LazyRegistry.h"

namespace ozmira {

TLazyRegistry::TLazyRegistry(const std::string& path, const std::string& section)
    : TRegIniFileKS(path, KEY_ALL_ACCESS), section_(section) {}

bool TLazyRegistry::ReadBool(const std::string& ident, bool defaultValue) {
  return ReadBool(section_, ident, defaultValue);
}

std::int32_t TLazyRegistry::ReadInteger(const std::string& ident, std::int32_t defaultValue) {
  return ReadInteger(section_, ident, defaultValue);
}

std::string TLazyRegistry::ReadString(const std::string& ident, const std::string& defaultValue) {
  return ReadString(section_, ident, defaultValue);
}

void TLazyRegistry::WriteBool(const std::string& ident, bool value) {
  WriteBool(section_, ident, value);
}

void TLazyRegistry::WriteInteger(const std::string& ident, std::int32_t value) {
  WriteInteger(section_, ident, value);
}

void TLazyRegistry::WriteString(const std::string& ident, const std::string& value) {
  WriteString(section_, ident, value);
}

}  // namespace ozmira
