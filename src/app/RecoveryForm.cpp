#include "app/RecoveryForm.h"

#include <algorithm>

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/MainSingleForm.h"
#include "document/LoanDocument.h"
#include "ui/BitBtnEx.h"
#include "ui/common/HelpContext.h"
#include "ui/common/MessageBoxes.h"

namespace ozmira {

namespace {

constexpr int kRecoveryTopic = 5328;

enum Column { kDocumentColumn, kBorrowerColumn, kOriginalColumn, kSavedColumn, kChangedColumn };
constexpr int kColumns = 5;
// The line's copy: its index in the listing.
constexpr int kCopyRole = Qt::UserRole;

QString FromFileName(const std::string& fileName) {
  return QFile::decodeName(QByteArray::fromStdString(fileName));
}

std::string BorrowerOf(const RecoveryCopy& copy) {
  try {
    TDocWrapper loan;
    loan.LoadFromText(copy.documentText);
    return loan.Customer().PersonName();
  } catch (...) {
    return std::string();  // the list shows what it can; Restore tells the error
  }
}

}  // namespace

RecoveryForm::RecoveryForm(RecoveryListing listing, TMainSingleForm& window)
    : QDialog(&window), listing_(std::move(listing)), window_(window) {
  setObjectName(QStringLiteral("RecoveryForm"));
  SetHelpContextOf(this, kRecoveryTopic);

  lbDescription = new QLabel(this);
  lbDescription->setObjectName(QStringLiteral("lbDescription"));
  lbDescription->setWordWrap(true);
  lvCopies = new QTreeWidget(this);
  lvCopies->setObjectName(QStringLiteral("lvCopies"));
  lvCopies->setColumnCount(kColumns);
  lvCopies->setRootIsDecorated(false);
  lvCopies->setUniformRowHeights(true);
  lvCopies->setAllColumnsShowFocus(true);
  lvCopies->setSelectionMode(QAbstractItemView::SingleSelection);
  // A long original path gives way in its middle; its tip holds it whole.
  lvCopies->setTextElideMode(Qt::ElideMiddle);
  lbDamaged = new QLabel(this);
  lbDamaged->setObjectName(QStringLiteral("lbDamaged"));
  lbDamaged->setWordWrap(true);
  lbDamaged->setTextInteractionFlags(Qt::TextSelectableByMouse);

  btnRestore = new QPushButton(this);
  btnRestore->setObjectName(QStringLiteral("btnRestore"));
  btnSaveAs = new QPushButton(this);
  btnSaveAs->setObjectName(QStringLiteral("btnSaveAs"));
  btnDiscard = new QPushButton(this);
  btnDiscard->setObjectName(QStringLiteral("btnDiscard"));
  btnClose = new TBitBtnEx(TBitBtnKind::bkClose, this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnHelp = new TBitBtnEx(TBitBtnKind::bkHelp, this);
  btnHelp->setObjectName(QStringLiteral("btnHelp"));
  btnHelp->SetHelpContextWnd(kRecoveryTopic);
  btnRestore->setDefault(true);
  connect(btnRestore, &QPushButton::clicked, this, [this] { RestoreClick(); });
  connect(btnSaveAs, &QPushButton::clicked, this, [this] { SaveAsClick(); });
  connect(btnDiscard, &QPushButton::clicked, this, [this] { DiscardClick(); });
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(lvCopies, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
  connect(lvCopies, &QTreeWidget::itemDoubleClicked, this, [this] { RestoreClick(); });

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(6);
  buttons->addWidget(btnRestore);
  buttons->addWidget(btnSaveAs);
  buttons->addWidget(btnDiscard);
  buttons->addStretch(1);
  buttons->addWidget(btnClose);
  buttons->addWidget(btnHelp);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(9, 9, 9, 9);
  layout->setSpacing(9);
  layout->addWidget(lbDescription);
  layout->addWidget(lvCopies, 1);
  layout->addWidget(lbDamaged);
  layout->addLayout(buttons);

  RetranslateUi();
  FillList();
  lbDamaged->setVisible(!listing_.damaged.empty());
  resize(fontMetrics().averageCharWidth() * 130, sizeHint().height());
}

void RecoveryForm::FitListToColumns() {
  // The list as wide as its columns, so that nothing is cut and no scroll
  // bar runs across; up to three quarters of the screen, beyond which the
  // original path's column gives up what is missing.
  const int chrome = 2 * lvCopies->frameWidth() + lvCopies->verticalScrollBar()->sizeHint().width();
  const int wanted = lvCopies->header()->length() + chrome;
  const QScreen* screen =
      this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  const int most = screen != nullptr ? screen->availableGeometry().width() * 3 / 4 : wanted;
  if (wanted > most) {
    const int original = lvCopies->columnWidth(kOriginalColumn);
    lvCopies->setColumnWidth(kOriginalColumn, std::max(original - (wanted - most), 120));
  }
  lvCopies->setMinimumWidth(
      std::min(lvCopies->header()->length() + chrome, std::max(most, chrome)));
}

void RecoveryForm::RetranslateUi() {
  setWindowTitle(tr("Recover Unsaved Changes"));
  lbDescription->setText(
      tr("%1 ended before the changes of these loans were saved; they were kept in recovery "
         "copies. Restore a copy to go on working with it, save it under a name of its own, or "
         "discard it. What you leave here is offered again at the next start.")
          .arg(QApplication::applicationName()));
  lvCopies->setHeaderLabels({tr("Document"), tr("Borrower"), tr("Original file"), tr("Copy made"),
                             tr("Original since the copy")});
  btnRestore->setText(tr("&Restore"));
  btnSaveAs->setText(tr("&Save As..."));
  btnDiscard->setText(tr("&Discard"));
  btnClose->SetKind(TBitBtnKind::bkClose);
  btnHelp->SetKind(TBitBtnKind::bkHelp);
  btnHelp->SetHelpContextWnd(kRecoveryTopic);
  QString damaged;
  for (const std::string& file : listing_.damaged)
    damaged += QLatin1Char('\n') + FromFileName(file);
  lbDamaged->setText(
      tr("These recovery files could not be read. They were set aside under these names, "
         "and nothing was deleted:") +
      damaged);
  if (lvCopies->topLevelItemCount() > 0) FillList();
}

void RecoveryForm::FillList() {
  const QLocale locale = QLocale::system();
  lvCopies->clear();
  for (size_t index = 0; index < listing_.copies.size(); ++index) {
    const RecoveryCopy& copy = listing_.copies[index];
    if (copy.fileName.empty()) continue;  // restored, saved or discarded
    const QString original = FromFileName(copy.originalPath);
    QString changed;
    if (!copy.originalPath.empty()) {
      if (!StampOfFile(copy.originalPath)) {
        changed = tr("No longer there");
      } else if (OriginalChangedSince(copy)) {
        changed = tr("Changed");
      } else {
        changed = tr("Unchanged");
      }
    }
    auto* item = new QTreeWidgetItem(lvCopies);
    item->setText(kDocumentColumn,
                  original.isEmpty() ? tr("Untitled") : QFileInfo(original).fileName());
    item->setText(kBorrowerColumn, QString::fromStdString(BorrowerOf(copy)));
    item->setText(kOriginalColumn, original.isEmpty() ? tr("Untitled") : original);
    item->setToolTip(kOriginalColumn, original);
    item->setText(kSavedColumn, locale.toString(QDateTime::fromSecsSinceEpoch(copy.savedAt),
                                                QLocale::ShortFormat));
    item->setText(kChangedColumn, changed);
    item->setData(kDocumentColumn, kCopyRole, static_cast<qulonglong>(index));
  }
  for (int column = 0; column < kColumns; ++column) lvCopies->resizeColumnToContents(column);
  FitListToColumns();
  lvCopies->setCurrentItem(lvCopies->topLevelItem(0));
  UpdateButtons();
}

const RecoveryCopy* RecoveryForm::Selected() const {
  const QTreeWidgetItem* item = lvCopies->currentItem();
  if (item == nullptr) return nullptr;
  return &listing_.copies[item->data(kDocumentColumn, kCopyRole).toULongLong()];
}

void RecoveryForm::UpdateButtons() {
  const bool any = Selected() != nullptr;
  for (QPushButton* button : {btnRestore, btnSaveAs, btnDiscard}) button->setEnabled(any);
}

void RecoveryForm::RemoveCurrentLine() {
  QTreeWidgetItem* item = lvCopies->currentItem();
  listing_.copies[item->data(kDocumentColumn, kCopyRole).toULongLong()].fileName.clear();
  delete item;
  if (lvCopies->topLevelItemCount() == 0) {
    accept();
    return;
  }
  lvCopies->setCurrentItem(lvCopies->topLevelItem(0));
  UpdateButtons();
}

void RecoveryForm::RestoreClick() {
  const RecoveryCopy* copy = Selected();
  if (copy == nullptr) return;
  RunGuarded([&] {
    if (!copy->originalPath.empty() && StampOfFile(copy->originalPath) &&
        OriginalChangedSince(*copy) &&
        Confirm(tr("%1 changed after this copy was made. Restore the copy all the same? Saving "
                   "it replaces what the file holds now.")
                    .arg(FromFileName(copy->originalPath)),
                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
      return;
    }
    window_.RestoreRecoveryCopy(*copy);
    restored_ = true;
    accept();
  });
}

void RecoveryForm::SaveAsClick() {
  const RecoveryCopy* copy = Selected();
  if (copy == nullptr) return;
  RunGuarded([&] {
    window_.SaveRecoveryCopyAs(*copy);
    RemoveCurrentLine();
  });
}

void RecoveryForm::DiscardClick() {
  const RecoveryCopy* copy = Selected();
  if (copy == nullptr) return;
  const QTreeWidgetItem* item = lvCopies->currentItem();
  const QString name = item->text(kBorrowerColumn).isEmpty()
                           ? item->text(kDocumentColumn)
                           : item->text(kDocumentColumn) + QStringLiteral(" (") +
                                 item->text(kBorrowerColumn) + QLatin1Char(')');
  if (Confirm(tr("Discard the recovery copy of %1? The changes it holds are lost.").arg(name),
              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
    return;
  }
  RemoveRecoveryCopy(*copy);
  RemoveCurrentLine();
}

void RecoveryForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

void RecoveryForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    ShowHelpTopic(kRecoveryTopic);
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool OfferRecoveryCopies(TMainSingleForm& window, const std::string& folder) {
  RecoveryListing listing = ListRecoveryCopies(folder);
  if (listing.copies.empty()) {
    if (!listing.damaged.empty()) {
      QString message = RecoveryForm::tr(
          "These recovery files could not be read. They were set aside under these names, and "
          "nothing was deleted:");
      for (const std::string& file : listing.damaged)
        message += QLatin1Char('\r') + FromFileName(file);
      AskUser(message, TMsgDlgType::mtWarning, QMessageBox::Ok);
    }
    return false;
  }
  RecoveryForm form(std::move(listing), window);
  // The main window is not placed yet when the start offers the copies:
  // centred over it, the form would open in the screen's corner.
  form.adjustSize();
  const QScreen* screen = window.isVisible() ? window.screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    QRect placed(QPoint(), form.size());
    placed.moveCenter(window.isVisible() ? window.frameGeometry().center()
                                         : screen->availableGeometry().center());
    form.move(placed.topLeft());
  }
  form.exec();
  return form.Restored();
}

}  // namespace ozmira
