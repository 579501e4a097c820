// The main window's File > Export Schedule: the payment schedule as an
// Excel workbook or as CSV (document/ScheduleExport.h), the choices first,
// then the file. The schedule window's context menu offers the same action.
#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "app/DocumentDialogs.h"
#include "app/MainSingleForm.h"
#include "common/Exceptions.h"
#include "document/LoanDocument.h"
#include "document/ScheduleExport.h"
#include "ui/common/ActionListEx.h"
#include "ui/common/MessageBoxes.h"

namespace ozmira {

void TMainSingleForm::CreateExportScheduleCommand() {
  ExportScheduleAction = new QAction(this);
  ExportScheduleAction->setObjectName(QStringLiteral("ExportScheduleAction"));
  ActionList->Add(ExportScheduleAction, QStringLiteral("File"), [this](QAction& action) {
    action.setEnabled(Loan() != nullptr && Loan()->NoPmts() != 0);
  });
  connect(ExportScheduleAction, &QAction::triggered, this,
          [this] { RunGuarded([this] { ExportScheduleActionExecute(); }); });
  // Right after Export, as its second form.
  const QList<QAction*> items = FileMenu->actions();
  FileMenu->insertAction(items.value(items.indexOf(ExportAction) + 1), ExportScheduleAction);
}

void TMainSingleForm::RetranslateExportScheduleTexts() {
  ExportScheduleAction->setText(tr("Expor&t Schedule..."));
  ExportScheduleAction->setToolTip(
      tr("Export the payment schedule to a spreadsheet (Excel workbook or CSV)"));
  ExportScheduleAction->setStatusTip(ExportScheduleAction->toolTip());
}

void TMainSingleForm::ExportScheduleActionExecute() {
  if (!ExecuteExportScheduleDialog(this, exportScheduleChoice_)) Abort();
  const std::string ext = exportScheduleChoice_.workbook ? "xlsx" : "csv";
  const QString description =
      exportScheduleChoice_.workbook ? tr("Excel workbook (*.xlsx)") : tr("CSV file (*.csv)");
  ExportUi::FileDialog dialog;
  dialog.title = tr("Export Schedule").toStdString();
  dialog.filter = description.toStdString() + "|*." + ext + "|";
  dialog.defaultExt = ext;
  // Beside the document, under its name.
  const std::string document = docManager_.IsUntitled() ? std::string() : docManager_.FileName();
  if (!document.empty()) {
    const QFileInfo file(QString::fromStdString(document));
    dialog.fileName =
        (file.path() + QLatin1Char('/') + file.completeBaseName()).toStdString() + "." + ext;
  }
  const auto withExtension = [ext](const std::string& chosen) {
    const QString name = QString::fromStdString(chosen);
    return name.endsWith(QString::fromStdString("." + ext), Qt::CaseInsensitive)
               ? chosen
               : chosen + "." + ext;
  };
  dialog.writtenFileName = withExtension;
  const std::optional<std::string> chosen = Dialogs().ChooseExportFile(dialog);
  if (!chosen) Abort();
  const std::string fileName = withExtension(*chosen);
  if (exportScheduleChoice_.workbook) {
    WriteScheduleWorkbook(fileName, *Document(), exportScheduleChoice_.options);
  } else {
    WriteScheduleCsv(fileName, *Document(), exportScheduleChoice_.options);
  }
}

}  // namespace ozmira
