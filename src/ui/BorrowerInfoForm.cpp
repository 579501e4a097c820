#include "ui/BorrowerInfoForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "common/Strings.h"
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
  // Shown without control characters and cut where a field shows no more;
  // SaveFields keeps the stored text of a field the user left as shown.
  const TPersonalInformation& customer = Record();
  SetFieldText(edName, DisplayText(customer.PersonName()));
  SetFieldText(edAddress, DisplayText(customer.Address()));
  SetFieldText(edCity, DisplayText(customer.City()));
  SetFieldText(edState, DisplayText(customer.State()));
  SetFieldText(edZIP, DisplayText(customer.ZIP()));
  SetFieldText(edPhone, DisplayText(customer.Phone()));
  SetFieldText(edAltPhone, DisplayText(customer.PhoneAlt()));
  SetFieldText(edEMail, DisplayText(customer.Email()));
}

void TBorrowerInfoForm::SaveFields() {
  TPersonalInformation& customer = Record();
  auto edited = [](const QLineEdit* edit, const std::string& stored) {
    std::string text = FieldText(edit);
    return text == DisplayText(stored) ? stored : text;
  };
  customer.SetPersonName(edited(edName, customer.PersonName()));
  customer.SetAddress(edited(edAddress, customer.Address()));
  customer.SetCity(edited(edCity, customer.City()));
  customer.SetZIP(edited(edZIP, customer.ZIP()));
  customer.SetPhone(edited(edPhone, customer.Phone()));
  customer.SetPhoneAlt(edited(edAltPhone, customer.PhoneAlt()));
  customer.SetEmail(edited(edEMail, customer.Email()));
  customer.SetState(edited(edState, customer.State()));
  TGenOptForm::SaveFields();
}

}  // namespace ozmira
