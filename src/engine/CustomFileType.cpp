#include "engine/CustomFileType.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/NumberText.h"
#include "common/RegionalSettings.h"
#include "common/Strings.h"

namespace ozmira {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The integer form of stored values, as documents have always been read:
// leading blanks, a sign, then decimal digits or a hex number after "$",
// "x", "X", "0x" or "0X". Nothing may follow the digits.
bool DecodeInteger(const std::string& text, int& value) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i == text.size()) return false;
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    int digit = base == 16 ? HexDigit(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
    if (digit < 0) return false;
    magnitude = magnitude * base + digit;
    if (magnitude > std::int64_t{INT32_MAX} + 1) return false;
  }
  std::int64_t result = negative ? -magnitude : magnitude;
  if (result > INT32_MAX || result < INT32_MIN) return false;
  value = static_cast<int>(result);
  return true;
}

// Splits text into runs of digits separated by exactly one separator; false
// for any other character.
bool SplitNumbers(const std::string& text, char separator, std::vector<std::string>& parts) {
  parts.assign(1, std::string());
  for (char c : text) {
    if (IsDigit(c)) {
      parts.back() += c;
    } else if (c == separator && !parts.back().empty()) {
      parts.emplace_back();
    } else {
      return false;
    }
  }
  return !parts.back().empty();
}

// Two-digit years fall within the fifty years either side of now.
int ExpandYear(int year, size_t digits) {
  if (digits > 2) return year;
  const int window = 50;
  int centuryBase = YearOf(Today()) - window;
  year += centuryBase / 100 * 100;
  if (year < centuryBase) year += 100;
  return year;
}

// A date in the order of the regional short date format (a day and month
// alone mean this year), optionally followed by blanks and h:mm[:ss].
bool DecodeDateTime(const std::string& text, TDateTime& value) {
  const std::string& pattern = Regional().shortDateFormat;
  std::string order;
  char separator = '/';
  bool separatorSeen = false;
  for (char c : pattern) {
    if (c == 'd' || c == 'M' || c == 'y') {
      if (order.find(c) == std::string::npos) order += c;
    } else if (!separatorSeen) {
      separator = c;
      separatorSeen = true;
    }
  }
  if (order.size() != 3) return false;

  std::string trimmed = Trim(text);
  size_t blank = trimmed.find(' ');
  std::string datePart = trimmed.substr(0, blank);
  std::string timePart = blank == std::string::npos ? std::string() : Trim(trimmed.substr(blank));

  std::vector<std::string> parts;
  if (!SplitNumbers(datePart, separator, parts) || parts.size() < 2 || parts.size() > 3) {
    return false;
  }
  std::string fields = order;
  if (parts.size() == 2) fields.erase(fields.find('y'), 1);
  int year = YearOf(Today());
  int month = 0;
  int day = 0;
  for (size_t k = 0; k < parts.size(); ++k) {
    if (parts[k].size() > 4) return false;
    int number = std::stoi(parts[k]);
    switch (fields[k]) {
      case 'd':
        day = number;
        break;
      case 'M':
        month = number;
        break;
      default:
        year = ExpandYear(number, parts[k].size());
    }
  }
  if (month < 1 || day < 1) return false;
  TDateTime date = 0;
  if (!TryEncodeDate(year, static_cast<unsigned>(month), static_cast<unsigned>(day), date)) {
    return false;
  }

  double time = 0;
  if (!timePart.empty()) {
    std::vector<std::string> clock;
    if (!SplitNumbers(timePart, ':', clock) || clock.size() > 3) return false;
    int units[3] = {0, 0, 0};
    for (size_t k = 0; k < clock.size(); ++k) {
      if (clock[k].size() > 2) return false;
      units[k] = std::stoi(clock[k]);
    }
    if (units[0] > 23 || units[1] > 59 || units[2] > 59) return false;
    time = (units[0] * 3600 + units[1] * 60 + units[2]) / 86400.0;
  }
  // Day numbers before 1899-12-30 carry the time as a positive fraction
  // below zero, so it is subtracted there.
  value = date < 0 ? date - time : date + time;
  return true;
}

}  // namespace

TCustomFileType::TCustomFileType(std::string fileName) : fileName_(std::move(fileName)) {}

void TCustomFileType::SetRowIndex(int index) {
  if (index == rowIndex_) return;
  rowIndex_ = index;
  RowChanged();
}

void TCustomFileType::SetStatus(const std::string& status) {
  if (status == status_) return;
  status_ = status;
  if (onStatus_) onStatus_(*this);
}

int TCustomFileType::ReadInteger(const std::string& section, const std::string& key,
                                 int defaultValue) const {
  int value = 0;
  return DecodeInteger(ReadString(section, key, std::string()), value) ? value : defaultValue;
}

long double TCustomFileType::ReadFloat(const std::string& section, const std::string& key,
                                       long double defaultValue) const {
  std::string text = Trim(ReadString(section, key, std::string()));
  long double value = 0;
  if (text.empty() || !TryStrToFloat(text, value)) return defaultValue;
  return value;
}

TDateTime TCustomFileType::ReadDateTime(const std::string& section, const std::string& key,
                                        TDateTime defaultValue) const {
  std::string text = ReadString(section, key, std::string());
  TDateTime value = 0;
  if (text.empty() || !DecodeDateTime(text, value)) return defaultValue;
  return value;
}

Money TCustomFileType::ReadMoney(const std::string& section, const std::string& key,
                                 Money defaultValue) const {
  return ParseMoneyOr(ReadString(section, key, std::string()), defaultValue);
}

void TCustomFileType::WriteDate(const std::string& section, const std::string& key,
                                const std::string& caption, TDateTime value) {
  WriteString(section, key, caption, FormatDate(value));
}

void TCustomFileType::WriteInteger(const std::string& section, const std::string& key,
                                   const std::string& caption, int value) {
  WriteString(section, key, caption, std::to_string(value));
}

void TCustomFileType::WriteFloat(const std::string& section, const std::string& key,
                                 const std::string& caption, long double value) {
  // to_chars ignores the C locale, so the only separator in the text is the
  // one put there from the regional settings.
  char buffer[64];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text = error == std::errc() ? std::string(buffer, end) : std::string("0");
  size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, Regional().decimalSeparator);
  WriteString(section, key, caption, text);
}

void TCustomFileType::WriteMoney(const std::string& section, const std::string& key,
                                 const std::string& caption, Money value) {
  WriteFloat(section, key, caption, value.ToReal());
}

}  // namespace ozmira
