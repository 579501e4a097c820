#include "ui/GenOptStdForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "settings/OptionValues.h"
#include "settings/ProductSettings.h"
#include "ui/common/Images.h"

namespace ozmira {

TGenOptStdForm::TGenOptStdForm(TOzmiraSetupStd& settings, QWidget* parent)
    : TGenOptForm(parent), settings_(settings) {
  setObjectName(QStringLiteral("GenOptStdForm"));

  stAdditional = AddPage("stAdditional", AdditionalLayout);
  gbAdditional = new QGroupBox(stAdditional);
  gbAdditional->setObjectName(QStringLiteral("gbAdditional"));
  lbAdditional = NewDescription(gbAdditional, "lbAdditional");
  cbShowAPR = new QCheckBox(gbAdditional);
  cbShowAPR->setObjectName(QStringLiteral("cbShowAPR"));
  auto* group = new QVBoxLayout(gbAdditional);
  group->setSpacing(6);
  group->addWidget(lbAdditional);
  group->addWidget(cbShowAPR);
  AdditionalLayout->addWidget(gbAdditional);
  AdditionalLayout->addStretch(1);
  PutButtonsAfter(cbShowAPR);

  SetTabImage(tsBorrower, QStringLiteral("HOUSE"));
  SetTabImage(stAdditional, QStringLiteral("EDIT"));
  RetranslateOwnTexts();
}

void TGenOptStdForm::RetranslateUi() {
  TGenOptForm::RetranslateUi();
  RetranslateOwnTexts();
}

void TGenOptStdForm::RetranslateOwnTexts() {
  setWindowTitle(tr("General Options"));
  PageControl->setTabText(PageControl->indexOf(tsBorrower), tr("Company"));
  lbDescription->setText(
      tr("Enter the lending company information (name, address, etc.) that you want to be "
         "printed on the Ozmira® printout."));
  PageControl->setTabText(PageControl->indexOf(stAdditional), tr("Additional"));
  gbAdditional->setTitle(tr("Additional Settings"));
  lbAdditional->setText(
      tr("Choose to view or not Annual Percentage Rate (APR) information on the Ozmira® "
         "screens and printouts."));
  cbShowAPR->setText(tr("Show APR Information on screens and printouts?"));
}

void TGenOptStdForm::FillFields() {
  TGenOptForm::FillFields();
  SetFieldText(edName, settings_.Name());
  SetFieldText(edAddress, settings_.Address());
  SetFieldText(edCity, settings_.City());
  SetFieldText(edState, settings_.State());
  SetFieldText(edZIP, settings_.ZIP());
  SetFieldText(edPhone, settings_.Phone());
  SetFieldText(edAltPhone, settings_.PhoneAlt());
  SetFieldText(edEMail, settings_.Email());
  cbShowAPR->setChecked(settings_.ShowAPR());
}

void TGenOptStdForm::CheckFields() {
  Converted(edName, [this] { CheckCompanyName(FieldText(edName)); });
  TGenOptForm::CheckFields();
}

void TGenOptStdForm::SaveFields() {
  settings_.SetName(FieldText(edName));
  settings_.SetAddress(FieldText(edAddress));
  settings_.SetCity(FieldText(edCity));
  settings_.SetZIP(FieldText(edZIP));
  settings_.SetPhone(FieldText(edPhone));
  settings_.SetPhoneAlt(FieldText(edAltPhone));
  settings_.SetEmail(FieldText(edEMail));
  settings_.SetState(FieldText(edState));
  settings_.SetShowAPR(cbShowAPR->isChecked());
  TGenOptForm::SaveFields();
}

}  // namespace ozmira
