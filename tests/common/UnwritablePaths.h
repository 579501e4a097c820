// Files and folders that the current user cannot write but can still read,
// for the tests of what the program does with them. An ordinary user loses
// the write permission. Permissions do not stop root (CI runs as root), so
// root marks the path immutable instead (chattr +i), which refuses every
// change to it, by anyone, while reads go on.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace ozmira::testing {

class UnwritablePaths {
 public:
  UnwritablePaths() = default;
  ~UnwritablePaths() { Restore(); }
  UnwritablePaths(const UnwritablePaths&) = delete;
  UnwritablePaths& operator=(const UnwritablePaths&) = delete;

  // False when that is not possible here (root on a file system without the
  // attribute, or without the capability to set it).
  bool Add(const std::filesystem::path& path) {
    if (!SetWritable(path, false)) return false;
    paths_.push_back(path);
    return true;
  }

  // Writable again, the last one first.
  void Restore() {
    for (; !paths_.empty(); paths_.pop_back()) SetWritable(paths_.back(), true);
  }

 private:
  static bool SetWritable(const std::filesystem::path& path, bool writable) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) {
      std::error_code error;
      fs::permissions(
          path,
          writable ? fs::perms::owner_write
                   : fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
          writable ? fs::perm_options::add : fs::perm_options::remove, error);
      return !error;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
      flags = writable ? (flags & ~FS_IMMUTABLE_FL) : (flags | FS_IMMUTABLE_FL);
      ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
  }

  std::vector<std::filesystem::path> paths_;
};

}  // namespace ozmira::testing
