// The locale-independent texts of the machine-readable outputs (JSON and
// CSV): whatever the regional settings, a point is the decimal separator
// and there are no thousands separators or currency symbols.
#pragma once

#include <string>

#include "common/Dates.h"
#include "common/Money.h"

namespace ozmira::cli {

// The exact four-decimal value without trailing zeros: 888.49, -0.5, 100000.
std::string MoneyText(Money money);
// The shortest text that reads back as the same long double, every digit
// it needs: 7.5, 0.0205479452054794520548. Only for finite values.
std::string RealText(long double value);
// The calendar date of the whole day: 2006-01-18.
std::string IsoDate(TDateTime date);

}  // namespace ozmira::cli
