#include "print/ReportValues.h"

#include <QCoreApplication>

#include "common/NumberText.h"
#include "common/RegionalSettings.h"
#include "print/Report.h"
#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"

namespace ozmira::print {

QString MoneyText(Money money) {
  return QString::fromStdString(FormatMoney(money));
}

QString DateText(TDateTime date) {
  return QString::fromStdString(FormatDate(date));
}

QString PercentText(long double percent) {
  return QString::fromStdString(FormatPercent(percent, 4));
}

QString GeneralNumberText(long double value) {
  QString text = QString::number(static_cast<double>(value), 'g', 15);
  return text.replace(QLatin1Char('.'), QString::fromStdString(Regional().decimalSeparator));
}

QString CreditLine(const QString& caption, const TProductSettings& settings) {
  QString line = caption + QLatin1Char(' ') + QCoreApplication::applicationName();
  const TProductInformation* product = settings.Product();
  if (product != nullptr && !product->WebAddress().empty()) {
    line += QStringLiteral(", ") + QString::fromStdString(product->WebAddress());
  }
  return line;
}

void ShowSignedMoney(ReportLabel& label, Money money) {
  label.SetText(QString::fromStdString(FormatMoneyOrBlank(money)));
  label.SetColor(money < Money() ? QColor(Qt::red) : QColor(Qt::black));
}

}  // namespace ozmira::print
