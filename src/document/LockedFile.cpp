#include "document/LockedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "common/Exceptions.h"
#include "common/Format.h"
#include "common/Strings.h"
#include "common/Translate.h"
#include "document/FileContent.h"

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

// The whole file is locked for writing; 0 or the errno of the failure.
int LockForWriting(int fd) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;  // to the end, however long the file grows
  return ::fcntl(fd, F_OFD_SETLK, &lock) == 0 ? 0 : errno;
}

// Someone else has the lock: the one failure that means "in use".
bool HeldByAnother(int error) {
  return error == EAGAIN || error == EACCES;
}

// A file system that cannot lock at all (some network mounts) must not
// keep the user from working; the lock file alone then marks the document.
bool LockingUnsupported(int error) {
  return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL;
}

// Refusals that mean the file cannot be written, though it may be read.
bool WritingRefused(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY;
}

// At most limit bytes of the file; false when it cannot be opened or read.
bool ReadHead(const std::string& fileName, size_t limit, std::string& bytes) {
  int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buffer[4096];
  bool ok = true;
  while (bytes.size() < limit) {
    ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      ok = count == 0;
      break;
    }
    bytes.append(buffer, static_cast<size_t>(count));
  }
  ::close(fd);
  return ok;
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
    for (int i = 0; i < 4; ++i) {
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

// Where the new content goes: through a symbolic link the file it names is
// replaced, not the link.
fs::path ReplacementTarget(const std::string& fileName) {
  fs::path target = fileName;
  std::error_code error;
  if (fs::is_symlink(target, error)) {
    fs::path resolved = fs::weakly_canonical(target, error);
    if (!error) return resolved;
  }
  return target;
}

}  // namespace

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
  return ExtractFilePath(fileName_) + "~$" + ExtractFileName(fileName_);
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
    int fd = ::open(fileName_.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && create) {
      fd = ::open(fileName_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      created_ = fd >= 0;
    }
    if (fd >= 0) {
      const int error = LockForWriting(fd);
      if (error == 0 || LockingUnsupported(error)) {
        handle_ = fd;
        access_ = lkOwner;
        SetUserName(CurrentUserName());
        return;
      }
      ::close(fd);
      if (!HeldByAnother(error)) FailSystem(error);
      access_ = lkCopy;
    } else if (WritingRefused(errno)) {
      access_ = lkReadOnly;
    } else {
      FailSystem(errno);
    }
    fd = ::open(fileName_.c_str(), O_RDONLY | O_CLOEXEC | (create ? O_CREAT : 0), 0666);
    if (fd < 0) FailSystem(errno);
    handle_ = fd;
  } catch (const Exception& error) {
    Discard();
    throw Exception(error.Message() + "\r" + fileName_, error.HelpContext());
  }
}

void TLockedFile::Close() {
  if (access_ == lkOwner) ::unlink(LockFileName().c_str());
  if (handle_ != kNoHandle) ::close(handle_);
  handle_ = kNoHandle;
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
  constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(lockFile.c_str(), kFlags, 0666);
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == ELOOP)) {
    // A lock file left by another user, or a link put in its place: we hold
    // the document, so it is ours to replace.
    ::unlink(lockFile.c_str());
    fd = ::open(lockFile.c_str(), kFlags | O_EXCL, 0666);
  }
  if (fd < 0) FailSystem(errno);
  const bool written = WriteAll(fd, NameRecord(name));
  const int error = errno;
  if (::close(fd) != 0 && written) FailSystem(errno);
  if (!written) FailSystem(error);
}

std::string TLockedFile::UserName() const {
  std::string bytes;
  std::string name;
  if (!IsUntitled() && ReadHead(LockFileName(), kLongestLockFile, bytes) &&
      ParseNameRecord(bytes, name)) {
    return name;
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
  const fs::path target = ReplacementTarget(fileName_);
  std::string newName;
  int fd = CreateFileBeside(target.string(), 0600, newName);
  if (fd < 0) throw Exception(std::system_category().message(errno) + "\r" + fileName_);
  auto discardNewFile = [&] {
    ::close(fd);
    ::unlink(newName.c_str());
  };
  auto check = [&](bool ok) {
    if (ok) return;
    const int error = errno;
    discardNewFile();
    throw Exception(std::system_category().message(error) + "\r" + fileName_);
  };

  struct stat old {};
  check(::fstat(handle_, &old) == 0);
  // Best effort: only root may give a file away, and a user saving someone
  // else's document still wants it saved.
  if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
    [[maybe_unused]] int ignored = ::fchown(fd, old.st_uid, old.st_gid);
  }
  check(::fchmod(fd, old.st_mode & 07777) == 0);
  try {
    writeContent(fd);
  } catch (...) {
    discardNewFile();
    throw;
  }
  check(::fsync(fd) == 0);
  // Locked before it takes the document's name, so that the name is never
  // free for another program to take.
  const int lockError = LockForWriting(fd);
  if (lockError != 0 && !LockingUnsupported(lockError)) {
    errno = lockError;
    check(false);
  }
  check(::rename(newName.c_str(), target.c_str()) == 0);

  // The new content is in place; making the rename durable is worth trying
  // but no reason to report the save as failed.
  SyncFolder(target.parent_path().string());
  // Closing the old description drops its lock on what is now a nameless
  // file; the new one already holds the lock on the document.
  ::close(handle_);
  handle_ = fd;
  created_ = false;
}

}  // namespace ozmira
