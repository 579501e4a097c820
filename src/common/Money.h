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

  // Exact, and checked: overflow raises EInvalidOp, as the extended-precision
  // sum would. Inline, since the amortization makes a dozen of them per row.
  friend Money operator+(Money a, Money b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a.count_, b.count_, &sum)) [[unlikely]]
      RaiseOverflow();
    return FromCount(sum);
  }
  friend Money operator-(Money a, Money b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.count_, b.count_, &difference)) [[unlikely]]
      RaiseOverflow();
    return FromCount(difference);
  }
  Money operator-() const { return Money() - *this; }
  Money& operator+=(Money other) { return *this = *this + other; }
  Money& operator-=(Money other) { return *this = *this - other; }

 private:
  // Throws EInvalidOp (kept out of line, so this header needs no exceptions).
  [[noreturn]] static void RaiseOverflow();

  std::int64_t count_ = 0;
};

// |money| in ten-thousandths, unsigned: the most negative money has a
// magnitude too.
constexpr std::uint64_t Magnitude(Money money) {
  const std::int64_t count = money.Count();
  return count < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(count)
                   : static_cast<std::uint64_t>(count);
}

// a - b, held at the ends of the money range instead of overflowing: for
// residuals and stand-in values that must never fail.
constexpr Money SaturatingDifference(Money a, Money b) {
  std::int64_t difference = 0;
  if (!__builtin_sub_overflow(a.Count(), b.Count(), &difference)) {
    return Money::FromCount(difference);
  }
  return a < b ? Money::Min() : Money::Max();
}

// Rounds to the currency decimals D of the regional settings, halves away
// from zero. The steps run in extended precision exactly as the amounts have
// always been rounded, so a half that is not exact in binary can fall either
// way (1.005 -> 1.00, 1.015 -> 1.01, 2.345 -> 2.35).
Money RoundMoney(Money money);
// The same rounding done literally step by step; RoundMoney takes an
// equivalent integer shortcut wherever the steps cannot tell the difference.
Money RoundMoneyBySteps(Money money);

inline Money MinMoney(Money a, Money b) {
  return a >= b ? b : a;
}
inline Money MaxMoney(Money a, Money b) {
  return a >= b ? a : b;
}

template <class T>
constexpr T Clamp(T value, T low, T high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

}  // namespace ozmira
