#include "document/FileContent.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "common/Exceptions.h"
#include "common/Format.h"
#include "common/Translate.h"
#include "document/LockedFile.h"

namespace ozmira {

namespace {

namespace fs = std::filesystem;

std::string ErrorText(int error) {
  return std::system_category().message(error);
}

std::string FolderOf(const std::string& fileName) {
  const fs::path folder = fs::path(fileName).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

// Refusals that mean the file cannot be written, though it may be read: the
// rule by which the program opens a document read-only.
bool WritingRefused(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY;
}

// Temporary files beside a target are named ".NAME.tmp-PID-COUNT". The name
// is shortened so that one near the system's limit still leaves room.
std::string TemporaryPrefix(const std::string& target) {
  return "." + fs::path(target).filename().string().substr(0, 200) + ".tmp-";
}

// The process of a temporary name, or 0 when the rest is not "PID-COUNT".
pid_t TemporaryOwner(std::string_view rest) {
  const size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return 0;
  long pid = 0;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
  if (error != std::errc() || end != rest.data() + dash || pid <= 0) return 0;
  for (char c : rest.substr(dash + 1)) {
    if (c < '0' || c > '9') return 0;
  }
  return static_cast<pid_t>(pid);
}

std::string TemporaryName(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  return (fs::path(FolderOf(target)) /
          (TemporaryPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
      .string();
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

[[noreturn]] void FailReadOnly(const std::string& fileName) {
  throw Exception(translate("Document", "This file is read-only.") + "\r(" + fileName + ")");
}

[[noreturn]] void FailInUse(const std::string& fileName, const std::string& target) {
  // The lock file is beside the name the holder opened, which may be a
  // link to the target or the target itself.
  std::optional<std::string> user = LockFileUserName(fileName);
  if (!user && target != fileName) user = LockFileUserName(target);
  throw Exception(Format(translate("Document", "%s is being used by %s."), fileName,
                         user.value_or(translate("Document", "another user"))));
}

}  // namespace

void RemoveStaleTemporaries(const std::string& target) {
  const std::string folder = FolderOf(target);
  const std::string prefix = TemporaryPrefix(target);
  const std::unique_ptr<DIR, int (*)(DIR*)> folderStream(::opendir(folder.c_str()), ::closedir);
  DIR* dir = folderStream.get();
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix)) continue;
    const pid_t owner = TemporaryOwner(name.substr(prefix.size()));
    if (owner == 0 || owner == ::getpid()) continue;
    if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
    struct stat status {};
    if (::fstatat(::dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(status.st_mode)) {
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
  }
}

// ---- Reading ----------------------------------------------------------------------

void FailRead(const std::string& fileName, int error) {
  FailRead(fileName, ErrorText(error));
}

void FailRead(const std::string& fileName, const std::string& reason) {
  throw Exception(
      Format(translate("Document", "Cannot read the file \"%s\": %s"), fileName, reason));
}

void FailWrite(const std::string& fileName, int error) {
  FailWrite(fileName, ErrorText(error));
}

void FailWrite(const std::string& fileName, const std::string& reason) {
  if (fileName.empty()) {
    throw Exception(Format(translate("Document", "Cannot write the file: %s"), reason));
  }
  throw Exception(
      Format(translate("Document", "Cannot write the file \"%s\": %s"), fileName, reason));
}

ReadOutcome ReadAll(int fd, std::string& content, size_t limit) {
  char buffer[65536];
  for (;;) {
    // One byte more than the limit allows tells a file of exactly the
    // limit from a larger one.
    const size_t room = limit - std::min(limit, content.size()) + 1;
    const ssize_t count = ::read(fd, buffer, std::min(sizeof buffer, room));
    if (count < 0) {
      if (errno == EINTR) continue;
      return ReadOutcome::Failed;
    }
    if (count == 0) return ReadOutcome::Complete;
    content.append(buffer, static_cast<size_t>(count));
    if (content.size() > limit) {
      content.resize(limit);
      return ReadOutcome::TooLarge;
    }
  }
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = ::write(fd, text.data(), text.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (count == 0) {
      errno = EIO;
      return false;
    }
    text.remove_prefix(static_cast<size_t>(count));
  }
  return true;
}

namespace {

std::string TooLargeReason() {
  return Format(translate("Document", "it is larger than %d MB, far larger than any loan document"),
                static_cast<int>(kLargestDocumentFile >> 20));
}

}  // namespace

std::string ReadFileContent(int fd, const std::string& fileName) {
  std::string content;
  switch (ReadAll(fd, content)) {
    case ReadOutcome::Complete:
      break;
    case ReadOutcome::Failed:
      FailRead(fileName, errno);
    case ReadOutcome::TooLarge:
      FailRead(fileName, TooLargeReason());
  }
  return content;
}

std::string ReadFileContent(const std::string& fileName) {
  const FileDescriptor fd(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd) FailRead(fileName, errno);
  return ReadFileContent(fd.Get(), fileName);
}

bool ReadRegularFileContent(const std::string& fileName, std::string& content) {
  struct stat status {};
  if (::lstat(fileName.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return false;
    FailRead(fileName, errno);
  }
  if (const std::string reason = NotARegularFileReason(fileName, status); !reason.empty()) {
    FailRead(fileName, reason);
  }
  // Without blocking: should the name have become a named pipe since the
  // look above, the open must not wait for a writer.
  const FileDescriptor fd(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd) FailRead(fileName, errno);
  if (::fstat(fd.Get(), &status) != 0) FailRead(fileName, errno);
  if (!S_ISREG(status.st_mode)) FailRead(fileName, NotARegularFileReason(fileName, status));
  content = ReadFileContent(fd.Get(), fileName);
  return true;
}

std::string NotARegularFileReason(const std::string& fileName, const struct stat& status) {
  struct stat followed = status;
  if (S_ISLNK(status.st_mode)) {
    if (::stat(fileName.c_str(), &followed) != 0) {
      switch (errno) {
        case ELOOP:
          return translate("Document", "it is a symbolic link that leads in a circle");
        case ENOENT:
          return translate("Document", "it is a symbolic link that leads nowhere");
        default:
          return ErrorText(errno);
      }
    }
  }
  const mode_t type = followed.st_mode & S_IFMT;
  switch (type) {
    case S_IFREG:
      return {};
    case S_IFDIR:
      return translate("Document", "it is a folder, not a regular file");
    case S_IFCHR:
    case S_IFBLK:
      return translate("Document", "it is a device, not a regular file");
    case S_IFIFO:
      return translate("Document", "it is a named pipe, not a regular file");
    case S_IFSOCK:
      return translate("Document", "it is a socket, not a regular file");
    default:
      return translate("Document", "it is not a regular file");
  }
}

void SyncFolder(const std::string& folder) {
  const FileDescriptor fd(
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd) ::fsync(fd.Get());
}

// ---- Locks ------------------------------------------------------------------------

int LockForWriting(int fd) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;  // to the end, however long the file grows
  return ::fcntl(fd, F_OFD_SETLK, &lock) == 0 ? 0 : errno;
}

bool LockHeldByAnother(int error) {
  return error == EAGAIN || error == EACCES;
}

bool LockingUnsupported(int error) {
  return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL;
}

// ---- Replacing ----------------------------------------------------------------------

FileReplacement::FileReplacement(const std::string& fileName, int heldTarget)
    : fileName_(fileName), target_(fileName), heldTarget_(heldTarget) {
  if (fileName_.empty()) FailWrite(fileName_, ENOENT);
  struct stat status {};
  if (::lstat(fileName_.c_str(), &status) == 0) {
    if (const std::string reason = NotARegularFileReason(fileName_, status); !reason.empty()) {
      FailWrite(fileName_, reason);
    }
    targetExists_ = true;
    if (S_ISLNK(status.st_mode)) {
      std::error_code error;
      const fs::path resolved = fs::canonical(fileName_, error);
      if (error) FailWrite(fileName_, error.message());
      target_ = resolved.string();
    }
  } else if (errno != ENOENT) {
    FailWrite(fileName_, errno);
  }

  const bool replacing = heldTarget_ != FileDescriptor::kNone || targetExists_;
  if (replacing) {
    OpenTarget();
    const int target = heldTarget_ != FileDescriptor::kNone ? heldTarget_ : ownTarget_.Get();
    if (::fstat(target, &status) != 0) FailWrite(fileName_, errno);
    CheckReplaceable(status);
  }
  RemoveStaleTemporaries(target_);
  try {
    CreateNewFile();
    if (replacing) KeepOwnerAndMode(status);
  } catch (...) {
    // No destructor runs for an object whose constructor raised.
    if (!temporaryName_.empty()) ::unlink(temporaryName_.c_str());
    throw;
  }
}

FileReplacement::~FileReplacement() {
  if (!temporaryName_.empty()) ::unlink(temporaryName_.c_str());
}

void FileReplacement::OpenTarget() {
  if (heldTarget_ != FileDescriptor::kNone) return;
  // Open for writing, as the program opens a document it may save: a file
  // the user may not write is read-only here too, whatever the folder
  // allows. Without blocking and without following a link put in its
  // place since the look above.
  ownTarget_.Reset(
      ::open(target_.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
  if (!ownTarget_) {
    if (WritingRefused(errno)) FailReadOnly(fileName_);
    FailWrite(fileName_, errno);
  }
  // Held for as long as the replacement lives: the program that holds the
  // document is not overwritten behind its back, and it cannot take the
  // document while it is being replaced.
  const int error = LockForWriting(ownTarget_.Get());
  if (LockHeldByAnother(error)) FailInUse(fileName_, target_);
  if (error != 0 && !LockingUnsupported(error)) FailWrite(fileName_, error);
}

void FileReplacement::CheckReplaceable(const struct stat& status) const {
  if (!S_ISREG(status.st_mode)) FailWrite(fileName_, NotARegularFileReason(target_, status));
  if (status.st_nlink > 1) {
    FailWrite(fileName_,
              Format(translate("Document",
                               "it has %d names (hard links), and saving would separate them"),
                     static_cast<int>(status.st_nlink)));
  }
}

void FileReplacement::CreateNewFile() {
  const std::string folder = FolderOf(target_);
  // Unnamed until complete, where the file system and /proc (for linking
  // it in) allow it.
  if (::access("/proc/self/fd", X_OK) == 0) {
    newFile_.Reset(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
    if (newFile_) {
      unnamed_ = true;
      return;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) {
      FailWrite(fileName_, errno);
    }
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = TemporaryName(target_);
    newFile_.Reset(::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (newFile_) {
      temporaryName_ = std::move(name);
      // As any new file the user saves; a replaced file's own mode follows.
      if (::fchmod(newFile_.Get(), 0666 & ~CurrentUmask()) != 0) FailWrite(fileName_, errno);
      return;
    }
    if (errno != EEXIST) FailWrite(fileName_, errno);
  }
  FailWrite(fileName_, EEXIST);
}

void FileReplacement::KeepOwnerAndMode(const struct stat& status) {
  // Owner first: changing it clears the set-user and set-group bits that
  // the mode then puts back.
  if (status.st_uid != ::geteuid() || status.st_gid != ::getegid()) {
    if (::fchown(newFile_.Get(), status.st_uid, status.st_gid) != 0) {
      if (errno == EPERM) {
        FailWrite(fileName_, translate("Document",
                                       "it belongs to another user or group, and saving "
                                       "would make it yours"));
      }
      FailWrite(fileName_, errno);
    }
  }
  if (::fchmod(newFile_.Get(), status.st_mode & 07777) != 0) FailWrite(fileName_, errno);
}

bool FileReplacement::ReadTarget(std::string& content) const {
  content.clear();
  const int fd = heldTarget_ != FileDescriptor::kNone ? heldTarget_ : ownTarget_.Get();
  if (fd == FileDescriptor::kNone) return false;
  if (::lseek(fd, 0, SEEK_SET) < 0) FailRead(fileName_, errno);
  switch (ReadAll(fd, content)) {
    case ReadOutcome::Complete:
      return true;
    case ReadOutcome::Failed:
      FailRead(fileName_, errno);
    case ReadOutcome::TooLarge:
      break;
  }
  content.clear();
  return false;
}

std::string FileReplacement::NameNewFile() {
  if (!unnamed_) return temporaryName_;
  const std::string descriptor = "/proc/self/fd/" + std::to_string(newFile_.Get());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = TemporaryName(target_);
    if (::linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      temporaryName_ = std::move(name);
      return temporaryName_;
    }
    if (errno != EEXIST) FailWrite(fileName_, errno);
  }
  FailWrite(fileName_, EEXIST);
}

FileDescriptor FileReplacement::Commit() {
  if (::fsync(newFile_.Get()) != 0) FailWrite(fileName_, errno);
  // Locked before it takes the target's name, so that the name of a held
  // document is never free for another program to take.
  const int lockError = LockForWriting(newFile_.Get());
  if (lockError != 0 && !LockingUnsupported(lockError)) FailWrite(fileName_, lockError);
  const std::string name = NameNewFile();
  if (::rename(name.c_str(), target_.c_str()) != 0) FailWrite(fileName_, errno);
  temporaryName_.clear();
  // The new content is in place; making the rename durable is worth trying
  // but no reason to report the save as failed.
  SyncFolder(FolderOf(target_));
  return std::move(newFile_);
}

void ReplaceFileContent(const std::string& fileName, std::string_view content) {
  FileReplacement replacement(fileName);
  if (!WriteAll(replacement.Handle(), content)) FailWrite(fileName, errno);
  replacement.Commit();
}

}  // namespace ozmira
