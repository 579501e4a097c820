#include "print/PrintCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <exception>
#include <string_view>

#include "common/Exceptions.h"
#include "common/Strings.h"
#include "document/FileContent.h"
#include "document/LoanDocument.h"
#include "print/PrintCouponsForm.h"
#include "print/PrintDisclosureForm.h"
#include "print/PrintProgress.h"
#include "print/PrintScheduleForm.h"

namespace ozmira::print {

namespace {

constexpr double kPreviewZoom = 0.8;
// Fine enough that no rounding of millimetres shows, in the preview too.
constexpr int kResolution = 1200;

// The translation context of the commands' texts.
class PrintCommands {
  Q_DECLARE_TR_FUNCTIONS(PrintCommands)
};

[[noreturn]] void FailNothingToPrint(const Report& report) {
  throw Exception(
      PrintCommands::tr("There is nothing to print in \"%1\": the loan has no payments.")
          .arg(report.Title())
          .toStdString());
}

// The preview at a fixed zoom, with the dialog's fit buttons released so
// that they do not claim a fit the pages are not shown at.
void ShowAtZoom(QPrintPreviewDialog& dialog, qreal zoom) {
  for (const char* name : {"fitWidthAction", "fitPageAction"}) {
    auto* action = dialog.findChild<QAction*>(QLatin1String(name));
    if (action == nullptr) continue;
    QActionGroup* group = action->actionGroup();
    if (group) group->setExclusive(false);
    action->setChecked(false);
    if (group) group->setExclusive(true);
  }
  if (auto* view = dialog.findChild<QPrintPreviewWidget*>()) view->setZoomFactor(zoom);
}

// The report's title and the borrower, as a file name.
QString SuggestedName(const QString& title, const TLoanDocument& document) {
  QString name = title;
  // Short and without control characters: a file name to offer, not the record.
  constexpr std::size_t kLongestName = 60;
  const QString borrower =
      QString::fromStdString(DisplayText(document.Customer().PersonName(), kLongestName)).trimmed();
  if (!borrower.isEmpty()) name += QStringLiteral(" - ") + borrower;
  name.replace(QLatin1Char('/'), QLatin1Char('-'));
  return name + QStringLiteral(".pdf");
}

}  // namespace

std::unique_ptr<Report> CreateReport(ReportKind kind, TLoanDocument& document,
                                     TOzmiraSetupPro& settings) {
  if (kind == ReportKind::Coupons) {
    return std::make_unique<TPrintCupounsProForm>(document, settings);
  }
  if (kind == ReportKind::Disclosure) {
    return std::make_unique<PrintDisclosureForm>(document, settings);
  }
  return std::make_unique<TPrintScheduleForm>(document, settings);
}

QByteArray RenderPdf(Report& report, int* pages) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  int count = 0;
  {
    // The writer finishes the file when it goes.
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    writer.setTitle(report.Title());
    writer.setCreator(QCoreApplication::applicationName());
    count = report.Render(writer);
  }
  if (pages) *pages = count;
  return count > 0 ? buffer.data() : QByteArray();
}

void WritePdf(Report& report, const std::string& fileName) {
  int pages = 0;
  const QByteArray pdf = RenderPdf(report, &pages);
  if (pages == 0) FailNothingToPrint(report);
  ReplaceFileContent(fileName, std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())));
}

void PreviewReport(QWidget* parent, Report& report) {
  if (report.NothingToPrint()) FailNothingToPrint(report);
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(report.Title());
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setWindowTitle(report.Title());

  // An error must not pass through Qt's signal: keep it, close the
  // preview, and raise it to the caller once the dialog has returned.
  std::exception_ptr failure;
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&report, &failure, &dialog](QPrinter* device) {
                     if (failure) return;
                     try {
                       const PrintProgress progress(&dialog, report);
                       report.Render(*device);
                     } catch (...) {
                       failure = std::current_exception();
                       QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
                     }
                   });
  ShowAtZoom(dialog, kPreviewZoom);
  dialog.exec();
  if (failure) std::rethrow_exception(failure);
}

bool SaveReportAsPdf(QWidget* parent, Report& report, const QString& suggestedName) {
  if (report.NothingToPrint()) FailNothingToPrint(report);
  QFileDialog dialog(parent, PrintCommands::tr("Save as PDF"), QString(),
                     PrintCommands::tr("PDF files (*.pdf)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.selectFile(suggestedName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  // Rendered into memory first: a cancelled run leaves no file at all.
  const PrintProgress progress(parent, report);
  WritePdf(report, QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString());
  return true;
}

void PreviewSchedule(QWidget* parent, TLoanDocument& document, TOzmiraSetupPro& settings) {
  PreviewReport(parent, *CreateReport(ReportKind::Schedule, document, settings));
}

void PreviewCoupons(QWidget* parent, TLoanDocument& document, TOzmiraSetupPro& settings) {
  PreviewReport(parent, *CreateReport(ReportKind::Coupons, document, settings));
}

bool SaveScheduleAsPdf(QWidget* parent, TLoanDocument& document, TOzmiraSetupPro& settings) {
  const auto report = CreateReport(ReportKind::Schedule, document, settings);
  return SaveReportAsPdf(parent, *report, SuggestedName(report->Title(), document));
}

bool SaveCouponsAsPdf(QWidget* parent, TLoanDocument& document, TOzmiraSetupPro& settings) {
  const auto report = CreateReport(ReportKind::Coupons, document, settings);
  return SaveReportAsPdf(parent, *report, SuggestedName(report->Title(), document));
}

void PreviewDisclosure(QWidget* parent, TLoanDocument& document, TOzmiraSetupPro& settings) {
  PreviewReport(parent, *CreateReport(ReportKind::Disclosure, document, settings));
}

bool SaveDisclosureAsPdf(QWidget* parent, TLoanDocument& document, TOzmiraSetupPro& settings) {
  const auto report = CreateReport(ReportKind::Disclosure, document, settings);
  return SaveReportAsPdf(parent, *report, SuggestedName(report->Title(), document));
}

}  // namespace ozmira::print
