#include "document/LockedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "common/Exceptions.h"
#include "common/Format.h"
#include "common/Strings.h"
#include "common/Translate.h"
#include "document/FileContent.h"
#include "document/FileDescriptor.h"

namespace ozmira {

namespace {

namespace fs = std::filesystem;

constexpr unsigned char kShortStringRecord = 6;
constexpr unsigned char kLongStringRecord = 12;
// A login name is short; anything much longer is not a lock file of ours.
constexpr size_t kLongestLockFile = 65536;

[[noreturn]] void FailSystem(int error) {
  throw Exception(std::system_category().message(error));
}

// The message of a file that is not a regular file, in the form of the
// system's own messages ("Is a directory").
[[noreturn]] void FailNotRegular(const std::string& reason) {
  std::string message = reason;
  if (!message.empty() && message[0] >= 'a' && message[0] <= 'z') message[0] -= 'a' - 'A';
  throw Exception(message);
}

// A document is a regular file: a device, a named pipe or a socket opened
// as one could hang the program or, saved over, be destroyed.
void CheckRegularOrMissing(const std::string& fileName) {
  struct stat status {};
  if (::lstat(fileName.c_str(), &status) != 0) return;  // the open tells why
  if (const std::string reason = NotARegularFileReason(fileName, status); !reason.empty()) {
    FailNotRegular(reason);
  }
}

// The same for what was opened, should the name have changed since; the
// file is then read and written without O_NONBLOCK.
void CheckRegular(const FileDescriptor& fd, const std::string& fileName) {
  struct stat status {};
  if (::fstat(fd.Get(), &status) != 0) FailSystem(errno);
  if (!S_ISREG(status.st_mode)) FailNotRegular(NotARegularFileReason(fileName, status));
  const int flags = ::fcntl(fd.Get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) FailSystem(errno);
}

// Refusals that mean the file cannot be written, though it may be read.
bool WritingRefused(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY;
}

std::string NameRecord(const std::string& name) {
  std::string record;
  if (name.size() <= 255) {
    record += static_cast<char>(kShortStringRecord);
    record += static_cast<char>(name.size());
  } else {
    record += static_cast<char>(kLongStringRecord);
    const auto length = static_cast<uint32_t>(name.size());
    for (int shift = 0; shift < 32; shift += 8) {
      record += static_cast<char>((length >> shift) & 0xFF);
    }
  }
  return record + name;
}

// The name in a record, or false when the bytes are not one.
bool ParseNameRecord(std::string_view bytes, std::string& name) {
  if (bytes.empty()) return false;
  const auto tag = static_cast<unsigned char>(bytes[0]);
  size_t length = 0;
  size_t start = 0;
  if (tag == kShortStringRecord && bytes.size() >= 2) {
    length = static_cast<unsigned char>(bytes[1]);
    start = 2;
  } else if (tag == kLongStringRecord && bytes.size() >= 5) {
    for (size_t i = 0; i < 4; ++i) {
      length |= static_cast<size_t>(static_cast<unsigned char>(bytes[1 + i])) << (8 * i);
    }
    start = 5;
  } else {
    return false;
  }
  if (bytes.size() - start < length) return false;
  name.assign(bytes.substr(start, length));
  return true;
}

std::string LockFileNameOf(const std::string& documentName) {
  return ExtractFilePath(documentName) + "~$" + ExtractFileName(documentName);
}

}  // namespace

std::optional<std::string> LockFileUserName(const std::string& documentName) {
  if (documentName.empty()) return std::nullopt;
  const FileDescriptor fd(
      ::open(LockFileNameOf(documentName).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  std::string bytes;
  std::string name;
  // A lock file longer than any name record is not one of ours.
  if (!fd || ReadAll(fd.Get(), bytes, kLongestLockFile) != ReadOutcome::Complete ||
      !ParseNameRecord(bytes, name)) {
    return std::nullopt;
  }
  return name;
}

TLockedFile::TLockedFile(const std::string& fileName) {
  if (fileName.empty()) return;
  std::error_code error;
  const fs::path absolute = fs::absolute(fileName, error);
  fileName_ = error ? fileName : absolute.lexically_normal().string();
}

TLockedFile::~TLockedFile() {
  Close();
}

std::string TLockedFile::LockFileName() const {
  if (IsUntitled()) return {};
  return LockFileNameOf(fileName_);
}

void TLockedFile::OpenExisting() {
  Acquire(false);
}

void TLockedFile::CreateAlways() {
  Acquire(true);
}

void TLockedFile::Acquire(bool create) {
  if (IsOpen()) return;
  try {
    CheckRegularOrMissing(fileName_);
    // Without blocking: a name that has just become a named pipe must not
    // keep the open waiting for a writer.
    constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    FileDescriptor fd(::open(fileName_.c_str(), O_RDWR | kFlags));
    if (!fd && errno == ENOENT && create) {
      fd.Reset(::open(fileName_.c_str(), O_RDWR | O_CREAT | O_EXCL | kFlags, 0666));
      created_ = fd.IsOpen();
    }
    if (fd) {
      CheckRegular(fd, fileName_);
      const int error = LockForWriting(fd.Get());
      if (error == 0 || LockingUnsupported(error)) {
        handle_ = std::move(fd);
        access_ = lkOwner;
        SetUserName(CurrentUserName());
        return;
      }
      if (!LockHeldByAnother(error)) FailSystem(error);
      access_ = lkCopy;
    } else if (WritingRefused(errno)) {
      access_ = lkReadOnly;
    } else {
      FailSystem(errno);
    }
    fd.Reset(::open(fileName_.c_str(), O_RDONLY | kFlags | (create ? O_CREAT : 0), 0666));
    if (!fd) FailSystem(errno);
    CheckRegular(fd, fileName_);
    handle_ = std::move(fd);
  } catch (const Exception& error) {
    Discard();
    throw Exception(error.Message() + "\r" + fileName_, error.HelpContext());
  }
}

void TLockedFile::Close() {
  if (access_ == lkOwner) ::unlink(LockFileName().c_str());
  handle_.Reset();
  access_ = lkNone;
  created_ = false;
}

void TLockedFile::Discard() {
  // Deleted while the lock still keeps other programs out of it.
  if (created_ && IsOwner()) ::unlink(fileName_.c_str());
  Close();
}

std::string TLockedFile::DisplayName() const {
  std::string name = IsUntitled() ? translate("Document", "Untitled") : ExtractFileName(fileName_);
  if (IsCopy()) {
    name += translate("Document", " (Copy)");
  } else if (IsReadOnly()) {
    name += translate("Document", " (Read-Only)");
  }
  return name;
}

bool TLockedFile::SameFile(const std::string& name) const {
  struct stat mine {};
  struct stat other {};
  const bool mineExists = !IsUntitled() && ::stat(fileName_.c_str(), &mine) == 0;
  const bool otherExists = !name.empty() && ::stat(name.c_str(), &other) == 0;
  if (mineExists && otherExists) return mine.st_dev == other.st_dev && mine.st_ino == other.st_ino;
  if (mineExists || otherExists) return false;
  // File names are case-sensitive here, so the paths are compared exactly.
  return !IsUntitled() && !name.empty() && DisplayPath(fileName_) == DisplayPath(name);
}

void TLockedFile::SetUserName(const std::string& name) const {
  if (IsUntitled()) return;
  const std::string lockFile = LockFileName();
  constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  FileDescriptor fd(::open(lockFile.c_str(), kFlags, 0666));
  if (!fd && (errno == EACCES || errno == EPERM || errno == ELOOP)) {
    // A lock file left by another user, or a link put in its place: we hold
    // the document, so it is ours to replace.
    const int refused = errno;
    ::unlink(lockFile.c_str());
    fd.Reset(::open(lockFile.c_str(), kFlags | O_EXCL, 0666));
    // Still there (a folder that keeps others' files, an immutable file):
    // the first refusal says why, not the retry's "File exists".
    if (!fd && errno == EEXIST) errno = refused;
  }
  if (!fd) FailSystem(errno);
  if (!WriteAll(fd.Get(), NameRecord(name))) FailSystem(errno);
  if (const int error = fd.Close(); error != 0) FailSystem(error);
}

std::string TLockedFile::UserName() const {
  if (!IsUntitled()) {
    if (std::optional<std::string> name = LockFileUserName(fileName_)) return *name;
  }
  return translate("Document", "another user");
}

void TLockedFile::CheckWritable() const {
  if (IsOwner()) return;
  const std::string reason =
      IsCopy() ? translate("Document", "This file is in use by another application or user.")
               : translate("Document", "This file is read-only.");
  throw Exception(reason + "\r(" + fileName_ + ")");
}

void TLockedFile::ReplaceContent(const std::function<void(int handle)>& writeContent) {
  CheckWritable();
  FileReplacement replacement(fileName_, handle_.Get());
  writeContent(replacement.Handle());
  // The old description, closed here, drops its lock on what is now a
  // nameless file; the new one already holds the lock on the document.
  handle_ = replacement.Commit();
  created_ = false;
}

}  // namespace ozmira
