#include "document/ExportDispatcher.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>

#include "common/Exceptions.h"
#include "common/Format.h"
#include "common/Strings.h"
#include "common/Translate.h"
#include "document/FileContent.h"
#include "document/FileTypeDef.h"
#include "document/LoanDocument.h"
#include "document/StdFile.h"
#include "document/TextReport.h"
#include "settings/ProductInformation.h"
#include "settings/RegIniFileKS.h"

namespace ozmira {

namespace {

constexpr const char* kRecentFilesSection = "Recent files";
constexpr const char* kExportFileNameValue = "ExportFileName";

constexpr const char* kStandardEditionExt = ".ozs";
constexpr const char* kTextExt = ".txt";

// The extensions an export keeps as chosen; any other name gets ".txt".
bool IsKnownExportExt(const std::string& ext) {
  static constexpr std::array<const char*, 6> kKnown = {".oze", ".ozp", ".ozs",
                                                        ".xls", ".txt", ".xml"};
  return std::any_of(kKnown.begin(), kKnown.end(), [&](const char* known) { return ext == known; });
}

}  // namespace

TExportDispatcher::TExportDispatcher(TProductInformation& product, ExportUi& ui)
    : product_(product), ui_(ui) {}

std::string TExportDispatcher::StoredFileName() const {
  return product_.ProductKey().ReadString(kRecentFilesSection, kExportFileNameValue, "");
}

void TExportDispatcher::StoreFileName(const std::string& fileName) {
  product_.ProductKey().WriteString(kRecentFilesSection, kExportFileNameValue, fileName);
}

void TExportDispatcher::Choose(const std::string& fileName) {
  chosenFileName_ = fileName;
  chosenExt_ = LowerCase(ExtractFileExt(fileName));
}

void TExportDispatcher::Export(TLoanDocument&) {
  ExportUi::FileDialog dialog;
  dialog.title = translate("Export", "Export To");
  dialog.filter = FileTypes().ExportFilter();
  dialog.defaultExt = "txt";
  dialog.fileName = StoredFileName();
  dialog.writtenFileName = [this](const std::string& name) { return WrittenFileName(name); };
  std::optional<std::string> chosen = ui_.ChooseExportFile(dialog);
  if (!chosen) Abort();
  Choose(*chosen);
  if (!IsKnownExportExt(chosenExt_)) {
    chosenExt_ = kTextExt;
    chosenFileName_ += kTextExt;
  }
  StoreFileName(chosenFileName_);
}

std::string TExportDispatcher::WrittenFileName(const std::string& chosen) const {
  return IsKnownExportExt(LowerCase(ExtractFileExt(chosen))) ? chosen : chosen + kTextExt;
}

void TExportDispatcher::Import(TLoanDocument&) {
  ExportUi::FileDialog dialog;
  dialog.title = translate("Export", "Import From");
  dialog.filter = FileTypes().ImportFilter();
  dialog.defaultExt = "txt";
  dialog.fileName = StoredFileName();
  std::optional<std::string> chosen = ui_.ChooseImportFile(dialog);
  if (!chosen) Abort();
  Choose(*chosen);
  StoreFileName(*chosen);
}

void TExportDispatcherPro::Export(TLoanDocument& document) {
  TExportDispatcher::Export(document);
  if (ChosenExt() != kStandardEditionExt) {
    SetChosenFileName(WrittenFileName(ChosenFileName()));
    WriteTextReport(ChosenFileName(), document);
    return;
  }
  if (!ConfirmFormat()) return;
  FileReplacement replacement(ChosenFileName());
  // A document there is read first, so that what this program does not
  // write survives; anything else there is simply replaced.
  TStdFile file;
  std::string present;
  if (replacement.ReadTarget(present) && !IsLoanDocumentText(present, &file)) file.LoadLines({});
  document.SaveToFile(file, kLoanSection);
  file.SetFileHandle(replacement.Handle());
  file.UpdateFile();
  replacement.Commit();
  // Only now is the document's content safely in a file.
  document.SetModified(false);
}

void TExportDispatcherPro::Import(TLoanDocument& document) {
  TExportDispatcher::Import(document);
  if (ChosenExt() != kStandardEditionExt) return;
  std::string bytes;
  if (!ReadRegularFileContent(ChosenFileName(), bytes)) FailRead(ChosenFileName(), ENOENT);
  document.LoadFromText(bytes, ChosenFileName());
}

std::string TExportDispatcherPro::WrittenFileName(const std::string& chosen) const {
  std::string name = TExportDispatcher::WrittenFileName(chosen);
  const std::string ext = LowerCase(ExtractFileExt(name));
  return ext == kStandardEditionExt || ext == kTextExt ? name : name + kTextExt;
}

bool TExportDispatcherPro::ConfirmFormat() {
  const std::string message =
      Format(translate("Export",
                       "%s may contain features that are not compatible with the file format "
                       "you have chosen. When you load the loan from this file you may loose some "
                       "information. \r\rDo you want to save the document in this format?"),
             ChosenFileName());
  return Ui().Ask(message, ExportUi::MessageKind::Warning, ExportUi::Buttons::OkCancel) ==
         ExportUi::Response::Ok;
}

}  // namespace ozmira
