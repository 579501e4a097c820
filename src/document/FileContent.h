// Whole-file reads and writes for the document layer's files: documents,
// exported documents and text reports.
//
// Reads stop at kLargestDocumentFile, so that no input, however large or
// endless, can take the program's memory. Writes never rewrite a file in
// place: FileReplacement puts the new content into a new file beside the
// target and moves it over the target only once it is complete and on the
// disk, so a failure anywhere, or the program killed half-way, leaves the
// old file exactly as it was.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "document/FileDescriptor.h"

namespace ozmira {

// The most the document layer reads of one file. A loan document is a few
// kilobytes, the largest with its schedule rows a few megabytes.
inline constexpr size_t kLargestDocumentFile = size_t{16} << 20;

enum class ReadOutcome {
  Complete,
  Failed,   // errno says why
  TooLarge  // more than the limit; content holds the first limit bytes
};

// Everything the descriptor gives from its present position on, up to
// limit bytes.
ReadOutcome ReadAll(int fd, std::string& content, size_t limit = kLargestDocumentFile);
// Writes all of the text however the system splits it up; false with errno
// set when a write fails.
bool WriteAll(int fd, std::string_view text);

// The bytes of the file, whatever kind of file it is (a named pipe too). A
// file that cannot be opened or read (a missing file, a folder) or that is
// larger than kLargestDocumentFile raises an Exception naming the file and
// the reason.
std::string ReadFileContent(const std::string& fileName);
// The same from an open file, from its present position.
std::string ReadFileContent(int fd, const std::string& fileName);
// The same for a regular file only: anything else (a device, a named pipe
// that would wait for a writer) is refused before it is read. A missing
// file gives false, content untouched.
bool ReadRegularFileContent(const std::string& fileName, std::string& content);

// "it is a device, not a regular file" and the like, for a file that
// exists and is not a regular file (after following symbolic links; a link
// that leads nowhere or in a circle is named as such); empty for a regular
// file. status is the file's own (lstat) status.
std::string NotARegularFileReason(const std::string& fileName, const struct stat& status);

// Removes the temporary files of a replacement of target that a process
// left when it was killed between naming its new file and renaming it
// (".NAME.tmp-PID-COUNT" of a process that no longer runs). Every
// replacement does this for its own target.
void RemoveStaleTemporaries(const std::string& target);

// Makes a rename in the folder durable. Failures are ignored: the new
// content is already in place by then.
void SyncFolder(const std::string& folder);

// The errors of reading and writing, naming the file and the reason (the
// system's message for an errno).
[[noreturn]] void FailRead(const std::string& fileName, int error);
[[noreturn]] void FailRead(const std::string& fileName, const std::string& reason);
[[noreturn]] void FailWrite(const std::string& fileName, int error);
[[noreturn]] void FailWrite(const std::string& fileName, const std::string& reason);

// Takes the write lock of the whole file on the open file description
// (fcntl F_OFD_SETLK): 0 or the errno of the failure.
int LockForWriting(int fd);
// The lock is held by another open of the file: the one failure that means
// "in use".
bool LockHeldByAnother(int error);
// A file system that cannot lock at all (some network mounts) must not keep
// the user from working.
bool LockingUnsupported(int error);

// One replacement of a whole file. The target, when it exists, must be a
// regular file (reached directly or through symbolic links, whose final
// file is replaced) that the user may write, that no other program holds
// (the document lock of TLockedFile), that has no other hard link (which a
// replacement would split off) and whose owner and group the replacement
// can keep; otherwise the constructor raises and nothing is written. The
// new file takes the target's permission bits, owner and group; a new
// target gets the permissions the umask leaves.
//
//   FileReplacement replacement(name);
//   WriteAll(replacement.Handle(), content) ...;
//   replacement.Commit();
//
// The new file has no name until Commit (O_TMPFILE where the file system
// offers it), so a program killed before Commit leaves nothing behind; a
// temporary name that a killed program did leave (in the moment between
// naming and renaming, or on a file system without unnamed files) is
// removed by the next replacement of the same target.
class FileReplacement {
 public:
  // heldTarget is the target already open for writing and locked by the
  // caller (the program's own document); otherwise an existing target is
  // opened and locked here for as long as the replacement lives.
  explicit FileReplacement(const std::string& fileName, int heldTarget = FileDescriptor::kNone);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // The new file, empty and open for reading and writing.
  int Handle() const { return newFile_.Get(); }
  // The target's present content, from its start: false for a new target
  // and for one larger than any document (kLargestDocumentFile). A read
  // that fails raises.
  bool ReadTarget(std::string& content) const;

  // Flushes the new content to the disk, locks it for writing and puts it
  // in the target's place. Answers the new file, which is the target from
  // now on and holds its lock. A failure raises and leaves the target as
  // it was.
  FileDescriptor Commit();

 private:
  void OpenTarget();
  void CheckReplaceable(const struct stat& status) const;
  void CreateNewFile();
  void KeepOwnerAndMode(const struct stat& status);
  std::string NameNewFile();

  std::string fileName_;
  // The file that is replaced: the name itself, or the file its symbolic
  // links lead to.
  std::string target_;
  bool targetExists_ = false;
  int heldTarget_ = FileDescriptor::kNone;
  FileDescriptor ownTarget_;
  FileDescriptor newFile_;
  // Set while the new file has a name of its own (never with O_TMPFILE
  // until Commit).
  std::string temporaryName_;
  bool unnamed_ = false;
};

// Replaces the file's content in one step through a FileReplacement.
void ReplaceFileContent(const std::string& fileName, std::string_view content);

}  // namespace ozmira
