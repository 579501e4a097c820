#include "update/UpdateFoundForm.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "common/Exceptions.h"
#include "ui/common/MessageBoxes.h"

namespace ozmira {

namespace {
QLabel* BoldLabel(const QString& text) {
  auto* label = new QLabel(text);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}
}  // namespace

TUpdateFoundForm::TUpdateFoundForm(const TModuleVersionNumber& version, const QString& downloadUrl,
                                   QWidget* parent)
    : TKSCustForm(parent), downloadUrl_(downloadUrl), version_(version) {
  setAttribute(Qt::WA_DeleteOnClose);
  SetBorderStyle(TFormBorderStyle::bsDialog);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  const QString title = QApplication::applicationName();

  // The white header band: what happened, and the program's icon.
  auto* header = new QFrame;
  header->setAutoFillBackground(true);
  QPalette white = header->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  header->setPalette(white);
  auto* headerLayout = new QHBoxLayout(header);
  auto* headerTexts = new QVBoxLayout;
  newUpdateLabel_ = BoldLabel(QString());
  headerTexts->addWidget(newUpdateLabel_);
  foundLabel_ = new QLabel;
  foundLabel_->setContentsMargins(12, 0, 0, 0);
  headerTexts->addWidget(foundLabel_);
  headerLayout->addLayout(headerTexts, 1);
  auto* icon = new QLabel;
  icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
  headerLayout->addWidget(icon, 0, Qt::AlignRight | Qt::AlignVCenter);

  auto* rule = new QFrame;
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(16, 8, 16, 8);
  releasedLabel_ = new QLabel;
  body->addWidget(releasedLabel_);
  body->addWidget(BoldLabel(title));
  versionLabel_ = BoldLabel(QString());
  body->addWidget(versionLabel_);
  body->addSpacing(8);
  clickLabel_ = new QLabel;
  body->addWidget(clickLabel_);

  okButton_ = new QPushButton;
  okButton_->setDefault(true);
  okButton_->setVisible(!downloadUrl_.isEmpty());
  cancelButton_ = new QPushButton;
  connect(okButton_, &QPushButton::clicked, this,
          [this] { RunGuarded([this] { OpenDownloadPage(); }); });
  connect(cancelButton_, &QPushButton::clicked, this, &QWidget::close);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);

  auto* layout = new QVBoxLayout(ClientArea());
  layout->setContentsMargins(0, 0, 0, 8);
  layout->addWidget(header);
  layout->addWidget(rule);
  layout->addLayout(body);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->setContentsMargins(16, 0, 16, 0);
  buttonRow->addLayout(buttons);
  layout->addLayout(buttonRow);
  RetranslateUi();
}

void TUpdateFoundForm::RetranslateUi() {
  setWindowTitle(tr("New Update"));
  newUpdateLabel_->setText(tr("New update"));
  foundLabel_->setText(
      tr("%1 has found a new update on the application.").arg(QApplication::applicationName()));
  releasedLabel_->setText(tr("New update of the application has been released."));
  versionLabel_->setText(tr("Version %1.%2.%3.%4")
                             .arg(version_.Major())
                             .arg(version_.Minor())
                             .arg(version_.Release())
                             .arg(version_.Build()));
  clickLabel_->setText(tr("Click the OK button to learn more about the new update."));
  okButton_->setText(tr("OK"));
  cancelButton_->setText(tr("Cancel"));
}

void TUpdateFoundForm::changeEvent(QEvent* event) {
  TKSCustForm::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

void TUpdateFoundForm::OpenDownloadPage() {
  const QUrl url(downloadUrl_);
  if (!QDesktopServices::openUrl(url)) {
    throw Exception(tr("Cannot open %1").arg(downloadUrl_).toStdString());
  }
  close();
}

}  // namespace ozmira
