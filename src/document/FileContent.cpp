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

}  // namespace

int CreateFileBeside(const std::string& target, mode_t mode, std::string& name) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path path = target;
  const std::filesystem::path folder =
      path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  // Shortened so that a name near the system's limit still leaves room
  // for the suffix.
  const std::string base = path.filename().string().substr(0, 200);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = (folder /
            ("." + base + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
               .string();
    int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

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
  // 0666 lets the umask decide, as for any new file the user saves.
  int fd = CreateFileBeside(target.string(), 0666, temporaryName);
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

  SyncFolder(target.parent_path().string());
}

}  // namespace ozmira
