#include "app/MainProForm.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "app/DocumentDialogs.h"
#include "common/Exceptions.h"
#include "common/ScopeGuard.h"
#include "document/ExportDispatcher.h"
#include "document/LoanDocument.h"
#include "print/PrintCommands.h"
#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"
#include "ui/common/ActionListEx.h"
#include "ui/common/AppProduct.h"
#include "ui/common/HelpContext.h"
#include "ui/common/Images.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/ToolBars.h"

namespace ozmira {

namespace {
constexpr int kMainWindowTopic = 6000;
constexpr int kExitTopic = 6000;
constexpr int kPrintBookTopic = 6002;
constexpr int kDisclosureTopic = 6020;
// The Import command has no page of its own.
constexpr int kImportTopic = -1;

constexpr const char* kStandardEditionExt = ".ozs";
}  // namespace

TMainProForm::TMainProForm(QWidget* parent) : TMainSingleForm(parent) {
  SetHelpContext(kMainWindowTopic);
  SetHelpContextOf(ExitAction, kExitTopic);

  // The coupon book: its command shown, its button just before Schedule.
  PrintBookAction->setVisible(true);
  SetHelpContextOf(PrintBookAction, kPrintBookTopic);
  SetActionImage(PrintBookAction, QStringLiteral("COUPON"));
  CouponButton = InsertToolButtonBefore(MainToolBar, PrintScheduleAction, PrintBookAction);
  CouponButton->setObjectName(QStringLiteral("CouponButton"));

  auto hasPayments = [this](QAction& action) {
    action.setEnabled(Loan() != nullptr && Loan()->NoPmts() != 0);
  };
  SaveCouponsPdfAction = ActionList->Add(new QAction(this), QStringLiteral("Print"), hasPayments);
  SaveCouponsPdfAction->setObjectName(QStringLiteral("SaveCouponsPdfAction"));
  SetHelpContextOf(SaveCouponsPdfAction, kPrintBookTopic);
  FileMenu->insertAction(SaveSchedulePdfAction, SaveCouponsPdfAction);
  connect(SaveCouponsPdfAction, &QAction::triggered, this,
          [this] { RunGuarded([this] { SaveCouponsPdfActionExecute(); }); });

  // The disclosure: printed and saved beside the coupons.
  PrintDisclosureAction = ActionList->Add(new QAction(this), QStringLiteral("Print"), hasPayments);
  PrintDisclosureAction->setObjectName(QStringLiteral("PrintDisclosureAction"));
  SetHelpContextOf(PrintDisclosureAction, kDisclosureTopic);
  FileMenu->insertAction(SaveCouponsPdfAction, PrintDisclosureAction);
  connect(PrintDisclosureAction, &QAction::triggered, this,
          [this] { RunGuarded([this] { PrintDisclosureActionExecute(); }); });
  SaveDisclosurePdfAction =
      ActionList->Add(new QAction(this), QStringLiteral("Print"), hasPayments);
  SaveDisclosurePdfAction->setObjectName(QStringLiteral("SaveDisclosurePdfAction"));
  SetHelpContextOf(SaveDisclosurePdfAction, kDisclosureTopic);
  // After Save Schedule as PDF: before whatever follows it.
  const QList<QAction*> fileActions = FileMenu->actions();
  const qsizetype schedulePdf = fileActions.indexOf(SaveSchedulePdfAction);
  FileMenu->insertAction(fileActions.value(schedulePdf + 1), SaveDisclosurePdfAction);
  connect(SaveDisclosurePdfAction, &QAction::triggered, this,
          [this] { RunGuarded([this] { SaveDisclosurePdfActionExecute(); }); });

  ImportAction = ActionList->Add(new QAction(this), QStringLiteral("File"));
  ImportAction->setObjectName(QStringLiteral("ImportAction"));
  SetHelpContextOf(ImportAction, kImportTopic);
  FileMenu->insertAction(ExportAction, ImportAction);
  connect(ImportAction, &QAction::triggered, this,
          [this] { RunGuarded([this] { ImportActionExecute(); }); });

  RetranslateOwnTexts();
  // The first empty document was made before this layer existed.
  RunGuarded([this] { ApplyFiscalYearEnd(); });
  UpdateActions();
}

void TMainProForm::RetranslateUi() {
  TMainSingleForm::RetranslateUi();
  RetranslateOwnTexts();
}

void TMainProForm::RetranslateOwnTexts() {
  PrintBookAction->setToolTip(tr("Print the payment coupouns"));
  PrintBookAction->setStatusTip(PrintBookAction->toolTip());
  // The coupon button says only "Coupons".
  PrintBookAction->setIconText(tr("Coupons"));
  ImportAction->setText(tr("&Import"));
  ImportAction->setToolTip(tr("Import from file"));
  ImportAction->setStatusTip(ImportAction->toolTip());
  SaveCouponsPdfAction->setText(tr("Save Co&upons as PDF..."));
  SaveCouponsPdfAction->setToolTip(tr("Save the payment coupons as a PDF file"));
  SaveCouponsPdfAction->setStatusTip(SaveCouponsPdfAction->toolTip());
  PrintDisclosureAction->setText(tr("Print Disc&losure"));
  PrintDisclosureAction->setToolTip(tr("Print the Truth in Lending disclosure"));
  PrintDisclosureAction->setStatusTip(PrintDisclosureAction->toolTip());
  SaveDisclosurePdfAction->setText(tr("Save Disclosure as PD&F..."));
  SaveDisclosurePdfAction->setToolTip(tr("Save the Truth in Lending disclosure as a PDF file"));
  SaveDisclosurePdfAction->setStatusTip(SaveDisclosurePdfAction->toolTip());
}

void TMainProForm::ApplyFiscalYearEnd() {
  if (TDocWrapper* document = Document()) CopyFiscalYearEnd(*document);
}

void TMainProForm::CopyFiscalYearEnd(TDocWrapper& document) {
  TOzmiraSetupPro* settings = Settings();
  if (settings == nullptr) return;
  const int month = settings->FiscEndMonth();
  const int day = settings->FiscEndDay();
  if (!fiscalYearEndReported_ && settings->FiscalYearEndUnusable()) {
    fiscalYearEndReported_ = true;
    AskUser(tr("The end of the fiscal year stored in the options is out of range (month 1 to "
               "12, day 1 to 31). Month %1, day %2 is used instead; Options > General Options "
               "sets it.")
                .arg(month)
                .arg(day),
            TMsgDlgType::mtWarning, QMessageBox::Ok);
  }
  const bool modified = document.Modified();
  document.DisableNotify();
  // The flag is back before the sources hear of the change, so that Save
  // does not light up for it.
  RunThenEnd(
      [&] {
        document.SetFiscalYearEndMonth(month);
        document.SetFiscalYearEndDay(day);
      },
      [&] {
        document.SetModified(modified);
        document.EnableNotify();
      });
}

void TMainProForm::PrepareDocument(TDocWrapper& document) {
  TMainSingleForm::PrepareDocument(document);
  CopyFiscalYearEnd(document);
}

void TMainProForm::GenOptionsActionExecute() {
  TMainSingleForm::GenOptionsActionExecute();
  ApplyFiscalYearEnd();
}

void TMainProForm::CheckBeforePrinting() {
  TMainSingleForm::CheckBeforePrinting();
  ApplyFiscalYearEnd();
}

void TMainProForm::PrintBookActionExecute() {
  CheckBeforePrinting();
  print::PreviewCoupons(this, *Document(), *Settings());
}

void TMainProForm::SaveCouponsPdfActionExecute() {
  CheckBeforePrinting();
  print::SaveCouponsAsPdf(this, *Document(), *Settings());
}

void TMainProForm::PrintDisclosureActionExecute() {
  CheckBeforePrinting();
  print::PreviewDisclosure(this, *Document(), *Settings());
}

void TMainProForm::SaveDisclosurePdfActionExecute() {
  CheckBeforePrinting();
  print::SaveDisclosureAsPdf(this, *Document(), *Settings());
}

void TMainProForm::ImportActionExecute() {
  TProductInformation* product = ApplicationProduct();
  Check(product != nullptr, "Program error: Import without a product object");
  DocManager().QuerySaveModified();
  TDocWrapper& document = *Document();
  TExportDispatcherPro dispatcher(*product, Dialogs());
  dispatcher.Import(document);
  if (dispatcher.ChosenExt() != kStandardEditionExt) return;  // nothing was read
  // The document's file does not hold the imported loan yet.
  document.SetModified(true);
  ApplyFiscalYearEnd();
  DocumentChanged();
  ShowLoadProblems(dispatcher.ChosenFileName());
}

TMainForm::TMainForm(QWidget* parent) : TMainProForm(parent) {
  setObjectName(QStringLiteral("MainForm"));
}

}  // namespace ozmira
