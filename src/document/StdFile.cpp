#include "document/StdFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

#include "common/Exceptions.h"
#include "document/FileContent.h"
#include "document/TextEncoding.h"

namespace ozmira {

namespace {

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
  if (ReadRegularFileContent(FileName(), content)) LoadText(content);
}

namespace {

// The text of a file's bytes: cut at the first NUL, a leading UTF-8
// byte-order mark dropped (a text editor may have put one before the first
// section header, which would otherwise hide that section), converted to
// UTF-8 when need be.
std::string DocumentText(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return DocumentTextToUtf8(bytes);
}

// Calls addLine with each line of the text, split at CR LF, CR and LF; a
// final line break does not start another line.
template <class AddLine>
void ForEachLine(std::string_view text, AddLine addLine) {
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\r' || text[i] == '\n') {
      addLine(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) addLine(text.substr(start));
}

}  // namespace

std::vector<std::string> TStdFile::SplitText(std::string_view bytes) {
  std::vector<std::string> lines;
  ForEachLine(DocumentText(bytes), [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

void TStdFile::LoadLines(const std::vector<std::string>& lines) {
  sections_.clear();
  for (const std::string& line : lines) AddLine(line);
}

void TStdFile::LoadText(std::string_view bytes) {
  sections_.clear();
  // Straight from the text into the store: a large file is not held as a
  // list of lines as well.
  ForEachLine(DocumentText(bytes), [&](std::string_view line) { AddLine(line); });
}

void TStdFile::AddLine(std::string_view line) {
  if (line.empty() || line[0] == ';') return;
  if (line.size() >= 2 && line[0] == '[' && line.back() == ']') {
    sections_.push_back(Section{std::string(line.substr(1, line.size() - 2)), {}});
  } else if (!sections_.empty()) {
    sections_.back().lines.push_back(Line{std::string(line), line.find('=')});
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

bool TStdFile::HasSection(const std::string& section) const {
  return FindSection(section) != nullptr;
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
