#include "update/UpdateFoundForm.h"

#include <QApplication>
#include <QDesktopServices>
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
    : TKSCustForm(parent), downloadUrl_(downloadUrl) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("New Update"));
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
  headerTexts->addWidget(BoldLabel(tr("New update")));
  auto* found = new QLabel(tr("%1 has found a new update on the application.").arg(title));
  found->setContentsMargins(12, 0, 0, 0);
  headerTexts->addWidget(found);
  headerLayout->addLayout(headerTexts, 1);
  auto* icon = new QLabel;
  icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
  headerLayout->addWidget(icon, 0, Qt::AlignRight | Qt::AlignVCenter);

  auto* rule = new QFrame;
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(16, 8, 16, 8);
  body->addWidget(new QLabel(tr("New update of the application has been released.")));
  body->addWidget(BoldLabel(title));
  versionLabel_ = BoldLabel(tr("Version %1.%2.%3.%4")
                                .arg(version.Major())
                                .arg(version.Minor())
                                .arg(version.Release())
                                .arg(version.Build()));
  body->addWidget(versionLabel_);
  body->addSpacing(8);
  body->addWidget(new QLabel(tr("Click the OK button to learn more about the new update.")));

  okButton_ = new QPushButton(tr("OK"));
  okButton_->setDefault(true);
  okButton_->setVisible(!downloadUrl_.isEmpty());
  cancelButton_ = new QPushButton(tr("Cancel"));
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
}

void TUpdateFoundForm::OpenDownloadPage() {
  const QUrl url(downloadUrl_);
  if (!QDesktopServices::openUrl(url)) {
    throw Exception(tr("Cannot open %1").arg(downloadUrl_).toStdString());
  }
  close();
}

}  // namespace ozmira
