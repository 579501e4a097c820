#include "update/UpdateInfo.h"

#include <cstdint>
#include <limits>

#include "common/Exceptions.h"

namespace ozmira {

std::string XmlValue(const std::string& xml, const std::string& path) {
  if (xml.empty()) return {};
  const std::size_t slash = path.find('/');
  if (slash == 0) throw Exception("Invalid Path sysntax");
  const std::string head = slash == std::string::npos ? path : path.substr(0, slash);
  const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);

  const std::string open = "<" + head;
  const std::size_t start = xml.find(open);
  if (start == std::string::npos) return {};
  const std::size_t tagEnd = xml.find('>', start + open.size());
  if (tagEnd == std::string::npos) throw Exception("Invalid XML");
  const std::size_t contentStart = tagEnd + 1;
  const std::size_t close = xml.find("</" + head + ">", contentStart);
  if (close == std::string::npos) throw Exception("Invalid XML");
  const std::string kept = xml.substr(contentStart, close - contentStart);
  return rest.empty() ? kept : XmlValue(kept, rest);
}

std::uint16_t VersionPart(const std::string& text) {
  auto invalid = [&text] { return Exception("'" + text + "' is not a valid integer value"); };
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) throw invalid();
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') throw invalid();
    value = value * 10 + (c - '0');
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) throw invalid();
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) throw invalid();
  return static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFFu);
}

TModuleVersionNumber PublishedVersion(const std::string& xml, const std::string& productName) {
  auto part = [&](const char* name) {
    return VersionPart(XmlValue(xml, "versions/" + productName + "/" + name));
  };
  // In the order of the document's elements, so the first bad one is the
  // error.
  const std::uint16_t major = part("major");
  const std::uint16_t minor = part("minor");
  const std::uint16_t release = part("release");
  const std::uint16_t build = part("build");
  return TModuleVersionNumber(major, minor, release, build);
}

}  // namespace ozmira
