#include "document/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace ozmira {
namespace {

TEST(TextEncoding, Windows1252SpecialsAndUndefinedBytes) {
  // From the code page's published table. The five undefined bytes keep
  // their value as C1 controls, so an old file converts without loss.
  const struct {
    unsigned char byte;
    const char* expected;
  } cases[] = {
      {0x80, "€"},
      {0x81, "\xC2\x81"},
      {0x82, "‚"},
      {0x83, "ƒ"},
      {0x84, "„"},
      {0x85, "…"},
      {0x86, "†"},
      {0x87, "‡"},
      {0x88, "ˆ"},
      {0x89, "‰"},
      {0x8A, "Š"},
      {0x8B, "‹"},
      {0x8C, "Œ"},
      {0x8D, "\xC2\x8D"},
      {0x8E, "Ž"},
      {0x8F, "\xC2\x8F"},
      {0x90, "\xC2\x90"},
      {0x91, "‘"},
      {0x92, "’"},
      {0x93, "“"},
      {0x94, "”"},
      {0x95, "•"},
      {0x96, "–"},
      {0x97, "—"},
      {0x98, "˜"},
      {0x99, "™"},
      {0x9A, "š"},
      {0x9B, "›"},
      {0x9C, "œ"},
      {0x9D, "\xC2\x9D"},
      {0x9E, "ž"},
      {0x9F, "Ÿ"},
      // Above the specials the code page is Latin-1; below it, ASCII.
      {0xA0, "\xC2\xA0"},
      {0xC4, "Ä"},
      {0xE9, "é"},
      {0xFC, "ü"},
      {0xFF, "ÿ"},
      {0x41, "A"},
      {0x7F, "\x7F"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Windows1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.expected)
        << "byte 0x" << std::hex << int{c.byte};
  }
}

TEST(TextEncoding, StrictUtf8Validation) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"", true},
      {"Loan=1", true},
      {"Müller €", true},
      {"\xF0\x9D\x84\x9E", true},  // U+1D11E, four bytes
      {"\xF4\x8F\xBF\xBF", true},  // U+10FFFF, the last code point
      {"\xEF\xBB\xBF", true},      // a byte-order mark is a character like any other
      {"M\xFCller", false},        // Windows-1252 ü
      {"\x80", false},             // continuation byte without a lead
      {"\xC3", false},             // cut short at the end
      {"\xE2\x82", false},
      {"\xE2\x28\xA1", false},  // second byte is not a continuation
      {"\xE2\x82\x28", false},  // third byte is not a continuation
      {"\xC0\xAF", false},      // overlong "/"
      {"\xC1\xBF", false},
      {"\xE0\x80\xAF", false},
      {"\xF0\x80\x80\xAF", false},
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xF5\x80\x80\x80", false},
      {"\xFF", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsValidUtf8(c.text), c.valid) << '"' << c.text << '"';
  }
}

TEST(TextEncoding, DocumentTextIsConvertedOnlyWhenNotUtf8) {
  EXPECT_EQ(DocumentTextToUtf8("Name=Müller"), "Name=Müller");
  EXPECT_EQ(DocumentTextToUtf8("Name=M\xFCller \x80"), "Name=Müller €");
  // A file either is UTF-8 or is not: one stray byte makes all of it
  // Windows-1252, so it is never half converted.
  EXPECT_EQ(DocumentTextToUtf8("Ä\xC4"), "Ã„Ä");

  std::string everyByte;
  for (int byte = 1; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  const std::string converted = DocumentTextToUtf8(everyByte);
  EXPECT_TRUE(IsValidUtf8(converted));
  // 127 ASCII bytes, 17 characters of three bytes (the punctuation and
  // signs from U+2013 up), and 111 of two.
  EXPECT_EQ(converted.size(), 127u + 17u * 3u + 111u * 2u);
}

}  // namespace
}  // namespace ozmira
