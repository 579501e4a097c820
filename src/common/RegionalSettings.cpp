#include "common/RegionalSettings.h"

#include <langinfo.h>
#include <locale.h>

#include <climits>

namespace ozmira {

namespace {

long double PowerOfTen(int exponent) {
  long double power = 1.0L;
  for (int i = 0; i < exponent; ++i) power *= 10.0L;
  return power;
}

struct State {
  RegionalSettings settings;
  long double power = 100.0L;
  std::int64_t roundingUnit = 100;
};

std::int64_t RoundingUnit(int decimals) {
  if (decimals < 0 || decimals > 4) return 0;
  std::int64_t unit = 1;
  for (int i = decimals; i < 4; ++i) unit *= 10;
  return unit;
}

State& Current() {
  static State state = [] {
    State initial;
    initial.settings = RegionalSettings::FromPosixLocale();
    initial.power = PowerOfTen(initial.settings.currencyDecimals);
    initial.roundingUnit = RoundingUnit(initial.settings.currencyDecimals);
    return initial;
  }();
  return state;
}

// The positive currency pattern from the C library's flags.
int PositivePattern(bool symbolFirst, bool space) {
  if (symbolFirst) return space ? 2 : 0;
  return space ? 3 : 1;
}

// The negative pattern (0..15) closest to the C library's flags.
int NegativePattern(bool symbolFirst, bool space, int signPosition) {
  // Rows: sign position 0 (parentheses) .. 4 (sign right after the symbol).
  static const int kSymbolFirst[5] = {0, 1, 3, 1, 2};
  static const int kSymbolFirstSpaced[5] = {14, 9, 11, 9, 12};
  static const int kSymbolLast[5] = {4, 5, 7, 6, 7};
  static const int kSymbolLastSpaced[5] = {15, 8, 10, 13, 10};
  if (signPosition < 0 || signPosition > 4) signPosition = 1;
  if (symbolFirst) return (space ? kSymbolFirstSpaced : kSymbolFirst)[signPosition];
  return (space ? kSymbolLastSpaced : kSymbolLast)[signPosition];
}

// "%m/%d/%Y" -> "MM/dd/yyyy".
std::string DatePatternFromStrftime(const std::string& format) {
  std::string pattern;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%' || i + 1 == format.size()) {
      pattern += format[i];
      continue;
    }
    char code = format[++i];
    if (code == '-' || code == '0' || code == '_') {  // glibc flags
      if (i + 1 == format.size()) break;
      code = format[++i];
    }
    switch (code) {
      case 'd':
        pattern += "dd";
        break;
      case 'e':
        pattern += "d";
        break;
      case 'm':
        pattern += "MM";
        break;
      case 'Y':
        pattern += "yyyy";
        break;
      case 'y':
        pattern += "yy";
        break;
      case 'F':
        pattern += "yyyy-MM-dd";
        break;
      case 'D':
        pattern += "MM/dd/yy";
        break;
      default:
        break;
    }
  }
  return pattern.empty() ? std::string("MM/dd/yyyy") : pattern;
}

int ByteOf(const char* text) {
  return text == nullptr ? CHAR_MAX : static_cast<unsigned char>(text[0]);
}

}  // namespace

RegionalSettings RegionalSettings::UnitedStates() {
  RegionalSettings s;
  s.decimalSeparator = ".";
  s.thousandSeparator = ",";
  s.currencySymbol = "$";
  s.currencyFormat = 0;
  s.negativeCurrencyFormat = 1;
  s.currencyDecimals = 2;
  s.shortDateFormat = "MM/dd/yyyy";
  return s;
}

RegionalSettings RegionalSettings::Germany() {
  RegionalSettings s;
  s.decimalSeparator = ",";
  s.thousandSeparator = ".";
  s.currencySymbol = "\u20AC";
  s.currencyFormat = 3;
  s.negativeCurrencyFormat = 8;
  s.currencyDecimals = 2;
  s.shortDateFormat = "dd.MM.yyyy";
  return s;
}

RegionalSettings RegionalSettings::FromPosixLocale() {
  RegionalSettings s;
  locale_t locale = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) {
    locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return s;
  }
  auto text = [&](nl_item item) -> std::string {
    const char* value = nl_langinfo_l(item, locale);
    return value != nullptr ? value : "";
  };
  auto flag = [&](nl_item item) { return ByteOf(nl_langinfo_l(item, locale)); };

  if (std::string decimal = text(RADIXCHAR); !decimal.empty()) s.decimalSeparator = decimal;
  s.thousandSeparator = text(THOUSEP);
  s.currencySymbol = text(CURRENCY_SYMBOL);
  // The C locale leaves the currency unspecified (CHAR_MAX, or -1 seen as
  // 255): two decimals then, as the rest of the world uses.
  const int digits = flag(FRAC_DIGITS);
  s.currencyDecimals = digits > 9 ? 2 : digits;
  const int positiveFirst = flag(P_CS_PRECEDES);
  const int positiveSpace = flag(P_SEP_BY_SPACE);
  const int negativeFirst = flag(N_CS_PRECEDES);
  const int negativeSpace = flag(N_SEP_BY_SPACE);
  const int signPosition = flag(N_SIGN_POSN);
  s.currencyFormat = PositivePattern(positiveFirst == 1, positiveSpace == 1 || positiveSpace == 2);
  s.negativeCurrencyFormat =
      NegativePattern(negativeFirst == 1, negativeSpace == 1 || negativeSpace == 2,
                      signPosition > 4 ? 1 : signPosition);
  s.shortDateFormat = DatePatternFromStrftime(text(D_FMT));
  freelocale(locale);
  return s;
}

const RegionalSettings& Regional() {
  return Current().settings;
}

void SetRegional(const RegionalSettings& settings) {
  State& state = Current();
  state.settings = settings;
  state.power = PowerOfTen(settings.currencyDecimals);
  state.roundingUnit = RoundingUnit(settings.currencyDecimals);
}

long double CurrencyPower() {
  return Current().power;
}

std::int64_t CurrencyRoundingUnit() {
  return Current().roundingUnit;
}

ScopedRegionalSettings::ScopedRegionalSettings(const RegionalSettings& settings)
    : previous_(Regional()) {
  SetRegional(settings);
}

ScopedRegionalSettings::~ScopedRegionalSettings() {
  SetRegional(previous_);
}

}  // namespace ozmira
