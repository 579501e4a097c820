// The schedule report, printed to PDF and read back: its texts and their
// order on each page, the fiscal-year groups, what is left out, and the
// colours of the fields that do not apply and of negative amounts.
#include <QRegularExpression>
#include <QtTest>

#include "PrintTestSupport.h"
#include "common/Dates.h"
#include "common/Money.h"
#include "print/PrintScheduleForm.h"

using namespace ozmira;
using namespace ozmira::testing;

namespace {

// 25000 at 6.25 % over 60 monthly payments from 17 June 2024, 365-day year.
test::LoanTerms PlainTerms() {
  test::LoanTerms terms;
  terms.amount = 25000;
  terms.rate = 6.25;
  terms.noPmts = 60;
  terms.contractDate = test::Day(2024, 5, 17);
  terms.firstDueDate = test::Day(2024, 6, 17);
  terms.rateYear = iy365;
  return terms;
}

void SetCustomer(TLoanDocument& loan) {
  TPersonalInformation& customer = loan.Customer();
  customer.SetPersonName("Alex Example");
  customer.SetAddress("100 Sample Street");
  customer.SetCity("Exampleville");
  customer.SetState("NA");
  customer.SetZIP("00000");
}

std::unique_ptr<PdfDocument> PrintSchedule(TLoanDocument& loan, TOzmiraSetupPro& settings) {
  print::TPrintScheduleForm report(loan, settings);
  report.SetFixedPrintTime(EncodeDate(2025, 3, 4) + 0.5);
  return Print(report);
}

// The schedule's own lines (a row number and its date, or a year's
// totals), in print order across all pages.
QStringList ScheduleLines(const PdfDocument& pdf) {
  static const QRegularExpression line(QStringLiteral(R"(^(\d+ \d\d/\d\d/\d{4}|Totals for \d+))"));
  QStringList lines;
  for (const PdfPage& page : pdf.pages) {
    for (const QString& text : page.Lines()) {
      const auto match = line.match(text);
      if (match.hasMatch()) lines << match.captured(1);
    }
  }
  return lines;
}

bool IsSilver(const QColor& color) {
  return qAbs(color.red() - 0xC0) < 24 && qAbs(color.green() - 0xC0) < 24 &&
         qAbs(color.blue() - 0xC0) < 24;
}

}  // namespace

class ScheduleReportTest : public QObject {
  Q_OBJECT

 private slots:
  void pagesAndTheirTexts();
  void fiscalYearGroups_data();
  void fiscalYearGroups();
  void aprFollowsShowAPR();
  void euAPRCFollowsItsOptions();
  void fieldsThatDoNotApplyPrintInSilver();
  void amountsOfTheSchedule();
  void noPaymentsPrintsHeaderAndSummary();
  void printedByTheCompany();
  void everyRunStartsAgain();
  void outlivesItsDocument();
};

void ScheduleReportTest::pagesAndTheirTexts() {
  PrintFixture fixture;
  auto loan = NewLoan(PlainTerms());
  SetCustomer(*loan);
  const auto pdf = PrintSchedule(*loan, fixture.Settings());
  QCOMPARE(pdf->pages.size(), size_t{2});

  // The page header: title, the time printed (in the locale's time format)
  // and the page number.
  for (size_t page = 0; page < pdf->pages.size(); ++page) {
    const QString header = pdf->pages[page].Lines().value(0);
    QVERIFY2(header.startsWith(QStringLiteral("Loan Amortization 03/04/2025 12")),
             qPrintable(header));
    QVERIFY(header.endsWith(QStringLiteral(" Page: %1").arg(page + 1)));
  }
  const QStringList first = pdf->pages[0].Lines();
  const QStringList expectedHead{
      QStringLiteral("Loan Amortization"),
      QStringLiteral("Customer's Name: Alex Example"),
      QStringLiteral("Customer's Address: 100 Sample Street, Exampleville, NA 00000"),
      QStringLiteral("Loan Parameters"),
      QStringLiteral("Amortization Method U.S. rule method Loan Amount $25,000.00"),
      QStringLiteral("Contract Date 05/17/2024 Interest Rate 6.2500 %"),
      QStringLiteral("Payments Frequency Monthly US Equivalent Rate N/A"),
      QStringLiteral("Compound Period N/A Number of Payments 60"),
      QStringLiteral("First Due Date 06/17/2024 Periodic Payment $486.32"),
      QStringLiteral("Canadian Mortgage No Interest Year 365-day year"),
      QStringLiteral("Balloon Payment Mortgage Loan Prepaid Finance Charges"),
      QStringLiteral("Amount N/A Mortgage Date N/A Amount from % $0.00"),
      QStringLiteral("Date N/A Prepaid Interest N/A Fixed Amount $0.00"),
      QStringLiteral("Additional Information"),
      QStringLiteral("Total PFC $0.00 Total Principal $25,000.00 Maturity Date 05/17/2029"),
      QStringLiteral("Amt Financed $25,000.00 Total Interest $4,179.36 Last Payment $486.48"),
      QStringLiteral("APR 6.2578 % Daily Rate 0.0171 %"),
      QStringLiteral("Accumulate Cents No Total Payments $29,179.36 Pmts Per Year 12"),
      QStringLiteral("Loan Schedule"),
      QStringLiteral("Row Payment Account Periodic Principal Interest Interest"),
      QStringLiteral("# Date Balance Payment Paid Paid Due"),
      QStringLiteral("1 2 3 4 5 6 7"),
      QStringLiteral("1 06/17/2024 $25,000.00 $486.32 $353.61 $132.71"),
      QStringLiteral("2 07/17/2024 $24,646.39 $486.32 $359.71 $126.61"),
  };
  QCOMPARE(first.mid(1, expectedHead.size()), expectedHead);
  QVERIFY(first.contains(QStringLiteral("Totals for 2024 $22,472.62 $3,404.24 $2,527.38 $876.86")));

  // The next page: the column numbers, then the lines go on.
  const QStringList second = pdf->pages[1].Lines();
  QCOMPARE(second.value(1), QStringLiteral("1 2 3 4 5 6 7"));
  QCOMPARE(second.value(2), QStringLiteral("26 07/17/2026 $15,521.36 $486.32 $406.59 $79.73"));
  QVERIFY(!second.contains(QStringLiteral("Loan Parameters")));
  // The end: the last year, the summary, and the footer as on every page.
  const QStringList end = second.mid(second.size() - 5);
  QCOMPARE(end, (QStringList{
                    "60 05/17/2029 $483.99 $486.48 $483.99 $2.49",
                    "Totals for 2029 $2,431.76 $2,394.31 $37.45",
                    "Summary $29,179.36 $25,000.00 $4,179.36",
                    "Printed by: Kestrune Ltd., 100 Example Street, Springfield, 00000 Phones: "
                    "555-0100, 555-0101",
                    // The product has no web address: none is printed.
                    "Generated by: Ozmira Professional Edition",
                }));
  QCOMPARE(first.mid(first.size() - 2), end.mid(3));

  // Every row once and in order, a totals line after each calendar year.
  const QStringList schedule = ScheduleLines(*pdf);
  int row = 0;
  QStringList years;
  for (const QString& line : schedule) {
    if (line.startsWith(QStringLiteral("Totals for"))) {
      years << line.mid(11);
    } else {
      QCOMPARE(line.section(QLatin1Char(' '), 0, 0).toInt(), ++row);
    }
  }
  QCOMPARE(row, 60);
  QCOMPARE(years, (QStringList{"2024", "2025", "2026", "2027", "2028", "2029"}));
}

void ScheduleReportTest::fiscalYearGroups_data() {
  QTest::addColumn<int>("endMonth");
  QTest::addColumn<int>("endDay");
  QTest::addColumn<QStringList>("expected");
  // Payments every day from 29 June 2001.
  QTest::newRow("calendar year") << 12 << 31
                                 << QStringList{"1 06/29/2001", "2 06/30/2001", "3 07/01/2001",
                                                "4 07/02/2001", "Totals for 2001"};
  QTest::newRow("ending June 30") << 6 << 30
                                  << QStringList{"1 06/29/2001", "2 06/30/2001", "Totals for 2001",
                                                 "3 07/01/2001", "4 07/02/2001", "Totals for 2002"};
}

void ScheduleReportTest::fiscalYearGroups() {
  QFETCH(int, endMonth);
  QFETCH(int, endDay);
  QFETCH(QStringList, expected);
  PrintFixture fixture;
  test::LoanTerms terms;
  terms.amount = 400;
  terms.noPmts = 4;
  terms.paymentFrequency = 1;  // every day
  terms.contractDate = test::Day(2001, 6, 28);
  terms.firstDueDate = test::Day(2001, 6, 29);
  auto loan = NewLoan(terms);
  loan->SetFiscalYearEndMonth(endMonth);
  loan->SetFiscalYearEndDay(endDay);
  QCOMPARE(ScheduleLines(*PrintSchedule(*loan, fixture.Settings())), expected);
}

void ScheduleReportTest::aprFollowsShowAPR() {
  PrintFixture fixture;
  auto loan = NewLoan(PlainTerms());
  const QString shown = PrintSchedule(*loan, fixture.Settings())->pages[0].Text();
  QVERIFY(shown.contains(QStringLiteral("APR 6.2578 % Daily Rate 0.0171 %")));

  fixture.Settings().SetShowAPR(false);
  const PdfPage hidden = PrintSchedule(*loan, fixture.Settings())->pages[0];
  QVERIFY(hidden.Find(QStringLiteral("APR")).empty());
  QVERIFY(hidden.Lines().contains(QStringLiteral("Daily Rate 0.0171 %")));
  QVERIFY(hidden.Text().contains(QStringLiteral("Total PFC")));
  // Total Escrow is never printed, whatever the setting.
  QVERIFY(hidden.Find(QStringLiteral("Escrow")).empty());
  QVERIFY(PrintSchedule(*loan, fixture.Settings())->pages[0].Find("Escrow").empty());

  // One weekly payment on the contract date with a charge: no rate repays
  // the amount financed, and the APR prints as not applying.
  fixture.Settings().SetShowAPR(true);
  test::LoanTerms onTheDay = PlainTerms();
  onTheDay.noPmts = 1;
  onTheDay.paymentFrequency = onTheDay.compoundFrequency = kWeeklyPeriod;
  onTheDay.firstDueDate = onTheDay.contractDate;
  auto undefined = NewLoan(onTheDay);
  undefined->SetPFCPercent(1.929L);
  undefined->Calculate();
  const auto pdf = PrintSchedule(*undefined, fixture.Settings());
  QVERIFY2(pdf->pages[0].Lines().join('\n').contains(QStringLiteral("APR N/A Daily Rate")),
           qPrintable(pdf->pages[0].Lines().join('\n')));
  QVERIFY(IsSilver(pdf->InkOf(1, pdf->pages[0].Find(QStringLiteral("APR")).at(0))));
}

// Off by default, the EU APRC prints on a line of its own below the APR
// when asked, with the options' decimals: the payments whole months apart,
// (1 + 0.0625777648 / 12)^12 - 1 = 6.440416 %.
void ScheduleReportTest::euAPRCFollowsItsOptions() {
  PrintFixture fixture;
  auto loan = NewLoan(PlainTerms());
  const QString apr = QStringLiteral("APR 6.2578 % Daily Rate 0.0171 %");
  const QString cents =
      QStringLiteral("Accumulate Cents No Total Payments $29,179.36 Pmts Per Year 12");
  QStringList lines = PrintSchedule(*loan, fixture.Settings())->pages[0].Lines();
  QVERIFY(lines.indexOf(cents) == lines.indexOf(apr) + 1);
  QVERIFY(lines.filter(QStringLiteral("APRC")).isEmpty());

  fixture.Settings().SetShowEUAPRC(true);
  lines = PrintSchedule(*loan, fixture.Settings())->pages[0].Lines();
  QCOMPARE(lines.value(lines.indexOf(cents) + 1), QStringLiteral("EU APRC 6.44 %"));
  QCOMPARE(lines.value(lines.indexOf(cents) + 2), QStringLiteral("Loan Schedule"));

  fixture.Settings().SetEUAPRCDecimals(5);
  fixture.Settings().SetShowAPR(false);
  lines = PrintSchedule(*loan, fixture.Settings())->pages[0].Lines();
  QVERIFY2(lines.contains(QStringLiteral("EU APRC 6.44042 %")), qPrintable(lines.join('\n')));

  // Charges that take the whole loan amount leave no rate.
  loan->SetPFCFixedAmount(Money::FromReal(25000));
  loan->Calculate();
  lines = PrintSchedule(*loan, fixture.Settings())->pages[0].Lines();
  QVERIFY2(lines.contains(QStringLiteral("EU APRC N/A")), qPrintable(lines.join('\n')));
}

void ScheduleReportTest::fieldsThatDoNotApplyPrintInSilver() {
  PrintFixture fixture;
  auto loan = NewLoan(PlainTerms());  // U.S. rule, not Canadian, no balloon, no mortgage
  const auto pdf = PrintSchedule(*loan, fixture.Settings());
  const PdfPage& page = pdf->pages[0];
  const std::vector<PdfWord> notApplicable = page.Find(QStringLiteral("N/A"));
  QCOMPARE(notApplicable.size(), size_t{6});
  for (const PdfWord& word : notApplicable) QVERIFY(IsSilver(pdf->InkOf(1, word)));
  QVERIFY(IsSilver(pdf->InkOf(1, page.Find(QStringLiteral("Compound")).at(0))));
  QVERIFY(IsSilver(pdf->InkOf(1, page.Find(QStringLiteral("Equivalent")).at(0))));
  QCOMPARE(pdf->InkOf(1, page.Find(QStringLiteral("Amortization")).at(1)).lightness(), 0);

  // An actuarial Canadian mortgage with a balloon: the same fields apply.
  test::LoanTerms terms = PlainTerms();
  terms.method = amActuarial;
  auto actuarial = NewLoan(terms);
  actuarial->SetCanadianMortgage(true);
  actuarial->SetBalloon(true);
  actuarial->SetBalloonPos(0);
  const QString text = PrintSchedule(*actuarial, fixture.Settings())->pages[0].Text();
  QVERIFY(text.contains(QStringLiteral("Compound Period Monthly Number of Payments 60")));
  QVERIFY(!text.contains(QStringLiteral("US Equivalent Rate N/A")));
  // A balloon at position 0 prints a zero amount and the maturity date.
  QVERIFY(text.contains(QStringLiteral("Amount $0.00 Mortgage Date N/A")));
  QVERIFY(text.contains(QStringLiteral("Date 05/17/2029 Prepaid Interest N/A")));
}

void ScheduleReportTest::amountsOfTheSchedule() {
  PrintFixture fixture;
  // No interest and a payment too high: the interest columns stay empty
  // and the overpaid balance goes below zero.
  test::LoanTerms terms;
  terms.amount = 1000;
  terms.noPmts = 3;
  terms.payment = 600;
  auto loan = NewLoan(terms, sfNothing);
  const auto pdf = PrintSchedule(*loan, fixture.Settings());
  const QStringList lines = pdf->pages[0].Lines();
  QVERIFY(lines.contains(QStringLiteral("1 02/01/2023 $1,000.00 $600.00 $600.00")));
  QVERIFY(lines.contains(QStringLiteral("2 03/01/2023 $400.00 $600.00 $600.00")));
  QVERIFY(lines.contains(QStringLiteral("3 04/01/2023 -$200.00 -$200.00 -$200.00")));
  QVERIFY(lines.contains(QStringLiteral("Totals for 2023 $1,000.00 $1,000.00")));
  // The header's last payment is no schedule amount: black.
  const std::vector<PdfWord> negative = pdf->pages[0].Find(QStringLiteral("-$200.00"));
  QCOMPARE(negative.size(), size_t{4});
  QCOMPARE(pdf->InkOf(1, negative[0]).lightness(), 0);
  for (const PdfWord& word : std::vector<PdfWord>(negative.begin() + 1, negative.end())) {
    const QColor ink = pdf->InkOf(1, word);
    QVERIFY2(ink.red() > 200 && ink.green() < 60 && ink.blue() < 60, qPrintable(ink.name()));
  }
  QCOMPARE(pdf->InkOf(1, pdf->pages[0].Find(QStringLiteral("$400.00")).at(0)).lightness(), 0);
}

void ScheduleReportTest::noPaymentsPrintsHeaderAndSummary() {
  PrintFixture fixture;
  test::LoanTerms terms = PlainTerms();
  terms.noPmts = 0;
  auto loan = NewLoan(terms, sfNothing);
  const auto pdf = PrintSchedule(*loan, fixture.Settings());
  QCOMPARE(pdf->pages.size(), size_t{1});
  const QStringList lines = pdf->pages[0].Lines();
  QVERIFY(lines.contains(QStringLiteral("Loan Parameters")));
  QVERIFY(lines.contains(QStringLiteral("1 2 3 4 5 6 7")));
  QVERIFY(ScheduleLines(*pdf).isEmpty());
  // What the engine makes of a loan without payments: its one row pays it.
  QCOMPARE(lines.value(lines.size() - 3), QStringLiteral("Summary $25,000.00 $25,000.00"));
}

void ScheduleReportTest::printedByTheCompany() {
  PrintFixture fixture;
  auto loan = NewLoan(PlainTerms());
  // Nothing stored: the maker's contact record.
  const std::string defaults = fixture.Settings().CompanyLine();
  QVERIFY(defaults.starts_with("Kestrune Ltd., "));
  QVERIFY(PrintSchedule(*loan, fixture.Settings())
              ->pages[0]
              .Lines()
              .contains(QStringLiteral("Printed by: ") + QString::fromStdString(defaults)));

  fixture.Settings().SetName("Acme Lending");
  fixture.Settings().SetAddress("1 Main St");
  fixture.Settings().SetCity("Springfield");
  fixture.Settings().SetState("");
  fixture.Settings().SetZIP("");
  fixture.Settings().SetPhone("555-0199");
  fixture.Settings().SetPhoneAlt("");
  QVERIFY(PrintSchedule(*loan, fixture.Settings())
              ->pages[0]
              .Lines()
              .contains(QStringLiteral("Printed by: Acme Lending, 1 Main St, Springfield Phones: "
                                       "555-0199")));
}

void ScheduleReportTest::everyRunStartsAgain() {
  PrintFixture fixture;
  auto loan = NewLoan(PlainTerms());
  print::TPrintScheduleForm report(*loan, fixture.Settings());
  report.SetFixedPrintTime(EncodeDate(2025, 3, 4));
  const auto first = Print(report);
  const auto second = Print(report);
  QCOMPARE(second->pages.size(), first->pages.size());
  for (size_t page = 0; page < first->pages.size(); ++page) {
    QCOMPARE(second->pages[page].Lines(), first->pages[page].Lines());
  }
}

void ScheduleReportTest::outlivesItsDocument() {
  PrintFixture fixture;
  auto loan = NewLoan(PlainTerms());
  SetCustomer(*loan);
  print::TPrintScheduleForm report(*loan, fixture.Settings());
  QVERIFY(Print(report)->pages[0].Text().contains(QStringLiteral("Alex Example")));
  loan.reset();
  QCOMPARE(report.Loan(), nullptr);
  // Nothing of the loan is left to print, not even what the last run showed.
  const auto pdf = Print(report);
  QCOMPARE(pdf->pages.size(), size_t{1});
  const QString text = pdf->pages[0].Text();
  QVERIFY(!text.contains(QStringLiteral("Alex Example")));
  QVERIFY(!text.contains(QStringLiteral("$25,000.00")));
  QVERIFY(text.contains(QStringLiteral("Loan Amount\n")) || text.contains("Loan Amount "));
  QVERIFY(ScheduleLines(*pdf).isEmpty());
}

QTEST_MAIN(ScheduleReportTest)
#include "ScheduleReportTest.moc"
