#include "document/FileDescriptor.h"

#include <unistd.h>

#include <cerrno>

namespace ozmira {

void FileDescriptor::Reset(int fd) {
  if (fd_ != kNone) {
    const int saved = errno;
    ::close(fd_);
    errno = saved;
  }
  fd_ = fd < 0 ? kNone : fd;
}

int FileDescriptor::Close() {
  if (fd_ == kNone) return 0;
  // The descriptor is gone whatever close answers; retrying could close
  // another file opened in the meantime.
  const int result = ::close(Release());
  return result == 0 ? 0 : errno;
}

}  // namespace ozmira
