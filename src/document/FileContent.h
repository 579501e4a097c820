// Whole-file reads and writes for the document layer's files: documents,
// exported documents and text reports.
//
// A file is never rewritten in place. Its new content goes to a new file
// beside it, is flushed to the disk and then renamed over the old one, so a
// failure anywhere (a full disk, a folder the user cannot write to) leaves
// the old file exactly as it was.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace ozmira {

// Everything the descriptor gives from its present position on; false with
// errno set when a read fails.
bool ReadAll(int fd, std::string& content);
// Writes all of the text however the system splits it up; false with errno
// set when a write fails.
bool WriteAll(int fd, std::string_view text);

// A new, empty file beside the target, open for reading and writing, that
// no other writer can be using: O_EXCL refuses any name that exists, such as
// one left by a crash. The name starts with a dot and ends in the process id
// and a counter. -1 with errno set when no file can be created.
int CreateFileBeside(const std::string& target, mode_t mode, std::string& name);
// Makes a rename in the folder durable. Failures are ignored: the new
// content is already in place by then.
void SyncFolder(const std::string& folder);

// The bytes of the file. A file that cannot be opened or read (a missing
// file, a folder) raises an Exception naming the file and the reason.
std::string ReadFileContent(const std::string& fileName);

// Replaces the file's content so that it is either wholly the old or wholly
// the new one, also when the program or the machine stops half-way. A new
// file gets the permissions the umask leaves; a replaced one keeps its own;
// through a symbolic link the file it names is replaced, not the link.
// A failure raises an Exception naming the file and the reason.
void ReplaceFileContent(const std::string& fileName, std::string_view content);

// The error the two functions above raise.
[[noreturn]] void FailRead(const std::string& fileName, int error);
[[noreturn]] void FailWrite(const std::string& fileName, int error);

}  // namespace ozmira
