// The payment coupon book, printed to PDF and read back: which coupons each
// page holds in either order, the payment split, the total with escrow, the
// late date and amount, and a loan without coupons.
#include <QtTest>
#include <functional>

#include "PrintTestSupport.h"
#include "common/Dates.h"
#include "common/Strings.h"
#include "print/PrintCouponsForm.h"
#include "print/PrintScheduleForm.h"
#include "settings/LateFeeSettings.h"

using namespace ozmira;
using namespace ozmira::testing;

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

// count payments of 100.00 without interest, monthly from 1 February 2023.
std::unique_ptr<TDocWrapper> CouponLoan(int count) {
  test::LoanTerms terms;
  terms.amount = 100.0L * count;
  terms.noPmts = count;
  auto loan = NewLoan(terms);
  loan->Customer().SetPersonName("Alex Example");
  loan->Customer().SetAddress("100 Sample Street");
  return loan;
}

std::unique_ptr<PdfDocument> PrintCoupons(TLoanDocument& loan, TOzmiraSetupPro& settings) {
  print::TPrintCupounsProForm report(loan, settings);
  return Print(report);
}

// The coupon numbers of each page, from the stubs ("Payment # n Borrower: ...").
QList<QList<int>> CouponsByPage(const PdfDocument& pdf) {
  QList<QList<int>> pages;
  for (const PdfPage& page : pdf.pages) {
    QList<int> numbers;
    for (const QString& line : page.Lines()) {
      if (line.startsWith(QStringLiteral("Payment # ")) && line.contains("Borrower:")) {
        numbers << line.section(QLatin1Char(' '), 2, 2).toInt();
      }
    }
    pages << numbers;
  }
  return pages;
}

// How far below the top of the coupon's "Borrower:" a word stands, in mm.
double BelowBorrower(const PdfPage& page, const PdfWord& word) {
  return (word.box.top() - page.Find(QStringLiteral("Borrower:")).at(0).box.top()) / kPointsPerMm;
}

// The longest text any label of the report holds, after printing.
qsizetype LongestLabel(const print::Report& report) {
  qsizetype longest = 0;
  std::function<void(const print::ReportBand&)> visit = [&](const print::ReportBand& band) {
    for (const auto& element : band.Elements()) {
      if (const auto* label = dynamic_cast<const print::ReportLabel*>(element.get()))
        longest = std::max(longest, label->Text().size());
    }
    for (const auto& child : band.Children()) visit(*child);
  };
  for (print::BandKind kind :
       {print::BandKind::PageHeader, print::BandKind::Title, print::BandKind::ColumnHeader,
        print::BandKind::Detail, print::BandKind::SubDetail, print::BandKind::GroupFooter,
        print::BandKind::Summary, print::BandKind::PageFooter}) {
    if (const print::ReportBand* band = report.Band(kind)) visit(*band);
  }
  return longest;
}

// Characters that steer or hide text instead of showing it.
QString ControlsIn(const PdfDocument& pdf) {
  QString found;
  for (const PdfPage& page : pdf.pages) {
    for (const QString& line : page.Lines()) {
      for (const QChar c : line) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
          found += QStringLiteral("U+%1 ").arg(c.unicode(), 4, 16, QLatin1Char('0'));
      }
    }
  }
  return found;
}

}  // namespace

class CouponBookTest : public QObject {
  Q_OBJECT

 private slots:
  void order_data();
  void order();
  void paymentSplit_data();
  void paymentSplit();
  void totalIncludesEscrow();
  void lateDateAndAmount_data();
  void lateDateAndAmount();
  void lenderAndNotes();
  void noCouponsNoPages();
  void everyRunStartsAgain();
  void hostileTextsArePrintedCleaned_data();
  void hostileTextsArePrintedCleaned();
};

void CouponBookTest::order_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<int>("perPage");
  QTest::addColumn<bool>("readyToBeCut");
  QTest::addColumn<double>("space");
  QTest::addColumn<QList<QList<int>>>("expected");
  QTest::newRow("8 natural") << 8 << 4 << false << 0.1
                             << QList<QList<int>>{{1, 2, 3, 4}, {5, 6, 7, 8}};
  QTest::newRow("10 ready to be cut")
      << 10 << 4 << true << 0.1 << QList<QList<int>>{{1, 4, 7, 10}, {2, 5, 8}, {3, 6, 9}};
  QTest::newRow("3 ready to be cut") << 3 << 4 << true << 0.1 << QList<QList<int>>{{1, 2, 3}};
  QTest::newRow("9 natural") << 9 << 4 << false << 0.1
                             << QList<QList<int>>{{1, 2, 3, 4}, {5, 6, 7, 8}, {9}};
  // More per page than fit: as many as fit, and the piles still in order.
  QTest::newRow("10 ready to be cut, 9 a page")
      << 10 << 9 << true << 0.1 << QList<QList<int>>{{1, 4, 7, 10}, {2, 5, 8}, {3, 6, 9}};
  QTest::newRow("10 natural, 9 a page")
      << 10 << 9 << false << 0.1 << QList<QList<int>>{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10}};
  QTest::newRow("5 ready to be cut, an inch apart")
      << 5 << 4 << true << 1.0 << QList<QList<int>>{{1, 3, 5}, {2, 4}};
  // Below one per page prints one per page.
  QTest::newRow("3 natural, 0 a page")
      << 3 << 0 << false << 0.1 << QList<QList<int>>{{1}, {2}, {3}};
}

void CouponBookTest::order() {
  QFETCH(int, count);
  QFETCH(int, perPage);
  QFETCH(bool, readyToBeCut);
  QFETCH(double, space);
  QFETCH(QList<QList<int>>, expected);
  PrintFixture fixture;
  fixture.Settings().SetCouponsPerPage(perPage);
  fixture.Settings().SetReadyToBeCut(readyToBeCut);
  fixture.Settings().SetCouponSpace(space);
  auto loan = CouponLoan(count);
  QCOMPARE(CouponsByPage(*PrintCoupons(*loan, fixture.Settings())), expected);
}

void CouponBookTest::paymentSplit_data() {
  QTest::addColumn<double>("rate");
  QTest::addColumn<double>("payment");
  QTest::addColumn<QStringList>("split");   // the captions, top to bottom
  QTest::addColumn<QList<double>>("tops");  // their distance below "Borrower:", mm
  QTest::newRow("principal and interest")
      << 12.0 << 0.0 << QStringList{"Principal", "Interest"} << QList<double>{14.2, 21.2};
  QTest::newRow("no interest") << 0.0 << 0.0 << QStringList{"Principal"} << QList<double>{14.2};
  // 1 % a month on 10000 is 100.00: a payment of 100 pays interest only.
  QTest::newRow("no principal") << 12.0 << 100.0 << QStringList{"Interest"} << QList<double>{14.2};
}

void CouponBookTest::paymentSplit() {
  QFETCH(double, rate);
  QFETCH(double, payment);
  QFETCH(QStringList, split);
  QFETCH(QList<double>, tops);
  PrintFixture fixture;
  test::LoanTerms terms;
  terms.amount = 10000;
  terms.rate = rate;
  terms.noPmts = 12;
  terms.payment = payment;
  auto loan = NewLoan(terms, payment > 0 ? sfNothing : sfPayment);
  const auto pdf = PrintCoupons(*loan, fixture.Settings());
  const PdfPage& page = pdf->pages[0];
  // The first coupon: its split lines, whatever the coupons below show.
  const double couponHeight = 58.2;
  QStringList captions;
  QList<double> found;
  for (const QString& caption : {QStringLiteral("Principal"), QStringLiteral("Interest")}) {
    for (const PdfWord& word : page.Find(caption)) {
      const double below = BelowBorrower(page, word);
      if (below > 0 && below < couponHeight - 2) {
        captions << caption;
        found << below;
      }
    }
  }
  QCOMPARE(captions, split);
  QCOMPARE(found.size(), tops.size());
  for (qsizetype i = 0; i < tops.size(); ++i) QVERIFY(qAbs(found[i] - tops[i]) < 0.5);
}

void CouponBookTest::totalIncludesEscrow() {
  PrintFixture fixture;
  auto loan = CouponLoan(2);
  loan->SetDefaultEscrowPayment(test::Amount(25));
  const PdfPage page = PrintCoupons(*loan, fixture.Settings())->pages[0];
  QVERIFY(page.Lines().contains(QStringLiteral("2. Date Total Amount Paid: $125.00 $131.25")));
  QVERIFY(page.Find(QStringLiteral("Taxes")).empty());
  QVERIFY(page.Find(QStringLiteral("$25.00")).empty());
}

void CouponBookTest::lateDateAndAmount_data() {
  QTest::addColumn<int>("days");
  QTest::addColumn<double>("percent");
  QTest::addColumn<double>("maxAmount");
  QTest::addColumn<QString>("lateDate");
  QTest::addColumn<QString>("lateAmount");
  // Due 1 February 2023, 200.00.
  QTest::newRow("5 % capped at 10") << 10 << 5.0 << 10.0 << "02/11/2023"
                                    << "$210.00";
  QTest::newRow("1 % under the cap") << 10 << 1.0 << 10.0 << "02/11/2023"
                                     << "$202.00";
  QTest::newRow("fixed fee") << 5 << 0.0 << 25.0 << "02/06/2023"
                             << "$225.00";
  QTest::newRow("no grace, no fee") << 0 << 5.0 << 10.0 << "02/01/2023"
                                    << "$200.00";
}

void CouponBookTest::lateDateAndAmount() {
  QFETCH(int, days);
  QFETCH(double, percent);
  QFETCH(double, maxAmount);
  QFETCH(QString, lateDate);
  QFETCH(QString, lateAmount);
  PrintFixture fixture;
  TLateFeeSettings& terms = fixture.Settings().LateFees();
  terms.SetDays(days);
  terms.SetPercent(percent);
  terms.SetAmount(test::Amount(maxAmount));
  test::LoanTerms loanTerms;
  loanTerms.amount = 2000;
  loanTerms.noPmts = 10;
  auto loan = NewLoan(loanTerms);
  const QStringList lines = PrintCoupons(*loan, fixture.Settings())->pages[0].Lines();
  // The first coupon: the late date under "If Payment is Delayed After:",
  // the late amount beside the total.
  const qsizetype after = lines.indexOf(QStringLiteral("1 Delayed After:"));
  QVERIFY2(after > 0, qPrintable(lines.join('\n')));
  QCOMPARE(lines.value(after + 1), lateDate);
  QVERIFY(lines.contains(QStringLiteral("2. Date Total Amount Paid: $200.00 ") + lateAmount));
}

void CouponBookTest::lenderAndNotes() {
  PrintFixture fixture;
  fixture.Settings().SetName("Acme Lending");
  fixture.Settings().SetAddress("1 Main St");
  fixture.Settings().SetCity("Springfield");
  fixture.Settings().SetState("IL");
  fixture.Settings().SetZIP("62701");
  // The default note as an options dialog saved it unasked, with the
  // sample phone: it follows the company's phone all the same.
  fixture.Settings().SetNote2("Finance officer, Phone 555-0100");
  fixture.Settings().SetPhone("555-0199");
  fixture.Settings().SetNote0("Thank you");
  auto loan = CouponLoan(1);
  const QStringList lines = PrintCoupons(*loan, fixture.Settings())->pages[0].Lines();
  QVERIFY(lines.contains(QStringLiteral("Acme Lending Thank you")));
  QVERIFY(lines.contains(QStringLiteral("1 Main St For inquiries, please call:")));
  QVERIFY(lines.contains(QStringLiteral("Springfield, IL 62701 Finance officer, Phone 555-0199")));
  // No web address the product does not have.
  QVERIFY(lines.contains(QStringLiteral("Generated by: Ozmira Professional Edition")));
}

void CouponBookTest::noCouponsNoPages() {
  PrintFixture fixture;
  auto loan = CouponLoan(0);
  print::TPrintCupounsProForm report(*loan, fixture.Settings());
  QVERIFY(report.NothingToPrint());
  int pages = -1;
  QVERIFY(print::RenderPdf(report, &pages).isEmpty());
  QCOMPARE(pages, 0);
  QTemporaryDir folder;
  const std::string target = folder.filePath(QStringLiteral("book.pdf")).toStdString();
  QVERIFY_THROWS_EXCEPTION(Exception, print::WritePdf(report, target));
  QVERIFY(!QFile::exists(QString::fromStdString(target)));
}

void CouponBookTest::everyRunStartsAgain() {
  PrintFixture fixture;
  auto loan = CouponLoan(10);
  print::TPrintCupounsProForm report(*loan, fixture.Settings());
  const auto first = CouponsByPage(*Print(report));
  QCOMPARE(first.size(), 3);
  QCOMPARE(CouponsByPage(*Print(report)), first);
}

// Texts of a hostile document, on both printouts that carry the borrower:
// no control character reaches the PDF, and a name of 15 MB is cut for
// print (the report holds no more than a form can show).
void CouponBookTest::hostileTextsArePrintedCleaned_data() {
  QTest::addColumn<QByteArray>("name");
  QTest::addColumn<QString>("printed");  // a word of it the PDF shows
  QTest::newRow("escape sequences")
      << QByteArray("Alex\x1b[2J\x1b]0;title\x07 Example") << "Example";
  QTest::newRow("bidi override") << QByteArray("Alex \u202eelpmaxE\u202c \u2066x\u2069")
                                 << "elpmaxE";
  QTest::newRow("NUL and C1") << QByteArray("Alex\0\u009b\u0085Example", 16) << "Example";
  QByteArray zalgo("Zalgo");
  for (int i = 0; i < 5000; ++i) zalgo += "\u0336";
  QTest::newRow("5,000 combining marks") << zalgo << "Zalgo";
  QTest::newRow("15 MB") << QByteArray(15 * 1024 * 1024, 'N') << "NNNN";
}

void CouponBookTest::hostileTextsArePrintedCleaned() {
  QFETCH(QByteArray, name);
  QFETCH(QString, printed);
  PrintFixture fixture;
  fixture.Settings().SetNote0("Pay \u202eon time\x1b[0m");
  auto loan = CouponLoan(1);
  loan->Customer().SetPersonName(name.toStdString());
  loan->Customer().SetAddress("1 Main St\r\n\x1b[31mRed");

  print::TPrintCupounsProForm coupons(*loan, fixture.Settings());
  const auto couponsPdf = Print(coupons);
  print::TPrintScheduleForm schedule(*loan, fixture.Settings());
  const auto schedulePdf = Print(schedule);
  for (const PdfDocument* pdf : {couponsPdf.get(), schedulePdf.get()}) {
    QVERIFY(!pdf->pages.empty());
    QCOMPARE(ControlsIn(*pdf), QString());
    QVERIFY(pdf->pages[0].Lines().join('\n').contains(printed));
  }
  const qsizetype mostShown = static_cast<qsizetype>(kDisplayTextLimit) + 100;
  QVERIFY(LongestLabel(coupons) < mostShown);
  QVERIFY(LongestLabel(schedule) < mostShown);
  QCOMPARE(loan->Customer().PersonName(), name.toStdString());  // the document keeps it
}

QTEST_MAIN(CouponBookTest)
#include "CouponBookTest.moc"
