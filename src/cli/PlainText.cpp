#include "cli/PlainText.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace ozmira::cli {

std::string MoneyText(Money money) {
  const std::int64_t count = money.Count();
  // Unsigned, so that the most negative count has a magnitude too.
  const std::uint64_t magnitude =
      count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
  std::string text = std::to_string(magnitude / Money::kScale);
  std::string fraction = std::to_string(magnitude % Money::kScale + Money::kScale).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return count < 0 ? "-" + text : text;
}

std::string RealText(long double value) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, error == std::errc() ? end : buffer);
}

std::string IsoDate(TDateTime date) {
  const YearMonthDay day = DecodeDate(date);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", day.year, day.month, day.day);
  return buffer;
}

}  // namespace ozmira::cli
