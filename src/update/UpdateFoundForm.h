// The "New Update" window: not modal, on top of the other windows, deleted
// when closed. OK (shown only with a download page address) opens the page
// in the desktop's browser and closes; Cancel closes.
#pragma once

#include <QString>

#include "settings/ModuleVersionNumber.h"
#include "ui/common/KSCustForm.h"

class QLabel;
class QPushButton;

namespace ozmira {

class TUpdateFoundForm : public TKSCustForm {
  Q_OBJECT

 public:
  TUpdateFoundForm(const TModuleVersionNumber& version, const QString& downloadUrl,
                   QWidget* parent = nullptr);

  QPushButton* OKButton() const { return okButton_; }
  // "Version a.b.c.d".
  QLabel* VersionLabel() const { return versionLabel_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Every text; again on a change of language.
  void RetranslateUi();
  void OpenDownloadPage();

  QString downloadUrl_;
  TModuleVersionNumber version_;
  QLabel* newUpdateLabel_ = nullptr;
  QLabel* foundLabel_ = nullptr;
  QLabel* releasedLabel_ = nullptr;
  QLabel* clickLabel_ = nullptr;
  QLabel* versionLabel_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace ozmira
