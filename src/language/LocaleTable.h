// The locales the program knows: the stand-in for the system's list of
// supported locales. A language is named by its Windows locale identifier
// (LCID), the number stored in the settings; its three-letter abbreviation
// names its language file beside the program (ozmira.DEU for German), and
// its ANSI code page picks the character set its name is drawn in.
//
// The table is ordered by LCID; that is the order in which the languages
// are offered.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace ozmira {

struct LocaleEntry {
  std::uint32_t lcid;
  const char* abbreviation;  // "DEU"
  const char* name;          // BCP 47: "de-DE"
  int codePage;              // 0: no ANSI code page (Unicode only)
};

// U.S. English, the language built into the program.
constexpr std::uint32_t kEnglishLCID = 1033;

std::span<const LocaleEntry> SystemLocales();

// The entry of lcid, or nullptr when the table does not hold it.
const LocaleEntry* FindLocale(std::uint32_t lcid);

// The primary language number: 1031 (German, Germany) gives 7.
constexpr int PrimaryLanguage(std::uint32_t lcid) {
  return static_cast<int>(lcid % 256);
}

// The font character set of an ANSI code page (1252 gives 0, 1251 gives
// 204, ...); 1 (the default set) for a code page without one.
int CharsetOfCodePage(int codePage);

// The LCID of a POSIX locale name ("de_CH.UTF-8", "fr_FR@euro"): the entry
// of the same language and territory, else the first entry of the language;
// 0 for "C", "POSIX", an empty name or a language the table does not hold.
std::uint32_t LCIDOfPosixLocale(const std::string& posixName);

// The user's default locale for messages, as the C library chooses it: the
// first set one of LC_ALL, LC_MESSAGES and LANG.
std::uint32_t UserDefaultLCID();

}  // namespace ozmira
