#include "language/LocaleTable.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace ozmira {

namespace {

// LCID, three-letter abbreviation, BCP 47 name, ANSI code page.
constexpr LocaleEntry kLocales[] = {
    {1025, "ARA", "ar-SA", 1256},      {1026, "BGR", "bg-BG", 1251},
    {1027, "CAT", "ca-ES", 1252},      {1028, "CHT", "zh-TW", 950},
    {1029, "CSY", "cs-CZ", 1250},      {1030, "DAN", "da-DK", 1252},
    {1031, "DEU", "de-DE", 1252},      {1032, "ELL", "el-GR", 1253},
    {1033, "ENU", "en-US", 1252},      {1034, "ESP", "es-ES-u-co-trad", 1252},
    {1035, "FIN", "fi-FI", 1252},      {1036, "FRA", "fr-FR", 1252},
    {1037, "HEB", "he-IL", 1255},      {1038, "HUN", "hu-HU", 1250},
    {1039, "ISL", "is-IS", 1252},      {1040, "ITA", "it-IT", 1252},
    {1041, "JPN", "ja-JP", 932},       {1042, "KOR", "ko-KR", 949},
    {1043, "NLD", "nl-NL", 1252},      {1044, "NOR", "nb-NO", 1252},
    {1045, "PLK", "pl-PL", 1250},      {1046, "PTB", "pt-BR", 1252},
    {1048, "ROM", "ro-RO", 1250},      {1049, "RUS", "ru-RU", 1251},
    {1050, "HRV", "hr-HR", 1250},      {1051, "SKY", "sk-SK", 1250},
    {1052, "SQI", "sq-AL", 1250},      {1053, "SVE", "sv-SE", 1252},
    {1054, "THA", "th-TH", 874},       {1055, "TRK", "tr-TR", 1254},
    {1056, "URD", "ur-PK", 1256},      {1057, "IND", "id-ID", 1252},
    {1058, "UKR", "uk-UA", 1251},      {1059, "BEL", "be-BY", 1251},
    {1060, "SLV", "sl-SI", 1250},      {1061, "ETI", "et-EE", 1257},
    {1062, "LVI", "lv-LV", 1257},      {1063, "LTH", "lt-LT", 1257},
    {1065, "FAR", "fa-IR", 1256},      {1066, "VIT", "vi-VN", 1258},
    {1069, "EUQ", "eu-ES", 1252},      {1071, "MKI", "mk-MK", 1251},
    {1078, "AFK", "af-ZA", 1252},      {1080, "FOS", "fo-FO", 1252},
    {1081, "HIN", "hi-IN", 0},         {1086, "MSL", "ms-MY", 1252},
    {1089, "SWK", "sw-KE", 1252},      {1110, "GLC", "gl-ES", 1252},
    {2049, "ARI", "ar-IQ", 1256},      {2052, "CHS", "zh-CN", 936},
    {2055, "DES", "de-CH", 1252},      {2057, "ENG", "en-GB", 1252},
    {2058, "ESM", "es-MX", 1252},      {2060, "FRB", "fr-BE", 1252},
    {2064, "ITS", "it-CH", 1252},      {2067, "NLB", "nl-BE", 1252},
    {2068, "NON", "nn-NO", 1252},      {2070, "PTG", "pt-PT", 1252},
    {2074, "SRL", "sr-Latn-CS", 1250}, {2077, "SVF", "sv-FI", 1252},
    {3073, "ARE", "ar-EG", 1256},      {3076, "ZHH", "zh-HK", 950},
    {3079, "DEA", "de-AT", 1252},      {3081, "ENA", "en-AU", 1252},
    {3082, "ESN", "es-ES", 1252},      {3084, "FRC", "fr-CA", 1252},
    {3098, "SRB", "sr-Cyrl-CS", 1251}, {4100, "ZHI", "zh-SG", 936},
    {4103, "DEL", "de-LU", 1252},      {4105, "ENC", "en-CA", 1252},
    {4108, "FRS", "fr-CH", 1252},      {5127, "DEC", "de-LI", 1252},
    {5129, "ENZ", "en-NZ", 1252},      {5132, "FRL", "fr-LU", 1252},
    {6153, "ENI", "en-IE", 1252},      {7177, "ENS", "en-ZA", 1252},
    {11274, "ESS", "es-AR", 1252},
};

constexpr bool IsOrderedByLCID() {
  for (std::size_t i = 1; i < std::size(kLocales); ++i)
    if (kLocales[i - 1].lcid >= kLocales[i].lcid) return false;
  return true;
}
static_assert(IsOrderedByLCID(), "the locales are offered in LCID order");

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// "de-CH" of "de_CH.UTF-8@euro", in lower case.
std::string NormalizedPosixName(const std::string& posixName) {
  std::string name = posixName.substr(0, posixName.find_first_of(".@"));
  std::replace(name.begin(), name.end(), '_', '-');
  return Lower(name);
}

std::string_view LanguageOf(std::string_view name) {
  return name.substr(0, name.find('-'));
}

}  // namespace

std::span<const LocaleEntry> SystemLocales() {
  return kLocales;
}

const LocaleEntry* FindLocale(std::uint32_t lcid) {
  const auto* found = std::find_if(std::begin(kLocales), std::end(kLocales),
                                   [lcid](const LocaleEntry& entry) { return entry.lcid == lcid; });
  return found != std::end(kLocales) ? found : nullptr;
}

int CharsetOfCodePage(int codePage) {
  struct CodePageCharset {
    int codePage;
    int charset;
  };
  static constexpr std::array<CodePageCharset, 12> kCharsets = {{{1252, 0},
                                                                 {1251, 204},
                                                                 {1250, 238},
                                                                 {1253, 161},
                                                                 {1254, 162},
                                                                 {1257, 186},
                                                                 {1255, 177},
                                                                 {1256, 178},
                                                                 {932, 128},
                                                                 {949, 129},
                                                                 {936, 134},
                                                                 {950, 136}}};
  for (const CodePageCharset& entry : kCharsets)
    if (entry.codePage == codePage) return entry.charset;
  return 1;
}

std::uint32_t LCIDOfPosixLocale(const std::string& posixName) {
  const std::string name = NormalizedPosixName(posixName);
  if (name.empty() || name == "c" || name == "posix") return 0;
  for (const LocaleEntry& entry : kLocales)
    if (Lower(entry.name) == name) return entry.lcid;
  const std::string_view language = LanguageOf(name);
  for (const LocaleEntry& entry : kLocales)
    if (Lower(LanguageOf(entry.name)) == language) return entry.lcid;
  return 0;
}

std::uint32_t UserDefaultLCID() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return LCIDOfPosixLocale(value);
  }
  return 0;
}

}  // namespace ozmira
