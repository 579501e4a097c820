// An indexed list of strings kept in one registry key: "Count" holds the
// number of items and the values "0", "1", ... hold the items. Nothing is
// cached; every access goes to the store. Delete and Clear leave the values
// above the new count in the key; Count bounds every access, so they are
// never read.
#pragma once

#include <string>

#include "settings/RegIniFileKS.h"

namespace ozmira {

class TRegistryStrings {
 public:
  TRegistryStrings(const std::string& path, const std::string& section);

  const std::string& Section() const { return section_; }
  void SetSection(const std::string& section) { section_ = section; }

  // A stored count below zero counts as 0.
  int Count();
  // Indexes outside the list raise "List index out of bounds (%d)".
  std::string Get(int index);
  void Put(int index, const std::string& text);
  // index may be Count, which appends.
  void Insert(int index, const std::string& text);
  void Add(const std::string& text) { Insert(Count(), text); }
  void Delete(int index);
  void Clear();

 private:
  void CheckIndex(int index, int count) const;
  std::string ItemName(int index) const { return std::to_string(index); }

  TRegIniFileKS registry_;
  std::string section_;
};

}  // namespace ozmira
