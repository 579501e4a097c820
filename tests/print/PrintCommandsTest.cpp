// The print commands as the main window calls them: the preview at 80 %,
// printing from it running the report again, and Save as PDF through its
// save dialog.
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QtTest>

#include "PrintTestSupport.h"
#include "print/PrintProgress.h"
#include "print/PrintScheduleForm.h"

using namespace ozmira;
using namespace ozmira::testing;

namespace {

std::unique_ptr<TDocWrapper> Loan(int noPmts) {
  test::LoanTerms terms;
  terms.amount = 100.0L * noPmts;
  terms.rate = noPmts > 0 ? 6 : 0;
  terms.noPmts = noPmts;
  auto loan = NewLoan(terms, noPmts > 0 ? sfPayment : sfNothing);
  loan->Customer().SetPersonName("Alex Example");
  return loan;
}

}  // namespace

class PrintCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void previewAtEightyPercentPrintsTheSamePages();
  void saveAsPdf();
  void nothingToPrint();
  void longRunsShowTheirPagesAndCancelWritesNothing();
};

void PrintCommandsTest::previewAtEightyPercentPrintsTheSamePages() {
  PrintFixture fixture;
  auto loan = Loan(120);
  QTemporaryDir folder;
  const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
  qreal zoom = 0;
  int previewPages = 0;
  WhenShown<QPrintPreviewDialog>([&](QPrintPreviewDialog& dialog) {
    auto* view = dialog.findChild<QPrintPreviewWidget*>();
    zoom = view->zoomFactor();
    previewPages = view->pageCount();
    // Print from the preview, to a file instead of a printer.
    dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog.printer()->setOutputFileName(printed);
    view->print();
    dialog.accept();
  });
  print::PreviewSchedule(nullptr, *loan, fixture.Settings());
  QCOMPARE(zoom, 0.8);
  int pages = 0;
  print::RenderPdf(*print::CreateReport(print::ReportKind::Schedule, *loan, fixture.Settings()),
                   &pages);
  QCOMPARE(pages, 3);
  QCOMPARE(previewPages, pages);

  QFile file(printed);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const auto pdf = ReadPdf(file.readAll());
  QCOMPARE(static_cast<int>(pdf->pages.size()), previewPages);
  QVERIFY(pdf->pages[0].Text().contains(QStringLiteral("Customer's Name: Alex Example")));
  QVERIFY(pdf->pages[0].Lines().contains(QStringLiteral("1 2 3 4 5 6 7")));
}

void PrintCommandsTest::saveAsPdf() {
  PrintFixture fixture;
  auto loan = Loan(12);
  QTemporaryDir folder;
  const QString target = folder.filePath(QStringLiteral("book"));  // the suffix comes
  QString suggested;
  WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    // Typed as a user types it: no change of folder for the dialog to load.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    suggested = name->text();
    name->setText(target);
    static_cast<QDialog&>(dialog).accept();  // as the Save button does
  });
  QVERIFY(print::SaveCouponsAsPdf(nullptr, *loan, fixture.Settings()));
  QCOMPARE(suggested, QStringLiteral("Payment Book - Alex Example.pdf"));
  QFile file(target + QStringLiteral(".pdf"));
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(ReadPdf(file.readAll())->pages.size(), size_t{3});

  // Cancelled: nothing written.
  WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
  QVERIFY(!print::SaveScheduleAsPdf(nullptr, *loan, fixture.Settings()));
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"book.pdf"});
}

void PrintCommandsTest::nothingToPrint() {
  PrintFixture fixture;
  auto loan = Loan(0);
  // Raised before any dialog opens; a dialog would block the test.
  QVERIFY_THROWS_EXCEPTION(Exception, print::PreviewCoupons(nullptr, *loan, fixture.Settings()));
  QVERIFY_THROWS_EXCEPTION(Exception, print::SaveCouponsAsPdf(nullptr, *loan, fixture.Settings()));
}

void PrintCommandsTest::longRunsShowTheirPagesAndCancelWritesNothing() {
  PrintFixture fixture;
  auto loan = Loan(4095);
  QTemporaryDir folder;
  // Shown at once, as a long run shows it after half a second.
  print::PrintProgress::SetShowAfterMs(0);
  const auto restore = qScopeGuard([] { print::PrintProgress::SetShowAfterMs(500); });

  // Cancelled on the first page it shows: no file, not even a temporary.
  QStringList labels;
  WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
        ->setText(folder.filePath(QStringLiteral("book.pdf")));
    static_cast<QDialog&>(dialog).accept();
    WhenShown<QProgressDialog>([&](QProgressDialog& progress) {
      labels << progress.labelText();
      progress.cancel();
    });
  });
  QVERIFY_THROWS_EXCEPTION(EAbort, print::SaveCouponsAsPdf(nullptr, *loan, fixture.Settings()));
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
  QVERIFY(!labels.isEmpty());

  // Let run, the pages counted up to all of them.
  auto report = print::CreateReport(print::ReportKind::Schedule, *loan, fixture.Settings());
  QList<print::RenderProgress> told;
  report->SetProgressHandler([&](const print::RenderProgress& progress) {
    told << progress;
    return true;
  });
  int pages = 0;
  print::RenderPdf(*report, &pages);
  QVERIFY(pages > 1);
  QCOMPARE(told.size(), pages);
  QCOMPARE(told.last().pagesDone, pages);
  QCOMPARE(told.last().pagesExpected, pages);
  for (qsizetype i = 0; i < told.size(); ++i) {
    QCOMPARE(told[i].pagesDone, static_cast<int>(i) + 1);
    // Estimated from the lines of the page just done: never short of the
    // pages done, and once past the title's page within a page of the end.
    QVERIFY(told[i].pagesExpected >= told[i].pagesDone);
    if (i > 0) QVERIFY(qAbs(told[i].pagesExpected - pages) <= 1);
  }
}

QTEST_MAIN(PrintCommandsTest)
#include "PrintCommandsTest.moc"
