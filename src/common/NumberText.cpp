#include "common/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "common/Exceptions.h"
#include "common/Format.h"
#include "common/RegionalSettings.h"
#include "common/Translate.h"

namespace ozmira {

namespace {

// A non-negative decimal number as its integer digits and exactly `decimals`
// fraction digits.
struct FixedDigits {
  std::string integer;
  std::string fraction;
  bool IsZero() const {
    return integer.find_first_not_of('0') == std::string::npos &&
           fraction.find_first_not_of('0') == std::string::npos;
  }
};

// Rounds the decimal expansion digits x 10^(pointPosition - digits.size())
// to `decimals` places, halves away from zero.
FixedDigits RoundDecimal(std::string digits, int pointPosition, int decimals) {
  // Bring the point inside the digit string: pad on the left and right.
  if (pointPosition < 1) {
    digits.insert(0, static_cast<size_t>(1 - pointPosition), '0');
    pointPosition = 1;
  }
  const size_t keep = static_cast<size_t>(pointPosition + decimals);
  if (digits.size() < keep + 1) digits.append(keep + 1 - digits.size(), '0');
  const bool roundUp = digits[keep] >= '5';
  digits.resize(keep);
  if (roundUp) {
    size_t i = keep;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(0, 1, '1');
      ++pointPosition;
    } else {
      ++digits[i - 1];
    }
  }
  FixedDigits result;
  result.integer = digits.substr(0, static_cast<size_t>(pointPosition));
  result.fraction = digits.substr(static_cast<size_t>(pointPosition));
  size_t firstNonZero = result.integer.find_first_not_of('0');
  result.integer = firstNonZero == std::string::npos ? "0" : result.integer.substr(firstNonZero);
  return result;
}

// The value to 18 significant digits, then to `decimals` places.
FixedDigits FixedFromReal(long double magnitude, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);  // d.ddddde+XX
  std::string text = buffer;
  const size_t e = text.find('e');
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  const int exponent = std::atoi(text.c_str() + e + 1);
  return RoundDecimal(digits, exponent + 1, decimals);
}

// FormatFixed's shortcut: the magnitude times 10^decimals rounded half up,
// straight from the binary value. The steps first round to 18 significant
// digits, which moves the value by at most 5e-18 of itself; the scaling here
// is one extended-precision product, off by at most 2^-64 of itself. Below
// 2^40 the two together stay under 6e-6 of a unit of the last decimal shown,
// so wherever the scaled fraction lies more than 2^-16 from one half, both
// round to the same digits. Near a half (and for large values or many
// decimals) only the steps can tell, and false sends the caller to them.
constexpr std::uint64_t kPowersOfTen[] = {1,      10,      100,      1000,      10000,
                                          100000, 1000000, 10000000, 100000000, 1000000000};
constexpr long double kShortcutLimit = 1099511627776.0L;  // 2^40
constexpr long double kHalfMargin = 1.0L / 65536;         // 2^-16

bool ScaledByShortcut(long double magnitude, int decimals, std::uint64_t& scaled) {
  if (decimals >= static_cast<int>(std::size(kPowersOfTen))) return false;
  const std::uint64_t power = kPowersOfTen[decimals];
  const long double product = magnitude * static_cast<long double>(power);
  if (!(product < kShortcutLimit)) return false;
  const long double whole = std::floor(product);
  const long double fraction = product - whole;  // exact: both share the grid of product
  if (fraction > 0.5L - kHalfMargin && fraction < 0.5L + kHalfMargin) return false;
  scaled = static_cast<std::uint64_t>(whole) + (fraction > 0.5L ? 1 : 0);
  return true;
}

// The text of scaled / 10^decimals.
std::string ScaledText(std::uint64_t scaled, int decimals, bool negative) {
  const std::uint64_t power = kPowersOfTen[decimals];
  char buffer[32];
  char* end = buffer;
  if (negative) *end++ = '-';
  end = std::to_chars(end, std::end(buffer), scaled / power).ptr;
  std::string text(buffer, end);
  if (decimals == 0) return text;
  text += Regional().decimalSeparator;
  std::uint64_t fraction = scaled % power;
  for (int i = decimals - 1; i >= 0; --i) {
    buffer[i] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  text.append(buffer, static_cast<size_t>(decimals));
  return text;
}

// Money is an exact decimal: its count has four fraction digits.
FixedDigits FixedFromMoney(Money money, int decimals) {
  std::int64_t count = money.Count();
  std::string digits = count == INT64_MIN ? std::string("9223372036854775808")
                                          : std::to_string(count < 0 ? -count : count);
  const int pointPosition = static_cast<int>(digits.size()) - 4;
  return RoundDecimal(digits, pointPosition, decimals);
}

std::string Joined(const FixedDigits& digits, const std::string& thousandSeparator) {
  std::string integer = digits.integer;
  if (!thousandSeparator.empty()) {
    for (int i = static_cast<int>(integer.size()) - 3; i > 0; i -= 3) {
      integer.insert(static_cast<size_t>(i), thousandSeparator);
    }
  }
  if (digits.fraction.empty()) return integer;
  return integer + Regional().decimalSeparator + digits.fraction;
}

std::string CurrencyText(const std::string& number, bool negative) {
  const RegionalSettings& r = Regional();
  const std::string& s = r.currencySymbol;
  if (!negative) {
    switch (r.currencyFormat) {
      case 1:
        return number + s;
      case 2:
        return s + " " + number;
      case 3:
        return number + " " + s;
      default:
        return s + number;
    }
  }
  const std::string& n = number;
  switch (r.negativeCurrencyFormat) {
    case 1:
      return "-" + s + n;
    case 2:
      return s + "-" + n;
    case 3:
      return s + n + "-";
    case 4:
      return "(" + n + s + ")";
    case 5:
      return "-" + n + s;
    case 6:
      return n + "-" + s;
    case 7:
      return n + s + "-";
    case 8:
      return "-" + n + " " + s;
    case 9:
      return "-" + s + " " + n;
    case 10:
      return n + " " + s + "-";
    case 11:
      return s + " " + n + "-";
    case 12:
      return s + " -" + n;
    case 13:
      return n + "- " + s;
    case 14:
      return "(" + s + " " + n + ")";
    case 15:
      return "(" + n + " " + s + ")";
    default:
      return "(" + s + n + ")";
  }
}

// The text with the regional decimal separator turned into "." and checked
// against: blanks, sign, digits, one separator, [exponent]. Empty on failure.
std::string NormalizedNumber(const std::string& text, bool allowFraction) {
  size_t begin = text.find_first_not_of(' ');
  size_t end = text.find_last_not_of(' ');
  if (begin == std::string::npos) return {};
  std::string body = text.substr(begin, end - begin + 1);
  const std::string& separator = Regional().decimalSeparator;
  std::string out;
  size_t i = 0;
  if (body[i] == '+' || body[i] == '-') out += body[i++];
  bool digits = false;
  while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
    out += body[i++];
    digits = true;
  }
  if (!allowFraction) return digits && i == body.size() ? out : std::string();
  if (!separator.empty() && body.compare(i, separator.size(), separator) == 0) {
    i += separator.size();
    out += '.';
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
      out += body[i++];
      digits = true;
    }
  }
  if (!digits) return {};
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    out += body[i++];
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) out += body[i++];
    bool exponentDigits = false;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
      out += body[i++];
      exponentDigits = true;
    }
    if (!exponentDigits) return {};
  }
  return i == body.size() ? out : std::string();
}

[[noreturn]] void FailInteger(const std::string& text) {
  throw EConvertError(Format(translate("Common", "'%s' is not a valid integer value"), text));
}

[[noreturn]] void FailFloat(const std::string& text) {
  throw EConvertError(
      Format(translate("Common", "'%s' is not a valid floating point value"), text));
}

}  // namespace

std::string FormatFixed(long double value, int decimals) {
  if (std::isnan(value) || std::isinf(value)) return FormatFixedBySteps(value, decimals);
  decimals = decimals < 0 ? 0 : decimals;
  std::uint64_t scaled = 0;
  if (ScaledByShortcut(std::fabs(value), decimals, scaled)) {
    return ScaledText(scaled, decimals, value < 0 && scaled != 0);
  }
  return FormatFixedBySteps(value, decimals);
}

std::string FormatFixedBySteps(long double value, int decimals) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  decimals = decimals < 0 ? 0 : decimals;
  FixedDigits digits = FixedFromReal(std::fabs(value), decimals);
  std::string text = Joined(digits, "");
  return value < 0 && !digits.IsZero() ? "-" + text : text;
}

std::string FormatMoneyFixed(Money money) {
  FixedDigits digits = FixedFromMoney(money, Regional().currencyDecimals);
  std::string text = Joined(digits, "");
  return money.Count() < 0 && !digits.IsZero() ? "-" + text : text;
}

std::string FormatMoney(Money money) {
  FixedDigits digits = FixedFromMoney(money, Regional().currencyDecimals);
  return CurrencyText(Joined(digits, Regional().thousandSeparator),
                      money.Count() < 0 && !digits.IsZero());
}

std::string FormatMoneyOrBlank(Money money) {
  return money.IsZero() ? std::string() : FormatMoney(money);
}

std::string FormatPercent(long double value, int decimals) {
  return FormatFixed(value, decimals) + " %";
}

std::string FormatGeneral(long double value) {
  // to_chars ignores the C locale, so the only separator in the text is the
  // one put there from the regional settings.
  char buffer[64];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text = error == std::errc() ? std::string(buffer, end) : std::string("0");
  if (size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, Regional().decimalSeparator);
  }
  return text;
}

bool TryStrToInt(const std::string& text, int& value) {
  std::string number = NormalizedNumber(text, false);
  if (number.empty()) return false;
  const char* first = number.c_str() + (number[0] == '+' ? 1 : 0);
  auto [end, error] = std::from_chars(first, number.c_str() + number.size(), value);
  return error == std::errc() && end == number.c_str() + number.size();
}

bool TryStrToFloat(const std::string& text, long double& value) {
  std::string number = NormalizedNumber(text, true);
  if (number.empty()) return false;
  const char* first = number.c_str() + (number[0] == '+' ? 1 : 0);
  if (*first == '.') {  // from_chars wants a digit before the point
    number.insert(static_cast<size_t>(first - number.c_str()), "0");
    first = number.c_str() + (number[0] == '+' ? 1 : 0);
  } else if (*first == '-' && first[1] == '.') {
    number.insert(static_cast<size_t>(first - number.c_str()) + 1, "0");
    first = number.c_str() + (number[0] == '+' ? 1 : 0);
  }
  auto [end, error] = std::from_chars(first, number.c_str() + number.size(), value);
  return error == std::errc() && end == number.c_str() + number.size();
}

int ParseInt(const std::string& text, int defaultValue) {
  if (text.empty()) return defaultValue;
  int value = 0;
  if (!TryStrToInt(text, value)) FailInteger(text);
  return value;
}

long double ParseFloat(const std::string& text, long double defaultValue) {
  if (text.empty()) return defaultValue;
  long double value = 0;
  if (!TryStrToFloat(text, value)) FailFloat(text);
  return value;
}

long double ParseFloatOr(const std::string& text, long double defaultValue) {
  long double value = 0;
  return !text.empty() && TryStrToFloat(text, value) ? value : defaultValue;
}

long double StrToFloat(const std::string& text) {
  long double value = 0;
  if (!TryStrToFloat(text, value)) FailFloat(text);
  return value;
}

Money ParseMoney(const std::string& text, Money defaultValue) {
  if (text.empty()) return defaultValue;
  long double value = ParseFloat(text, 0);
  try {
    return Money::FromReal(value);
  } catch (const EInvalidOp&) {
    FailFloat(text);
  }
}

Money ParseMoneyOr(const std::string& text, Money defaultValue) {
  try {
    return ParseMoney(text, defaultValue);
  } catch (const EConvertError&) {
    return defaultValue;
  }
}

}  // namespace ozmira
