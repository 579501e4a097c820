#include "ui/GenOptStdForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "settings/OptionValues.h"
#include "settings/ProductSettings.h"
#include "ui/common/Controls.h"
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
  cbShowEUAPRC = new QCheckBox(gbAdditional);
  cbShowEUAPRC->setObjectName(QStringLiteral("cbShowEUAPRC"));
  edEUAPRCDecimals = new QSpinBox(gbAdditional);
  edEUAPRCDecimals->setObjectName(QStringLiteral("edEUAPRCDecimals"));
  edEUAPRCDecimals->setRange(kFewestEUAPRCDecimals, kMostEUAPRCDecimals);
  lbEUAPRCDecimals = NewLabel(gbAdditional, "lbEUAPRCDecimals", edEUAPRCDecimals);
  auto* decimals = new QHBoxLayout;
  decimals->setSpacing(6);
  decimals->addSpacing(20);
  decimals->addWidget(lbEUAPRCDecimals);
  decimals->addWidget(edEUAPRCDecimals);
  decimals->addStretch(1);
  auto* group = new QVBoxLayout(gbAdditional);
  group->setSpacing(6);
  group->addWidget(lbAdditional);
  group->addWidget(cbShowAPR);
  group->addWidget(cbShowEUAPRC);
  group->addLayout(decimals);
  AdditionalLayout->addWidget(gbAdditional);
  AdditionalLayout->addStretch(1);
  PutButtonsAfter(edEUAPRCDecimals);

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
  cbShowEUAPRC->setText(tr("Show the EU APRC on screens and printouts?"));
  lbEUAPRCDecimals->setText(tr("EU APRC &decimals"));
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
  cbShowEUAPRC->setChecked(settings_.ShowEUAPRC());
  edEUAPRCDecimals->setValue(settings_.EUAPRCDecimals());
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
  settings_.SetShowEUAPRC(cbShowEUAPRC->isChecked());
  settings_.SetEUAPRCDecimals(edEUAPRCDecimals->value());
  TGenOptForm::SaveFields();
}

}  // namespace ozmira
