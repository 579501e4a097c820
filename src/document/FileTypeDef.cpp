#include "document/FileTypeDef.h"

#include "common/Translate.h"

namespace ozmira {

namespace {

std::string Entry(const std::string& description, const std::string& pattern) {
  return description + "|" + pattern + "|";
}

std::string Filter(const std::vector<std::string>& entries) {
  std::string filter;
  for (const std::string& entry : entries) filter += entry;
  return filter + Entry(translate("FileTypes", "All Files (*.*)"), "*.*");
}

}  // namespace

void TFileTypeDef::AddExport(const std::string& description, const std::string& pattern) {
  exportList_.push_back(Entry(description, pattern));
}

void TFileTypeDef::AddImport(const std::string& description, const std::string& pattern) {
  importList_.push_back(Entry(description, pattern));
}

std::string TFileTypeDef::ExportFilter() const {
  return Filter(exportList_);
}

std::string TFileTypeDef::ImportFilter() const {
  return Filter(importList_);
}

TFileTypeDef& FileTypes() {
  static TFileTypeDef table = [] {
    TFileTypeDef types;
    // Older versions spelt it "Standart"; only the caption changed, the
    // extension and the file's content stay as they were.
    types.AddExport(translate("FileTypes", "Ozmira Standard file (*.ozs)"), "*.ozs");
    types.AddExport(translate("FileTypes", "Text files (*.txt)"), "*.txt");
    types.AddImport(translate("FileTypes", "Ozmira Standard file (*.ozs)"), "*.ozs");
    return types;
  }();
  return table;
}

}  // namespace ozmira
