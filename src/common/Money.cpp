#include "common/Money.h"

#include <cmath>

#include "common/Exceptions.h"
#include "common/RegionalSettings.h"

namespace ozmira {

namespace {
// 2^63 is exact in long double; every count lies in [-2^63, 2^63).
constexpr long double kTwoTo63 = 9223372036854775808.0L;

Money FromWholeCount(long double count) {
  if (std::isnan(count) || count < -kTwoTo63 || count >= kTwoTo63) throw EInvalidOp();
  return Money::FromCount(static_cast<std::int64_t>(count));
}
}  // namespace

Money Money::FromReal(long double value) {
  // Checked before rounding: no long double in [-2^63, 2^63) rounds out of
  // that range, since near its ends every long double is a whole number.
  // llrint rounds in the current mode (to nearest, ties to even) and stores
  // the integer in one instruction.
  const long double scaled = value * kScale;
  if (!(scaled >= -kTwoTo63 && scaled < kTwoTo63)) throw EInvalidOp();
  return Money::FromCount(std::llrint(scaled));
}

void Money::RaiseOverflow() {
  throw EInvalidOp();
}

Money RoundMoneyBySteps(Money money) {
  // Each step is one extended-precision operation, in this order; the
  // integer part is kept apart so that the fraction keeps its precision.
  const long double power = CurrencyPower();
  const long double v = static_cast<long double>(money.Count()) / 10000.0L;
  const long double i = std::truncl(v);
  const long double f = v - i;
  long double t = f * power;
  t = t * 10000.0L;
  t = money.Count() >= 0 ? t + 5000.0L : t - 5000.0L;
  t = std::truncl(t / 10000.0L);
  t = t / power;
  return FromWholeCount(std::rint((i + t) * 10000.0L));
}

Money RoundMoney(Money money) {
  // The binary noise of the steps stays below 2^-27 of a unit for counts
  // under 2^50, while a count that is not a decimal half lies at least a
  // hundredth of the rounding unit away from the point where the result
  // turns. So only exact halves (and huge amounts) need the steps; every
  // other count rounds to the nearest unit in integers, with the same result
  // and a fraction of the cost. The tests compare both on millions of counts.
  constexpr std::int64_t kFastLimit = std::int64_t{1} << 50;
  const std::int64_t unit = CurrencyRoundingUnit();
  const std::int64_t count = money.Count();
  if (unit > 0 && count > -kFastLimit && count < kFastLimit) {
    // Two decimals is the usual case; a constant divisor is a multiplication.
    const std::int64_t remainder = unit == 100 ? count % 100 : count % unit;  // sign of count
    if (remainder == 0) return money;
    if (2 * remainder > unit) return Money::FromCount(count - remainder + unit);
    if (2 * remainder < -unit) return Money::FromCount(count - remainder - unit);
    if (2 * remainder != unit && 2 * remainder != -unit) {
      return Money::FromCount(count - remainder);
    }
  }
  return RoundMoneyBySteps(money);
}

}  // namespace ozmira
