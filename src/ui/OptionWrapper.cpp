#include "ui/OptionWrapper.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"
#include "ui/BitBtnEx.h"
#include "ui/common/AppProduct.h"
#include "ui/common/HelpContext.h"

namespace ozmira {

namespace {
constexpr int kPageControlTopic = 555;
constexpr int kInformationTopic = 5002;
constexpr int kAdditionalTopic = 5003;
constexpr int kDialogTopic = 6001;
constexpr int kLateDaysTopic = 6101;
constexpr int kLateAmountTopic = 6102;
constexpr int kLatePercentTopic = 6103;
constexpr int kOrderTopic = 6104;
constexpr int kNotesTopic = 6105;
constexpr int kCouponsPerPageTopic = 6106;
constexpr int kCouponSpaceTopic = 6107;
constexpr int kFiscalYearTopic = 6201;
constexpr int kRecoveryTopic = 6202;
}  // namespace

TOptionWrapper::TOptionWrapper(TOzmiraSetupPro& settings, QWidget* parent)
    : TGenOptProForm(settings, parent) {
  setObjectName(QStringLiteral("OptionWrapper"));
  SetHelpContext(kDialogTopic);
  btnHelp->SetHelpContextWnd(kDialogTopic);
  SetHelpContextOf(PageControl, kPageControlTopic);
  SetHelpContextOf(gbInfo, kInformationTopic);
  SetHelpContextOf(gbAdditional, kAdditionalTopic);
  SetHelpContextOf(gbNotes, kNotesTopic);
  SetHelpContextOf(edLateDays, kLateDaysTopic);
  SetHelpContextOf(edLateAmount, kLateAmountTopic);
  SetHelpContextOf(edLatePercent, kLatePercentTopic);
  SetHelpContextOf(gbOrder, kOrderTopic);
  SetHelpContextOf(edCouponsPerPage, kCouponsPerPageTopic);
  SetHelpContextOf(edCouponSpace, kCouponSpaceTopic);
  SetHelpContextOf(cmbDay, kFiscalYearTopic);
  SetHelpContextOf(cmbMonth, kFiscalYearTopic);
  SetHelpContextOf(gbRecovery, kRecoveryTopic);
}

void ExecuteOptionsDialog(QWidget* parent) {
  TProductInformation* product = ApplicationProduct();
  auto* settings =
      product != nullptr ? dynamic_cast<TOzmiraSetupPro*>(product->Settings()) : nullptr;
  Check(settings != nullptr, "Program error: the options dialog has no settings object");
  TOptionWrapper dialog(*settings, parent);
  if (dialog.ShowModal() != QMessageBox::Ok) Abort();
}

}  // namespace ozmira
