// The texts of values on the printouts, in the regional formats that the
// windows use (money, dates, percentages), and the signed-money rule of
// the schedule's amount columns.
#pragma once

#include <QString>

#include "common/Dates.h"
#include "common/Money.h"

namespace ozmira::print {

class TReportLabel;

QString MoneyText(Money money);
// The short date format of the regional settings.
QString DateText(TDateTime date);
// Four decimals followed by " %".
QString PercentText(long double percent);
// The general number format: the shortest text of up to 15 significant
// digits (12, 26, 36.5), with the regional decimal separator.
QString GeneralNumberText(long double value);

// Nothing for zero; otherwise the amount, red when below zero and black
// otherwise.
void ShowSignedMoney(TReportLabel& label, Money money);

}  // namespace ozmira::print
