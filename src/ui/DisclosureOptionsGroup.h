// The disclosure's choices on the options dialog's "Coupons" page: what the
// lender's contract says of paying off early, whether the figures are
// estimates, and whether the itemization of the amount financed is printed
// (settings/DisclosureSettings.h). The checks take effect with OK only.
#pragma once

#include <QCoreApplication>
#include <QGroupBox>

class QCheckBox;

namespace ozmira {

class TOzmiraSetupPro;

class DisclosureOptionsGroup : public QGroupBox {
  Q_DECLARE_TR_FUNCTIONS(DisclosureOptionsGroup)

 public:
  explicit DisclosureOptionsGroup(QWidget* parent);

  void Fill(TOzmiraSetupPro& settings);
  void Save(TOzmiraSetupPro& settings) const;
  void Retranslate();

  QCheckBox* cbPrepaymentPenalty = nullptr;
  QCheckBox* cbPrepaymentRefund = nullptr;
  QCheckBox* cbEstimates = nullptr;
  QCheckBox* cbItemization = nullptr;
};

}  // namespace ozmira
