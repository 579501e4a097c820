// An open file descriptor that closes itself: the document layer's files are
// opened, read and written through POSIX calls, and every path out of a
// function (an error, an exception) must close what it opened.
//
//   FileDescriptor fd(::open(name, O_RDONLY | O_CLOEXEC));
//   if (!fd) FailRead(name, errno);   // errno is still the open's
//
// Closing when it goes out of scope keeps errno as it was, so a caller can
// report the failure that made it give up without saving errno first.
#pragma once

#include <utility>

namespace ozmira {

class FileDescriptor {
 public:
  static constexpr int kNone = -1;

  FileDescriptor() = default;
  // Takes over fd; a negative fd (a failed open) holds nothing.
  explicit FileDescriptor(int fd) : fd_(fd < 0 ? kNone : fd) {}
  ~FileDescriptor() { Reset(); }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ != kNone; }
  explicit operator bool() const { return IsOpen(); }

  // Gives the descriptor up without closing it.
  int Release() { return std::exchange(fd_, kNone); }
  // Closes the present descriptor, if any (errno stays as it was), and
  // takes over fd.
  void Reset(int fd = kNone);
  // Closes now: 0, or the errno of a failed close (which, on some file
  // systems, is where a failed write shows up).
  int Close();

 private:
  int fd_ = kNone;
};

}  // namespace ozmira
