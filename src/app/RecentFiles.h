// The recently used documents of the main window, most recent first, at most
// four, kept under the product key as the string list "Recent files"
// (values "Count", "0", "1", ...; settings/RegistryStrings.h). Nothing is
// cached: another running program's saves show at the next look.
#pragma once

#include <string>
#include <vector>

#include "settings/RegistryStrings.h"

namespace ozmira {

class RecentFileList {
 public:
  static constexpr int kMaxCount = 4;

  // The list under the product key at productKeyPath.
  explicit RecentFileList(const std::string& productKeyPath);

  int Count();
  std::string Get(int index);
  std::vector<std::string> Files();

  // Puts the file at the top: nothing when it is first already, otherwise
  // an entry for the same file further down is removed, the file is
  // inserted first and entries beyond four are dropped from the end.
  // Paths are compared as the file system compares names, exactly: on
  // this system Loan.ozp and loan.ozp are two documents.
  void Add(const std::string& fileName);

 private:
  TRegistryStrings strings_;
};

}  // namespace ozmira
