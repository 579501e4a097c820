#include "ui/GenOptForm.h"

#include <QEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/BitBtnEx.h"
#include "ui/common/Controls.h"

namespace ozmira {

namespace {
// The full-width fields offer room for this many average characters.
constexpr int kFieldCharacters = 44;
}  // namespace

TGenOptForm::TGenOptForm(QWidget* parent) : TKSCustForm(parent) {
  setObjectName(QStringLiteral("GenOptForm"));
  SetBorderStyle(TFormBorderStyle::bsDialog);

  PageControl = new QTabWidget(ClientArea());
  PageControl->setObjectName(QStringLiteral("PageControl"));
  PageControl->addTab(CreateBorrowerPage(), QString());

  auto* client = new QVBoxLayout(ClientArea());
  client->setContentsMargins(9, 9, 9, 9);
  client->setSpacing(9);
  client->addWidget(PageControl);
  client->addWidget(CreateButtons());

  connect(edName, &QLineEdit::textChanged, this, [this] { edNameChange(); });
  edNameChange();
  RetranslateOwnTexts();
}

QWidget* TGenOptForm::AddPage(const char* name, QVBoxLayout*& layout) {
  auto* page = new QWidget(PageControl);
  page->setObjectName(QLatin1String(name));
  layout = new QVBoxLayout(page);
  layout->setContentsMargins(9, 9, 9, 9);
  layout->setSpacing(9);
  PageControl->addTab(page, QString());
  return page;
}

QLabel* TGenOptForm::NewDescription(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

std::string TGenOptForm::FieldText(const QLineEdit* edit) {
  return edit->text().toStdString();
}

void TGenOptForm::SetFieldText(QLineEdit* edit, const std::string& text) {
  edit->setText(QString::fromStdString(text));
}

QWidget* TGenOptForm::CreateBorrowerPage() {
  tsBorrower = new QWidget(PageControl);
  tsBorrower->setObjectName(QStringLiteral("tsBorrower"));
  lbDescription = NewDescription(tsBorrower, "lbDescription");

  gbInfo = new QGroupBox(tsBorrower);
  gbInfo->setObjectName(QStringLiteral("gbInfo"));
  edName = NewEdit(gbInfo, "edName");
  edAddress = NewEdit(gbInfo, "edAddress");
  edCity = NewEdit(gbInfo, "edCity");
  edState = NewEdit(gbInfo, "edState");
  edZIP = NewEdit(gbInfo, "edZIP");
  edPhone = NewEdit(gbInfo, "edPhone");
  edAltPhone = NewEdit(gbInfo, "edAltPhone");
  edEMail = NewEdit(gbInfo, "edEMail");
  lbName = NewLabel(gbInfo, "lbName", edName);
  lbAddress = NewLabel(gbInfo, "lbAddress", edAddress);
  lbCity = NewLabel(gbInfo, "lbCity", edCity);
  lbState = NewLabel(gbInfo, "lbState", edState);
  lbZIP = NewLabel(gbInfo, "lbZIP", edZIP);
  lbPhone = NewLabel(gbInfo, "lbPhone", edPhone);
  lbAltPhone = NewLabel(gbInfo, "lbAltPhone", edAltPhone);
  lbEMail = NewLabel(gbInfo, "lbEMail", edEMail);
  edName->setMinimumWidth(edName->fontMetrics().averageCharWidth() * kFieldCharacters);

  // Name, address, city and e-mail take the full width; state and ZIP, and
  // the two phones, share a row.
  auto* grid = new QGridLayout(gbInfo);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(6);
  auto fullWidth = [grid](int row, QLabel* label, QLineEdit* edit) {
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1, 1, 3);
  };
  auto halves = [grid](int row, QLabel* leftLabel, QLineEdit* left, QLabel* rightLabel,
                       QLineEdit* right) {
    grid->addWidget(leftLabel, row, 0);
    grid->addWidget(left, row, 1);
    grid->addWidget(rightLabel, row, 2);
    grid->addWidget(right, row, 3);
  };
  fullWidth(0, lbName, edName);
  fullWidth(1, lbAddress, edAddress);
  fullWidth(2, lbCity, edCity);
  halves(3, lbState, edState, lbZIP, edZIP);
  halves(4, lbPhone, edPhone, lbAltPhone, edAltPhone);
  fullWidth(5, lbEMail, edEMail);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);

  auto* page = new QVBoxLayout(tsBorrower);
  page->setContentsMargins(9, 9, 9, 9);
  page->setSpacing(9);
  page->addWidget(lbDescription);
  page->addWidget(gbInfo);
  page->addStretch(1);
  return tsBorrower;
}

QWidget* TGenOptForm::CreateButtons() {
  auto* row = new QWidget(ClientArea());
  OKBtn = new TBitBtnEx(TBitBtnKind::bkOK, row);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  CancelBtn = new TBitBtnEx(TBitBtnKind::bkCancel, row);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  btnHelp = new TBitBtnEx(TBitBtnKind::bkHelp, row);
  btnHelp->setObjectName(QStringLiteral("btnHelp"));
  // Return on a focused button presses that button; anywhere else it
  // presses OK (keyPressEvent).
  for (TBitBtnEx* button : {OKBtn, CancelBtn, btnHelp}) button->setAutoDefault(true);
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });

  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addStretch(1);
  layout->addWidget(OKBtn);
  layout->addWidget(CancelBtn);
  layout->addWidget(btnHelp);
  return row;
}

void TGenOptForm::PutButtonsAfter(QWidget* lastControl) {
  setTabOrder(lastControl, OKBtn);
  setTabOrder(OKBtn, CancelBtn);
  setTabOrder(CancelBtn, btnHelp);
}

void TGenOptForm::RetranslateUi() {
  RetranslateOwnTexts();
}

void TGenOptForm::RetranslateOwnTexts() {
  PageControl->setTabText(PageControl->indexOf(tsBorrower), tr("Borrower"));
  gbInfo->setTitle(tr("Information"));
  lbName->setText(tr("&Name"));
  lbAddress->setText(tr("&Address"));
  lbCity->setText(tr("&City"));
  lbState->setText(tr("&State"));
  lbZIP->setText(tr("&ZIP"));
  lbPhone->setText(tr("&Phone"));
  lbAltPhone->setText(tr("Ph. Al&t"));
  lbEMail->setText(tr("&EMail"));
  // The buttons take the captions of their kinds again.
  OKBtn->SetKind(TBitBtnKind::bkOK);
  CancelBtn->SetKind(TBitBtnKind::bkCancel);
  btnHelp->SetKind(TBitBtnKind::bkHelp);
}

// ---- Life cycle -----------------------------------------------------------------------

TModalResult TGenOptForm::ShowModal() {
  Check(!isVisible(), "Program error: ShowModal of a dialog that is already shown");
  setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  modalLoop_ = &loop;
  show();
  if (isVisible()) loop.exec(QEventLoop::DialogExec);
  modalLoop_ = nullptr;
  return modalResult_;
}

void TGenOptForm::FormShow() {
  TKSCustForm::FormShow();
  modalResult_ = QMessageBox::Cancel;
  RunGuarded([this] { FillFields(); });
  edNameChange();
  edName->setFocus(Qt::OtherFocusReason);
}

void TGenOptForm::FormHide() {
  TKSCustForm::FormHide();
  if (modalLoop_ != nullptr) modalLoop_->quit();
}

void TGenOptForm::changeEvent(QEvent* event) {
  TKSCustForm::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  RetranslateUi();
  // Pages that are not shown do not notice that their texts grew; the
  // dialog's size takes every page in.
  for (QLayout* layout : findChildren<QLayout*>()) layout->invalidate();
}

void TGenOptForm::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    // Through the button's focus, so that the field being left finishes
    // its edit (the coupon space rounds itself) before OK reads it.
    if (OKBtn->isEnabled()) {
      OKBtn->setFocus(Qt::OtherFocusReason);
      OKBtn->click();
    }
    event->accept();
    return;
  }
  if (plain && event->key() == Qt::Key_Escape) {
    CancelBtn->click();
    event->accept();
    return;
  }
  TKSCustForm::keyPressEvent(event);
}

// ---- Handlers -----------------------------------------------------------------------------

void TGenOptForm::edNameChange() {
  OKBtn->setEnabled(!edName->text().isEmpty());
}

void TGenOptForm::OKBtnClick() {
  RunGuarded([this] {
    CheckFields();
    SaveFields();
    modalResult_ = QMessageBox::Ok;
    close();
  });
}

void TGenOptForm::CancelBtnClick() {
  modalResult_ = QMessageBox::Cancel;
  close();
}

// ---- Checks -------------------------------------------------------------------------------

void TGenOptForm::FocusField(QWidget* field) {
  for (QWidget* widget = field; widget != nullptr; widget = widget->parentWidget()) {
    if (const int index = PageControl->indexOf(widget); index >= 0) {
      PageControl->setCurrentIndex(index);
      break;
    }
  }
  field->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
}

void TGenOptForm::Refuse(QWidget* field, const QString& message) {
  FocusField(field);
  throw Exception(message.toStdString());
}

}  // namespace ozmira
