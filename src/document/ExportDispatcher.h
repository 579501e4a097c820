// The Export and Import commands of the main window: the file dialog, the
// last file name (shared by both commands, kept in the settings store under
// the product key as "Recent files" / "ExportFileName"), and the choice of
// format by the chosen extension.
//
// One dispatcher serves one command and is then destroyed. The main window
// uses TExportDispatcherPro, which exports
//   *.ozs          the document itself, for the standard edition, after a
//                  compatibility question; sections of an existing
//                  document that this one does not write stay in it (a
//                  file there that is no loan document is replaced);
//   anything else  the text report (TextReport.h) under a name ending in
//                  ".txt": "loan" and "loan.doc" give "loan.txt" and
//                  "loan.doc.txt", while "loan.ozp", "loan.oze", "loan.xls"
//                  and "loan.xml" are remembered as chosen and written as
//                  "loan.ozp.txt" and so on;
// and imports only *.ozs, converting its older keys as opening a document
// does. The imported loan replaces the document's content but not its file
// name; any other file is ignored.
//
// The export dialog's overwrite question names the file that is written
// ("loan.xls.txt" for "loan.xls"), not the name as typed.
//
// Every "Cancel" of a dialog ends the command with EAbort. Errors reading
// or writing a file propagate; a file is never left half-written, and what
// a whole-file write would destroy is refused (FileContent.h). The document
// counts as saved (unmodified) only once a standard-edition export is in
// place. Import reads only a regular file that is a loan document.
#pragma once

#include <string>
#include <utility>

#include "document/ExportUi.h"

namespace ozmira {

class TLoanDocument;
class TProductInformation;

class TExportDispatcher {
 public:
  // Both must outlive the dispatcher.
  TExportDispatcher(TProductInformation& product, ExportUi& ui);
  virtual ~TExportDispatcher() = default;
  TExportDispatcher(const TExportDispatcher&) = delete;
  TExportDispatcher& operator=(const TExportDispatcher&) = delete;

  // The base commands choose and remember the file, nothing more.
  virtual void Export(TLoanDocument& document);
  virtual void Import(TLoanDocument& document);

  // The file of the last dialog, as extended for export, and its
  // extension in lower case with its dot.
  const std::string& ChosenFileName() const { return chosenFileName_; }
  const std::string& ChosenExt() const { return chosenExt_; }

  // The file an export writes for a name chosen in its dialog: here the
  // name with ".txt" added unless its extension is one the export keeps.
  virtual std::string WrittenFileName(const std::string& chosen) const;

 protected:
  ExportUi& Ui() const { return ui_; }
  void SetChosenFileName(std::string fileName) { chosenFileName_ = std::move(fileName); }

 private:
  std::string StoredFileName() const;
  void StoreFileName(const std::string& fileName);
  void Choose(const std::string& fileName);

  TProductInformation& product_;
  ExportUi& ui_;
  std::string chosenFileName_;
  std::string chosenExt_;
};

class TExportDispatcherPro : public TExportDispatcher {
 public:
  using TExportDispatcher::TExportDispatcher;

  void Export(TLoanDocument& document) override;
  void Import(TLoanDocument& document) override;
  // Every name but a standard-edition document ends in ".txt".
  std::string WrittenFileName(const std::string& chosen) const override;

  // The warning before a standard-edition export; true for OK.
  bool ConfirmFormat();
};

}  // namespace ozmira
