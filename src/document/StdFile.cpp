#include "document/StdFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "common/Exceptions.h"
#include "common/Format.h"
#include "common/Translate.h"
#include "document/TextEncoding.h"

namespace ozmira {

namespace {

std::string ErrorText(int error) {
  return std::system_category().message(error);
}

[[noreturn]] void FailRead(const std::string& fileName, int error) {
  throw Exception(
      Format(translate("Document", "Cannot read the file \"%s\": %s"), fileName, ErrorText(error)));
}

[[noreturn]] void FailWrite(const std::string& fileName, int error) {
  if (fileName.empty()) {
    throw Exception(Format(translate("Document", "Cannot write the file: %s"), ErrorText(error)));
  }
  throw Exception(Format(translate("Document", "Cannot write the file \"%s\": %s"), fileName,
                         ErrorText(error)));
}

// The whole file, or false with errno set. A missing file is told apart by
// the caller through errno.
bool ReadAll(const std::string& fileName, std::string& content) {
  int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buffer[65536];
  for (;;) {
    ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      ::close(fd);
      errno = error;
      return false;
    }
    if (count == 0) break;
    content.append(buffer, static_cast<size_t>(count));
  }
  ::close(fd);
  return true;
}

// Writes all of the text however the system splits it up; false with errno
// set when a write fails.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t count = ::write(fd, text.data(), text.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (count == 0) {
      errno = EIO;
      return false;
    }
    text.remove_prefix(static_cast<size_t>(count));
  }
  return true;
}

// A new, empty file beside the target that no other writer can be using:
// O_EXCL refuses a name that exists, e.g. one left by a crash.
int CreateTemporaryFile(const std::filesystem::path& target, std::string& temporaryName) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  // Shortened so that a name near the system's limit still leaves room
  // for the suffix.
  const std::string base = target.filename().string().substr(0, 200);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name =
        "." + base + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    temporaryName = (folder / name).string();
    // 0666 lets the umask decide, as for any new file the user saves.
    int fd = ::open(temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Replaces the file's content so that it is either wholly the old or wholly
// the new one, also when the program or the machine stops half-way.
void ReplaceFileContent(const std::string& fileName, const std::string& content) {
  namespace fs = std::filesystem;
  // Through a symbolic link the file it names is replaced, not the link.
  fs::path target = fileName;
  std::error_code ignored;
  if (fs::is_symlink(target, ignored)) {
    fs::path resolved = fs::weakly_canonical(target, ignored);
    if (!ignored) target = resolved;
  }
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;

  std::string temporaryName;
  int fd = CreateTemporaryFile(target, temporaryName);
  if (fd < 0) FailWrite(fileName, errno);
  auto fail = [&](int error) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporaryName.c_str());
    FailWrite(fileName, error);
  };
  // The replaced file keeps its permissions.
  if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) fail(errno);
  if (!WriteAll(fd, content)) fail(errno);
  if (::fsync(fd) != 0) fail(errno);
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0) fail(errno);
  if (::rename(temporaryName.c_str(), target.c_str()) != 0) fail(errno);

  // Make the rename itself durable. The new content is in place by now, so
  // a failure here is no reason to tell the user the save failed.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
}

// Names that would change the line structure of the file once written.
bool BreaksLine(const std::string& text) {
  return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

// Names compare as SameText compares them, without copying the key out of
// its line.
bool SameName(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

void CheckName(const std::string& section, const std::string& key) {
  bool sound = !BreaksLine(section) && !BreaksLine(key) && key.find('=') == std::string::npos &&
               (key.empty() || (key[0] != '[' && key[0] != ';'));
  if (!sound) {
    throw EProgramError("Program Error: TStdFile.WriteString cannot store the key \"" + key +
                        "\" of section \"" + section + "\"");
  }
}

}  // namespace

TStdFile::TStdFile(std::string fileName) : TCustomFileType(std::move(fileName)) {
  if (FileName().empty()) return;
  std::string content;
  if (!ReadAll(FileName(), content)) {
    if (errno == ENOENT || errno == ENOTDIR) return;
    FailRead(FileName(), errno);
  }
  LoadLines(SplitText(content));
}

std::vector<std::string> TStdFile::SplitText(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  // A text editor may have put a byte-order mark before the first section
  // header, which would otherwise hide that section.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  const std::string text = DocumentTextToUtf8(bytes);

  std::vector<std::string> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.emplace_back(text, start, i - start);
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) lines.emplace_back(text, start);
  return lines;
}

void TStdFile::LoadLines(const std::vector<std::string>& lines) {
  sections_.clear();
  for (const std::string& line : lines) {
    if (line.empty() || line[0] == ';') continue;
    if (line.size() >= 2 && line[0] == '[' && line.back() == ']') {
      sections_.push_back(Section{line.substr(1, line.size() - 2), {}});
    } else if (!sections_.empty()) {
      sections_.back().lines.push_back(Line{line, line.find('=')});
    }
  }
}

void TStdFile::SaveLines(std::vector<std::string>& lines) const {
  for (const Section& section : sections_) {
    lines.push_back("[" + section.name + "]");
    for (const Line& line : section.lines) lines.push_back(line.text);
    lines.emplace_back();
  }
}

std::string TStdFile::Text() const {
  std::vector<std::string> lines;
  SaveLines(lines);
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void TStdFile::UpdateFile() {
  const std::string content = Text();
  if (FileHandle() != kNoFileHandle) {
    if (!WriteAll(FileHandle(), content)) FailWrite(FileName(), errno);
    return;
  }
  if (FileName().empty()) FailWrite(FileName(), ENOENT);
  ReplaceFileContent(FileName(), content);
}

const TStdFile::Section* TStdFile::FindSection(const std::string& name) const {
  for (const Section& section : sections_) {
    if (SameName(section.name, name)) return &section;
  }
  return nullptr;
}

TStdFile::Section* TStdFile::FindSection(const std::string& name) {
  return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

size_t TStdFile::FindLine(const Section& section, const std::string& key) {
  for (size_t k = 0; k < section.lines.size(); ++k) {
    const Line& line = section.lines[k];
    if (line.keyLength != std::string::npos &&
        SameName(std::string_view(line.text).substr(0, line.keyLength), key)) {
      return k;
    }
  }
  return std::string::npos;
}

std::string TStdFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
  const Section* found = FindSection(section);
  if (!found) return defaultValue;
  size_t index = FindLine(*found, key);
  if (index == std::string::npos) return defaultValue;
  const Line& line = found->lines[index];
  return line.text.substr(line.keyLength + 1);
}

TDateTime TStdFile::ReadDate(const std::string& section, const std::string& key,
                             TDateTime defaultValue) const {
  // The default need not fit an integer, so whether the value decodes is
  // asked with two defaults: only a stored number gives both the same.
  int value = ReadInteger(section, key, 0);
  if (value != 0 || ReadInteger(section, key, 1) == 0) return value;
  return std::trunc(defaultValue);
}

bool TStdFile::ReadBool(const std::string& section, const std::string& key,
                        bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TStdFile::WriteDate(const std::string& section, const std::string& key,
                         const std::string& caption, TDateTime value) {
  // + 0.0 turns the -0 of a time on the day before 1899-12-30 into 0.
  const double day = std::trunc(value) + 0.0;
  char buffer[512];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, day, std::chars_format::fixed);
  WriteString(section, key, caption, error == std::errc() ? std::string(buffer, end) : "0");
}

void TStdFile::DefineColumn(const std::string&, const std::string&, const std::string&) {}

void TStdFile::WriteBool(const std::string& section, const std::string& key,
                         const std::string& caption, bool value) {
  WriteString(section, key, caption, value ? "1" : "0");
}

void TStdFile::WriteString(const std::string& section, const std::string& key, const std::string&,
                           const std::string& value) {
  CheckName(section, key);
  std::string text = key + "=" + value;
  std::replace_if(
      text.begin() + static_cast<std::ptrdiff_t>(key.size()), text.end(),
      [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');

  Section* found = FindSection(section);
  if (!found) {
    sections_.push_back(Section{section, {}});
    found = &sections_.back();
  }
  size_t index = FindLine(*found, key);
  if (index != std::string::npos) {
    found->lines[index] = Line{std::move(text), key.size()};
  } else {
    found->lines.push_back(Line{std::move(text), key.size()});
  }
}

bool TStdFile::ValueExists(const std::string& section, const std::string& key) const {
  const Section* found = FindSection(section);
  return found && FindLine(*found, key) != std::string::npos;
}

void TStdFile::DeleteKey(const std::string& section, const std::string& key) {
  Section* found = FindSection(section);
  if (!found) return;
  size_t index = FindLine(*found, key);
  if (index != std::string::npos) {
    found->lines.erase(found->lines.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

int TStdFile::ReadLimited(const char* section, const char* key, int defaultValue, int low,
                          int high) const {
  return std::clamp(ReadInteger(section, key, defaultValue), low, high);
}

TAmortizationMethod TStdFile::ReadAmortization(TAmortizationMethod defaultValue) const {
  return static_cast<TAmortizationMethod>(
      ReadLimited("Loan", "Amortization", defaultValue, amActuarial, amUSRule));
}

void TStdFile::WriteAmortization(TAmortizationMethod value, const std::string& caption) {
  WriteInteger("Loan", "Amortization", caption, value);
}

TInterestYear TStdFile::ReadRateYear(TInterestYear defaultValue) const {
  return static_cast<TInterestYear>(
      ReadLimited("Loan", "RateYear22", defaultValue, iy360US, iy365360));
}

void TStdFile::WriteRateYear(TInterestYear value, const std::string& caption) {
  WriteInteger("Loan", "RateYear22", caption, value);
}

TDueMode TStdFile::ReadDueMode(TDueMode defaultValue) const {
  return static_cast<TDueMode>(ReadLimited("Settings", "DueMode", defaultValue, dmFull, dmShort));
}

void TStdFile::WriteDueMode(TDueMode value, const std::string& caption) {
  WriteInteger("Settings", "DueMode", caption, value);
}

TWhatToCalc TStdFile::ReadWhatToCalc(TWhatToCalc defaultValue) const {
  return static_cast<TWhatToCalc>(
      ReadLimited("Settings", "WhatToCalc", defaultValue, sfNothing, sfPayment));
}

void TStdFile::WriteWhatToCalc(TWhatToCalc value, const std::string& caption) {
  WriteInteger("Settings", "WhatToCalc", caption, value);
}

}  // namespace ozmira
