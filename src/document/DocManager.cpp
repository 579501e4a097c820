#include "document/DocManager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "common/ErrorDisplay.h"
#include "common/Exceptions.h"
#include "common/Format.h"
#include "common/Strings.h"
#include "common/Translate.h"

namespace ozmira {

namespace {

using Response = DocumentUi::Response;
using Buttons = DocumentUi::Buttons;

// A file, not a folder, of that name.
bool FileExists(const std::string& fileName) {
  struct stat status {};
  return ::stat(fileName.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ';
}

// The borrower's name up to its first character that would be awkward in a
// file name: "O'Brien" proposes "O", "Smith & Sons" proposes "Smith ".
std::string ProposedFileName(const std::string& name) {
  size_t length = 0;
  while (length < name.size() && IsNameCharacter(name[length])) ++length;
  return name.substr(0, length);
}

[[noreturn]] void FailReadOnly(const std::string& fileName) {
  throw Exception(translate("Document", "This file is read-only.") + "\r(" + fileName + ")");
}

}  // namespace

TDocManager::TDocManager(TComponent* owner)
    : TComponent(owner), current_(std::make_unique<TLockedFile>()) {}

TDocManager::~TDocManager() = default;

bool TDocManager::IsModified() {
  return onGetModified_ && onGetModified_(*this);
}

DocumentUi::Response TDocManager::Ask(const std::string& message, Buttons buttons) {
  if (ui_ == nullptr) throw EProgramError("Program Error: TDocManager has no user interface");
  return ui_->Ask(message, DocumentUi::MessageKind::Confirmation, buttons);
}

void TDocManager::ShowError(const std::exception& error) {
  if (dynamic_cast<const EAbort*>(&error) != nullptr) return;
  if (ui_ != nullptr) {
    ui_->ShowError(error);
  } else {
    ShowException(error);
  }
}

void TDocManager::FailNotADocument() const {
  throw Exception(Format(translate("Document", "Cannot load a file that is not a %s file!"),
                         applicationTitle_));
}

void TDocManager::CheckExtension(const std::string& fileName) const {
  const std::string extension = ExtractFileExt(fileName);
  if (extension.empty() || !SameText(extension, "." + defaultExt_)) FailNotADocument();
}

DocumentUi::Response TDocManager::AskToSaveChanges() {
  const std::string name = IsUntitled() ? translate("Document", "Untitled") : FileName();
  return Ask(Format(translate("Document", "Do you want to save changes you made to\r%s?"), name),
             Buttons::YesNoCancel);
}

void TDocManager::QuerySaveModified() {
  if (!IsModified()) return;
  const Response answer = AskToSaveChanges();
  if (answer == Response::Yes) {
    SaveDocument();
  } else if (answer != Response::No) {
    Abort();
  }
}

void TDocManager::NewDocument() {
  QuerySaveModified();
  // Made before the owner's document changes: from then on nothing may
  // fail before the untitled file is current too.
  auto untitled = std::make_unique<TLockedFile>();
  if (onNewDocument_) onNewDocument_(*this);
  current_.swap(untitled);
  if (onAfterNewDocument_) onAfterNewDocument_(*this);
  // Leaving, untitled releases the previous file.
}

void TDocManager::OpenDocument() {
  if (ui_ == nullptr) throw EProgramError("Program Error: TDocManager.OpenDocument");
  QuerySaveModified();
  const std::optional<DocumentUi::OpenChoice> choice =
      ui_->ChooseOpenFile(IsUntitled() ? std::string() : FileName(), defaultExt_);
  if (!choice) Abort();
  if (choice->extensionDiffers) FailNotADocument();
  OpenDocumentFile(choice->fileName);
}

void TDocManager::OpenFile(const std::string& fileName) {
  QuerySaveModified();
  OpenDocumentFile(fileName);
}

void TDocManager::OpenDocumentFile(const std::string& fileName) {
  CheckExtension(fileName);
  // Reopening the file we hold goes through the handle we hold: a second
  // open would find our own lock and make the file a copy.
  std::unique_ptr<TLockedFile> other;
  TLockedFile* file = current_.get();
  if (!current_->IsOwner() || !current_->SameFile(fileName)) {
    other = std::make_unique<TLockedFile>(fileName);
    file = other.get();
  }
  file->OpenExisting();

  if (!other && IsModified()) {
    const Response answer =
        Ask(Format(translate("Document", "Do you want to revert to saved\r%s?"), file->FileName()),
            Buttons::OkCancel);
    if (answer != Response::Ok) Abort();
  }
  if (file->IsCopy()) {
    const Response answer =
        Ask(Format(translate("Document", "%s is being used by %s. Do you want to make a copy?"),
                   file->FileName(), file->UserName()),
            Buttons::OkCancel);
    if (answer != Response::Ok) Abort();
  }

  if (::lseek(file->Handle(), 0, SEEK_SET) < 0) {
    throw Exception(std::system_category().message(errno) + "\r" + file->FileName());
  }
  if (onOpenDocument_) onOpenDocument_(*this, file->Handle(), file->FileName());
  if (other) current_.swap(other);
  if (onAfterOpenDocument_) onAfterOpenDocument_(*this);
  // Leaving, other releases whichever file is not current.
}

void TDocManager::SaveDocument() {
  try {
    if (current_->IsCopy() || current_->IsReadOnly()) FailReadOnly(FileName());
    if (!current_->IsOwner() || current_->IsUntitled()) Abort();
    WriteDocument(*current_);
    if (onAfterSaveDocument_) onAfterSaveDocument_(*this);
    return;
  } catch (const std::exception& error) {
    ShowError(error);
  }
  SaveDocumentAs();
}

void TDocManager::SaveDocumentAs() {
  if (ui_ == nullptr) throw EProgramError("Program Error: TDocManager.SaveDocumentAs");
  std::string preset = FileName();
  if (IsUntitled()) preset = onGetFileName_ ? ProposedFileName(onGetFileName_(*this)) : "";
  std::optional<std::string> fileName = ui_->ChooseSaveFile(preset, defaultExt_);
  if (!fileName) Abort();
  if (!SameText(ExtractFileExt(*fileName), "." + defaultExt_)) *fileName += "." + defaultExt_;
  SaveDocumentToFile(*fileName);
}

void TDocManager::SaveDocumentToFile(const std::string& fileName) {
  std::unique_ptr<TLockedFile> other;
  TLockedFile* file = current_.get();
  if (!current_->IsOwner() || !current_->SameFile(fileName)) {
    other = std::make_unique<TLockedFile>(fileName);
    file = other.get();
  }
  WriteDocument(*file);
  if (other) current_.swap(other);
  if (onAfterSaveDocument_) onAfterSaveDocument_(*this);
  // Leaving, other releases whichever file is not current.
}

void TDocManager::WriteDocument(TLockedFile& file) {
  // A file that is already open stays as it is.
  file.CreateAlways();
  try {
    file.CheckWritable();
    file.ReplaceContent([&](int handle) {
      if (onSaveDocument_) onSaveDocument_(*this, handle, file.FileName());
    });
  } catch (...) {
    // A name that did not exist before the save must not stay behind empty.
    if (&file != current_.get()) file.Discard();
    throw;
  }
}

std::string CompleteFileName(const std::string& fileName, const std::string& extension) {
  if (FileExists(fileName) || !ExtractFileExt(fileName).empty()) return fileName;
  const std::string completed = fileName + extension;
  return FileExists(completed) ? completed : fileName;
}

}  // namespace ozmira
