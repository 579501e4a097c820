// The about box: a small borderless picture window with the product logo,
// the edition, the build and the maker's logo. A click anywhere on it, Esc
// or Enter closes it, but only while it is shown modally (ShowModal); the
// key is taken by the box and reaches no other window.
//
// The product's box is TAboutForm. InstallAboutBox makes it what
// TProductInformation::ShowAbout shows (created, shown modally, freed); the
// help menu's last item calls ShowAbout.
#pragma once

#include <QString>

#include "ui/common/KSCustForm.h"

class QEventLoop;
class QLabel;
class QMouseEvent;
class QPaintEvent;

namespace ozmira {

class TProductInformation;
class TModuleVersionNumber;

class TAboutBoxForm : public TKSCustForm {
  Q_OBJECT

 public:
  // The design: client area 454 x 248, Arial 7 point; positions in pixels
  // from the top-left corner.
  static constexpr int kWidth = 454;
  static constexpr int kHeight = 248;

  explicit TAboutBoxForm(QWidget* parent = nullptr);

  // Modal display: the box leaves "always on top" for its length (a modal
  // box on top of everything would hide the desktop's own dialogs) and the
  // modal flag is set; both are restored afterwards, also after an error.
  void ShowModal();
  bool IsModal() const { return modal_; }

  // "Build <release>.<build>" of a version.
  static QString BuildText(const TModuleVersionNumber& version);

  QLabel* ProductLogo() const { return productLogo_; }
  QLabel* VersionPicture() const { return versionPicture_; }
  QLabel* VersionDescription() const { return versionDescription_; }
  QLabel* BuildNumber() const { return buildNumber_; }
  QLabel* MakerLogo() const { return makerLogo_; }

 protected:
  // A picture from the images by name, at its design size (the label is
  // sized to it).
  static void SetPicture(QLabel* label, const QString& name, QSize size);

  void FormHide() override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* productLogo_ = nullptr;
  QLabel* versionPicture_ = nullptr;
  QLabel* versionDescription_ = nullptr;
  QLabel* buildNumber_ = nullptr;
  QLabel* makerLogo_ = nullptr;
  QEventLoop* modalLoop_ = nullptr;
  bool modal_ = false;
};

// The product's box: its three pictures and "Professional Edition".
class TAboutForm : public TAboutBoxForm {
  Q_OBJECT

 public:
  explicit TAboutForm(QWidget* parent = nullptr);
};

// Makes TAboutForm what product.ShowAbout() shows.
void InstallAboutBox(TProductInformation& product);

}  // namespace ozmira
