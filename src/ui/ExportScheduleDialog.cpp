#include "ui/ExportScheduleDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/RegionalSettings.h"

namespace ozmira {

ExportScheduleDialog::ExportScheduleDialog(QWidget* parent)
    : QDialog(parent), regionalSeparator_(RegionalListSeparator(Regional())) {
  setObjectName(QStringLiteral("ExportScheduleDialog"));
  setWindowTitle(tr("Export Schedule"));

  edFormat = new QComboBox(this);
  edFormat->setObjectName(QStringLiteral("edFormat"));
  edFormat->addItem(tr("Excel workbook (*.xlsx)"));
  edFormat->addItem(tr("CSV, comma-separated values (*.csv)"));
  edSeparator = new QComboBox(this);
  edSeparator->setObjectName(QStringLiteral("edSeparator"));
  edSeparator->addItem(tr("Comma (,)"), QVariant(int{','}));
  edSeparator->addItem(tr("Regional list separator (%1)").arg(QLatin1Char(regionalSeparator_)),
                       QVariant(int{regionalSeparator_}));
  cbYearTotals = new QCheckBox(tr("&Totals for each fiscal year"), this);
  cbYearTotals->setObjectName(QStringLiteral("cbYearTotals"));

  auto* form = new QFormLayout;
  auto* lbFormat = new QLabel(tr("&Format:"), this);
  lbFormat->setBuddy(edFormat);
  form->addRow(lbFormat, edFormat);
  lbSeparator = new QLabel(tr("&Separator:"), this);
  lbSeparator->setBuddy(edSeparator);
  form->addRow(lbSeparator, edSeparator);
  form->addRow(QString(), cbYearTotals);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);

  connect(edFormat, &QComboBox::currentIndexChanged, this, [this] { FollowFormat(); });
  // Where the region lists with a comma there is nothing to choose.
  const bool choice = regionalSeparator_ != ',';
  lbSeparator->setVisible(choice);
  edSeparator->setVisible(choice);
  SetChoice({});
}

ExportScheduleChoice ExportScheduleDialog::Choice() const {
  ExportScheduleChoice choice;
  choice.workbook = edFormat->currentIndex() == 0;
  choice.options.separator = static_cast<char>(edSeparator->currentData().toInt());
  choice.options.yearTotals = cbYearTotals->isChecked();
  return choice;
}

void ExportScheduleDialog::SetChoice(const ExportScheduleChoice& choice) {
  edFormat->setCurrentIndex(choice.workbook ? 0 : 1);
  const int separator = edSeparator->findData(QVariant(int{choice.options.separator}));
  edSeparator->setCurrentIndex(separator < 0 ? 0 : separator);
  cbYearTotals->setChecked(choice.options.yearTotals);
  FollowFormat();
}

void ExportScheduleDialog::FollowFormat() {
  // A workbook has cells, not separators.
  const bool csv = edFormat->currentIndex() == 1;
  lbSeparator->setEnabled(csv);
  edSeparator->setEnabled(csv);
}

bool ExecuteExportScheduleDialog(QWidget* parent, ExportScheduleChoice& choice) {
  ExportScheduleDialog dialog(parent);
  dialog.SetChoice(choice);
  if (dialog.exec() != QDialog::Accepted) return false;
  choice = dialog.Choice();
  return true;
}

}  // namespace ozmira
