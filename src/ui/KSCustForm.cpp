#include "ui/KSCustForm.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "common/ErrorDisplay.h"
#include "settings/ProductInformation.h"
#include "settings/RegIniFileKS.h"
#include "ui/common/AppProduct.h"
#include "ui/common/HelpContext.h"

namespace ozmira {

namespace {
constexpr int kStateNormal = 0;
constexpr int kStateMinimized = 1;
constexpr int kStateMaximized = 2;
// Smaller stored sizes are taken for damaged values.
constexpr int kSmallestSize = 20;
// A window placed below its owner is not made shorter than this to fit.
constexpr int kSmallestHeightBelowOwner = 150;

QRect PrimaryScreenGeometry() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry() : QRect();
}
}  // namespace

TKSCustForm::TKSCustForm(QWidget* parent) : QMainWindow(parent) {
  // The windows were designed for Arial; the size is the desktop's, which
  // keeps them readable on today's screens.
  QFont design = font();
  design.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  setFont(design);

  clientArea_ = new QWidget(this);
  setCentralWidget(clientArea_);
  SetBorderStyle(TFormBorderStyle::bsSizeable);
}

TKSCustForm::~TKSCustForm() {
  // Qt cannot take an exception out of a destructor: a registry error ends
  // here, in the error display, with the values already written kept.
  try {
    FormDestroy();
  } catch (...) {
    ShowCurrentException();
  }
}

void TKSCustForm::SetBorderStyle(TFormBorderStyle style) {
  borderStyle_ = style;
  Qt::WindowFlags flags;
  switch (style) {
    case TFormBorderStyle::bsNone:
      flags = Qt::Window | Qt::FramelessWindowHint;
      break;
    case TFormBorderStyle::bsSingle:
    case TFormBorderStyle::bsSizeable:
      flags = Qt::Window;
      break;
    case TFormBorderStyle::bsDialog:
      flags =
          Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      break;
    case TFormBorderStyle::bsToolWindow:
    case TFormBorderStyle::bsSizeToolWindow:
      flags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
      break;
  }
  if (isWindow() && windowFlags() != flags) {
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible) show();
  }
  // A fixed border fits the window to its contents, so that nothing is
  // clipped whatever the font; the user cannot resize it.
  layout()->setSizeConstraint(IsSizeable() ? QLayout::SetDefaultConstraint : QLayout::SetFixedSize);
  UpdateHelpButton();
}

bool TKSCustForm::IsSizeable() const {
  return borderStyle_ == TFormBorderStyle::bsSizeable ||
         borderStyle_ == TFormBorderStyle::bsSizeToolWindow;
}

int TKSCustForm::HelpContext() const {
  return HelpContextOf(this);
}

void TKSCustForm::SetHelpContext(int topic) {
  SetHelpContextOf(this, topic);
}

QString TKSCustForm::FormClassName() const {
  QString name = QString::fromLatin1(metaObject()->className());
  return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

std::string TKSCustForm::PlacementSection() const {
  return FormClassName().toStdString() + "\\FormSetup";
}

std::string TKSCustForm::SettingsClassName() const {
  return className_.empty() ? FormClassName().toStdString() : className_;
}

void TKSCustForm::Loaded() {
  loaded_ = true;
  className_ = FormClassName().toStdString();
  section_ = PlacementSection();
  UpdateHelpButton();
  RestorePlacement();
}

void TKSCustForm::UpdateHelpButton() {
  const bool wanted = borderStyle_ == TFormBorderStyle::bsDialog;
  if (isWindow() && windowFlags().testFlag(Qt::WindowContextHelpButtonHint) != wanted) {
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowContextHelpButtonHint, wanted);
    if (wasVisible) show();
  }
}

TRegIniFileKS* TKSCustForm::PlacementStore() {
  TProductInformation* product = ApplicationProduct();
  return product != nullptr ? &product->ProductKey() : nullptr;
}

void TKSCustForm::RestorePlacement() {
  if (!isWindow()) return;
  TRegIniFileKS* store = PlacementStore();
  if (store == nullptr) return;
  const std::string section = PlacementSection();
  auto read = [&](const char* ident) { return store->ReadInteger(section, ident, kMissingValue); };

  const int state = read("State");
  if (state != kStateNormal && state != kStateMinimized && state != kStateMaximized) return;
  if (IsSizeable()) {
    if (state == kStateMaximized) {
      setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
      return;
    }
    if (state == kStateMinimized) return;
  } else if (state != kStateNormal) {
    return;
  }

  const QRect screen = PrimaryScreenGeometry();
  const int top = read("Top");
  if (top < 0 || top > screen.height()) return;
  const int left = read("Left");
  if (left < 0 || left > screen.width()) return;
  int height = 0;
  int width = 0;
  if (IsSizeable()) {
    height = read("Height");
    if (height < kSmallestSize) return;
    width = read("Width");
    if (width < kSmallestSize) return;
  }

  position_ = TFormPosition::poDesigned;
  move(left, top);
  if (IsSizeable()) resize(width, height);
}

void TKSCustForm::SavePlacement() {
  if (!isWindow()) return;
  TRegIniFileKS* store = PlacementStore();
  if (store == nullptr) return;
  const std::string section = section_.empty() ? PlacementSection() : section_;
  store->WriteInteger(section, "Top", pos().y());
  store->WriteInteger(section, "Left", pos().x());
  store->WriteInteger(section, "Height", height());
  store->WriteInteger(section, "Width", width());
  int state = kStateNormal;
  if (isMaximized()) {
    state = kStateMaximized;
  } else if (isMinimized()) {
    state = kStateMinimized;
  }
  store->WriteInteger(section, "State", state);
}

void TKSCustForm::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // A window that never came up has no placement of its own to remember.
  if (loaded_) SavePlacement();
}

void TKSCustForm::setVisible(bool visible) {
  if (visible && isWindow() && !isVisible()) {
    if (!loaded_) {
      Loaded();
      if (position_ == TFormPosition::poScreenCenter) CenterOnScreen();
      if (position_ == TFormPosition::poBelowOwner) PlaceBelowOwner();
    }
  }
  QMainWindow::setVisible(visible);
}

void TKSCustForm::CenterOnScreen() {
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // The size the window will have once shown.
  ensurePolished();
  layout()->activate();
  if (!testAttribute(Qt::WA_Resized)) adjustSize();
  const QRect available = screen->availableGeometry();
  QRect frame(QPoint(), size());
  frame.moveCenter(available.center());
  move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

void TKSCustForm::PlaceBelowOwner() {
  QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  if (owner == nullptr || !owner->isVisible()) {
    CenterOnScreen();
    return;
  }
  QScreen* screen = owner->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  ensurePolished();
  layout()->activate();
  if (!testAttribute(Qt::WA_Resized)) adjustSize();
  // Outer sizes: the owner's frame is known, this window's is not yet; take
  // the owner's frame as the likely one.
  const QRect ownerFrame = owner->frameGeometry();
  const QSize frameExtra = ownerFrame.size() - owner->size();
  QRect frame(QPoint(ownerFrame.left(), ownerFrame.bottom() + 1), size() + frameExtra);
  const QRect available = screen->availableGeometry();
  // A window the user may make shorter is made shorter to fit below its
  // owner, down to a few lines; only then does it move up over the owner.
  if (frame.bottom() > available.bottom() && IsSizeable()) {
    const int fitting = available.bottom() - frame.top() + 1 - frameExtra.height();
    const int height = std::max(fitting, kSmallestHeightBelowOwner);
    if (height < this->height()) {
      resize(width(), height);  // no smaller than the layout allows
      frame.setHeight(this->height() + frameExtra.height());
    }
  }
  // Inside the available area: up when it would leave it at the bottom,
  // and never above or left of it.
  if (frame.bottom() > available.bottom()) frame.moveBottom(available.bottom());
  if (frame.right() > available.right()) frame.moveRight(available.right());
  frame.moveTop(std::max(frame.top(), available.top()));
  frame.moveLeft(std::max(frame.left(), available.left()));
  move(frame.topLeft());
}

void TKSCustForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TKSCustForm::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  if (!event->spontaneous()) FormHide();
}

void TKSCustForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    QWidget* focused = focusWidget();
    int topic = NearestHelpContext(focused != nullptr ? focused : this);
    ShowHelpTopic(topic != 0 ? topic : HelpContext());
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace ozmira
