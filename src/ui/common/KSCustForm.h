// The base of every window of the program: a common look (system button-face
// background, Arial, centred on the screen at first start, tooltips on) and
// two behaviours:
//   - the title bar offers the context-help button exactly on dialog-style
//     windows;
//   - each window remembers its position, size and state per window class in
//     the product key, section "<class name>\FormSetup" (values Top, Left,
//     Height, Width as integers in pixels and State: 0 normal, 1 minimised,
//     2 maximised), and is put back there the next time it is created.
//
// The class name is the Qt class name without its namespace, so a window
// derived with its own Q_OBJECT gets its own section (TPmtScheduleForm,
// TMainForm, ...).
//
// Life cycle, as the windows of this program see it:
//   - the constructor of the derived class is the create step: it builds the
//     widgets, sets the design size (resize) and border style;
//   - Loaded runs by itself once, just before the window is shown the first
//     time: it sets the help button and restores the placement (a language
//     switch rebuilds the texts through RetranslateUi, not through Loaded);
//   - FormShow / FormHide run on every show and hide;
//   - the destructor saves the placement (when the window has been loaded).
//
// Top, Left, Height and Width are the window's own geometry without the
// frame the window manager adds (QWidget::geometry, the normal one of a
// maximised window): that frame is not known before the window is mapped,
// and a placement stored with it and restored without it would move or grow
// the window by its frame at every start. A restored placement is moved and
// shrunk into the available area of a screen that exists.
//
// A fixed window whose contents may not fit a small screen (a large scale
// factor, a low resolution) puts its client area into a scroll area
// (ScrollClientArea): where the screen's available area has room, the
// window looks as without it, with no scroll bars and the same size; where
// it has not, the window is as large as the area allows and its contents
// scroll.
//
// A window that is not a top-level window (embedded in another) neither
// restores nor saves a placement.
#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <QString>
#include <string>

class QCloseEvent;
class QHideEvent;
class QScreen;
class QKeyEvent;
class QResizeEvent;
class QScrollArea;
class QShowEvent;

namespace ozmira {

class TRegIniFileKS;

// The border kinds of a window, as the placement rules use them. Only the two
// sizeable kinds let the user resize the window.
enum class TFormBorderStyle {
  bsNone,
  bsSingle,
  bsSizeable,
  bsDialog,
  bsToolWindow,
  bsSizeToolWindow,
};

// Where a window first appears when no placement is restored.
enum class TFormPosition {
  poDesigned,      // where the constructor put it (move)
  poScreenCenter,  // centred on the primary screen
  poScreenTop,     // centred across the primary screen at the top of its
                   // available area: the room below is left to the windows
                   // placed below it
  poBelowOwner,    // right below its owner window; where the screen's
                   // available area ends too soon, a sizeable window is
                   // made shorter (to a few lines) and only then moved up
};

class TKSCustForm : public QMainWindow {
  Q_OBJECT

 public:
  // What a placement value that is not stored reads as; every check of the
  // restore rejects it.
  static constexpr int kMissingValue = -31428;

  explicit TKSCustForm(QWidget* parent = nullptr);
  // Saves the placement (see FormDestroy).
  ~TKSCustForm() override;

  // Sets the window flags of the kind; the help button follows (Loaded).
  void SetBorderStyle(TFormBorderStyle style);
  bool IsSizeable() const;

  TFormPosition Position() const { return position_; }
  void SetPosition(TFormPosition position) { position_ = position; }

  // The window's help topic; F1 opens the topic of the focused widget, or
  // of the nearest parent that has one, or this one.
  int HelpContext() const;
  void SetHelpContext(int topic);

  // The class name without namespace ("TPmtScheduleForm").
  virtual QString FormClassName() const;
  // "<FormClassName>\FormSetup".
  std::string PlacementSection() const;
  // The class name as it was when the window was loaded (FormClassName
  // before): the name of the window's sections in the settings. A base
  // class's destructor no longer knows the derived class; this does.
  std::string SettingsClassName() const;

  // The after-load step: help button, then RestorePlacement. Runs by itself
  // once, before the first show.
  virtual void Loaded();
  bool IsLoaded() const { return loaded_; }

  // The restore and save rules of the placement (see the top of the file).
  // Without a product object (ApplicationProduct) both do nothing.
  void RestorePlacement();
  void SavePlacement();

  // The widget inside the window, below menu bar and tool bars; give it a
  // layout.
  QWidget* ClientArea() const { return clientArea_; }
  // The client area scrolls where the screen is too small for it (see the
  // top of the file). Once, after the client area has its layout.
  void ScrollClientArea();
  // The scroll area around the client area; nullptr without one.
  QScrollArea* ClientScrollArea() const { return scrollArea_; }

  void setVisible(bool visible) override;

 protected:
  // The show and hide steps; the base does nothing. Not run for the show
  // and hide the window system does on its own (minimising, say).
  virtual void FormShow() {}
  virtual void FormHide() {}
  // The destroy step: saves the placement. A derived window that needs the
  // placement saved before its own teardown calls it first; it runs once.
  void FormDestroy();

  void showEvent(QShowEvent* event) override;
  // A window that its own layout makes larger once it is on the screen
  // (a chart laid out late) is kept inside the screen too.
  void resizeEvent(QResizeEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdateHelpButton();
  void CenterOnScreen(bool atTop = false);
  void PlaceBelowOwner();
  // The frame the window manager gives (or will give) this window: its own
  // once mapped, else that of another window on the screen, else none.
  QMargins LikelyFrameMargins() const;
  // The window moved and shrunk so that it and its frame lie inside the
  // available area of an existing screen; one already inside is kept.
  QRect FitIntoScreen(const QRect& wanted) const;
  // The screen that holds the middle of the rectangle, or the nearest one.
  static QScreen* ScreenFor(const QRect& wanted);
  // A scrolling client area limited to what the screen's available area
  // leaves, with the window's frame; the window takes its new size.
  void FitClientAreaToScreen(QScreen* screen);
  // Fits the window once mapped, now that its frame is known.
  void KeepFrameOnScreen();
  // The product key, or nullptr when there is no product object.
  static TRegIniFileKS* PlacementStore();

  TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
  TFormPosition position_ = TFormPosition::poScreenCenter;
  QWidget* clientArea_ = nullptr;
  QScrollArea* scrollArea_ = nullptr;
  // The section as it was at Loaded: the destructor of this base no longer
  // knows the derived class.
  std::string section_;
  std::string className_;
  bool loaded_ = false;
  bool destroyed_ = false;
  // Placed below its owner once the owner shows (see PlaceBelowOwner).
  bool placeWhenOwnerShows_ = false;
  bool watchingFrame_ = false;
  bool frameChecked_ = false;
};

}  // namespace ozmira
