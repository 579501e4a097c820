// The open document file. While a document is shown its file stays open,
// and the program tells other users that it holds it in two ways: a write
// lock on the open file description (fcntl F_OFD_SETLK), which other
// programs test, and a small lock file beside the document that names the
// owner for the "is being used by" question.
//
// The lock file of /folder/smith.ozp is /folder/~$smith.ozp. It holds the
// owner's login name as one string record: the byte 6, one byte of length
// and the characters when the name has at most 255 bytes, else the byte 12,
// the length as a 4-byte little-endian integer and the characters.
//
// The write lock belongs to the open file description, not to the process:
// a second open of the same file finds it taken even inside the program
// that holds it, just as another program would.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/Persistent.h"
#include "document/FileDescriptor.h"

namespace ozmira {

enum TLockKind {
  lkNone,      // not open
  lkReadOnly,  // open for reading: the file cannot be written for a reason
               // other than another user (permissions, read-only medium)
  lkCopy,      // open for reading: another program or user holds it
  lkOwner      // open for reading and writing, lock file written
};

class TLockedFile : public TPersistent {
 public:
  static constexpr int kNoHandle = -1;

  // An empty name is an untitled document; any other name is kept as an
  // absolute path.
  explicit TLockedFile(const std::string& fileName = std::string());
  // Closes the file (deleting the lock file when owned).
  ~TLockedFile() override;

  const std::string& FileName() const { return fileName_; }
  // The open file, kNoHandle when not open.
  int Handle() const { return handle_.Get(); }
  TLockKind Access() const { return access_; }
  // "/folder/~$name" beside the document; empty when untitled.
  std::string LockFileName() const;

  // Acquire the file when it is not open yet: for reading and writing with
  // the lock taken (owner; the lock file then names the current user), else
  // for reading only, as a copy when another holder has the lock and as
  // read-only when the file cannot be opened for writing. OpenExisting
  // needs the file to exist; CreateAlways creates it when it does not.
  // CreateAlways never cuts an existing file: new content replaces the old
  // through ReplaceContent, so there is never a moment when the document
  // on disk is empty. Only a regular file is a document: a device, a named
  // pipe, a socket or a link to one, and a link that leads nowhere, are
  // refused. A failure closes the file (deleting one it has just created)
  // and raises the system's message (or the refusal), a line break and the
  // name.
  void OpenExisting();
  void CreateAlways();

  // Deletes the lock file when owner, closes the handle; then not open.
  // Never fails: an error in either step is ignored.
  void Close();
  // Close, and when this object created the file (CreateAlways of a name
  // that did not exist) and owns it, delete the file too: a save to a new
  // name that failed leaves no empty document behind.
  void Discard();

  bool IsOpen() const { return handle_.IsOpen(); }
  bool IsOwner() const { return IsOpen() && access_ == lkOwner; }
  bool IsCopy() const { return IsOpen() && access_ == lkCopy; }
  bool IsReadOnly() const { return IsOpen() && access_ == lkReadOnly; }
  bool IsUntitled() const { return fileName_.empty(); }

  // "Untitled" or the name without its folder, then " (Copy)" or
  // " (Read-Only)" when so held.
  std::string DisplayName() const;

  // Whether name is this file. Two existing files are the same when they
  // are the same device and inode (another spelling, a link). When only one
  // of the two exists they are different files; when neither does, their
  // canonical paths are compared.
  bool SameFile(const std::string& name) const;

  // Creates or replaces the lock file with the name in its record form.
  void SetUserName(const std::string& name) const;
  // The name in the lock file; "another user" when it cannot be read or is
  // not a name record.
  std::string UserName() const;

  // Nothing when owner; otherwise raises "This file is in use by another
  // application or user." (a copy) or "This file is read-only.", followed
  // by a line break and the name in brackets.
  void CheckWritable() const;

  // Replaces the whole content of an owned file in one step
  // (FileReplacement, FileContent.h). writeContent gets a new, empty file
  // beside the document (open for reading and writing) and fills it; that
  // file is flushed to the disk, locked and moved over the document, and
  // becomes this object's Handle. The old content stays in place until
  // then, so a failure anywhere (the writer raises, the disk fills, the
  // system refuses) leaves the document and this object's handle, lock and
  // lock file exactly as they were and raises the error: the writer's own
  // as it is, else one naming the file. The document keeps its permission
  // bits, owner and group; a document whose owner or group the save cannot
  // keep, or that has other hard links, is refused before anything is
  // written.
  void ReplaceContent(const std::function<void(int handle)>& writeContent);

 private:
  void Acquire(bool create);

  std::string fileName_;
  FileDescriptor handle_;
  TLockKind access_ = lkNone;
  bool created_ = false;
};

// The login name in the lock file of the document, or nullopt when there is
// no lock file or it is not a name record.
std::optional<std::string> LockFileUserName(const std::string& documentName);

}  // namespace ozmira
