// ozmira-cli pdf, run as a program: the printouts of the example documents
// with the settings of the store, and its errors.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>

#include "PrintTestSupport.h"

using namespace ozmira;
using namespace ozmira::testing;

namespace {

struct Run {
  int status = -1;
  QString errors;
};

class CliRun {
 public:
  CliRun() {
    environment_ = QProcessEnvironment::systemEnvironment();
    environment_.insert(QStringLiteral("OZMIRA_REGISTRY"),
                        folder_.filePath(QStringLiteral("registry.sqlite3")));
    environment_.insert(QStringLiteral("XDG_CONFIG_HOME"),
                        folder_.filePath(QStringLiteral("config")));
    // The program picks its own platform, whatever the shell has.
    environment_.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment_.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99999"));
    environment_.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  }

  // The company of a lender that set up the program: the pages may print.
  void SetUpCompany() const {
    for (const auto& [name, value] :
         {std::pair{"Name", "Acme Lending"}, std::pair{"Address", "1 Main St"},
          std::pair{"City", "Town"}, std::pair{"ZIP", "12345"}, std::pair{"Phone", "555-0199"},
          std::pair{"PhoneAlt", ""}}) {
      QCOMPARE((*this)({"settings", "set", name, value}).status, 0);
    }
  }

  QString Path(const QString& name) const { return folder_.filePath(name); }
  QString RegistryFile() const { return folder_.filePath(QStringLiteral("registry.sqlite3")); }

  Run operator()(const QStringList& arguments) const {
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.start(QStringLiteral(OZMIRA_CLI), arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
  }

 private:
  QTemporaryDir folder_;
  QProcessEnvironment environment_;
};

QString Example(const char* name) {
  return QStringLiteral(OZMIRA_EXAMPLES_DIR "/") + QLatin1String(name);
}

// Every document shipped with the program: the examples and the manual's.
QStringList ShippedDocuments() {
  QStringList documents;
  for (const char* folder : {OZMIRA_EXAMPLES_DIR, OZMIRA_HELP_EXAMPLES_DIR}) {
    const QDir dir(QString::fromUtf8(folder));
    for (const QString& name : dir.entryList({QStringLiteral("*.ozp")}, QDir::Files))
      documents << dir.filePath(name);
  }
  return documents;
}

// An amount in cents, from the CSV's plain number or the page's money text
// (its symbol and separators dropped); a blank cell is zero.
qint64 Cents(QString text) {
  text.remove(QRegularExpression(QStringLiteral("[^0-9.-]")));
  return qRound64(text.toDouble() * 100);
}

// The payment column of the printed schedule, row by row: the words in the
// fourth column's box of every line that starts with a row number and a
// date. A zero payment prints blank.
QList<qint64> PrintedPayments(const PdfDocument& pdf) {
  // The columns' boxes from the left margin of 12.7 mm, in points.
  constexpr double kPointsPerMm = 72.0 / 25.4;
  const double rowRight = (12.7 + 16.5) * kPointsPerMm;
  const double paymentLeft = (12.7 + 74.4) * kPointsPerMm;
  const double paymentRight = (12.7 + 74.4 + 27.5) * kPointsPerMm;
  QList<qint64> payments;
  for (const PdfPage& page : pdf.pages) {
    std::vector<std::vector<PdfWord>> lines;
    for (const PdfWord& word : page.words) {
      auto line = std::find_if(lines.begin(), lines.end(), [&word](const auto& other) {
        return std::abs(other.front().box.center().y() - word.box.center().y()) <
               PdfPage::kSameLine;
      });
      if (line == lines.end()) {
        lines.push_back({word});
      } else {
        line->push_back(word);
      }
    }
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
      return a.front().box.center().y() < b.front().box.center().y();
    });
    for (auto& line : lines) {
      std::sort(line.begin(), line.end(),
                [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
      bool isRow = false;
      line.front().text.toInt(&isRow);
      if (!isRow || line.front().box.right() > rowRight || line.size() < 2 ||
          !line[1].text.contains(QLatin1Char('/')))
        continue;
      qint64 payment = 0;
      for (const PdfWord& word : line) {
        const double middle = word.box.center().x();
        if (middle > paymentLeft && middle < paymentRight) payment = Cents(word.text);
      }
      payments << payment;
    }
  }
  return payments;
}

std::unique_ptr<PdfDocument> ReadPdfFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return std::make_unique<PdfDocument>();
  return ReadPdf(file.readAll());
}

// The results of calc's JSON for the document, under the C locale.
QJsonObject CalcResults(const QString& document) {
  QProcess calc;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  calc.setProcessEnvironment(environment);
  calc.start(QStringLiteral(OZMIRA_CLI), QStringList{"calc", document, "--format", "json"});
  calc.waitForFinished(60000);
  return QJsonDocument::fromJson(calc.readAllStandardOutput())
      .object()
      .value(QStringLiteral("results"))
      .toObject();
}

qint64 CentsOf(const QJsonValue& value) {
  return qRound64(value.toDouble() * 100);
}

// The disclosure's page: millimetres from its top-left corner in points.
constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kLeftMm = 12.7, kTopMm = 12.0, kBoxWidthMm = 190.5 / 4;

// The words whose middles lie in the rectangle (millimetres on the page),
// line by line, joined by blanks.
QString TextWithin(const PdfPage& page, double leftMm, double topMm, double widthMm,
                   double heightMm) {
  PdfPage part;
  const QRectF area(leftMm * kPointsPerMm, topMm * kPointsPerMm, widthMm * kPointsPerMm,
                    heightMm * kPointsPerMm);
  for (const PdfWord& word : page.words) {
    if (area.contains(word.box.center())) part.words.push_back(word);
  }
  return part.Lines().join(QLatin1Char(' '));
}

// The text of the n-th box (from 0), heading, words and figure.
QString BoxText(const PdfPage& page, int n) {
  return TextWithin(page, kLeftMm + n * kBoxWidthMm, kTopMm + 38.0, kBoxWidthMm, 34.0);
}

// The figure of the n-th box.
QString BoxFigure(const PdfPage& page, int n) {
  return TextWithin(page, kLeftMm + n * kBoxWidthMm, kTopMm + 38.0 + 21.0, kBoxWidthMm, 13.0);
}

}  // namespace

class PdfCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void scheduleAndCoupons();
  void settingsOfTheStore();
  void errorsWriteNothing_data();
  void errorsWriteNothing();
  void engineProblemsAsCalcMeetsThem();
  void printsTheLoanThatCalcComputes();
  void neverTheSampleLenderUnasked();
  void disclosureShowsTheFiguresOfCalc();
  void disclosureLabelsAndChoices();
};

void PdfCommandTest::scheduleAndCoupons() {
  const CliRun cli;
  const QString schedule = cli.Path(QStringLiteral("schedule.pdf"));
  cli.SetUpCompany();
  Run run =
      cli({"pdf", Example("plain-monthly.ozp"), "--report", "schedule", "--output", schedule});
  QCOMPARE(run.status, 0);
  QCOMPARE(run.errors, QString());
  const auto pdf = ReadPdfFile(schedule);
  QVERIFY(pdf->pages.size() >= 2);
  const QStringList first = pdf->pages[0].Lines();
  QVERIFY(first.contains(QStringLiteral("Customer's Name: Alex Example")));
  QVERIFY(first.last().startsWith(QStringLiteral("Generated by: Ozmira Professional Edition")));

  const QString coupons = cli.Path(QStringLiteral("coupons.pdf"));
  run = cli({"pdf", Example("plain-monthly.ozp"), "--report=coupons", "--output=" + coupons});
  QCOMPARE(run.status, 0);
  // 60 payments, four to a page.
  QCOMPARE(ReadPdfFile(coupons)->pages.size(), size_t{15});
}

void PdfCommandTest::settingsOfTheStore() {
  const CliRun cli;
  {
    qputenv("OZMIRA_REGISTRY", cli.RegistryFile().toUtf8());
    TProductInformation product;
    product.SetSettingsSubkey("TMainForm");
    product.SetSettingsSection("Settings");
    TOzmiraSetupPro settings(product);
    settings.SetName("Acme Lending");
    settings.SetAddress("1 Main St");
    settings.SetCity("Town");
    settings.SetZIP("12345");
    settings.SetPhone("555-0199");
    settings.SetPhoneAlt("");
    settings.SetReadyToBeCut(false);
    settings.SetCouponsPerPage(3);
    settings.SetFiscEndMonth(6);
    settings.SetFiscEndDay(30);
    qunsetenv("OZMIRA_REGISTRY");
  }
  const QString coupons = cli.Path(QStringLiteral("coupons.pdf"));
  QCOMPARE(
      cli({"pdf", Example("plain-monthly.ozp"), "--report", "coupons", "--output", coupons}).status,
      0);
  const auto book = ReadPdfFile(coupons);
  QCOMPARE(book->pages.size(), size_t{20});
  QVERIFY(book->pages[0].Text().contains(QStringLiteral("Acme Lending")));

  // The first payment of 17 June 2024 falls in the fiscal year to June 30.
  const QString schedule = cli.Path(QStringLiteral("schedule.pdf"));
  QCOMPARE(cli({"pdf", Example("plain-monthly.ozp"), "--report", "schedule", "--output", schedule})
               .status,
           0);
  const QString text = ReadPdfFile(schedule)->pages[0].Text();
  QVERIFY(text.contains(QStringLiteral("Totals for 2024")));
  QVERIFY(text.contains(QStringLiteral("Totals for 2025")));
  QVERIFY(text.contains(QStringLiteral("Printed by: Acme Lending")));
}

void PdfCommandTest::errorsWriteNothing_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("message");
  QTest::newRow("no report") << QStringList{"pdf", Example("balloon.ozp"), "--output", "OUT"}
                             << "pdf needs --report";
  QTest::newRow("unknown report") << QStringList{"pdf",      Example("balloon.ozp"),
                                                 "--report", "book",
                                                 "--output", "OUT"}
                                  << "unknown --report value";
  QTest::newRow("no output") << QStringList{"pdf", Example("balloon.ozp"), "--report", "schedule"}
                             << "pdf needs --output";
  QTest::newRow("empty output") << QStringList{"pdf",      Example("balloon.ozp"),
                                               "--report", "schedule",
                                               "--output", ""}
                                << "option --output is empty";
  QTest::newRow("empty output after =")
      << QStringList{"pdf", Example("balloon.ozp"), "--report=schedule", "--output="}
      << "option --output is empty";
  QTest::newRow("output without a value")
      << QStringList{"pdf", Example("balloon.ozp"), "--report=schedule", "--output"}
      << "option --output needs a value";
  QTest::newRow("missing file") << QStringList{"pdf",      "no-such.ozp", "--report",
                                               "schedule", "--output",    "OUT"}
                                << "no-such.ozp";
  QTest::newRow("no coupons") << QStringList{"pdf",     "EMPTY",    "--report",
                                             "coupons", "--output", "OUT"}
                              << "nothing to print";
  QTest::newRow("no disclosure") << QStringList{"pdf",        "EMPTY",    "--report",
                                                "disclosure", "--output", "OUT"}
                                 << "nothing to print";
  QTest::newRow("not a document") << QStringList{"pdf",      "NOTDOC",   "--report",
                                                 "schedule", "--output", "OUT"}
                                  << "not a loan document";
  QTest::newRow("strict") << QStringList{"pdf",      "EMPTY", "--report", "schedule",
                                         "--output", "OUT",   "--strict"}
                          << "not used as stored (--strict)";
}

void PdfCommandTest::errorsWriteNothing() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, message);
  const CliRun cli;
  cli.SetUpCompany();
  const QString output = cli.Path(QStringLiteral("out.pdf"));
  // An old file that must stay as it is.
  {
    QFile old(output);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  const QString empty = cli.Path(QStringLiteral("empty.ozp"));
  {
    QFile file(empty);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Loan]\r\nNoPmts=0\r\nAmount=0\r\nInterestRate=x\r\n");
  }
  const QString notDocument = cli.Path(QStringLiteral("notes.txt"));
  {
    QFile file(notDocument);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Dear borrower,\nplease find enclosed\n");
  }
  arguments.replaceInStrings(QStringLiteral("OUT"), output);
  arguments.replaceInStrings(QStringLiteral("EMPTY"), empty);
  arguments.replaceInStrings(QStringLiteral("NOTDOC"), notDocument);
  const Run run = cli(arguments);
  QCOMPARE(run.status, 1);
  QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
  // A mistake on pdf's command line shows pdf's usage, not calc's.
  if (run.errors.contains(QStringLiteral("Usage:"))) {
    QVERIFY2(run.errors.contains(QStringLiteral("Usage: ozmira-cli pdf")), qPrintable(run.errors));
    QVERIFY2(!run.errors.contains(QStringLiteral("ozmira-cli calc")), qPrintable(run.errors));
  }
  QFile old(output);
  QVERIFY(old.open(QIODevice::ReadOnly));
  QCOMPARE(old.readAll(), QByteArray("old"));
  QCOMPARE(QDir(cli.Path(QString())).entryList({"*.pdf*", ".*pdf*"}, QDir::Files | QDir::Hidden),
           QStringList{"out.pdf"});
}

void PdfCommandTest::engineProblemsAsCalcMeetsThem() {
  const CliRun cli;
  cli.SetUpCompany();
  // Payments that would fall due after the year 9999: calculating the loan
  // fails as calc's does, saying so once, and nothing is written.
  QFile example(Example("plain-monthly.ozp"));
  QVERIFY(example.open(QIODevice::ReadOnly));
  QByteArray document = example.readAll();
  document.replace("FirstDueDate22=45460", "FirstDueDate22=2958000");
  const QString far = cli.Path(QStringLiteral("far.ozp"));
  QFile file(far);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(document);
  file.close();

  QCOMPARE(cli({"calc", far}).status, 1);
  for (const char* report : {"coupons", "schedule", "disclosure"}) {
    const QString output = cli.Path(QStringLiteral("out.pdf"));
    const Run run = cli({"pdf", far, "--report", report, "--output", output});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.errors.count(QStringLiteral("Period too long!")), 1);
    QVERIFY(!QFile::exists(output));
  }
}

// The pages show the loan calc computes: the payment column of every
// shipped document's schedule is calc's CSV, the coupons its payments.
void PdfCommandTest::printsTheLoanThatCalcComputes() {
  const CliRun cli;
  const QStringList documents = ShippedDocuments();
  QVERIFY(documents.size() >= 16);
  for (const QString& document : documents) {
    for (const QStringList& solve : {QStringList{}, QStringList{"--solve", "payment"}}) {
      const QString what = document + QLatin1Char(' ') + solve.join(QLatin1Char(' '));
      QProcess calc;
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
      calc.setProcessEnvironment(environment);
      calc.start(QStringLiteral(OZMIRA_CLI),
                 QStringList{"calc", document, "--format", "csv"} + solve);
      QVERIFY(calc.waitForFinished(60000));
      // The payment column, and what each coupon asks: payment and escrow.
      QList<qint64> expected, payments;
      const QStringList rows = QString::fromUtf8(calc.readAllStandardOutput())
                                   .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
      for (const QString& row : rows.mid(1)) {
        const QStringList cells = row.split(QLatin1Char(','));
        expected << Cents(cells.value(3));
        if (expected.last() > 0) payments << expected.last() + Cents(cells.value(7));
      }
      QVERIFY2(!expected.isEmpty(), qPrintable(what));

      const QString schedule = cli.Path(QStringLiteral("schedule.pdf"));
      const Run run = cli(QStringList{"pdf", document, "--report", "schedule", "--output", schedule,
                                      "--with-default-lender"} +
                          solve);
      QVERIFY2(run.status == 0, qPrintable(what + run.errors));
      QCOMPARE(PrintedPayments(*ReadPdfFile(schedule)), expected);

      const QString coupons = cli.Path(QStringLiteral("coupons.pdf"));
      QCOMPARE(cli(QStringList{"pdf", document, "--report", "coupons", "--output", coupons,
                               "--with-default-lender"} +
                   solve)
                   .status,
               0);
      QList<qint64> totals;
      const auto book = ReadPdfFile(coupons);
      for (const PdfPage& page : book->pages) {
        for (const QString& line : page.Lines()) {
          const qsizetype at = line.indexOf(QStringLiteral("Total Amount Paid: "));
          if (at >= 0) totals << Cents(line.mid(at + 19).section(QLatin1Char(' '), 0, 0));
        }
      }
      // The book is in ready-to-be-cut order: the same amounts, not in turn.
      std::sort(totals.begin(), totals.end());
      std::sort(payments.begin(), payments.end());
      QVERIFY2(totals == payments, qPrintable(what));
    }
  }
}

// A borrower's paper never names the sample lender unless asked for: the
// command refuses, writes nothing and says how to set the company.
void PdfCommandTest::neverTheSampleLenderUnasked() {
  const CliRun cli;
  const QString output = cli.Path(QStringLiteral("book.pdf"));
  const QStringList print{"pdf", Example("plain-monthly.ozp"), "--report", "coupons", "--output",
                          output};
  Run run = cli(print);
  QCOMPARE(run.status, 1);
  QVERIFY2(run.errors.contains(QStringLiteral("ozmira-cli settings set Name")),
           qPrintable(run.errors));
  QVERIFY(run.errors.contains(QStringLiteral("--with-default-lender")));
  QCOMPARE(QDir(cli.Path(QString())).entryList({"*.pdf*", ".*pdf*"}, QDir::Files | QDir::Hidden),
           QStringList());

  // Only the name set: the address and phones would still be the sample's.
  QCOMPARE(cli({"settings", "set", "Name", "Acme Lending"}).status, 0);
  run = cli(print);
  QCOMPARE(run.status, 1);
  QVERIFY2(run.errors.contains(QStringLiteral("Address, City, ZIP, Phone and PhoneAlt")),
           qPrintable(run.errors));
  QVERIFY(!QFile::exists(output));

  // Asked for, the sample prints.
  QCOMPARE(cli(print + QStringList{"--with-default-lender"}).status, 0);
  QVERIFY(ReadPdfFile(output)->pages[0].Text().contains(QStringLiteral("100 Example Street")));

  // Set up from the command line: the company and a coupon note that
  // follows its phone.
  cli.SetUpCompany();
  run = cli(print);
  QCOMPARE(run.status, 0);
  const QString page = ReadPdfFile(output)->pages[0].Text();
  QVERIFY(page.contains(QStringLiteral("Acme Lending")));
  QVERIFY(page.contains(QStringLiteral("Finance officer, Phone 555-0199")));
  QVERIFY(!page.contains(QStringLiteral("555-0100")));
  QVERIFY(!page.contains(QStringLiteral("example.com")));
}

// Every shipped document's disclosure shows calc's figures: the finance
// charge is the total of payments less the amount financed (prepaid charges
// and interest included, never the interest alone), the rate the Reg Z APR
// to two decimals (the disclosed APR where the document has one), and the
// schedule's lines add up to the total of payments.
void PdfCommandTest::disclosureShowsTheFiguresOfCalc() {
  const CliRun cli;
  const QStringList documents = ShippedDocuments();
  QVERIFY(documents.size() >= 16);
  for (const QString& document : documents) {
    const QJsonObject results = CalcResults(document);
    const qint64 total = CentsOf(results.value(QStringLiteral("TotalPayment")));
    const qint64 financed = CentsOf(results.value(QStringLiteral("AmountFinanced")));
    QCOMPARE(CentsOf(results.value(QStringLiteral("FinanceCharge"))), total - financed);

    const QString output = cli.Path(QStringLiteral("disclosure.pdf"));
    const Run run = cli(
        {"pdf", document, "--report", "disclosure", "--output", output, "--with-default-lender"});
    QVERIFY2(run.status == 0, qPrintable(document + run.errors));
    const auto pdf = ReadPdfFile(output);
    QCOMPARE(pdf->pages.size(), size_t{1});
    const PdfPage& page = pdf->pages[0];
    // The document's disclosed APR where it has one.
    const QJsonValue disclosed = results.value(QStringLiteral("DisclosedAPR"));
    const QJsonValue apr =
        disclosed.isNull() ? results.value(QStringLiteral("RegZAPR")) : disclosed;
    QCOMPARE(BoxFigure(page, 0),
             apr.isNull() ? QStringLiteral("N/A")
                          : QString::number(apr.toDouble(), 'f', 2) + QStringLiteral(" %"));
    QCOMPARE(Cents(BoxFigure(page, 1)), total - financed);
    QCOMPARE(Cents(BoxFigure(page, 2)), financed);
    QCOMPARE(Cents(BoxFigure(page, 3)), total);

    // The schedule: number, amount, when due; runs of equal payments.
    qint64 paid = 0;
    const QStringList lines = page.Lines();
    const qsizetype header = lines.indexOf(
        QStringLiteral("Number of Payments Amount of Payments When Payments Are Due"));
    QVERIFY2(header >= 0, qPrintable(document));
    for (qsizetype i = header + 1; i < lines.size() && lines[i] != QStringLiteral("Late Charge:");
         ++i) {
      const QStringList words = lines[i].split(QLatin1Char(' '));
      const int count = words.value(0).toInt();
      QVERIFY2(count > 0 && words.size() >= 3, qPrintable(document + ": " + lines[i]));
      paid += count * Cents(words[1]);
      QVERIFY2(count == 1 ? words.size() == 3 : words.value(3) == QStringLiteral("beginning"),
               qPrintable(document + ": " + lines[i]));
    }
    QCOMPARE(paid, total);
  }
}

// The labels of the form, the lender and borrower, and the choices of the
// settings: prepayment terms, estimate marks, itemization.
void PdfCommandTest::disclosureLabelsAndChoices() {
  const CliRun cli;
  cli.SetUpCompany();
  QCOMPARE(cli({"settings", "set", "Disclosure.PrepaymentPenalty", "true"}).status, 0);
  QCOMPARE(cli({"settings", "set", "Disclosure.Estimates", "true"}).status, 0);
  const QString output = cli.Path(QStringLiteral("disclosure.pdf"));
  const QStringList print{"pdf", Example("mortgage-pfc.ozp"), "--report", "disclosure", "--output",
                          output};
  QCOMPARE(cli(print).status, 0);
  auto pdf = ReadPdfFile(output);
  QCOMPARE(pdf->pages.size(), size_t{1});
  const PdfPage& page = pdf->pages[0];
  const QString text = page.Lines().join(QLatin1Char(' '));
  for (const char* expected :
       {"TRUTH IN LENDING DISCLOSURE STATEMENT",
        "Lender:",
        "Borrower:",
        "Acme Lending",
        "Phone 555-0199",
        "Sam Placeholder",
        "7 Fictional Avenue",
        "Date of loan: 04/12/2024",
        "Your payment schedule will be:",
        "Number of Payments Amount of Payments When Payments Are Due",
        "359 1420.41 e Monthly beginning 06/01/2024",
        "1 1417.95 e 05/01/2054",
        "Late Charge: If a payment is more than 10 days late, you will be charged 5 % of the "
        "payment, but not more than 10.00.",
        "Prepayment: If you pay off early, you may have to pay a penalty. You will not be "
        "entitled to a refund of part of the finance charge.",
        "See your contract documents for any additional information about nonpayment, default, "
        "any required repayment in full before the scheduled date, and prepayment refunds and "
        "penalties.",
        "e means an estimate",
        "Itemization of the Amount Financed of 235616.03",
        "Amount given to you directly 235616.03",
        "Prepaid finance charges 3650.00",
        "Prepaid interest 733.97",
        "Generated by: Ozmira Professional Edition"}) {
    QVERIFY2(text.contains(QLatin1String(expected)),
             qPrintable(QLatin1String(expected) + "\n" + text));
  }
  const QStringList boxes{
      "ANNUAL PERCENTAGE RATE The cost of your credit as a yearly rate. 6.02 % e",
      "FINANCE CHARGE The dollar amount the credit will cost you. 275729.11 e",
      "Amount Financed The amount of credit provided to you or on your behalf. 235616.03",
      "Total of Payments The amount you will have paid after you have made all payments as "
      "scheduled. 511345.14 e"};
  for (int n = 0; n < 4; ++n) QCOMPARE(BoxText(page, n), boxes[n]);

  // Without estimates and itemization, and the other prepayment terms.
  QCOMPARE(cli({"settings", "set", "Disclosure.Estimates", "false"}).status, 0);
  QCOMPARE(cli({"settings", "set", "Disclosure.Itemization", "false"}).status, 0);
  QCOMPARE(cli({"settings", "set", "Disclosure.PrepaymentPenalty", "false"}).status, 0);
  QCOMPARE(cli({"settings", "set", "Disclosure.PrepaymentRefund", "true"}).status, 0);
  QCOMPARE(cli(print).status, 0);
  pdf = ReadPdfFile(output);
  const QString plain = pdf->pages[0].Lines().join(QLatin1Char(' '));
  QVERIFY(plain.contains(QLatin1String("359 1420.41 Monthly beginning 06/01/2024")));
  QVERIFY(plain.contains(QLatin1String("you will not have to pay a penalty. You may be entitled")));
  QVERIFY(!plain.contains(QLatin1String("e means an estimate")));
  QVERIFY(!plain.contains(QLatin1String("Itemization")));
  QVERIFY(!plain.contains(QLatin1String(" e ")));
}

QTEST_MAIN(PdfCommandTest)
#include "PdfCommandTest.moc"
