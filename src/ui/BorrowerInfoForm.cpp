#include "ui/BorrowerInfoForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "document/PersonalInformation.h"
#include "ui/common/Images.h"

namespace ozmira {

TBorrowerInfoForm::TBorrowerInfoForm(QWidget* parent) : TGenOptForm(parent) {
  setObjectName(QStringLiteral("BorrowerInfoForm"));
  SetTabImage(tsBorrower, QStringLiteral("CUSTOMERS"));
  RetranslateOwnTexts();
}

void TBorrowerInfoForm::RetranslateUi() {
  TGenOptForm::RetranslateUi();
  RetranslateOwnTexts();
}

void TBorrowerInfoForm::RetranslateOwnTexts() {
  setWindowTitle(tr("Customer Information"));
  PageControl->setTabText(PageControl->indexOf(tsBorrower), tr("Customer"));
  lbDescription->setText(
      tr("Enter the customer information (name, address, etc.) that you want to be printed on "
         "the Ozmira® printout."));
}

TPersonalInformation& TBorrowerInfoForm::Record() const {
  Check(customer_ != nullptr, "Program error: the customer dialog has no customer record");
  return *customer_;
}

void TBorrowerInfoForm::FillFields() {
  TGenOptForm::FillFields();
  const TPersonalInformation& customer = Record();
  SetFieldText(edName, customer.PersonName());
  SetFieldText(edAddress, customer.Address());
  SetFieldText(edCity, customer.City());
  SetFieldText(edState, customer.State());
  SetFieldText(edZIP, customer.ZIP());
  SetFieldText(edPhone, customer.Phone());
  SetFieldText(edAltPhone, customer.PhoneAlt());
  SetFieldText(edEMail, customer.Email());
}

void TBorrowerInfoForm::SaveFields() {
  TPersonalInformation& customer = Record();
  customer.SetPersonName(FieldText(edName));
  customer.SetAddress(FieldText(edAddress));
  customer.SetCity(FieldText(edCity));
  customer.SetZIP(FieldText(edZIP));
  customer.SetPhone(FieldText(edPhone));
  customer.SetPhoneAlt(FieldText(edAltPhone));
  customer.SetEmail(FieldText(edEMail));
  customer.SetState(FieldText(edState));
  TGenOptForm::SaveFields();
}

}  // namespace ozmira
