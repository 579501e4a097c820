// An ini-style accessor bound to one default section: the short forms omit
// the section. Always opened with full access.
#pragma once

#include <cstdint>
#include <string>

#include "settings/RegIniFileKS.h"

namespace ozmira {

class TLazyRegistry : public TRegIniFileKS {
 public:
  TLazyRegistry(const std::string& path, const std::string& section);

  const std::string& Section() const { return section_; }
  void SetSection(const std::string& section) { section_ = section; }

  using TRegIniFileKS::ReadBool;
  using TRegIniFileKS::ReadInteger;
  using TRegIniFileKS::ReadString;
  using TRegIniFileKS::ValueExists;
  using TRegIniFileKS::WriteBool;
  using TRegIniFileKS::WriteInteger;
  using TRegIniFileKS::WriteString;

  // The two-argument writers are these section forms, not the key-level
  // ones of the same shape.
  bool ReadBool(const std::string& ident, bool defaultValue);
  std::int32_t ReadInteger(const std::string& ident, std::int32_t defaultValue);
  std::string ReadString(const std::string& ident, const std::string& defaultValue);
  void WriteBool(const std::string& ident, bool value);
  void WriteInteger(const std::string& ident, std::int32_t value);
  void WriteString(const std::string& ident, const std::string& value);

 private:
  std::string section_;
};

}  // namespace ozmira
