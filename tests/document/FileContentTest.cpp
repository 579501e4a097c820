// Whole-file writes against what they would replace (special files, files
// the user may not write, other users' files, hard links, held documents,
// temporary files left by a killed save) and the bound of every read.
#include "document/FileContent.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DocumentFiles.h"
#include "common/Exceptions.h"
#include "common/Strings.h"
#include "document/LockedFile.h"

namespace ozmira {
namespace {

namespace fs = std::filesystem;
using testing::DocumentFolderTest;
using testing::ErrorOf;
using testing::ReadBytes;
using testing::WriteBytes;

// The whole-file writers of the document layer. The first is what the text
// report, the export and ozmira-cli --save use; the second is the program's
// own save of the document it holds.
struct Writer {
  const char* name;
  std::function<void(const std::string& target)> write;
};

const Writer kWriters[] = {
    {"replace", [](const std::string& target) { ReplaceFileContent(target, "new content"); }},
    {"program save",
     [](const std::string& target) {
       TLockedFile file(target);
       file.CreateAlways();
       file.CheckWritable();
       file.ReplaceContent([](int fd) { ASSERT_TRUE(WriteAll(fd, "new content")); });
     }},
};

// What a special file looks like before and after: its kind and, for a
// link, where it leads.
std::string Shape(const fs::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return "missing";
  std::string shape = std::to_string(status.st_mode & S_IFMT);
  if (S_ISLNK(status.st_mode)) shape += " -> " + fs::read_symlink(path).string();
  return shape;
}

bool MakeSocket(const fs::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  path.string().copy(address.sun_path, sizeof address.sun_path - 1);
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return bound;
}

// Runs action in a child process that has become the user, and answers the
// message of the error it raised ("no error" when it did not): what a
// second user would see. nullopt when the child cannot become the user.
std::optional<std::string> AsUser(const passwd& user, const std::function<void()>& action) {
  int pipe[2];
  if (::pipe(pipe) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipe[0]);
    if (::setgroups(0, nullptr) != 0 || ::setgid(user.pw_gid) != 0 || ::setuid(user.pw_uid) != 0) {
      ::_exit(2);
    }
    const std::string message = ErrorOf(action);
    WriteAll(pipe[1], message);
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string message;
  ReadAll(pipe[0], message);
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return message;
}

// The second user of the tests that run as root.
const passwd* SecondUser() {
  return ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
}

class FileContentTest : public DocumentFolderTest {};

TEST_F(FileContentTest, OnlyARegularFileIsReplacedOrOpened) {
  const bool root = ::geteuid() == 0;
  struct Case {
    const char* what;
    std::function<bool(const fs::path& path)> make;
    std::string reason;
  };
  const Case cases[] = {
      {"named pipe", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; },
       "is a named pipe, not a regular file"},
      {"socket", MakeSocket, "is a socket, not a regular file"},
      {"device",
       [&](const fs::path& p) {
         return root && ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
       },
       "is a device, not a regular file"},
      {"link to a named pipe",
       [&](const fs::path& p) {
         return ::mkfifo((folder_ / "pipe").c_str(), 0644) == 0 &&
                ::symlink("pipe", p.c_str()) == 0;
       },
       "is a named pipe, not a regular file"},
      {"link to a device",
       [&](const fs::path& p) {
         return root && ::mknod((folder_ / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
                ::symlink((folder_ / "null").c_str(), p.c_str()) == 0;
       },
       "is a device, not a regular file"},
      {"dangling link", [](const fs::path& p) { return ::symlink("nowhere", p.c_str()) == 0; },
       "is a symbolic link that leads nowhere"},
      {"looping link",
       [&](const fs::path& p) {
         return ::symlink("loop", p.c_str()) == 0 &&
                ::symlink(p.filename().c_str(), (folder_ / "loop").c_str()) == 0;
       },
       "is a symbolic link that leads in a circle"},
      {"folder", [](const fs::path& p) { return fs::create_directory(p); },
       "is a folder, not a regular file"},
  };
  std::vector<Writer> users(std::begin(kWriters), std::end(kWriters));
  users.push_back({"program open", [](const std::string& target) {
                     TLockedFile file(target);
                     file.OpenExisting();
                   }});
  users.push_back({"import", [](const std::string& target) {
                     std::string content;
                     ReadRegularFileContent(target, content);
                   }});

  for (const Case& c : cases) {
    for (const auto& entry : fs::directory_iterator(folder_)) fs::remove_all(entry.path());
    const fs::path target = folder_ / "loan.ozp";
    if (!c.make(target)) {
      std::printf("[ SKIPPED  ] %s: cannot be made here (needs root)\n", c.what);
      continue;
    }
    const std::string shape = Shape(target);
    const std::vector<std::string> entries = FolderEntries();
    for (const Writer& user : users) {
      SCOPED_TRACE(std::string(c.what) + ", " + user.name);
      const std::string error = ErrorOf([&] { user.write(target.string()); });
      EXPECT_NE(error.find(c.reason), std::string::npos) << error;
      EXPECT_NE(error.find(target.string()), std::string::npos) << error;
      EXPECT_EQ(Shape(target), shape);
      EXPECT_EQ(FolderEntries(), entries) << "nothing written beside it";
    }
  }
}

TEST_F(FileContentTest, AReplacementKeepsWhatItReplacesOrRefuses) {
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    const std::string name = writer.name;

    // One rule for the program and for everything else: a file the user
    // may not write is read-only.
    const std::string readOnly = PathOf(name + " read-only.ozp");
    WriteBytes(readOnly, "old content");
    if (MakeUnwritable(readOnly)) {
      const std::string error = ErrorOf([&] { writer.write(readOnly); });
      EXPECT_EQ(error.rfind("This file is read-only.\r", 0), 0u) << error;
      EXPECT_EQ(ReadBytes(readOnly), "old content");
    } else {
      std::printf("[ SKIPPED  ] cannot make a file unwritable here\n");
    }

    // A second name would be split off by a replacement, silently.
    const std::string linked = PathOf(name + " linked.ozp");
    WriteBytes(linked, "old content");
    fs::create_hard_link(linked, PathOf(name + " second name.ozp"));
    const std::string error = ErrorOf([&] { writer.write(linked); });
    EXPECT_NE(error.find("it has 2 names (hard links)"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(linked), "old content");
    EXPECT_TRUE(fs::equivalent(linked, PathOf(name + " second name.ozp")));

    // Permission bits are kept, the special ones too.
    const std::string kept = PathOf(name + " kept.ozp");
    WriteBytes(kept, "old content");
    ASSERT_EQ(::chmod(kept.c_str(), 02640), 0);
    writer.write(kept);
    EXPECT_EQ(ReadBytes(kept), "new content");
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms(02640));
  }
  for (const std::string& entry : FolderEntries()) {
    EXPECT_NE(entry[0], '.') << "left behind: " << entry;
  }
}

TEST_F(FileContentTest, AnotherUsersFileKeepsItsOwnerOrIsRefused) {
  const passwd* user = SecondUser();
  if (user == nullptr) GTEST_SKIP() << "needs root and the user nobody";
  const std::string target = PathOf("loan.ozp");

  // Root saving over a user's file: the user keeps it.
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    WriteBytes(target, "old content");
    ASSERT_EQ(::chown(target.c_str(), user->pw_uid, user->pw_gid), 0);
    ASSERT_EQ(::chmod(target.c_str(), 04640), 0);
    writer.write(target);
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(ReadBytes(target), "new content");
    EXPECT_EQ(status.st_uid, user->pw_uid);
    EXPECT_EQ(status.st_gid, user->pw_gid);
    EXPECT_EQ(status.st_mode & 07777, 04640u);
  }

  // A user who may write root's file but cannot give the new one to root
  // is refused, before anything is written.
  ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    WriteBytes(target, "root's content");
    ASSERT_EQ(::chown(target.c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
    const std::optional<std::string> error = AsUser(*user, [&] { writer.write(target); });
    ASSERT_TRUE(error.has_value()) << "cannot become " << user->pw_name;
    EXPECT_NE(error->find("it belongs to another user or group, and saving would make it yours"),
              std::string::npos)
        << *error;
    EXPECT_EQ(ReadBytes(target), "root's content");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"loan.ozp"});
  }
}

TEST_F(FileContentTest, ADocumentTheProgramHoldsIsNotReplacedBehindItsBack) {
  const std::string target = PathOf("loan.ozp");
  WriteBytes(target, "held content");
  fs::create_symlink(target, PathOf("link.ozp"));
  TLockedFile holder(target);
  holder.OpenExisting();
  ASSERT_TRUE(holder.IsOwner());
  holder.SetUserName("Ann Smith");

  for (const std::string& name : {target, PathOf("link.ozp")}) {
    EXPECT_EQ(ErrorOf([&] { ReplaceFileContent(name, "new content"); }),
              name + " is being used by Ann Smith.");
  }
  EXPECT_EQ(ReadBytes(target), "held content");
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"link.ozp", "loan.ozp", "~$loan.ozp"}));

  holder.Close();
  ReplaceFileContent(target, "new content");
  EXPECT_EQ(ReadBytes(target), "new content");
}

TEST_F(FileContentTest, TemporaryFilesLeftByAKilledSaveGoWithTheNextSave) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone);
  const std::string alive = std::to_string(::getppid());
  for (const std::string& name :
       {".loan.ozp.tmp-" + dead + "-3", ".loan.ozp.tmp-" + alive + "-4",
        ".other.ozp.tmp-" + dead + "-5", std::string(".loan.ozp.tmp-x-6")}) {
    WriteBytes(folder_ / name, "left over");
  }
  ReplaceFileContent(PathOf("loan.ozp"), "new content");
  EXPECT_EQ(FolderEntries(),
            (std::vector<std::string>{".loan.ozp.tmp-" + alive + "-4", ".loan.ozp.tmp-x-6",
                                      ".other.ozp.tmp-" + dead + "-5", "loan.ozp"}));
}

TEST_F(FileContentTest, ReadsStopAtTheLargestDocument) {
  struct Case {
    size_t size;
    ReadOutcome outcome;
  };
  for (const Case c : {Case{9, ReadOutcome::Complete}, Case{10, ReadOutcome::Complete},
                       Case{11, ReadOutcome::TooLarge}}) {
    WriteBytes(folder_ / "file", std::string(c.size, 'x'));
    const int fd = ::open(PathOf("file").c_str(), O_RDONLY | O_CLOEXEC);
    std::string content;
    EXPECT_EQ(ReadAll(fd, content, 10), c.outcome) << c.size;
    EXPECT_EQ(content.size(), std::min<size_t>(c.size, 10));
    ::close(fd);
  }

  // A file just too large, and one that never ends.
  const std::string large = PathOf("large.ozp");
  WriteBytes(large, "");
  ASSERT_EQ(::truncate(large.c_str(), static_cast<off_t>(kLargestDocumentFile + 1)), 0);
  for (const std::string& name : {large, std::string("/dev/zero")}) {
    EXPECT_EQ(ErrorOf([&] { ReadFileContent(name); }),
              "Cannot read the file \"" + name +
                  "\": it is larger than 16 MB, far larger than any loan document");
  }
  ASSERT_EQ(::truncate(large.c_str(), static_cast<off_t>(kLargestDocumentFile)), 0);
  EXPECT_EQ(ReadFileContent(large).size(), kLargestDocumentFile);
}

}  // namespace
}  // namespace ozmira
