#include "ui/BitBtnEx.h"

#include <QStyle>

#include "ui/common/HelpContext.h"

namespace ozmira {

TBitBtnEx::TBitBtnEx(QWidget* parent) : QPushButton(parent) {
  connect(this, &QPushButton::clicked, this, &TBitBtnEx::OpenHelpTopic);
}

TBitBtnEx::TBitBtnEx(TBitBtnKind kind, QWidget* parent) : TBitBtnEx(parent) {
  SetKind(kind);
}

void TBitBtnEx::SetKind(TBitBtnKind kind) {
  kind_ = kind;
  SetHelpContextOf(this, kind == TBitBtnKind::bkHelp ? kHelpButtonTopic : 0);

  QString caption;
  QStyle::StandardPixmap pixmap = QStyle::SP_CustomBase;
  switch (kind) {
    case TBitBtnKind::bkCustom:
      return;
    case TBitBtnKind::bkOK:
      caption = tr("OK");
      pixmap = QStyle::SP_DialogOkButton;
      break;
    case TBitBtnKind::bkCancel:
      caption = tr("Cancel");
      pixmap = QStyle::SP_DialogCancelButton;
      break;
    case TBitBtnKind::bkHelp:
      caption = tr("&Help");
      pixmap = QStyle::SP_DialogHelpButton;
      break;
    case TBitBtnKind::bkYes:
      caption = tr("&Yes");
      pixmap = QStyle::SP_DialogYesButton;
      break;
    case TBitBtnKind::bkNo:
      caption = tr("&No");
      pixmap = QStyle::SP_DialogNoButton;
      break;
    case TBitBtnKind::bkClose:
      caption = tr("&Close");
      pixmap = QStyle::SP_DialogCloseButton;
      break;
    case TBitBtnKind::bkAbort:
      caption = tr("Abort");
      pixmap = QStyle::SP_DialogAbortButton;
      break;
    case TBitBtnKind::bkRetry:
      caption = tr("&Retry");
      pixmap = QStyle::SP_DialogRetryButton;
      break;
    case TBitBtnKind::bkIgnore:
      caption = tr("&Ignore");
      pixmap = QStyle::SP_DialogIgnoreButton;
      break;
    case TBitBtnKind::bkAll:
      caption = tr("&All");
      pixmap = QStyle::SP_DialogYesToAllButton;
      break;
  }
  setText(caption);
  setIcon(style()->standardIcon(pixmap, nullptr, this));
}

void TBitBtnEx::OpenHelpTopic() {
  if (kind_ == TBitBtnKind::bkHelp && helpContextWnd_ != 0) ShowHelpTopic(helpContextWnd_);
}

}  // namespace ozmira
