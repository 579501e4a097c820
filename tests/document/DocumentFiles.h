// What the document-file tests share: a fresh folder per test, whole-file
// reads and writes, a file the current user cannot write, and a file size
// limit that makes a write fail part-way as a full disk would.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/Exceptions.h"
#include "common/UnwritablePaths.h"

namespace ozmira::testing {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Everything the handle gives from its present position on.
inline std::string ReadRest(int fd) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t count; (count = ::read(fd, buffer, sizeof buffer)) > 0;) {
    bytes.append(buffer, static_cast<size_t>(count));
  }
  return bytes;
}

inline std::string ReadFromStart(int fd) {
  ::lseek(fd, 0, SEEK_SET);
  return ReadRest(fd);
}

// A fresh folder per test, removed with everything left in it.
class DocumentFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ozmira-docs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    unwritable_.Restore();
    fs::remove_all(folder_);
  }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Makes the file one the current user cannot open for writing but can
  // read; false when that is not possible here.
  bool MakeUnwritable(const fs::path& path) { return unwritable_.Add(path); }

  fs::path folder_;

 private:
  UnwritablePaths unwritable_;
};

// While it lives, a file cannot grow beyond the limit: the write that
// crosses it fails with EFBIG, exactly as a full disk would fail it, also
// for a user whom permissions do not stop.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

// The message of the error an action raises: "abort" for the silent abort,
// "no error" when it succeeds.
inline std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EAbort&) {
    return "abort";
  } catch (const Exception& e) {
    return e.Message();
  }
  return "no error";
}

}  // namespace ozmira::testing
