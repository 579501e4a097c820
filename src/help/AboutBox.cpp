#include "help/AboutBox.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>

#include "settings/ModuleVersionNumber.h"
#include "settings/ProductInformation.h"
#include "ui/common/AppProduct.h"
#include "ui/common/Images.h"

namespace ozmira {

namespace {
const QRect kProductLogo(5, 5, 444, 96);
const QRect kVersionPicture(5, 102, 444, 48);
const QPoint kVersionDescription(10, 154);
const QPoint kBuildNumber(10, 170);
const QPoint kMakerLogo(10, 208);

// The client area: a raised inner edge all round, and a white panel under
// the product logo, as wide as the logo, ending as far above the bottom as
// the logo stands below the top.
class AboutCanvas : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, palette().button());
    const int margin = kProductLogo.top();
    painter.fillRect(QRect(QPoint(kProductLogo.left(), kProductLogo.bottom() + 1),
                           QPoint(kProductLogo.right(), area.bottom() - margin)),
                     Qt::white);
    painter.setPen(palette().light().color());
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(palette().dark().color());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
  }
};

QLabel* NewLabel(QWidget* parent, QPoint at) {
  auto* label = new QLabel(parent);
  label->move(at);
  label->setAttribute(Qt::WA_TranslucentBackground);
  return label;
}
}  // namespace

TAboutBoxForm::TAboutBoxForm(QWidget* parent) : TKSCustForm(parent) {
  setWindowTitle(tr("About %1").arg(QApplication::applicationName()));
  SetBorderStyle(TFormBorderStyle::bsNone);
  // Once built, the box stays on top of the other windows.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  QFont design = font();
  design.setPointSize(7);
  setFont(design);

  auto* canvas = new AboutCanvas(ClientArea());
  canvas->setFixedSize(kWidth, kHeight);
  ClientArea()->setFixedSize(kWidth, kHeight);

  productLogo_ = NewLabel(canvas, kProductLogo.topLeft());
  productLogo_->resize(kProductLogo.size());
  versionPicture_ = NewLabel(canvas, kVersionPicture.topLeft());
  versionPicture_->resize(kVersionPicture.size());
  versionDescription_ = NewLabel(canvas, kVersionDescription);
  QFont bold = font();
  bold.setPointSize(9);
  bold.setBold(true);
  versionDescription_->setFont(bold);
  buildNumber_ = NewLabel(canvas, kBuildNumber);
  makerLogo_ = NewLabel(canvas, kMakerLogo);
  makerLogo_->resize(130, 31);

  TProductInformation* product = ApplicationProduct();
  buildNumber_->setText(product != nullptr ? BuildText(product->ExeVersion())
                                           : BuildText(TExeFileVersion()));
  buildNumber_->adjustSize();

  // The keys reach the box before any of its parts.
  setFocusPolicy(Qt::StrongFocus);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

QString TAboutBoxForm::BuildText(const TModuleVersionNumber& version) {
  return tr("Build %1.%2").arg(version.Release()).arg(version.Build());
}

void TAboutBoxForm::SetPicture(QLabel* label, const QString& name, QSize size) {
  const QPixmap picture = LoadBitmapResource(name, size);
  if (picture.isNull()) return;
  label->setPixmap(picture);
  label->resize(size);
}

void TAboutBoxForm::ShowModal() {
  hide();
  const bool wasOnTop = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  modal_ = true;
  auto restore = qScopeGuard([&] {
    modalLoop_ = nullptr;
    modal_ = false;
    hide();
    setWindowModality(Qt::NonModal);
    setWindowFlag(Qt::WindowStaysOnTopHint, wasOnTop);
  });
  setWindowFlag(Qt::WindowStaysOnTopHint, false);
  setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  modalLoop_ = &loop;
  show();
  activateWindow();
  setFocus(Qt::OtherFocusReason);
  if (isVisible()) loop.exec(QEventLoop::DialogExec);
}

void TAboutBoxForm::FormHide() {
  TKSCustForm::FormHide();
  if (modalLoop_ != nullptr) modalLoop_->quit();
}

void TAboutBoxForm::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
    event->accept();
    if (modal_) close();
    return;
  }
  TKSCustForm::keyPressEvent(event);
}

void TAboutBoxForm::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (modal_) close();
}

bool TAboutBoxForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return event->isAccepted();
  }
  if (event->type() == QEvent::MouseButtonPress) {
    mousePressEvent(static_cast<QMouseEvent*>(event));
    return true;
  }
  return TKSCustForm::eventFilter(watched, event);
}

TAboutForm::TAboutForm(QWidget* parent) : TAboutBoxForm(parent) {
  SetPicture(ProductLogo(), QStringLiteral("ABOUTLOGO"), QSize(444, 96));
  // The edition's picture is smaller than the design's slot and stands at
  // its right.
  VersionPicture()->move(141, 102);
  SetPicture(VersionPicture(), QStringLiteral("ABOUTEDITION"), QSize(303, 43));
  SetPicture(MakerLogo(), QStringLiteral("MAKERLOGO"), QSize(130, 31));
  VersionDescription()->setText(tr("Professional Edition"));
  VersionDescription()->adjustSize();
}

void InstallAboutBox(TProductInformation& product) {
  product.SetAboutFormClass([] {
    TAboutForm box;
    box.ShowModal();
  });
}

}  // namespace ozmira
