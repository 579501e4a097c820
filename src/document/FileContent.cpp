#include "document/FileContent.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "common/Exceptions.h"
#include "common/Format.h"
#include "common/Translate.h"

namespace ozmira {

namespace {

std::string ErrorText(int error) {
  return std::system_category().message(error);
}

// A new, empty file beside the target that no other writer can be using:
// O_EXCL refuses a name that exists, e.g. one left by a crash.
int CreateTemporaryFile(const std::filesystem::path& target, std::string& temporaryName) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  // Shortened so that a name near the system's limit still leaves room
  // for the suffix.
  const std::string base = target.filename().string().substr(0, 200);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name =
        "." + base + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    temporaryName = (folder / name).string();
    // 0666 lets the umask decide, as for any new file the user saves.
    int fd = ::open(temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

void FailRead(const std::string& fileName, int error) {
  throw Exception(
      Format(translate("Document", "Cannot read the file \"%s\": %s"), fileName, ErrorText(error)));
}

void FailWrite(const std::string& fileName, int error) {
  if (fileName.empty()) {
    throw Exception(Format(translate("Document", "Cannot write the file: %s"), ErrorText(error)));
  }
  throw Exception(Format(translate("Document", "Cannot write the file \"%s\": %s"), fileName,
                         ErrorText(error)));
}

bool ReadAll(int fd, std::string& content) {
  char buffer[65536];
  for (;;) {
    ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (count == 0) return true;
    content.append(buffer, static_cast<size_t>(count));
  }
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t count = ::write(fd, text.data(), text.size());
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

std::string ReadFileContent(const std::string& fileName) {
  int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) FailRead(fileName, errno);
  std::string content;
  const bool read = ReadAll(fd, content);
  const int error = errno;
  ::close(fd);
  if (!read) FailRead(fileName, error);
  return content;
}

void ReplaceFileContent(const std::string& fileName, std::string_view content) {
  namespace fs = std::filesystem;
  if (fileName.empty()) FailWrite(fileName, ENOENT);
  fs::path target = fileName;
  std::error_code ignored;
  if (fs::is_symlink(target, ignored)) {
    fs::path resolved = fs::weakly_canonical(target, ignored);
    if (!ignored) target = resolved;
  }
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;

  std::string temporaryName;
  int fd = CreateTemporaryFile(target, temporaryName);
  if (fd < 0) FailWrite(fileName, errno);
  auto fail = [&](int error) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporaryName.c_str());
    FailWrite(fileName, error);
  };
  if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) fail(errno);
  if (!WriteAll(fd, content)) fail(errno);
  if (::fsync(fd) != 0) fail(errno);
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0) fail(errno);
  if (::rename(temporaryName.c_str(), target.c_str()) != 0) fail(errno);

  // Make the rename itself durable. The new content is in place by now, so
  // a failure here is no reason to tell the user the save failed.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
}

}  // namespace ozmira
