#include "document/RecoveryCopy.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "common/Exceptions.h"
#include "common/Translate.h"
#include "document/FileContent.h"

namespace ozmira {

namespace {

constexpr std::string_view kMagic = "Ozmira recovery copy 1";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string Hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// Every byte that could end or confuse a header line, and "%" itself.
std::string EncodeName(std::string_view name) {
  std::string encoded;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '%') {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned>(byte));
      encoded += escape;
    } else {
      encoded += c;
    }
  }
  return encoded;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> DecodeName(std::string_view encoded) {
  std::string name;
  for (size_t i = 0; i < encoded.size(); ++i) {
    if (encoded[i] != '%') {
      name += encoded[i];
      continue;
    }
    if (i + 2 >= encoded.size()) return std::nullopt;
    const int high = HexDigit(encoded[i + 1]);
    const int low = HexDigit(encoded[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    name += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return name;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "seconds.nanoseconds" of a stamp's time.
std::string StampTime(const FileStamp& stamp) {
  char text[48];
  std::snprintf(text, sizeof text, "%lld.%09lld", static_cast<long long>(stamp.seconds),
                static_cast<long long>(stamp.nanoseconds));
  return text;
}

std::optional<FileStamp> ParseStamp(std::string_view size, std::string_view time) {
  const size_t dot = time.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const auto bytes = ParseInteger(size);
  const auto seconds = ParseInteger(time.substr(0, dot));
  const auto nanoseconds = ParseInteger(time.substr(dot + 1));
  if (!bytes || !seconds || !nanoseconds) return std::nullopt;
  return FileStamp{*bytes, *seconds, *nanoseconds};
}

// Makes the folder and any missing parent, each private to the user (a
// state folder holds what the user typed).
void MakeFolder(const std::string& folder) {
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) FailWrite(folder, errno);
    if (slash == std::string::npos) break;
  }
}

// Whether another open file description holds the write lock of the file:
// its program still runs. A file that cannot be opened or a file system
// that cannot lock says no.
bool HeldByAnotherProgram(const std::string& fileName) {
  FileDescriptor fd(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd) return false;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (::fcntl(fd.Get(), F_OFD_GETLK, &lock) != 0) return false;
  return lock.l_type != F_UNLCK;
}

std::string NowStampForName() {
  const auto now = std::chrono::system_clock::now();
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
  return std::to_string(micros);
}

std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void SetAside(const std::string& fileName, const std::string& reason, RecoveryListing& listing) {
  const std::string aside = fileName + kDamagedRecoverySuffix;
  if (::rename(fileName.c_str(), aside.c_str()) == 0) {
    listing.damaged.push_back(aside + ": " + reason);
  } else {
    listing.damaged.push_back(fileName + ": " + reason);
  }
}

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

std::string DefaultRecoveryFolder() {
  std::string state = Environment("XDG_STATE_HOME");
  // A relative value is invalid and to be ignored.
  if (state.empty() || state.front() != '/') {
    state = Environment("HOME") + "/.local/state";
  }
  return state + "/ozmira/recovery";
}

std::optional<FileStamp> StampOfFile(const std::string& fileName) {
  struct stat status {};
  if (fileName.empty() || ::stat(fileName.c_str(), &status) != 0) return std::nullopt;
  return FileStamp{static_cast<std::int64_t>(status.st_size),
                   static_cast<std::int64_t>(status.st_mtim.tv_sec),
                   static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

std::string RecoveryText(const RecoveryCopy& copy) {
  std::string text(kMagic);
  text += "\r\nOriginal=" + EncodeName(copy.originalPath) + "\r\n";
  if (copy.originalStamp) {
    text += "OriginalSize=" + std::to_string(copy.originalStamp->size) + "\r\n";
    text += "OriginalTime=" + StampTime(*copy.originalStamp) + "\r\n";
  }
  text += "SavedAt=" + std::to_string(copy.savedAt) + "\r\n";
  text += "Length=" + std::to_string(copy.documentText.size()) + "\r\n";
  text += "Checksum=" + Hex(Fnv1a(copy.documentText)) + "\r\n\r\n";
  text += copy.documentText;
  return text;
}

std::string ParseRecoveryText(std::string_view bytes, RecoveryCopy& copy) {
  const size_t end = bytes.find("\r\n\r\n");
  if (!bytes.starts_with(kMagic) || end == std::string_view::npos)
    return translate("RecoveryCopy", "not a recovery copy");
  std::map<std::string, std::string, std::less<>> header;
  for (size_t at = kMagic.size() + 2; at < end + 2;) {
    const size_t lineEnd = bytes.find("\r\n", at);
    const std::string_view line = bytes.substr(at, lineEnd - at);
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
      return translate("RecoveryCopy", "a line of its header does not read");
    header.emplace(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
    at = lineEnd + 2;
  }
  const std::string_view body = bytes.substr(end + 4);
  const auto length = ParseInteger(header["Length"]);
  if (!length || static_cast<std::uint64_t>(*length) != body.size())
    return translate("RecoveryCopy", "it is incomplete");
  if (header["Checksum"] != Hex(Fnv1a(body)))
    return translate("RecoveryCopy", "its content is damaged");
  const auto original = DecodeName(header["Original"]);
  const auto savedAt = ParseInteger(header["SavedAt"]);
  if (!original || !savedAt) return translate("RecoveryCopy", "its header is damaged");
  copy.originalPath = *original;
  copy.savedAt = *savedAt;
  copy.originalStamp.reset();
  if (header.contains("OriginalSize")) {
    copy.originalStamp = ParseStamp(header["OriginalSize"], header["OriginalTime"]);
    if (!copy.originalStamp) return translate("RecoveryCopy", "its header is damaged");
  }
  copy.documentText = std::string(body);
  return std::string();
}

RecoveryWriter::RecoveryWriter(std::string folder) : folder_(std::move(folder)) {}

RecoveryWriter::~RecoveryWriter() {
  Remove();
}

void RecoveryWriter::Write(std::string_view documentText, const std::string& originalPath) {
  if (fileName_.empty()) {
    MakeFolder(folder_);
    fileName_ = NewFileName();
  }
  RecoveryCopy copy;
  copy.originalPath = originalPath;
  copy.originalStamp = StampOfFile(originalPath);
  copy.savedAt = NowSeconds();
  copy.documentText = std::string(documentText);
  const std::string text = RecoveryText(copy);

  FileReplacement replacement(fileName_, held_.Get());
  // What the user typed is theirs alone, whatever the umask or an earlier
  // copy's mode says.
  if (::fchmod(replacement.Handle(), 0600) != 0) FailWrite(fileName_, errno);
  if (!WriteAll(replacement.Handle(), text)) FailWrite(fileName_, errno);
  held_ = replacement.Commit();
}

void RecoveryWriter::Remove() {
  if (fileName_.empty()) return;
  ::unlink(fileName_.c_str());
  held_.Reset();
  fileName_.clear();
}

void RecoveryWriter::Keep() {
  held_.Reset();
  fileName_.clear();
}

std::string RecoveryWriter::NewFileName() const {
  // The moment and the process make the name unique among the copies of
  // every program; a counter keeps two documents of one moment apart.
  static unsigned counter = 0;
  return folder_ + "/" + NowStampForName() + "-" + std::to_string(::getpid()) + "-" +
         std::to_string(++counter) + kRecoveryExtension;
}

QueuedRecoveryWriter::QueuedRecoveryWriter(std::string folder)
    : writer_(std::move(folder)), thread_([this] { Run(); }) {}

QueuedRecoveryWriter::~QueuedRecoveryWriter() {
  {
    std::unique_lock lock(mutex_);
    waiting_.reset();
    stopping_ = true;
    changed_.notify_all();
  }
  thread_.join();
  // writer_ goes next and removes the copy unless it was kept.
}

void QueuedRecoveryWriter::SetOnWritten(WrittenHandler handler) {
  std::unique_lock lock(mutex_);
  onWritten_ = std::move(handler);
}

void QueuedRecoveryWriter::Write(std::string documentText, std::string originalPath) {
  std::unique_lock lock(mutex_);
  waiting_ = State{std::move(documentText), std::move(originalPath)};
  changed_.notify_all();
}

void QueuedRecoveryWriter::WaitIdle(std::unique_lock<std::mutex>& lock) {
  changed_.wait(lock, [this] { return !writing_ && !waiting_; });
}

void QueuedRecoveryWriter::Remove() {
  std::unique_lock lock(mutex_);
  waiting_.reset();
  WaitIdle(lock);
  writer_.Remove();
  fileName_.clear();
}

void QueuedRecoveryWriter::Keep() {
  std::unique_lock lock(mutex_);
  WaitIdle(lock);
  writer_.Keep();
  fileName_.clear();
}

std::string QueuedRecoveryWriter::Finish() {
  std::unique_lock lock(mutex_);
  WaitIdle(lock);
  return lastFailure_;
}

std::string QueuedRecoveryWriter::FileName() const {
  std::unique_lock lock(mutex_);
  return fileName_;
}

void QueuedRecoveryWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
    if (stopping_) return;
    const State state = std::move(*waiting_);
    waiting_.reset();
    writing_ = true;
    lock.unlock();
    // The writer is used by this thread alone while writing_ is set: the
    // other members wait for it to be cleared.
    std::string failure;
    try {
      writer_.Write(state.documentText, state.originalPath);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    lock.lock();
    fileName_ = writer_.FileName();
    lastFailure_ = failure;
    // Told before the write counts as ended: Finish returns after it.
    if (const WrittenHandler handler = onWritten_) {
      lock.unlock();
      handler(failure);
      lock.lock();
    }
    writing_ = false;
    changed_.notify_all();
  }
}

RecoveryListing ListRecoveryCopies(const std::string& folder) {
  RecoveryListing listing;
  DIR* directory = ::opendir(folder.c_str());
  if (directory == nullptr) return listing;
  std::vector<std::string> names;
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(directory)) {
    const std::string_view name = entry->d_name;
    if (EndsWith(name, kRecoveryExtension)) names.emplace_back(name);
    // ".NAME.ozr.tmp-PID-COUNT": a writer killed while it named its copy.
    const size_t temporary = name.find(std::string(kRecoveryExtension) + ".tmp-");
    if (name.starts_with('.') && temporary != std::string_view::npos) {
      stale.push_back(folder + "/" +
                      std::string(name.substr(1, temporary - 1 + std::strlen(kRecoveryExtension))));
    }
  }
  ::closedir(directory);
  for (const std::string& target : stale) RemoveStaleTemporaries(target);
  // The names start with the moment of the first write.
  std::sort(names.begin(), names.end());

  for (const std::string& name : names) {
    const std::string fileName = folder + "/" + name;
    if (HeldByAnotherProgram(fileName)) continue;
    RecoveryCopy copy;
    copy.fileName = fileName;
    std::string bytes;
    std::string problem;
    try {
      if (!ReadRegularFileContent(fileName, bytes)) continue;
      problem = ParseRecoveryText(bytes, copy);
    } catch (const Exception& error) {
      problem = error.what();
    }
    if (!problem.empty()) {
      SetAside(fileName, problem, listing);
      continue;
    }
    if (!copy.originalPath.empty() && HeldByAnotherProgram(copy.originalPath)) continue;
    listing.copies.push_back(std::move(copy));
  }
  return listing;
}

bool OriginalChangedSince(const RecoveryCopy& copy) {
  if (copy.originalPath.empty()) return false;
  return StampOfFile(copy.originalPath) != copy.originalStamp;
}

void RemoveRecoveryCopy(const RecoveryCopy& copy) {
  if (!copy.fileName.empty()) ::unlink(copy.fileName.c_str());
}

}  // namespace ozmira
