#include "document/RecoveryCopy.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "document/DocumentFiles.h"
#include "document/LockedFile.h"

namespace ozmira {
namespace {

using testing::DocumentFolderTest;
using testing::ReadBytes;
using testing::WriteBytes;

const std::string kDocument = "[Loan]\r\nAmount=10000\r\nNoPmts=12\r\n";

class RecoveryCopyTest : public DocumentFolderTest {
 protected:
  std::string Folder() const { return PathOf("state/ozmira/recovery"); }

  // A copy left behind by a program that ended without removing it (killed,
  // crashed, the power gone): written in a process of its own that leaves
  // no destructor a chance.
  void LeaveCopyBehind(const std::string& text, const std::string& original) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      RecoveryWriter writer(Folder());
      writer.Write(text, original);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
};

TEST(RecoveryText, EveryOriginalNameAndStampComesBackByteForByte) {
  const std::vector<std::string> names = {
      "",  // untitled
      "/home/smith/loans/smith.ozp",
      "/tmp/two words/%41 per cent %.ozp",
      "/tmp/line\r\nbreak\n=Length=1.ozp",
      std::string("/tmp/latin1-\xE9\xFF\x7F\x01.ozp"),
  };
  for (const std::string& name : names) {
    RecoveryCopy copy;
    copy.originalPath = name;
    copy.originalStamp =
        name.empty() ? std::nullopt : std::optional<FileStamp>(FileStamp{2114, 1765817101, 25});
    copy.savedAt = 1765817162;
    copy.documentText = kDocument + "Name=" + name + "\r\n";
    RecoveryCopy read;
    EXPECT_EQ(ParseRecoveryText(RecoveryText(copy), read), "") << name;
    EXPECT_EQ(read.originalPath, copy.originalPath);
    EXPECT_EQ(read.originalStamp, copy.originalStamp) << name;
    EXPECT_EQ(read.savedAt, copy.savedAt);
    EXPECT_EQ(read.documentText, copy.documentText);
  }
}

TEST(RecoveryText, OnlyACompleteCopyReads) {
  RecoveryCopy copy;
  copy.originalPath = "/tmp/a.ozp";
  copy.savedAt = 1;
  copy.documentText = kDocument;
  const std::string good = RecoveryText(copy);
  std::string flipped = good;
  flipped[flipped.size() - 3] ^= 0x01;
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"a loan document", kDocument},
      {"cut inside the document", good.substr(0, good.size() - 5)},
      {"cut inside the header", good.substr(0, 40)},
      {"one byte changed", flipped},
      {"one byte more", good + "x"},
  };
  for (const auto& c : cases) {
    RecoveryCopy read;
    EXPECT_NE(ParseRecoveryText(c.bytes, read), "") << c.what;
  }
}

TEST_F(RecoveryCopyTest, ACopyIsPrivateAndHeldWhileItsProgramRuns) {
  const std::string original = PathOf("smith.ozp");
  WriteBytes(original, kDocument);
  RecoveryWriter writer(Folder());
  writer.Write(kDocument + "Rate=7.5\r\n", original);
  writer.Write(kDocument + "Rate=7.25\r\n", original);

  struct stat status {};
  ASSERT_EQ(::stat(writer.FileName().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(Folder().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  RecoveryCopy read;
  ASSERT_EQ(ParseRecoveryText(ReadBytes(writer.FileName()), read), "");
  EXPECT_EQ(read.documentText, kDocument + "Rate=7.25\r\n");
  EXPECT_EQ(read.originalPath, original);
  // The program that writes it still runs: nothing to offer yet.
  EXPECT_TRUE(ListRecoveryCopies(Folder()).copies.empty());
  // The original is never touched.
  EXPECT_EQ(ReadBytes(original), kDocument);
}

TEST_F(RecoveryCopyTest, RemoveAndTheWritersEndLeaveNothingBehind) {
  {
    RecoveryWriter writer(Folder());
    writer.Write(kDocument, "");
    const std::string first = writer.FileName();
    writer.Remove();
    EXPECT_FALSE(testing::fs::exists(first));
    EXPECT_EQ(writer.FileName(), "");
    writer.Write(kDocument, "");
    EXPECT_NE(writer.FileName(), first);
  }
  EXPECT_TRUE(testing::fs::is_empty(Folder()));
}

TEST_F(RecoveryCopyTest, AKeptCopyOutlivesItsWriterAndIsOfferedAtOnce) {
  std::string kept;
  {
    RecoveryWriter writer(Folder());
    writer.Write(kDocument, "");
    kept = writer.FileName();
    writer.Keep();
    EXPECT_EQ(writer.FileName(), "");
  }
  // Released with its file: no running program holds it any more.
  const RecoveryListing listing = ListRecoveryCopies(Folder());
  ASSERT_EQ(listing.copies.size(), 1u);
  EXPECT_EQ(listing.copies[0].fileName, kept);
  EXPECT_EQ(listing.copies[0].documentText, kDocument);
}

TEST_F(RecoveryCopyTest, AQueuedWriterKeepsTheNewestStateAndNothingAfterRemove) {
  std::string kept;
  {
    QueuedRecoveryWriter writer(Folder());
    // Many states handed over quickly: the copy ends with the last one.
    for (int amount = 1; amount <= 50; ++amount)
      writer.Write("[Loan]\r\nAmount=" + std::to_string(amount) + "\r\n", "/loans/own.ozp");
    EXPECT_EQ(writer.Finish(), "");
    const std::string first = writer.FileName();
    RecoveryCopy copy;
    ASSERT_EQ(ParseRecoveryText(ReadBytes(first), copy), "");
    EXPECT_EQ(copy.documentText, "[Loan]\r\nAmount=50\r\n");
    EXPECT_EQ(copy.originalPath, "/loans/own.ozp");

    // A state handed over just before Remove never comes back after it.
    writer.Write(kDocument, "");
    writer.Remove();
    EXPECT_EQ(writer.FileName(), "");
    EXPECT_TRUE(testing::fs::is_empty(Folder()));

    // Keep writes what was handed over before it lets the copy go.
    writer.Write(kDocument, "");
    writer.Keep();
    EXPECT_EQ(writer.FileName(), "");
  }
  const RecoveryListing listing = ListRecoveryCopies(Folder());
  ASSERT_EQ(listing.copies.size(), 1u);
  EXPECT_EQ(listing.copies[0].documentText, kDocument);
}

TEST_F(RecoveryCopyTest, AQueuedWriterTellsAFailureAndKeepsTheEarlierCopy) {
  QueuedRecoveryWriter writer(Folder());
  std::vector<std::string> told;
  std::mutex toldMutex;
  writer.SetOnWritten([&](const std::string& failure) {
    const std::lock_guard lock(toldMutex);
    told.push_back(failure);
  });
  writer.Write(kDocument, "");
  ASSERT_EQ(writer.Finish(), "");
  const std::string copy = writer.FileName();
  // The folder is gone for a moment, a file in its place.
  const std::string away = Folder() + ".away";
  ASSERT_EQ(::rename(Folder().c_str(), away.c_str()), 0);
  WriteBytes(Folder(), "not a folder");
  writer.Write("[Loan]\r\nAmount=2\r\n", "");
  const std::string failure = writer.Finish();
  ASSERT_EQ(::unlink(Folder().c_str()), 0);
  ASSERT_EQ(::rename(away.c_str(), Folder().c_str()), 0);
  EXPECT_NE(failure, "");
  EXPECT_EQ(writer.FileName(), copy);
  RecoveryCopy earlier;
  ASSERT_EQ(ParseRecoveryText(ReadBytes(copy), earlier), "");
  EXPECT_EQ(earlier.documentText, kDocument);
  const std::lock_guard lock(toldMutex);
  EXPECT_EQ(told, (std::vector<std::string>{"", failure}));
}

TEST_F(RecoveryCopyTest, ACopyLeftBehindIsOfferedWithItsOriginal) {
  const std::string original = PathOf("smith.ozp");
  WriteBytes(original, kDocument);
  LeaveCopyBehind(kDocument + "Rate=9\r\n", original);
  LeaveCopyBehind(kDocument, "");

  RecoveryListing listing = ListRecoveryCopies(Folder());
  ASSERT_EQ(listing.copies.size(), 2u);
  EXPECT_TRUE(listing.damaged.empty());
  EXPECT_EQ(listing.copies[0].originalPath, original);  // oldest first
  EXPECT_EQ(listing.copies[0].documentText, kDocument + "Rate=9\r\n");
  EXPECT_EQ(listing.copies[1].originalPath, "");
  EXPECT_FALSE(OriginalChangedSince(listing.copies[0]));
  EXPECT_FALSE(OriginalChangedSince(listing.copies[1]));

  WriteBytes(original, kDocument + "Rate=8\r\n");
  EXPECT_TRUE(OriginalChangedSince(listing.copies[0]));
  RemoveRecoveryCopy(listing.copies[0]);
  EXPECT_EQ(ListRecoveryCopies(Folder()).copies.size(), 1u);
}

TEST_F(RecoveryCopyTest, ACopyWhoseOriginalAnotherProgramHoldsIsLeftAlone) {
  const std::string original = PathOf("smith.ozp");
  WriteBytes(original, kDocument);
  LeaveCopyBehind(kDocument, original);
  TLockedFile held(original);
  held.OpenExisting();
  ASSERT_TRUE(held.IsOwner());
  EXPECT_TRUE(ListRecoveryCopies(Folder()).copies.empty());
  held.Close();
  EXPECT_EQ(ListRecoveryCopies(Folder()).copies.size(), 1u);
}

TEST_F(RecoveryCopyTest, ADamagedCopyIsSetAsideAndReportedNeverDeleted) {
  LeaveCopyBehind(kDocument, "");
  const std::string copy = ListRecoveryCopies(Folder()).copies.at(0).fileName;
  const std::string bytes = ReadBytes(copy);
  WriteBytes(copy, bytes.substr(0, bytes.size() - 4));

  const RecoveryListing listing = ListRecoveryCopies(Folder());
  EXPECT_TRUE(listing.copies.empty());
  ASSERT_EQ(listing.damaged.size(), 1u);
  EXPECT_NE(listing.damaged[0].find("incomplete"), std::string::npos) << listing.damaged[0];
  EXPECT_FALSE(testing::fs::exists(copy));
  EXPECT_EQ(ReadBytes(copy + kDamagedRecoverySuffix), bytes.substr(0, bytes.size() - 4));
  // Set aside once: the next start does not report it again.
  EXPECT_TRUE(ListRecoveryCopies(Folder()).damaged.empty());
}

// A program killed at any moment of writing its copy leaves the copy it had
// or the new one, complete, and never touches the loan file.
TEST_F(RecoveryCopyTest, AKillAtAnyMomentOfAWriteLeavesAWholeCopyOrNone) {
  const std::string original = PathOf("smith.ozp");
  WriteBytes(original, kDocument);
  // Large enough that a kill often falls inside a write.
  const auto state = [](int n) {
    return kDocument + "Rate=" + std::to_string(n) + "\r\n" +
           std::string(size_t{1} << 20, static_cast<char>('a' + n % 26));
  };
  testing::fs::create_directories(Folder());
  unsigned seed = 20261215;
  for (int run = 0; run < 40; ++run) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      RecoveryWriter writer(Folder());
      for (int n = 0;; ++n) writer.Write(state(n), original);
    }
    ::usleep(static_cast<useconds_t>(::rand_r(&seed) % 30000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    const RecoveryListing listing = ListRecoveryCopies(Folder());
    EXPECT_TRUE(listing.damaged.empty()) << listing.damaged.at(0);
    ASSERT_LE(listing.copies.size(), 1u);
    for (const RecoveryCopy& copy : listing.copies) {
      const size_t rate = copy.documentText.find("Rate=") + 5;
      const int n = std::atoi(copy.documentText.c_str() + rate);
      EXPECT_EQ(copy.documentText, state(n)) << "run " << run;
      RemoveRecoveryCopy(copy);
    }
    // Nothing else is left: no copy, no temporary of a killed write.
    EXPECT_TRUE(testing::fs::is_empty(Folder())) << "run " << run;
    EXPECT_EQ(ReadBytes(original), kDocument);
  }
}

TEST(RecoveryFolder, FollowsTheStateHomeOfTheUser) {
  const char* savedState = std::getenv("XDG_STATE_HOME");
  const std::string keepState = savedState != nullptr ? savedState : "";
  const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  const struct {
    const char* state;
    std::string expected;
  } cases[] = {
      {"/var/state", "/var/state/ozmira/recovery"},
      {"", home + "/.local/state/ozmira/recovery"},
      {"relative/state", home + "/.local/state/ozmira/recovery"},
  };
  for (const auto& c : cases) {
    ::setenv("XDG_STATE_HOME", c.state, 1);
    EXPECT_EQ(DefaultRecoveryFolder(), c.expected) << c.state;
  }
  if (savedState != nullptr) {
    ::setenv("XDG_STATE_HOME", keepState.c_str(), 1);
  } else {
    ::unsetenv("XDG_STATE_HOME");
  }
}

}  // namespace
}  // namespace ozmira
