#include "ui/DisclosureOptionsGroup.h"

#include <QCheckBox>
#include <QGridLayout>

#include "settings/DisclosureSettings.h"

namespace ozmira {

DisclosureOptionsGroup::DisclosureOptionsGroup(QWidget* parent) : QGroupBox(parent) {
  setObjectName(QStringLiteral("gbDisclosure"));
  auto check = [this](const char* name) {
    auto* box = new QCheckBox(this);
    box->setObjectName(QLatin1String(name));
    return box;
  };
  cbPrepaymentPenalty = check("cbPrepaymentPenalty");
  cbPrepaymentRefund = check("cbPrepaymentRefund");
  cbEstimates = check("cbEstimates");
  cbItemization = check("cbItemization");
  auto* grid = new QGridLayout(this);
  grid->setSpacing(6);
  grid->addWidget(cbPrepaymentPenalty, 0, 0);
  grid->addWidget(cbPrepaymentRefund, 1, 0);
  grid->addWidget(cbEstimates, 0, 1);
  grid->addWidget(cbItemization, 1, 1);
  Retranslate();
}

void DisclosureOptionsGroup::Fill(TOzmiraSetupPro& settings) {
  DisclosureSettings choices(settings);
  cbPrepaymentPenalty->setChecked(choices.PrepaymentPenalty());
  cbPrepaymentRefund->setChecked(choices.PrepaymentRefund());
  cbEstimates->setChecked(choices.Estimates());
  cbItemization->setChecked(choices.Itemization());
}

void DisclosureOptionsGroup::Save(TOzmiraSetupPro& settings) const {
  DisclosureSettings choices(settings);
  choices.SetPrepaymentPenalty(cbPrepaymentPenalty->isChecked());
  choices.SetPrepaymentRefund(cbPrepaymentRefund->isChecked());
  choices.SetEstimates(cbEstimates->isChecked());
  choices.SetItemization(cbItemization->isChecked());
}

void DisclosureOptionsGroup::Retranslate() {
  setTitle(tr("Truth in Lending disclosure"));
  cbPrepaymentPenalty->setText(tr("Paying off early may cost a pena&lty"));
  cbPrepaymentRefund->setText(tr("Paying off early may earn a &refund of finance charge"));
  cbEstimates->setText(tr("The figures are &estimates (marked e)"));
  cbItemization->setText(tr("Print the &itemization of the amount financed"));
}

}  // namespace ozmira
