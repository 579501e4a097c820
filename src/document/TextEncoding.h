// The character encoding of document text.
//
// Documents are written as UTF-8. Older versions of the program wrote them
// in the Windows ANSI code page, so a text that is not valid UTF-8 is taken
// to be Windows-1252, the code page of the languages the program has always
// shipped in, and converted. Every byte of such a text maps to a character:
// the five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) become the C1 control characters of the same value, as Windows
// itself converts them, so nothing is lost and no name is mangled.
#pragma once

#include <string>
#include <string_view>

namespace ozmira {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

std::string Windows1252ToUtf8(std::string_view text);

// The text unchanged when it is valid UTF-8, else converted from Windows-1252.
std::string DocumentTextToUtf8(std::string_view text);

}  // namespace ozmira
