// The options dialog of the standard edition: the lending company's name,
// address and phones printed on every printout (page "Company"), and whether
// the APR and the EU APRC (with how many decimals) are shown on screens and
// printouts (page "Additional"). Everything
// is read from and saved to the settings object (settings/ProductSettings.h).
#pragma once

#include "ui/GenOptForm.h"

class QCheckBox;
class QSpinBox;

namespace ozmira {

class TOzmiraSetupStd;

class TGenOptStdForm : public TGenOptForm {
  Q_OBJECT

 public:
  // The settings are not owned and must outlive the dialog.
  explicit TGenOptStdForm(TOzmiraSetupStd& settings, QWidget* parent = nullptr);

 protected:
  // The company fields, each with its default, and the APR check box.
  void FillFields() override;
  // The company's name, by the rule the command line applies too (OK stays
  // disabled without one anyway).
  void CheckFields() override;
  // Name, Address, City, ZIP, Phone, PhoneAlt, Email and State as typed,
  // in that order, then ShowAPR, ShowEUAPRC and EUAPRCDecimals.
  void SaveFields() override;
  void RetranslateUi() override;

  QWidget* stAdditional = nullptr;
  // The page's layout, for the groups the professional dialog adds.
  QVBoxLayout* AdditionalLayout = nullptr;
  QGroupBox* gbAdditional = nullptr;
  QCheckBox* cbShowAPR = nullptr;
  QCheckBox* cbShowEUAPRC = nullptr;
  QSpinBox* edEUAPRCDecimals = nullptr;

 private:
  void RetranslateOwnTexts();

  TOzmiraSetupStd& settings_;
  QLabel* lbAdditional = nullptr;
  QLabel* lbEUAPRCDecimals = nullptr;
};

}  // namespace ozmira
