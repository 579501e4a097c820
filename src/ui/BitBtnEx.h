// The push button of the options and customer dialogs, with the kinds of the
// classic bitmap button (caption and icon of OK, Cancel, Help, ...). A
// help-kind button opens its own topic HelpContextWnd when clicked; with
// topic 0 it is an ordinary button whose clicked signal is all that happens.
#pragma once

#include <QPushButton>

namespace ozmira {

enum class TBitBtnKind {
  bkCustom,
  bkOK,
  bkCancel,
  bkHelp,
  bkYes,
  bkNo,
  bkClose,
  bkAbort,
  bkRetry,
  bkIgnore,
  bkAll,
};

class TBitBtnEx : public QPushButton {
  Q_OBJECT

 public:
  // The help topic of the help kind's own button, shown when help is asked
  // for while the button has the focus.
  static constexpr int kHelpButtonTopic = 100;

  explicit TBitBtnEx(QWidget* parent = nullptr);
  TBitBtnEx(TBitBtnKind kind, QWidget* parent = nullptr);

  TBitBtnKind Kind() const { return kind_; }
  // Sets the caption and icon of the kind (bkCustom keeps them) and the
  // button's own help topic: 100 for bkHelp, 0 for every other kind.
  void SetKind(TBitBtnKind kind);

  // The topic a help-kind button opens; 0 makes it an ordinary button.
  int HelpContextWnd() const { return helpContextWnd_; }
  void SetHelpContextWnd(int topic) { helpContextWnd_ = topic; }

 private:
  void OpenHelpTopic();

  TBitBtnKind kind_ = TBitBtnKind::bkCustom;
  int helpContextWnd_ = 0;
};

}  // namespace ozmira
