#include "ui/CustWrapper.h"

#include <QGroupBox>
#include <QTabWidget>

#include "ui/BitBtnEx.h"
#include "ui/common/HelpContext.h"

namespace ozmira {

namespace {
constexpr int kPageControlTopic = 555;
constexpr int kDialogTopic = 5000;
constexpr int kInformationTopic = 5001;
}  // namespace

TCustWrapper::TCustWrapper(QWidget* parent) : TBorrowerInfoForm(parent) {
  setObjectName(QStringLiteral("CustWrapper"));
  SetHelpContext(kDialogTopic);
  btnHelp->SetHelpContextWnd(kDialogTopic);
  SetHelpContextOf(PageControl, kPageControlTopic);
  SetHelpContextOf(gbInfo, kInformationTopic);
}

void ExecuteCustomerDialog(TPersonalInformation& customer, QWidget* parent) {
  TCustWrapper dialog(parent);
  dialog.SetCustomer(&customer);
  if (dialog.ShowModal() != QMessageBox::Ok) Abort();
}

}  // namespace ozmira
