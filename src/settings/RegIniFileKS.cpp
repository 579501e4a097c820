#include "settings/RegIniFileKS.h"

#include <algorithm>
#include <limits>

#include "common/NumberText.h"

namespace ozmira {

TRegIniFileKS::TRegIniFileKS(const std::string& fileName, std::uint32_t access)
    : TRegistryKS(access), fileName_(fileName) {
  OpenKey(fileName_, false);
}

std::string TRegIniFileKS::SectionPath(const std::string& section) const {
  if (!section.empty() && section.front() == '\\') return section;
  std::string path = "\\" + fileName_;
  if (!section.empty()) path += "\\" + section;
  return path;
}

RegKey TRegIniFileKS::OpenSectionForWriting(const std::string& section) {
  std::string path = SectionPath(section);
  if (!KeyExists(path)) CreateKey(path);
  // The first write below a base key that was missing at construction has
  // just created it; from now on it is the current key, as it would have
  // been from the start.
  if (!CurrentKey()) OpenKey("\\" + fileName_, false);
  return GetKey(path);
}

bool TRegIniFileKS::ValueExists(const std::string& section, const std::string& ident) {
  RegKey key = GetKey(SectionPath(section));
  if (!key) return false;
  CurrentKeyScope scope(*this, key);
  return ValueExists(ident);
}

std::string TRegIniFileKS::ReadString(const std::string& section, const std::string& ident,
                                      const std::string& defaultValue) {
  RegKey key = GetKey(SectionPath(section));
  if (!key) return defaultValue;
  CurrentKeyScope scope(*this, key);
  if (!ValueExists(ident)) return defaultValue;
  return ReadString(ident);
}

void TRegIniFileKS::WriteString(const std::string& section, const std::string& ident,
                                const std::string& text) {
  RegKey key = OpenSectionForWriting(section);
  if (!key) return;
  CurrentKeyScope scope(*this, key);
  WriteString(ident, text);
}

std::int32_t TRegIniFileKS::ReadInteger(const std::string& section, const std::string& ident,
                                        std::int32_t defaultValue) {
  RegKey key = GetKey(SectionPath(section));
  if (!key) return defaultValue;
  CurrentKeyScope scope(*this, key);
  if (!ValueExists(ident)) return defaultValue;
  if (GetDataType(ident) == TRegDataType::rdString) {
    int value = 0;
    return TryStrToInt(ReadString(ident), value) ? value : defaultValue;
  }
  return ReadInteger(ident);
}

void TRegIniFileKS::WriteInteger(const std::string& section, const std::string& ident,
                                 std::int32_t value) {
  RegKey key = OpenSectionForWriting(section);
  if (!key) return;
  CurrentKeyScope scope(*this, key);
  WriteInteger(ident, value);
}

bool TRegIniFileKS::ReadBool(const std::string& section, const std::string& ident,
                             bool defaultValue) {
  return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TRegIniFileKS::WriteBool(const std::string& section, const std::string& ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

double TRegIniFileKS::ReadFloat(const std::string& section, const std::string& ident,
                                double defaultValue) {
  RegKey key = GetKey(SectionPath(section));
  if (!key) return defaultValue;
  CurrentKeyScope scope(*this, key);
  if (!ValueExists(ident)) return defaultValue;
  return ReadFloat(ident);
}

void TRegIniFileKS::WriteFloat(const std::string& section, const std::string& ident, double value) {
  RegKey key = OpenSectionForWriting(section);
  if (!key) return;
  CurrentKeyScope scope(*this, key);
  WriteFloat(ident, value);
}

void TRegIniFileKS::ReadSection(const std::string& section, std::vector<std::string>& names) {
  RegKey key = GetKey(SectionPath(section));
  if (!key) return;
  CurrentKeyScope scope(*this, key);
  GetValueNames(names);
}

std::int32_t TRegIniFileKS::ReadIntegerAtLeast(const std::string& section, const std::string& ident,
                                               std::int32_t defaultValue, std::int32_t minimum) {
  return ReadIntegerInRange(section, ident, defaultValue, minimum,
                            std::numeric_limits<std::int32_t>::max());
}

std::int32_t TRegIniFileKS::ReadIntegerInRange(const std::string& section, const std::string& ident,
                                               std::int32_t defaultValue, std::int32_t minimum,
                                               std::int32_t maximum) {
  return std::max(minimum, std::min(maximum, ReadInteger(section, ident, defaultValue)));
}

}  // namespace ozmira
