// A progress dialog over one run of a report (preview, printing, PDF):
// "Page 12 of 1,024" with a bar, shown only when the run takes longer than
// about half a second. Cancel stops the run at the end of the page being
// printed; the run then raises EAbort, the silent end of the command, and
// its pages are not used (a PDF is not written, a print job is aborted).
#pragma once

#include <QProgressDialog>

class QWidget;

namespace ozmira::print {

class Report;

class PrintProgress {
 public:
  // Attached to the report's runs for as long as it lives.
  PrintProgress(QWidget* parent, Report& report);
  ~PrintProgress();
  PrintProgress(const PrintProgress&) = delete;
  PrintProgress& operator=(const PrintProgress&) = delete;

  // How long a run goes before the dialog shows (tests show it at once).
  static void SetShowAfterMs(int ms);

 private:
  Report& report_;
  QProgressDialog dialog_;
};

}  // namespace ozmira::print
