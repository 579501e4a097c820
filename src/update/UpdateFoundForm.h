// The "New Update" window: not modal, on top of the other windows, deleted
// when closed. OK (shown only with a download page address) opens the page
// in the desktop's browser and closes; Cancel closes.
#pragma once

#include <QString>

#include "settings/ModuleVersionNumber.h"
#include "ui/KSCustForm.h"

class QLabel;
class QPushButton;

namespace ozmira {

class TUpdateFoundForm : public TKSCustForm {
  Q_OBJECT

 public:
  TUpdateFoundForm(const TModuleVersionNumber& version, const QString& downloadUrl,
                   QWidget* parent = nullptr);

  QPushButton* OKButton() const { return okButton_; }
  QPushButton* CancelButton() const { return cancelButton_; }
  // "Version a.b.c.d".
  QLabel* VersionLabel() const { return versionLabel_; }

 private:
  void OpenDownloadPage();

  QString downloadUrl_;
  QLabel* versionLabel_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace ozmira
