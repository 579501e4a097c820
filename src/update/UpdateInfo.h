// Reading the update-information document. It is searched as plain text, as
// the maker's servers have always published it:
//
//   <versions><OzmiraPro><major>3</major><minor>2</minor>
//     <release>0</release><build>1</build></OzmiraPro></versions>
//
// Errors raise ozmira::Exception with the texts below; the update check
// never shows them (a failed check is silent and repeated at the next
// start).
#pragma once

#include <cstdint>
#include <string>

#include "settings/ModuleVersionNumber.h"

namespace ozmira {

// The content of the element at a slash-separated path, found by a
// case-sensitive text search:
//   - empty xml, or no "<" + head anywhere: empty;
//   - a path that begins with "/": error "Invalid Path sysntax";
//   - no ">" after "<" + head, or no "</" + head + ">" after that: error
//     "Invalid XML".
// Attributes in the opening tag are skipped with it; an element whose name
// merely begins with the head also matches; nested elements of the same
// name are not told apart.
std::string XmlValue(const std::string& xml, const std::string& path);

// A decimal integer as the classic string-to-integer conversion reads it:
// optional leading blanks, an optional sign, digits, nothing after them,
// within 32 bits; then reduced to its low 16 bits (65537 is 1). Anything
// else: error "'<text>' is not a valid integer value".
std::uint16_t VersionPart(const std::string& text);

// The four numbers at versions/<productName>/major, minor, release, build.
TModuleVersionNumber PublishedVersion(const std::string& xml, const std::string& productName);

}  // namespace ozmira
