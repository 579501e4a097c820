#include "document/LockedFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DocumentFiles.h"
#include "common/Exceptions.h"
#include "common/Strings.h"
#include "common/UnwritablePaths.h"
#include "document/StdFile.h"

namespace ozmira {
namespace {

namespace fs = std::filesystem;
using testing::DocumentFolderTest;
using testing::ErrorOf;
using testing::FileSizeLimit;
using testing::ReadBytes;
using testing::ReadFromStart;
using testing::WriteBytes;

std::string ShortRecord(const std::string& name) {
  return std::string(1, '\x06') + static_cast<char>(name.size()) + name;
}

class LockedFileTest : public DocumentFolderTest {
 protected:
  void SetUp() override {
    DocumentFolderTest::SetUp();
    path_ = PathOf("loan.ozp");
    lockPath_ = PathOf("~$loan.ozp");
    WriteBytes(path_, "[Loan]\r\nNoPmts=360\r\n");
  }

  std::string path_;
  std::string lockPath_;
};

TEST(LockedFile, AnUntitledFileIsNotOpen) {
  TLockedFile file;
  EXPECT_TRUE(file.IsUntitled());
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(file.Access(), lkNone);
  EXPECT_EQ(file.Handle(), TLockedFile::kNoHandle);
  EXPECT_EQ(file.DisplayName(), "Untitled");
  EXPECT_EQ(file.LockFileName(), "");
}

TEST_F(LockedFileTest, TheOwnerHoldsTheFileAndNamesItselfInTheLockFile) {
  TLockedFile file(path_);
  file.OpenExisting();
  ASSERT_TRUE(file.IsOwner());
  EXPECT_EQ(file.LockFileName(), lockPath_);
  EXPECT_EQ(ReadBytes(lockPath_), ShortRecord(CurrentUserName()));
  EXPECT_EQ(file.UserName(), CurrentUserName());
  EXPECT_EQ(file.DisplayName(), "loan.ozp");
  EXPECT_NO_THROW(file.CheckWritable());
  EXPECT_EQ(ReadFromStart(file.Handle()), "[Loan]\r\nNoPmts=360\r\n");

  const int handle = file.Handle();
  file.OpenExisting();  // already open: nothing happens
  EXPECT_EQ(file.Handle(), handle);

  file.Close();
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(file.Access(), lkNone);
  EXPECT_FALSE(fs::exists(lockPath_));
  EXPECT_TRUE(fs::exists(path_));
}

TEST_F(LockedFileTest, ASecondOpenOfAHeldFileIsACopyThatLeavesTheLockFileAlone) {
  TLockedFile owner(path_);
  owner.OpenExisting();
  owner.SetUserName("Ann Smith");

  {
    TLockedFile copy(path_);
    copy.OpenExisting();
    ASSERT_TRUE(copy.IsCopy());
    EXPECT_FALSE(copy.IsOwner());
    EXPECT_EQ(copy.DisplayName(), "loan.ozp (Copy)");
    EXPECT_EQ(copy.UserName(), "Ann Smith");
    EXPECT_EQ(ErrorOf([&] { copy.CheckWritable(); }),
              "This file is in use by another application or user.\r(" + path_ + ")");
    EXPECT_EQ(ReadFromStart(copy.Handle()), "[Loan]\r\nNoPmts=360\r\n");
  }
  EXPECT_EQ(ReadBytes(lockPath_), ShortRecord("Ann Smith"));

  // Once the owner lets go, the next open owns the file.
  owner.Close();
  TLockedFile next(path_);
  next.OpenExisting();
  EXPECT_TRUE(next.IsOwner());
}

TEST_F(LockedFileTest, AFileThatCannotBeWrittenIsReadOnly) {
  if (!MakeUnwritable(path_)) GTEST_SKIP() << "cannot make a file unwritable for this user here";
  TLockedFile file(path_);
  file.OpenExisting();
  ASSERT_TRUE(file.IsReadOnly());
  EXPECT_EQ(file.DisplayName(), "loan.ozp (Read-Only)");
  EXPECT_EQ(ErrorOf([&] { file.CheckWritable(); }), "This file is read-only.\r(" + path_ + ")");
  EXPECT_EQ(ReadFromStart(file.Handle()), "[Loan]\r\nNoPmts=360\r\n");
  EXPECT_FALSE(fs::exists(lockPath_));
  file.Close();
  EXPECT_EQ(file.Access(), lkNone);
}

TEST_F(LockedFileTest, AFailedAcquisitionNamesTheFileAndLeavesItClosed) {
  fs::create_directory(folder_ / "folder.ozp");
  // Lock files that cannot be written: the documents must not open.
  fs::create_directory(folder_ / "~$blocked.ozp");
  fs::create_directory(folder_ / "~$new.ozp");
  WriteBytes(folder_ / "blocked.ozp", "kept");
  struct Case {
    std::string name;
    bool create;
    std::string reason;
  } cases[] = {
      {"missing.ozp", false, "No such file or directory"},
      {"no-folder/new.ozp", true, "No such file or directory"},
      {"folder.ozp", false, "It is a folder, not a regular file"},
      {"blocked.ozp", false, "Is a directory"},
      {"blocked.ozp", true, "Is a directory"},
      {"new.ozp", true, "Is a directory"},  // and the new file goes again
  };
  for (const Case& c : cases) {
    const std::string path = PathOf(c.name);
    TLockedFile file(path);
    const std::string error =
        ErrorOf([&] { c.create ? file.CreateAlways() : file.OpenExisting(); });
    EXPECT_EQ(error, c.reason + "\r" + path) << c.name;
    EXPECT_FALSE(file.IsOpen()) << c.name;
    EXPECT_EQ(file.Access(), lkNone) << c.name;
  }
  EXPECT_EQ(ReadBytes(folder_ / "blocked.ozp"), "kept");
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"blocked.ozp", "folder.ozp", "loan.ozp",
                                                       "~$blocked.ozp", "~$new.ozp"}));
}

TEST_F(LockedFileTest, CreateAlwaysMakesAMissingFileButNeverCutsAnExistingOne) {
  TLockedFile existing(path_);
  existing.CreateAlways();
  EXPECT_TRUE(existing.IsOwner());
  EXPECT_EQ(ReadBytes(path_), "[Loan]\r\nNoPmts=360\r\n");

  const std::string newPath = PathOf("new.ozp");
  TLockedFile created(newPath);
  created.CreateAlways();
  EXPECT_TRUE(created.IsOwner());
  EXPECT_EQ(ReadBytes(newPath), "");
  EXPECT_TRUE(fs::exists(PathOf("~$new.ozp")));

  // Given up, a file this object created goes; one it found stays.
  created.Discard();
  existing.Discard();
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"loan.ozp"});
}

TEST_F(LockedFileTest, TheLockFileHoldsOneStringRecord) {
  TLockedFile file(path_);
  const struct {
    std::string name;
    std::string header;
  } cases[] = {
      {"ann", std::string("\x06\x03", 2)},
      {"", std::string("\x06\x00", 2)},
      {std::string(255, 'a'), std::string("\x06\xFF", 2)},
      {std::string(256, 'b'), std::string("\x0C\x00\x01\x00\x00", 5)},
      {std::string(70000, 'c'), std::string("\x0C\x70\x11\x01\x00", 5)},
  };
  for (const auto& c : cases) {
    file.SetUserName(c.name);
    EXPECT_EQ(ReadBytes(lockPath_), c.header + c.name) << c.name.size();
    EXPECT_EQ(file.UserName(), c.name.size() < 65536 ? c.name : "another user") << c.name.size();
  }
}

TEST_F(LockedFileTest, ALockFileThatIsNoNameRecordGivesAnotherUser) {
  TLockedFile file(path_);
  EXPECT_EQ(file.UserName(), "another user");  // none at all
  using std::string_literals::operator""s;
  const std::string unreadable[] = {
      ""s,
      "\x06"s,
      "\x06\x05"s + "ab",               // shorter than its length
      "\x0C\x05\x00\x00"s,              // length cut short
      "\x0C\x03\x00\x00\x01"s + "abc",  // far longer than the file
      "\x07\x03"s + "abc",              // not a string record
  };
  for (const std::string& bytes : unreadable) {
    WriteBytes(lockPath_, bytes);
    EXPECT_EQ(file.UserName(), "another user") << ::testing::PrintToString(bytes);
  }
  fs::remove(lockPath_);
  fs::create_directory(lockPath_);
  EXPECT_EQ(file.UserName(), "another user");
}

TEST_F(LockedFileTest, ALockFileLeftBehindIsReplacedByTheNextOwner) {
  WriteBytes(lockPath_, ShortRecord("ghost"));
  TLockedFile file(path_);
  file.OpenExisting();
  EXPECT_TRUE(file.IsOwner());
  EXPECT_EQ(ReadBytes(lockPath_), ShortRecord(CurrentUserName()));
}

// Anyone who can write the folder can put a link where the lock file goes;
// writing the lock file must not write (or create) what the link names.
TEST_F(LockedFileTest, ALockFileThatIsALinkIsReplacedNotFollowed) {
  fs::create_directory(folder_ / "elsewhere");
  WriteBytes(folder_ / "precious.txt", "precious");
  for (const char* target : {"precious.txt", "elsewhere/created.txt"}) {
    SCOPED_TRACE(target);
    fs::create_symlink(folder_ / target, lockPath_);
    {
      TLockedFile file(path_);
      file.OpenExisting();
      EXPECT_TRUE(file.IsOwner());
      EXPECT_FALSE(fs::is_symlink(lockPath_));
      EXPECT_EQ(ReadBytes(lockPath_), ShortRecord(CurrentUserName()));
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(lockPath_)));
  }
  EXPECT_EQ(ReadBytes(folder_ / "precious.txt"), "precious");
  EXPECT_TRUE(fs::is_empty(folder_ / "elsewhere"));
}

// A lock file that can be neither written nor replaced: the open fails
// with the reason it was refused, not with what the retry met.
TEST_F(LockedFileTest, ALockFileThatCannotBeReplacedFailsTheOpenWithItsReason) {
  WriteBytes(lockPath_, "left behind");
  fs::permissions(lockPath_, fs::perms::owner_read);
  testing::UnwritablePaths unwritable;
  if (!unwritable.Add(lockPath_) || !unwritable.Add(folder_)) {
    GTEST_SKIP() << "cannot make the lock file and its folder unwritable here";
  }
  TLockedFile file(path_);
  const std::string error = ErrorOf([&] { file.OpenExisting(); });
  EXPECT_TRUE(error.starts_with(std::system_category().message(EACCES)) ||
              error.starts_with(std::system_category().message(EPERM)))
      << error;
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(ReadBytes(lockPath_), "left behind");
}

TEST_F(LockedFileTest, SameFileMeansTheSameFileOnDisk) {
  fs::create_directory(folder_ / "sub");
  fs::create_symlink(path_, folder_ / "link.ozp");
  fs::create_hard_link(path_, folder_ / "hard.ozp");
  WriteBytes(folder_ / "other.ozp", "other");
  TLockedFile file(path_);
  TLockedFile missing(PathOf("missing.ozp"));
  const struct {
    const TLockedFile& file;
    std::string name;
    bool same;
  } cases[] = {
      {file, path_, true},
      {file, PathOf("sub/../loan.ozp"), true},
      {file, PathOf("./loan.ozp"), true},
      {file, PathOf("link.ozp"), true},
      {file, PathOf("hard.ozp"), true},
      {file, PathOf("other.ozp"), false},
      {file, PathOf("LOAN.ozp"), false},  // names are case-sensitive here
      {file, PathOf("missing.ozp"), false},
      {file, "", false},
      {missing, PathOf("missing.ozp"), true},
      {missing, PathOf("sub/../missing.ozp"), true},
      {missing, PathOf("MISSING.ozp"), false},
      {missing, path_, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.file.SameFile(c.name), c.same) << c.file.FileName() << " vs " << c.name;
  }
}

TEST_F(LockedFileTest, TheNameIsKeptAsAnAbsolutePath) {
  const fs::path previous = fs::current_path();
  fs::current_path(folder_);
  TLockedFile file("sub/../loan.ozp");
  fs::current_path(previous);
  EXPECT_EQ(file.FileName(), path_);
  EXPECT_EQ(file.LockFileName(), lockPath_);
}

// ---- Replacing the content ---------------------------------------------------

class ReplaceContentTest : public LockedFileTest {
 protected:
  void SetUp() override {
    LockedFileTest::SetUp();
    ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
    file_.emplace(path_);
    file_->OpenExisting();
    ASSERT_TRUE(file_->IsOwner());
  }

  static void Write(int fd, const std::string& text) {
    ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  // Whether a fresh open of the name finds it held.
  bool NameIsHeld() const {
    TLockedFile probe(path_);
    probe.OpenExisting();
    return probe.IsCopy();
  }

  std::optional<TLockedFile> file_;
};

TEST_F(ReplaceContentTest, NewContentTakesTheNameWithoutEverLettingGoOfTheLock) {
  const int oldHandle = file_->Handle();
  file_->ReplaceContent([&](int fd) {
    Write(fd, "new content");
    EXPECT_EQ(ReadBytes(path_), "[Loan]\r\nNoPmts=360\r\n");  // untouched until the end
  });

  EXPECT_EQ(ReadBytes(path_), "new content");
  EXPECT_TRUE(file_->IsOwner());
  EXPECT_NE(file_->Handle(), oldHandle);
  EXPECT_EQ(ReadFromStart(file_->Handle()), "new content");
  EXPECT_TRUE(NameIsHeld());
  EXPECT_EQ(ReadBytes(lockPath_), ShortRecord(CurrentUserName()));
  EXPECT_EQ(fs::status(path_).permissions(), fs::perms(0640));
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"loan.ozp", "~$loan.ozp"}));

  // The lock went with the content: released with the file, not before.
  file_->Close();
  EXPECT_FALSE(NameIsHeld());
}

TEST_F(ReplaceContentTest, AWriteThatFailsPartWayLeavesEverythingAsItWas) {
  const int oldHandle = file_->Handle();
  // A document far larger than the limit, written as the document's own
  // writer writes it.
  TStdFile document;
  for (int k = 0; k < 2000; ++k) {
    document.WriteString("Rows", "Key" + std::to_string(k), "", std::string(40, 'x'));
  }
  std::string error;
  {
    FileSizeLimit limit(4096);
    error = ErrorOf([&] {
      file_->ReplaceContent([&](int fd) {
        document.SetFileHandle(fd);
        document.UpdateFile();
      });
    });
  }
  EXPECT_EQ(error, "Cannot write the file: File too large");
  EXPECT_EQ(ReadBytes(path_), "[Loan]\r\nNoPmts=360\r\n");
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"loan.ozp", "~$loan.ozp"}));
  EXPECT_TRUE(file_->IsOwner());
  EXPECT_EQ(file_->Handle(), oldHandle);
  EXPECT_EQ(ReadFromStart(file_->Handle()), "[Loan]\r\nNoPmts=360\r\n");
  EXPECT_TRUE(NameIsHeld());
}

TEST_F(ReplaceContentTest, AnAbortingWriterStaysAnAbort) {
  EXPECT_THROW(file_->ReplaceContent([](int fd) {
    Write(fd, "half");
    Abort();
  }),
               EAbort);
  EXPECT_EQ(ReadBytes(path_), "[Loan]\r\nNoPmts=360\r\n");
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"loan.ozp", "~$loan.ozp"}));
}

TEST_F(ReplaceContentTest, ThroughALinkTheLinkedFileIsReplaced) {
  file_->Close();
  fs::create_directory(folder_ / "real");
  fs::rename(path_, folder_ / "real" / "loan.ozp");
  fs::create_symlink(folder_ / "real" / "loan.ozp", path_);
  file_.emplace(path_);
  file_->OpenExisting();
  file_->ReplaceContent([](int fd) { Write(fd, "through the link"); });
  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_EQ(ReadBytes(folder_ / "real" / "loan.ozp"), "through the link");
  EXPECT_EQ(fs::status(path_).permissions(), fs::perms(0640));
}

TEST_F(ReplaceContentTest, OnlyTheOwnerReplacesContent) {
  TLockedFile copy(path_);
  copy.OpenExisting();
  bool called = false;
  EXPECT_EQ(ErrorOf([&] { copy.ReplaceContent([&](int) { called = true; }); }),
            "This file is in use by another application or user.\r(" + path_ + ")");
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace ozmira
