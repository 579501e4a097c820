// The file types the Export and Import commands offer, as the filter texts
// of their file dialogs.
//
// A filter text is a run of description / pattern pairs, each part ended by
// "|": "Text files (*.txt)|*.txt|All Files (*.*)|*.*|". The dialog of the
// user interface turns it into its own kind of filter.
#pragma once

#include <string>
#include <vector>

namespace ozmira {

class TFileTypeDef {
 public:
  // Entries are kept as "description|pattern|", in the order added.
  void AddExport(const std::string& description, const std::string& pattern);
  void AddImport(const std::string& description, const std::string& pattern);

  // The list's entries followed by "All Files (*.*)|*.*|".
  std::string ExportFilter() const;
  std::string ImportFilter() const;

 private:
  std::vector<std::string> exportList_;
  std::vector<std::string> importList_;
};

// The table of the whole run, holding the professional edition's types from
// its first use on: the standard-edition document both ways, the text
// report for export only. Its descriptions are in the interface language
// of that first use.
TFileTypeDef& FileTypes();

}  // namespace ozmira
