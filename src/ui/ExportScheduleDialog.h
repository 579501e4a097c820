// The choices before the payment schedule is exported: CSV or an Excel
// workbook, the CSV's separator (the comma, or the regional list separator
// where it is not the comma), and whether each fiscal year gets a row of
// totals.
#pragma once

#include <QDialog>

#include "document/ScheduleExport.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace ozmira {

struct ExportScheduleChoice {
  bool workbook = false;
  ScheduleExportOptions options;
};

class ExportScheduleDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ExportScheduleDialog(QWidget* parent = nullptr);

  ExportScheduleChoice Choice() const;
  void SetChoice(const ExportScheduleChoice& choice);

 private:
  void FollowFormat();

  QComboBox* edFormat = nullptr;
  QLabel* lbSeparator = nullptr;
  QComboBox* edSeparator = nullptr;
  QCheckBox* cbYearTotals = nullptr;
  char regionalSeparator_ = ',';
};

// The dialog over parent, starting from choice; false when it is cancelled.
bool ExecuteExportScheduleDialog(QWidget* parent, ExportScheduleChoice& choice);

}  // namespace ozmira
