#include "print/PrintProgress.h"

#include <QCoreApplication>
#include <QLocale>

#include "print/Report.h"

namespace ozmira::print {

namespace {
int showAfterMs = 500;
}  // namespace

void PrintProgress::SetShowAfterMs(int ms) {
  showAfterMs = ms;
}

PrintProgress::PrintProgress(QWidget* parent, Report& report) : report_(report), dialog_(parent) {
  dialog_.setObjectName(QStringLiteral("PrintProgress"));
  dialog_.setWindowTitle(report.Title());
  dialog_.setWindowModality(Qt::WindowModal);
  dialog_.setAutoClose(false);
  dialog_.setAutoReset(false);
  dialog_.setMinimumDuration(showAfterMs);
  dialog_.setRange(0, 0);
  dialog_.setLabelText(QCoreApplication::translate("PrintProgress", "Preparing the pages..."));
  dialog_.setValue(0);
  report_.SetProgressHandler([this](const RenderProgress& progress) {
    const QLocale locale;
    if (progress.pagesExpected > 0) {
      dialog_.setMaximum(progress.pagesExpected);
      dialog_.setLabelText(
          QCoreApplication::translate("PrintProgress", "Page %1 of %2")
              .arg(locale.toString(progress.pagesDone), locale.toString(progress.pagesExpected)));
    } else {
      dialog_.setLabelText(QCoreApplication::translate("PrintProgress", "Page %1")
                               .arg(locale.toString(progress.pagesDone)));
    }
    // Modal, the dialog lets its Cancel button be pressed here.
    dialog_.setValue(progress.pagesDone);
    QCoreApplication::processEvents();
    return !dialog_.wasCanceled();
  });
}

PrintProgress::~PrintProgress() {
  report_.SetProgressHandler({});
}

}  // namespace ozmira::print
