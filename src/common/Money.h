// Money: a signed 64-bit count of ten-thousandths of the currency unit.
//
// Sums and differences are exact; anything else goes through long double
// (80-bit extended on x86-64) and comes back with Money::FromReal, which
// rounds to the nearest ten-thousandth (ties to even). A real that does not
// fit (or is not a number) raises EInvalidOp instead of wrapping around.
#pragma once

#include <compare>
#include <cstdint>

namespace ozmira {

class Money {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Money() = default;

  static constexpr Money FromCount(std::int64_t count) {
    Money m;
    m.count_ = count;
    return m;
  }
  // Rounds to the nearest ten-thousandth, ties to even; EInvalidOp when the
  // value is out of range or not a number.
  static Money FromReal(long double value);

  constexpr std::int64_t Count() const { return count_; }
  long double ToReal() const { return static_cast<long double>(count_) / kScale; }
  constexpr bool IsZero() const { return count_ == 0; }

  static constexpr Money Max() { return FromCount(INT64_MAX); }
  static constexpr Money Min() { return FromCount(INT64_MIN); }

  friend constexpr bool operator==(Money a, Money b) = default;
  friend constexpr auto operator<=>(Money a, Money b) = default;

  // Overflow raises EInvalidOp, as the extended-precision sum would.
  friend Money operator+(Money a, Money b);
  friend Money operator-(Money a, Money b);
  Money operator-() const;
  Money& operator+=(Money other) { return *this = *this + other; }
  Money& operator-=(Money other) { return *this = *this - other; }

 private:
  std::int64_t count_ = 0;
};

// Rounds to the currency decimals D of the regional settings, halves away
// from zero. The steps run in extended precision exactly as the amounts have
// always been rounded, so a half that is not exact in binary can fall either
// way (1.005 -> 1.00, 1.015 -> 1.01, 2.345 -> 2.35).
Money RoundMoney(Money money);
// The same rounding done literally step by step; RoundMoney takes an
// equivalent integer shortcut wherever the steps cannot tell the difference.
Money RoundMoneyBySteps(Money money);

inline Money MinMoney(Money a, Money b) { return a >= b ? b : a; }
inline Money MaxMoney(Money a, Money b) { return a >= b ? a : b; }

template <class T>
constexpr T Clamp(T value, T low, T high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

}  // namespace ozmira
