// Two instances of the program on one document, the other one being a real
// process (document_holder). Run as root, the holder becomes another user,
// so that the name in the lock file is not ours.
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DocumentFiles.h"
#include "ScriptedDocumentUi.h"
#include "common/Exceptions.h"
#include "common/Strings.h"
#include "document/DocManager.h"

extern char** environ;

namespace ozmira {
namespace {

namespace fs = std::filesystem;
using testing::DocumentFolderTest;
using testing::ReadBytes;
using testing::ReadRest;
using testing::ScriptedDocumentUi;
using testing::WriteBytes;
using Response = DocumentUi::Response;
using Buttons = DocumentUi::Buttons;
using Log = std::vector<std::string>;

// The holder process, spoken to line by line through its standard input
// and output. A holder still running at the end is killed.
class Holder {
 public:
  Holder(const std::string& fileName, const std::optional<std::string>& user) {
    int toChild[2];
    int fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    std::string program = OZMIRA_DOCUMENT_HOLDER;
    std::string file = fileName;
    std::string userName = user.value_or("");
    std::vector<char*> argv = {program.data(), file.data()};
    if (user) argv.push_back(userName.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
  }
  ~Holder() {
    if (pid_ > 0) Kill();
    CloseInput();
    if (output_ >= 0) ::close(output_);
  }
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;

  bool Started() const { return pid_ > 0; }

  // The next line it prints; empty when it ends or stays silent too long.
  std::string ReadLine() {
    std::string line;
    for (char c; line.empty() || line.back() != '\n';) {
      pollfd ready{output_, POLLIN, 0};
      if (::poll(&ready, 1, 20000) != 1 || ::read(output_, &c, 1) != 1) return {};
      line += c;
    }
    line.pop_back();
    return line;
  }

  std::string Command(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(input_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return {};
    return ReadLine();
  }

  // Ends its input and waits: the exit status, -1 when it did not exit.
  int Finish() {
    CloseInput();
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Ends it the hard way, as a crash would.
  void Kill() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  void CloseInput() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
  }

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
};

class DocumentSharingTest : public DocumentFolderTest {
 protected:
  void SetUp() override {
    DocumentFolderTest::SetUp();
    path_ = PathOf("loan.ozp");
    WriteBytes(path_, "first version");
    // Root hands the document to another user; the folder must then be
    // theirs to write too.
    if (::geteuid() == 0) {
      if (const passwd* nobody = ::getpwnam("nobody")) {
        otherUser_ = "nobody";
        ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
        ASSERT_EQ(::chown(path_.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
      }
    }
    manager_.SetUi(&ui_);
    manager_.SetOnOpenDocument(
        [this](TDocManager&, int handle, const std::string&) { content_ = ReadRest(handle); });
  }

  // The holder's user name, once it holds the document as owner.
  std::string StartHolder(Holder& holder) {
    EXPECT_TRUE(holder.Started());
    const std::string line = holder.ReadLine();
    EXPECT_EQ(line.substr(0, 6), "owner ") << line;
    return line.size() > 6 ? line.substr(6) : std::string();
  }

  static bool IsHeld(const std::string& path) {
    TLockedFile probe(path);
    probe.OpenExisting();
    return probe.IsCopy();
  }

  std::string path_;
  std::optional<std::string> otherUser_;
  ScriptedDocumentUi ui_;
  TDocManager manager_;
  std::string content_;
};

TEST_F(DocumentSharingTest, ASecondInstanceWorksOnACopyThatNamesTheFirstUser) {
  Holder holder(path_, otherUser_);
  const std::string holderName = StartHolder(holder);
  if (otherUser_) {
    EXPECT_EQ(holderName, *otherUser_);
  }

  ui_.Answer(Response::Ok, Buttons::OkCancel);
  manager_.OpenFile(path_);
  EXPECT_EQ(ui_.TakeLog(), Log{"ask: " + path_ + " is being used by " + holderName +
                               ". Do you want to make a copy?"});
  EXPECT_EQ(content_, "first version");
  EXPECT_TRUE(manager_.CurrentFile().IsCopy());
  EXPECT_EQ(manager_.DisplayName(), "loan.ozp (Copy)");

  ui_.CancelSave();
  EXPECT_THROW(manager_.SaveDocument(), EAbort);
  EXPECT_EQ(ui_.TakeLog(),
            (Log{"error: This file is read-only.\r(" + path_ + ")", "save: " + path_}));
  EXPECT_EQ(ReadBytes(path_), "first version");

  // The first instance saves; its lock goes with the new content.
  EXPECT_EQ(holder.Command("save second version"), "saved");
  EXPECT_EQ(ReadBytes(path_), "second version");
  EXPECT_TRUE(IsHeld(path_));
  EXPECT_TRUE(fs::exists(PathOf("~$loan.ozp")));

  // It closes the document: the lock file goes and the file is free.
  EXPECT_EQ(holder.Finish(), 0);
  EXPECT_FALSE(fs::exists(PathOf("~$loan.ozp")));
  EXPECT_FALSE(IsHeld(path_));
}

TEST_F(DocumentSharingTest, ALockFileLeftByAKilledInstanceDoesNotBlock) {
  Holder holder(path_, otherUser_);
  const std::string holderName = StartHolder(holder);
  holder.Kill();
  const std::string lockFile = PathOf("~$loan.ozp");
  ASSERT_TRUE(fs::exists(lockFile));

  manager_.OpenFile(path_);
  EXPECT_EQ(ui_.TakeLog(), Log{});
  EXPECT_TRUE(manager_.CurrentFile().IsOwner());
  EXPECT_EQ(manager_.DisplayName(), "loan.ozp");
  EXPECT_EQ(manager_.CurrentFile().UserName(), CurrentUserName());
  if (otherUser_) {
    EXPECT_NE(holderName, CurrentUserName());
  }
}

// The other way round: a leftover lock file that the next owner may not
// write. Run as root, the file is root's and the holder another user;
// otherwise the file has no write permission. Either way the next owner
// replaces it with its own.
TEST_F(DocumentSharingTest, ALeftoverLockFileTheNextOwnerCannotWriteIsReplaced) {
  const std::string lockFile = PathOf("~$loan.ozp");
  WriteBytes(lockFile, std::string("\x06\x05", 2) + "ghost");
  ASSERT_EQ(::chmod(lockFile.c_str(), 0444), 0);

  Holder holder(path_, otherUser_);
  const std::string holderName = StartHolder(holder);
  EXPECT_EQ(ReadBytes(lockFile),
            std::string(1, '\x06') + static_cast<char>(holderName.size()) + holderName);
  if (otherUser_) {
    struct stat info {};
    ASSERT_EQ(::stat(lockFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, ::getpwnam(otherUser_->c_str())->pw_uid);
  }
  EXPECT_EQ(holder.Finish(), 0);
  EXPECT_FALSE(fs::exists(lockFile));
}

}  // namespace
}  // namespace ozmira
