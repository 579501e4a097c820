// The file commands of the main window: new, open (with the dialog or by
// name), save, save as, and the save-changes question before a document is
// replaced or the window closes.
//
// The manager knows nothing about loans. It owns the current file and its
// lock (TLockedFile), asks the questions and shows the dialogs through
// DocumentUi, and calls its owner through events to read and write the
// document itself. The current file is untitled, owned, a copy or
// read-only; a command that fails or is cancelled (EAbort) leaves it as it
// was, and a replaced file is released only once its successor is in place.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "common/Component.h"
#include "document/DocumentUi.h"
#include "document/LockedFile.h"

namespace ozmira {

class TDocManager : public TComponent {
 public:
  using TNotifyEvent = std::function<void(TDocManager& sender)>;
  // The handle is the open document file, at its start for reading, empty
  // for writing; the name is its full path.
  using TFileEvent =
      std::function<void(TDocManager& sender, int fileHandle, const std::string& fileName)>;
  using TGetModifiedEvent = std::function<bool(TDocManager& sender)>;
  using TGetFileNameEvent = std::function<std::string(TDocManager& sender)>;

  explicit TDocManager(TComponent* owner = nullptr);
  // Releases the current file (and so its lock file).
  ~TDocManager() override;

  // The windows' side; not owned, and the manager must not outlive it
  // (or be given nullptr first). Opening and saving as need it.
  DocumentUi* Ui() const { return ui_; }
  void SetUi(DocumentUi* ui) { ui_ = ui; }
  // The document extension without its dot, "ozp" by default.
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(std::string extension) { defaultExt_ = std::move(extension); }
  // Named in "Cannot load a file that is not a %s file!".
  const std::string& ApplicationTitle() const { return applicationTitle_; }
  void SetApplicationTitle(std::string title) { applicationTitle_ = std::move(title); }

  // The owner replaces its document by an empty one, all or nothing: when
  // the handler fails, the owner's document and the current file stay.
  void SetOnNewDocument(TNotifyEvent handler) { onNewDocument_ = std::move(handler); }
  // The owner reads its document from the handle.
  void SetOnOpenDocument(TFileEvent handler) { onOpenDocument_ = std::move(handler); }
  // The owner writes its document into the handle, a new file that takes
  // the document's place only once the handler has returned and the file
  // is complete on the disk (TLockedFile::ReplaceContent).
  void SetOnSaveDocument(TFileEvent handler) { onSaveDocument_ = std::move(handler); }
  void SetOnAfterNewDocument(TNotifyEvent handler) { onAfterNewDocument_ = std::move(handler); }
  void SetOnAfterOpenDocument(TNotifyEvent handler) { onAfterOpenDocument_ = std::move(handler); }
  // Raised once a save is safely in place: the owner clears its document's
  // modified flag here, never in OnSaveDocument, so that a save that fails
  // (a full disk, a refusal) leaves the document modified.
  void SetOnAfterSaveDocument(TNotifyEvent handler) { onAfterSaveDocument_ = std::move(handler); }
  // Whether the document has unsaved changes; none means never.
  void SetOnGetModified(TGetModifiedEvent handler) { onGetModified_ = std::move(handler); }
  // The name proposed for an untitled document (the borrower's name).
  void SetOnGetFileName(TGetFileNameEvent handler) { onGetFileName_ = std::move(handler); }

  // The save-changes question, then an empty untitled document.
  void NewDocument();
  // The save-changes question, the open dialog, then the chosen file.
  void OpenDocument();
  // The save-changes question, then the named file (recent files, the file
  // named at start-up).
  void OpenFile(const std::string& fileName);
  // Into the current file. A copy, a read-only or an untitled document, or
  // any failure, leads to the save dialog; an error is shown first.
  void SaveDocument();
  // The save dialog, then the chosen name with the default extension added
  // when it has another one.
  void SaveDocumentAs();
  // When the document has unsaved changes: Yes saves, No goes on, Cancel
  // raises EAbort. The main window asks it before closing too.
  void QuerySaveModified();
  // The save-changes question alone, whatever the document's state: Yes,
  // No or Cancel (also for a closed box).
  DocumentUi::Response AskToSaveChanges();

  const TLockedFile& CurrentFile() const { return *current_; }
  bool IsUntitled() const { return current_->IsUntitled(); }
  const std::string& FileName() const { return current_->FileName(); }
  std::string DisplayName() const { return current_->DisplayName(); }

 private:
  bool IsModified();
  DocumentUi::Response Ask(const std::string& message, DocumentUi::Buttons buttons);
  void ShowError(const std::exception& error);
  void CheckExtension(const std::string& fileName) const;
  [[noreturn]] void FailNotADocument() const;

  void OpenDocumentFile(const std::string& fileName);
  void SaveDocumentToFile(const std::string& fileName);
  void WriteDocument(TLockedFile& file);

  DocumentUi* ui_ = nullptr;
  std::string defaultExt_ = "ozp";
  std::string applicationTitle_;
  std::unique_ptr<TLockedFile> current_;

  TNotifyEvent onNewDocument_;
  TFileEvent onOpenDocument_;
  TFileEvent onSaveDocument_;
  TNotifyEvent onAfterNewDocument_;
  TNotifyEvent onAfterOpenDocument_;
  TNotifyEvent onAfterSaveDocument_;
  TGetModifiedEvent onGetModified_;
  TGetFileNameEvent onGetFileName_;
};

// The name to open for a document named on the command line: the name
// itself when that file exists or the name has an extension, else the name
// with extension (given with its dot) when that file exists, else the name.
std::string CompleteFileName(const std::string& fileName, const std::string& extension);

}  // namespace ozmira
