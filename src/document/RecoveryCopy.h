// Recovery copies: the unsaved state of an open document, kept in a file of
// its own so that a crash, a kill or a power cut loses nothing that was
// typed. The loan file itself is never touched by them.
//
// A recovery file holds a short header and, after the first empty line, the
// document exactly as its file would hold it:
//
//   Ozmira recovery copy 1
//   Original=/home/smith/loans/smith.ozp      (empty for an untitled loan)
//   OriginalSize=2114                         (the original as it was on the
//   OriginalTime=1765817101.250000000          disk when the copy was written)
//   SavedAt=1765817162
//   Length=2114                               (of the document text)
//   Checksum=9d1c0e4f2b7a6381                 (FNV-1a, 64 bits, of the text)
//
//   [Loan]
//   ...
//
// The original's name is written with every byte below 0x20, 0x7F and "%"
// as %XX, so that any file name (a line break in it too) comes back byte
// for byte. The length and checksum let a reader tell a complete copy from
// a damaged one; the copy is written through the document layer's one
// replacement path, so a program killed while writing leaves the previous
// copy or the new one, never a mixture.
//
// Each open document has its own recovery file, named after the moment and
// the process that first wrote it. The writer keeps the file open with the
// write lock of the document layer (FileContent.h) for as long as it lives,
// so another program listing the folder can tell a copy whose program still
// runs (left alone) from one whose program ended without removing it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "document/FileDescriptor.h"

namespace ozmira {

// The extension of a recovery file; a damaged one is set aside under its
// name with kDamagedRecoverySuffix added.
inline constexpr const char* kRecoveryExtension = ".ozr";
inline constexpr const char* kDamagedRecoverySuffix = ".damaged";

// $XDG_STATE_HOME/ozmira/recovery, or ~/.local/state/ozmira/recovery when the
// variable is unset, empty or not an absolute path.
std::string DefaultRecoveryFolder();

// What identifies one state of a file on the disk, to tell whether the
// original changed after the copy was taken.
struct FileStamp {
  std::int64_t size = 0;
  std::int64_t seconds = 0;
  std::int64_t nanoseconds = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
// The stamp of the file as it is now; none when it does not exist or cannot
// be examined.
std::optional<FileStamp> StampOfFile(const std::string& fileName);

struct RecoveryCopy {
  std::string fileName;      // the recovery file
  std::string originalPath;  // empty for an untitled loan
  std::optional<FileStamp> originalStamp;
  std::int64_t savedAt = 0;  // seconds since 1970-01-01 UTC
  std::string documentText;  // the document as its file would hold it
};

// The recovery file's bytes for a copy, and a copy read back from them.
// ParseRecoveryText answers the reason the bytes are not a complete copy
// (empty when they are).
std::string RecoveryText(const RecoveryCopy& copy);
std::string ParseRecoveryText(std::string_view bytes, RecoveryCopy& copy);

// Keeps the recovery copy of one open document.
class RecoveryWriter {
 public:
  explicit RecoveryWriter(std::string folder = DefaultRecoveryFolder());
  // Removes the copy: a writer goes when its document is closed, and a
  // closed document has nothing left to recover.
  ~RecoveryWriter();
  RecoveryWriter(const RecoveryWriter&) = delete;
  RecoveryWriter& operator=(const RecoveryWriter&) = delete;

  // Replaces the copy with this state of the document (the folder is made
  // on the first write, private to the user; the file is mode 0600). A
  // failure raises an Exception naming the file; the previous copy then
  // stays as it was.
  void Write(std::string_view documentText, const std::string& originalPath);
  // Deletes the copy (after a save, a revert, a close that discards).
  // Never fails; the next Write starts a new one.
  void Remove();
  // Lets the copy outlive this writer: its file is closed (and its lock
  // released with it) but stays for the next start to offer. For a
  // program that ends with unsaved edits it could not ask about: a
  // termination signal, a logout that may not ask. The next Write starts a
  // new copy.
  void Keep();

  // The recovery file while there is one, else empty.
  const std::string& FileName() const { return fileName_; }

 private:
  std::string NewFileName() const;

  std::string folder_;
  std::string fileName_;
  FileDescriptor held_;
};

// A RecoveryWriter on a thread of its own, for a caller that must not wait
// for the disk: Write hands over the document's text and returns at once;
// the copy is written (and flushed) on the writer's thread, the same
// whole-or-nothing way. Only the newest state matters: a state handed over
// while an earlier one still waits replaces it. Remove, Keep and Finish
// wait for the write under way, so a copy never comes back after Remove
// and is on the disk once Keep returns.
class QueuedRecoveryWriter {
 public:
  // Told on the writer's thread after each write, with its failure's
  // message (empty after a success).
  using WrittenHandler = std::function<void(const std::string& failure)>;

  explicit QueuedRecoveryWriter(std::string folder = DefaultRecoveryFolder());
  // Waits for the write under way and removes the copy (unless kept).
  ~QueuedRecoveryWriter();
  QueuedRecoveryWriter(const QueuedRecoveryWriter&) = delete;
  QueuedRecoveryWriter& operator=(const QueuedRecoveryWriter&) = delete;

  void SetOnWritten(WrittenHandler handler);
  void Write(std::string documentText, std::string originalPath);
  // The waiting state dropped, the write under way finished, the copy deleted.
  void Remove();
  // Every state handed over written, then the copy kept (RecoveryWriter::Keep).
  void Keep();
  // Every state handed over written; answers the last write's failure
  // (empty after a success).
  std::string Finish();
  // The recovery file once a write has made it, else empty.
  std::string FileName() const;

 private:
  void Run();
  void WaitIdle(std::unique_lock<std::mutex>& lock);

  RecoveryWriter writer_;
  WrittenHandler onWritten_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  struct State {
    std::string documentText;
    std::string originalPath;
  };
  std::optional<State> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  std::string fileName_;
  std::string lastFailure_;
  std::thread thread_;
};

// What the recovery folder holds for the start-up question.
struct RecoveryListing {
  // Complete copies whose program no longer runs and whose original is not
  // open in a running program, oldest first.
  std::vector<RecoveryCopy> copies;
  // Each damaged file, set aside under a new name: "name: reason".
  std::vector<std::string> damaged;
};
// Never raises: a folder that does not exist holds nothing, a file that
// cannot be read is reported as damaged (and left where it is when it
// cannot be renamed either).
RecoveryListing ListRecoveryCopies(const std::string& folder = DefaultRecoveryFolder());

// Whether the original's file is no longer as it was when the copy was
// written: changed, removed, or created since (an untitled copy never is).
bool OriginalChangedSince(const RecoveryCopy& copy);

// Deletes the recovery file of a copy that was restored, saved elsewhere or
// discarded. Never fails.
void RemoveRecoveryCopy(const RecoveryCopy& copy);

}  // namespace ozmira
