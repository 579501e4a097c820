// Ini-style access: a section is a key below the base key (or an absolute
// path when it begins with a backslash) and an ident is a value name. Every
// read names its default and returns it when the section or the value is
// missing; reads never create keys, writes create whatever is missing.
//
// Each section operation opens its own handle, makes it the current key for
// the length of the call and closes it again, also when the call raises.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/RegistryKS.h"

namespace ozmira {

class TRegIniFileKS : public TRegistryKS {
 public:
  // Opens the base key fileName as the current key when it exists. It is
  // not created here: a reader must not leave keys behind, so the base key
  // appears with the first write below it.
  explicit TRegIniFileKS(const std::string& fileName, std::uint32_t access = KEY_ALL_ACCESS);

  const std::string& FileName() const { return fileName_; }

  // The key-level forms stay available next to the section forms.
  using TRegistryKS::ReadFloat;
  using TRegistryKS::ReadInteger;
  using TRegistryKS::ReadString;
  using TRegistryKS::ValueExists;
  using TRegistryKS::WriteFloat;
  using TRegistryKS::WriteInteger;
  using TRegistryKS::WriteString;

  bool ValueExists(const std::string& section, const std::string& ident);

  std::string ReadString(const std::string& section, const std::string& ident,
                         const std::string& defaultValue);
  void WriteString(const std::string& section, const std::string& ident, const std::string& text);
  // A string value is parsed as a decimal integer (the default when it does
  // not parse); any other kind is read as an integer.
  std::int32_t ReadInteger(const std::string& section, const std::string& ident,
                           std::int32_t defaultValue);
  void WriteInteger(const std::string& section, const std::string& ident, std::int32_t value);
  // Written as the string "1" or "0"; read as ReadInteger(...) != 0.
  bool ReadBool(const std::string& section, const std::string& ident, bool defaultValue);
  void WriteBool(const std::string& section, const std::string& ident, bool value);
  double ReadFloat(const std::string& section, const std::string& ident, double defaultValue);
  void WriteFloat(const std::string& section, const std::string& ident, double value);

  // The value names of the section, in the store's order. The list is
  // cleared first, unless the section does not exist.
  void ReadSection(const std::string& section, std::vector<std::string>& names);

  std::int32_t ReadIntegerAtLeast(const std::string& section, const std::string& ident,
                                  std::int32_t defaultValue, std::int32_t minimum);
  std::int32_t ReadIntegerInRange(const std::string& section, const std::string& ident,
                                  std::int32_t defaultValue, std::int32_t minimum,
                                  std::int32_t maximum);

 private:
  // The section as an absolute path. Sections are resolved from the base
  // path rather than through the open base key, so that they land in the
  // right place even when the base key did not exist yet.
  std::string SectionPath(const std::string& section) const;
  RegKey OpenSectionForWriting(const std::string& section);

  std::string fileName_;
};

}  // namespace ozmira
