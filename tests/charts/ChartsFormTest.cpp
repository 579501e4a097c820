// The charts window on real widgets over the calculator window: its command
// beside View Schedule, what the charts hold and how their axes read in the
// user's regional settings, the what-if line, when it computes, and the
// export of a chart.
#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtTest>
#include <fstream>
#include <memory>
#include <sstream>

#include "charts/ChartsCommand.h"
#include "charts/ChartsForm.h"
#include "common/Exceptions.h"
#include "common/NumberText.h"
#include "common/RegionalSettings.h"
#include "document/LoanDocument.h"
#include "settings/RegIniFileKS.h"
#include "ui/LoanCalcShowForm.h"
#include "ui/UiTestSupport.h"

using namespace ozmira;
using ozmira::testing::Retype;
using ozmira::testing::ScopedProduct;

namespace {

std::unique_ptr<TDocWrapper> Document(const char* name) {
  std::ifstream in(std::string(OZMIRA_EXAMPLES_DIR) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto document = std::make_unique<TDocWrapper>();
  document->LoadFromText(text.str());
  document->SetState(lsConstruction);
  document->Calculate();
  document->SetModified(false);
  return document;
}

// The calculator window on a document, shown, with the charts command.
struct Calculator {
  explicit Calculator(const char* document = "mortgage-pfc.ozp") {
    auto loan = Document(document);
    doc = loan.get();
    form.AttachLoan(std::move(loan));
    command = InstallChartsWindow(form);
    form.show();
    QCoreApplication::processEvents();
  }
  ChartsForm* ShowCharts() {
    command->Action()->trigger();
    QCoreApplication::processEvents();
    return command->Form();
  }
  TLoanCalcShowForm form;
  TDocWrapper* doc = nullptr;
  ChartsCommand* command = nullptr;
};

double Sum(const QBarSet* set) {
  double sum = 0;
  for (int i = 0; i < set->count(); ++i) sum += set->at(i);
  return sum;
}

}  // namespace

class ChartsFormTest : public QObject {
  Q_OBJECT

 private slots:
  void commandStandsBesideViewScheduleAndIsRemembered();
  void chartsHoldThePaymentsAndTheYearlyTotals();
  void axesReadInTheRegionalSettings();
  void whatIfShowsTheSavingsAndLeavesTheDocumentAlone();
  void computesOncePerEditAndOnlyWhileShown();
  void followsANewLoan();
  void exportsPngAndSvg();
};

void ChartsFormTest::commandStandsBesideViewScheduleAndIsRemembered() {
  ScopedProduct product;
  {
    Calculator calc;
    QCOMPARE(InstallChartsWindow(calc.form), calc.command);
    QAction* action = calc.command->Action();
    QCOMPARE(action->text(), QStringLiteral("&Charts"));

    auto* options = calc.form.findChild<QMenu*>(QStringLiteral("OptionsMenu"));
    const QList<QAction*> items = options->actions();
    const qsizetype view = items.indexOf(calc.form.findChild<QAction*>("ViewScheduleAction"));
    QCOMPARE(items.value(view + 1), action);
    auto* bar = calc.form.findChild<QToolBar*>(QStringLiteral("MainToolBar"));
    const QList<QAction*> buttons = bar->actions();
    const qsizetype viewButton =
        buttons.indexOf(calc.form.findChild<QAction*>("ViewScheduleAction"));
    QCOMPARE(buttons.value(viewButton + 1), action);
    QCOMPARE(calc.command->Button()->text(), QStringLiteral("Charts"));

    ChartsForm* charts = calc.ShowCharts();
    QVERIFY(charts != nullptr && charts->isVisible());
    QVERIFY(action->isChecked());
    QVERIFY(product.Key().ReadBool("TLoanCalcShowForm", "ViewCharts", false));

    // Its close box hides it, and the command follows.
    charts->close();
    QVERIFY(charts->isHidden());
    QVERIFY(!action->isChecked());
    QVERIFY(!product.Key().ReadBool("TLoanCalcShowForm", "ViewCharts", true));
    calc.ShowCharts();
  }
  // Left shown: shown again with the window next time.
  Calculator again;
  QVERIFY(again.command->Form() != nullptr && again.command->Form()->isVisible());
  QVERIFY(again.command->Action()->isChecked());
}

void ChartsFormTest::chartsHoldThePaymentsAndTheYearlyTotals() {
  ScopedProduct product;
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  Calculator calc("mortgage-pfc.ozp");
  ChartsForm* charts = calc.ShowCharts();
  const TDocWrapper& loan = *calc.doc;

  QCOMPARE(charts->BalanceSeries()->count(), loan.NoPmts());
  QCOMPARE(charts->BalanceSeries()->at(0).y(), double(loan.PaymentRow(1)->Balance().ToReal()));
  QCOMPARE(charts->BalanceSeries()->at(loan.NoPmts() - 1).x(), loan.MaturityDate());
  // Only the page shown is drawn; the others when turned to.
  QCOMPARE(charts->InterestSeries()->count(), 0);
  charts->ShowPage(ChartsForm::kInterestPage);
  QCOMPARE(charts->InterestSeries()->count(), loan.NoPmts());
  QCOMPARE(charts->InterestSeries()->at(loan.NoPmts() - 1).y(),
           double(loan.TotalInterest().ToReal()));
  charts->ShowPage(ChartsForm::kYearsPage);
  // A 30-year mortgage from April 2024: 31 calendar years of payments.
  QCOMPARE(charts->PrincipalSet()->count(), 31);
  QVERIFY(qAbs(Sum(charts->PrincipalSet()) - double(loan.TotalPrincipal().ToReal())) < 0.005);
  QVERIFY(qAbs(Sum(charts->InterestSet()) - double(loan.TotalInterest().ToReal())) < 0.005);
  // No extra: no second curve, and nothing in its place in the legend.
  QVERIFY(!charts->TwinBalanceSeries()->isVisible());
}

void ChartsFormTest::axesReadInTheRegionalSettings() {
  struct Case {
    RegionalSettings settings;
    QString money;  // a mark of the balance axis
    QString date;   // the first mark of the date axis
  };
  const Case cases[] = {
      {RegionalSettings::UnitedStates(), QStringLiteral("$200,000"), QStringLiteral("01/01/2025")},
      {RegionalSettings::Germany(), QString::fromUtf8("200.000 €"), QStringLiteral("01.01.2025")},
  };
  for (const Case& c : cases) {
    ScopedProduct product;  // the charts come up closed
    // The example is written with U.S. numbers.
    Calculator calc("mortgage-pfc.ozp");
    ScopedRegionalSettings regional(c.settings);
    ChartsForm* charts = calc.ShowCharts();
    const QStringList money = charts->YAxis(ChartsForm::kBalancePage)->categoriesLabels();
    const QStringList dates = charts->XAxis(ChartsForm::kBalancePage)->categoriesLabels();
    QVERIFY2(money.contains(c.money), qPrintable(money.join(" | ")));
    QVERIFY2(money.size() >= 3 && money.size() <= 8, qPrintable(money.join(" | ")));
    QCOMPARE(dates.value(0), c.date);
    QVERIFY2(dates.size() >= 3 && dates.size() <= 8, qPrintable(dates.join(" | ")));
    charts->ShowPage(ChartsForm::kYearsPage);
    QCOMPARE(charts->XAxis(ChartsForm::kYearsPage)->categoriesLabels().value(0),
             QStringLiteral("2024"));
  }
}

void ChartsFormTest::whatIfShowsTheSavingsAndLeavesTheDocumentAlone() {
  ScopedProduct product;
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  Calculator calc("mortgage-pfc.ozp");
  const std::string before = calc.doc->SaveToText();
  ChartsForm* charts = calc.ShowCharts();

  Retype(charts->ExtraEdit(), QStringLiteral("250"));
  QCoreApplication::processEvents();
  const WhatIf& whatIf = charts->WhatIfTwin();
  QVERIFY(whatIf.HasTwin());
  const WhatIfFigures& figures = whatIf.Figures();
  QVERIFY(figures.paymentsSaved > 0);
  auto label = [&](const char* name) { return charts->findChild<QLabel*>(name)->text(); };
  QCOMPARE(label("PaymentsSaved"), QString::number(figures.paymentsSaved));
  QCOMPARE(label("InterestSaved"), QString::fromStdString(FormatMoney(figures.interestSaved)));
  QCOMPARE(label("NewLastDate"), QString::fromStdString(FormatDate(figures.maturityDate)));
  QCOMPARE(charts->TwinBalanceSeries()->count(), figures.payments);
  QVERIFY(charts->TwinBalanceSeries()->isVisible());
  QVERIFY(charts->TwinBalanceSeries()->name().contains(QStringLiteral("$250.00")));

  QVERIFY(!calc.doc->Modified());
  QCOMPARE(calc.doc->SaveToText(), before);

  // What cannot be an extra says so, and the what-if goes.
  for (const QString& text : {QStringLiteral("-5"), QStringLiteral("1x")}) {
    Retype(charts->ExtraEdit(), text);
    QCoreApplication::processEvents();
    QVERIFY(!whatIf.HasTwin());
    QVERIFY(!charts->findChild<QLabel*>("WhatIfNote")->isHidden());
    QVERIFY(label("PaymentsSaved").isEmpty());
    QVERIFY(!charts->TwinBalanceSeries()->isVisible());
  }
  Retype(charts->ExtraEdit(), QString());
  QCoreApplication::processEvents();
  QVERIFY(charts->findChild<QLabel*>("WhatIfNote")->isHidden());
  QVERIFY(!calc.doc->Modified());
}

void ChartsFormTest::computesOncePerEditAndOnlyWhileShown() {
  ScopedProduct product;
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  Calculator calc("plain-monthly.ozp");
  ChartsForm* charts = calc.ShowCharts();
  Retype(charts->ExtraEdit(), QStringLiteral("100"));
  QCoreApplication::processEvents();
  auto* amount = calc.form.findChild<QLineEdit*>(QStringLiteral("edLoanAmt"));
  Retype(amount, QStringLiteral("1500"));
  QCoreApplication::processEvents();

  // Every keystroke changes the loan: one refresh each, with the twin.
  for (char digit : {'0', '0'}) {
    const int refreshes = charts->Refreshes();
    const int payments = charts->WhatIfTwin().Figures().payments;
    QTest::keyClick(amount, digit);
    QCoreApplication::processEvents();
    QCOMPARE(charts->Refreshes(), refreshes + 1);
    QCOMPARE(charts->BalanceSeries()->count(), calc.doc->NoPmts());
    QVERIFY(charts->WhatIfTwin().Figures().payments != payments);
  }

  // Hidden, it computes nothing; shown again, it catches up at once.
  charts->hide();
  const int refreshes = charts->Refreshes();
  QTest::keyClick(amount, Qt::Key_Backspace);
  QCoreApplication::processEvents();
  QCOMPARE(charts->Refreshes(), refreshes);
  calc.command->Action()->trigger();
  QCOMPARE(charts->Refreshes(), refreshes + 1);
  QCOMPARE(charts->BalanceSeries()->at(0).y(), double(calc.doc->PaymentRow(1)->Balance().ToReal()));
}

void ChartsFormTest::followsANewLoan() {
  ScopedProduct product;
  Calculator calc("mortgage-pfc.ozp");
  ChartsForm* charts = calc.ShowCharts();
  QCOMPARE(charts->BalanceSeries()->count(), 360);
  calc.form.AttachLoan(Document("balloon.ozp"));
  QCoreApplication::processEvents();
  QCOMPARE(charts->BalanceSeries()->count(), calc.form.Loan()->NoPmts());
  QCOMPARE(charts->BalanceSeries()->count(), 84);
}

void ChartsFormTest::exportsPngAndSvg() {
  ScopedProduct product;
  Calculator calc("plain-monthly.ozp");
  ChartsForm* charts = calc.ShowCharts();
  QTemporaryDir folder;
  const QString png = folder.filePath(QStringLiteral("balance.png"));
  charts->ExportChart(ChartsForm::kBalancePage, png);
  QImage image(png);
  QVERIFY(!image.isNull());
  QCOMPARE(image.size(), charts->ChartView(ChartsForm::kBalancePage)->size());

  const QString svg = folder.filePath(QStringLiteral("years.SVG"));
  charts->ExportChart(ChartsForm::kYearsPage, svg);
  QFile file(svg);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray drawing = file.readAll();
  QVERIFY(drawing.contains("<svg"));
  QVERIFY(drawing.contains("Principal"));

  const QString nowhere = folder.filePath(QStringLiteral("missing/chart.png"));
  try {
    charts->ExportChart(ChartsForm::kBalancePage, nowhere);
    QFAIL("no error for a folder that does not exist");
  } catch (const Exception& error) {
    QVERIFY(QString::fromStdString(error.Message()).contains(nowhere));
  }
}

QTEST_MAIN(ChartsFormTest)
#include "ChartsFormTest.moc"
