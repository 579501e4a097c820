#include "ui/common/KSCustForm.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <algorithm>
#include <limits>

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
// A window placed beside its owner is not made narrower than this to fit.
constexpr int kSmallestWidthBesideOwner = 200;
// The frame assumed for a window before any window is mapped: more than the
// usual title bar and borders, so that a window placed by it clears them.
const QMargins kAssumedFrame(8, 32, 8, 8);
// A scrolling client area is never limited to less than this.
const QSize kSmallestScrolledArea(200, 150);

// A scroll area as large as its contents, without a frame, up to a limit:
// only beyond the limit does it scroll, and then it makes room for its
// scroll bars instead of covering the contents with them.
class TFittingScrollArea : public QScrollArea {
 public:
  explicit TFittingScrollArea(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The fields inside take the focus; a focused field is scrolled into view.
    setFocusPolicy(Qt::NoFocus);
  }

  // The contents are never squeezed below the size they ask for (they
  // scroll instead), but they do take the width or height the window has
  // over it, as they did before they scrolled.
  void FollowContents() {
    if (QWidget* contents = widget()) contents->setMinimumSize(contents->sizeHint());
    updateGeometry();
  }

  // An invalid size: no limit (as does QWIDGETSIZE_MAX in a direction).
  void SetLimit(const QSize& limit) {
    if (limit == limit_) return;
    limit_ = limit;
    updateGeometry();
  }

  QSize sizeHint() const override {
    QWidget* contents = widget();
    if (contents == nullptr) return QScrollArea::sizeHint();
    const QSize full = contents->sizeHint().expandedTo(contents->minimumSizeHint());
    if (!limit_.isValid()) return full;
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    bool vertical = full.height() > limit_.height();
    const bool horizontal = full.width() + (vertical ? barWidth : 0) > limit_.width();
    vertical = vertical || full.height() + (horizontal ? barHeight : 0) > limit_.height();
    return QSize(std::min(full.width() + (vertical ? barWidth : 0), limit_.width()),
                 std::min(full.height() + (horizontal ? barHeight : 0), limit_.height()));
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The contents have grown or shrunk (another language, another font):
    // so does the window around them.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) FollowContents();
    return QScrollArea::eventFilter(watched, event);
  }

 private:
  QSize limit_;
};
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

void TKSCustForm::ScrollClientArea() {
  if (scrollArea_ != nullptr) return;
  auto* area = new TFittingScrollArea(this);
  takeCentralWidget();
  area->setWidget(clientArea_);
  area->FollowContents();
  setCentralWidget(area);
  scrollArea_ = area;
}

void TKSCustForm::FitClientAreaToScreen(QScreen* screen) {
  auto* area = static_cast<TFittingScrollArea*>(scrollArea_);
  if (area == nullptr || screen == nullptr) return;
  ensurePolished();
  // The window as its whole contents would make it, against the room the
  // area leaves it inside the frame: the contents give up what is missing.
  // (Not the other way round: the menu bar or the tool bar may be what
  // makes the window as wide as it is.)
  area->SetLimit(QSize());
  const QSize room = screen->availableGeometry().marginsRemoved(LikelyFrameMargins()).size();
  // A tool bar wider than the screen (a language's longer button texts)
  // gives way: its extension button offers the buttons that do not fit.
  for (QToolBar* bar : findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
    bar->setMaximumWidth(room.width());
  }
  const QSize full = sizeHint();
  const QSize contents = area->sizeHint();
  QSize limit(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (full.width() > room.width()) limit.setWidth(contents.width() - (full.width() - room.width()));
  if (full.height() > room.height())
    limit.setHeight(contents.height() - (full.height() - room.height()));
  limit = limit.expandedTo(kSmallestScrolledArea);
  area->SetLimit(limit);
  // Where something else makes the window that large, scrolling the
  // contents would only waste room on a scroll bar.
  const QSize fitted = sizeHint();
  if (fitted.width() >= full.width()) limit.setWidth(QWIDGETSIZE_MAX);
  if (fitted.height() >= full.height()) limit.setHeight(QWIDGETSIZE_MAX);
  area->SetLimit(limit);
  layout()->activate();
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

  const int top = read("Top");
  const int left = read("Left");
  if (top == kMissingValue || left == kMissingValue) return;
  QSize size;
  if (IsSizeable()) {
    const int height = read("Height");
    if (height < kSmallestSize) return;
    const int width = read("Width");
    if (width < kSmallestSize) return;
    size = QSize(width, height);
  } else {
    // A fixed window keeps the size its contents give it, as far as the
    // screen it comes back to has room.
    ensurePolished();
    layout()->activate();
    FitClientAreaToScreen(ScreenFor(QRect(QPoint(left, top), this->size())));
    size = this->size();
  }

  position_ = TFormPosition::poDesigned;
  // The stored position is the window's own, inside the frame, like the
  // size: the frame the window manager adds is not known before the window
  // is mapped, and placing the frame where the window was would move it by
  // the frame at every start.
  setGeometry(FitIntoScreen(QRect(QPoint(left, top), size)));
}

QMargins TKSCustForm::LikelyFrameMargins() const {
  // A window on the screen has the frame the window manager gives windows
  // (none without a window manager); one not mapped yet is assumed to get
  // the same, or, with no window to go by, a generous title bar and border.
  if (QWindow* handle = windowHandle(); handle != nullptr && handle->isExposed())
    return handle->frameMargins();
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (window->isExposed() && window->type() != Qt::ToolTip && window->type() != Qt::Popup)
      return window->frameMargins();
  }
  return kAssumedFrame;
}

QScreen* TKSCustForm::ScreenFor(const QRect& wanted) {
  // A screen that no longer exists holds nothing: the nearest one then.
  QScreen* screen = QGuiApplication::screenAt(wanted.center());
  if (screen == nullptr) {
    int nearest = std::numeric_limits<int>::max();
    for (QScreen* candidate : QGuiApplication::screens()) {
      const QPoint offset = candidate->availableGeometry().center() - wanted.center();
      if (offset.manhattanLength() < nearest) {
        nearest = offset.manhattanLength();
        screen = candidate;
      }
    }
  }
  return screen;
}

QRect TKSCustForm::FitIntoScreen(const QRect& wanted) const {
  QScreen* screen = ScreenFor(wanted);
  if (screen == nullptr) return wanted;
  const QRect available = screen->availableGeometry();
  // Mapped, the window's frame is known and must fit too; before, a window
  // that lies inside is left alone, to the pixel, whatever frame it gets.
  QWindow* handle = windowHandle();
  const bool mapped = handle != nullptr && handle->isExposed();
  const QMargins frame = LikelyFrameMargins();
  if (available.contains(mapped ? wanted.marginsAdded(frame) : wanted)) return wanted;

  // Else the window and its frame are fitted inside: a sizeable window that
  // only runs over the end of the area is made shorter or narrower where it
  // can be (it stays where it was put: below its owner, say); else shrunk to
  // the area and moved in.
  const QRect inner = available.marginsRemoved(frame);
  const QSize least = IsSizeable() ? minimumSizeHint().expandedTo(minimumSize()) : wanted.size();
  QRect fitted = wanted;
  fitted.setWidth(std::max(std::min(wanted.width(), inner.width()), minimumWidth()));
  fitted.setHeight(std::max(std::min(wanted.height(), inner.height()), minimumHeight()));
  if (fitted.left() >= inner.left() && fitted.right() > inner.right() &&
      inner.right() - fitted.left() + 1 >= least.width())
    fitted.setRight(inner.right());
  if (fitted.top() >= inner.top() && fitted.bottom() > inner.bottom() &&
      inner.bottom() - fitted.top() + 1 >= least.height())
    fitted.setBottom(inner.bottom());
  if (fitted.right() > inner.right()) fitted.moveRight(inner.right());
  if (fitted.bottom() > inner.bottom()) fitted.moveBottom(inner.bottom());
  fitted.moveLeft(std::max(fitted.left(), inner.left()));
  fitted.moveTop(std::max(fitted.top(), inner.top()));
  return fitted;
}

void TKSCustForm::KeepFrameOnScreen() {
  if (!isVisible() ||
      (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
    return;
  // The real frame may leave the contents more room than the one assumed,
  // or less.
  FitClientAreaToScreen(ScreenFor(geometry()));
  const QRect fitted = FitIntoScreen(geometry());
  if (fitted != geometry()) setGeometry(fitted);
}

bool TKSCustForm::eventFilter(QObject* watched, QEvent* event) {
  // The first time the window is on the screen its frame is known: the
  // window and its frame are kept inside the screen's available area.
  if (watched == windowHandle() && event->type() == QEvent::Expose && !frameChecked_ &&
      windowHandle()->isExposed()) {
    frameChecked_ = true;
    QTimer::singleShot(0, this, [this] { KeepFrameOnScreen(); });
  }
  return QMainWindow::eventFilter(watched, event);
}

void TKSCustForm::SavePlacement() {
  if (!isWindow()) return;
  TRegIniFileKS* store = PlacementStore();
  if (store == nullptr) return;
  const std::string section = section_.empty() ? PlacementSection() : section_;
  // The normal placement, inside the frame (see RestorePlacement).
  const QRect placement = isMaximized() || isMinimized() ? normalGeometry() : geometry();
  store->WriteInteger(section, "Top", placement.top());
  store->WriteInteger(section, "Left", placement.left());
  store->WriteInteger(section, "Height", placement.height());
  store->WriteInteger(section, "Width", placement.width());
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
      if (position_ == TFormPosition::poScreenTop) CenterOnScreen(true);
      if (position_ == TFormPosition::poBelowOwner) PlaceBelowOwner();
    }
  }
  QMainWindow::setVisible(visible);
  if (visible && isWindow() && windowHandle() != nullptr && !watchingFrame_) {
    watchingFrame_ = true;
    windowHandle()->installEventFilter(this);
  }
}

void TKSCustForm::CenterOnScreen(bool atTop) {
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // The size the window will have once shown.
  ensurePolished();
  layout()->activate();
  FitClientAreaToScreen(screen);
  if (!testAttribute(Qt::WA_Resized)) adjustSize();
  const QRect available = screen->availableGeometry();
  QRect frame(QPoint(), size());
  frame.moveCenter(available.center());
  if (atTop) {
    // The frame's top at the top of the area: the window's own top below
    // the title bar the window manager will add.
    frame.moveTop(available.top() + LikelyFrameMargins().top());
    setGeometry(QRect(QPoint(std::max(frame.left(), available.left()), frame.top()), size()));
    return;
  }
  move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

void TKSCustForm::PlaceBelowOwner() {
  QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  if (owner == nullptr) {
    CenterOnScreen();
    return;
  }
  // An owner that is still to be shown (the calculator bringing its
  // schedule back while it starts) has no place yet: its show places this.
  placeWhenOwnerShows_ = !owner->isVisible();
  if (placeWhenOwnerShows_) return;
  QScreen* screen = owner->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  ensurePolished();
  layout()->activate();
  if (!testAttribute(Qt::WA_Resized)) adjustSize();

  // Outside the owner's frame, with room for this window's own frame: both
  // taken from the window manager where it has told them already.
  const QMargins frame = LikelyFrameMargins();
  QWindow* ownerHandle = owner->windowHandle();
  const QMargins ownerMargins =
      ownerHandle != nullptr && ownerHandle->isExposed() ? ownerHandle->frameMargins() : frame;
  const QRect ownerFrame = owner->geometry().marginsAdded(ownerMargins);
  const QRect available = screen->availableGeometry().marginsRemoved(frame);
  const QSize wanted = size();

  // Below, made shorter where the area ends (a sizeable window, down to a
  // few lines) ...
  QRect below(QPoint(ownerFrame.left() + frame.left(), ownerFrame.bottom() + 1 + frame.top()),
              wanted);
  const int room = available.bottom() - below.top() + 1;
  const int shortest = IsSizeable()
                           ? std::max({std::min(kSmallestHeightBelowOwner, wanted.height()),
                                       minimumSizeHint().height(), minimumHeight()})
                           : wanted.height();
  if (room >= shortest) {
    below.setHeight(std::min(wanted.height(), room));
    setGeometry(FitIntoScreen(below));
    return;
  }
  // ... else beside it, on the side with more room, made narrower where
  // that side ends too soon ...
  const int top = std::max(ownerFrame.top() + frame.top(), available.top());
  const QRect right(QPoint(ownerFrame.right() + 1 + frame.left(), top), wanted);
  const int roomRight = available.right() - right.left() + 1;
  const int roomLeft = ownerFrame.left() - frame.right() - available.left();
  const int narrowest = IsSizeable()
                            ? std::max({std::min(kSmallestWidthBesideOwner, wanted.width()),
                                        minimumSizeHint().width(), minimumWidth()})
                            : wanted.width();
  if (std::max(roomRight, roomLeft) >= narrowest) {
    const int width = std::min(wanted.width(), std::max(roomRight, roomLeft));
    const int left =
        roomRight >= roomLeft ? right.left() : ownerFrame.left() - frame.right() - width;
    setGeometry(FitIntoScreen(QRect(left, top, width, wanted.height())));
    return;
  }
  // ... else below, as short as the window can be, and where even that
  // does not fit, as far down as the area lets it.
  below.setHeight(std::max(
      {room, IsSizeable() ? minimumSizeHint().height() : wanted.height(), minimumHeight()}));
  setGeometry(FitIntoScreen(below));
}

void TKSCustForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The windows that wait for this one to be placed below it.
  if (!event->spontaneous()) {
    for (TKSCustForm* owned : findChildren<TKSCustForm*>(Qt::FindDirectChildrenOnly)) {
      if (owned->placeWhenOwnerShows_ && owned->isVisible()) owned->PlaceBelowOwner();
    }
  }
  if (!event->spontaneous()) FormShow();
}

void TKSCustForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Not for what the window manager or the user did (spontaneous), nor
  // before the first fit.
  if (frameChecked_ && !event->spontaneous() && isWindow() && isVisible())
    QTimer::singleShot(0, this, [this] { KeepFrameOnScreen(); });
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
