#include "ui/PmtScheduleForm.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QVBoxLayout>

#include "engine/LoanSource.h"
#include "ui/PmtScheduleModel.h"
#include "ui/ScheduleGrid.h"
#include "ui/common/HelpContext.h"

namespace ozmira {

namespace {
constexpr int kDesignWidth = 558;
constexpr int kDesignHeight = 322;
}  // namespace

TPmtScheduleForm::TPmtScheduleForm(QWidget* owner, TLoanSet* loan)
    : TKSCustForm(owner),
      owner_(owner),
      model_(new PmtScheduleModel(this)),
      grid_(new ScheduleGrid(model_)),
      loanSrc_(std::make_unique<TLoanSource>()) {
  setWindowTitle(tr("Payment Schedule"));
  // Its first place is below the calculator, whose fields it must not hide;
  // a stored placement wins from then on.
  SetPosition(TFormPosition::poBelowOwner);
  SetHelpContextOf(grid_, kGridHelpContext);

  auto* layout = new QVBoxLayout(ClientArea());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid_);
  resize(kDesignWidth, kDesignHeight);

  loanSrc_->SetOnDataChanged([this](TLoanSource& source) {
    // The source may now point at no loan (the loan went away).
    if (model_->Loan() != source.Loan()) {
      model_->SetLoan(source.Loan());
    } else {
      model_->LoanChanged();
    }
  });
  SetLoan(loan);

  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowContextMenu(grid_->viewport()->mapToGlobal(at)); });

  if (owner_ != nullptr) {
    owner_->installEventFilter(this);
    FollowOwnerWidth();
  }
}

TPmtScheduleForm::~TPmtScheduleForm() {
  // The source goes before the model and grid it updates.
  loanSrc_.reset();
  if (owner_ != nullptr) owner_->removeEventFilter(this);
}

void TPmtScheduleForm::SetLoan(TLoanSet* loan) {
  // Attaching tells the source, which brings the model along; detaching to
  // no loan may not, so the model is told here as well.
  loanSrc_->SetLoan(loan);
  if (model_->Loan() != loan) model_->SetLoan(loan);
}

void TPmtScheduleForm::ShowContextMenu(const QPoint& at) {
  QMenu menu(this);
  QAction* copy = menu.addAction(tr("&Copy"), grid_, [this] { grid_->CopySelection(); });
  copy->setShortcut(QKeySequence::Copy);
  copy->setEnabled(grid_->selectionModel()->hasSelection());
  // The owner's command that writes the schedule to a file, when it has one.
  if (owner_ != nullptr) {
    if (auto* exportSchedule =
            owner_->findChild<QAction*>(QStringLiteral("ExportScheduleAction"))) {
      menu.addSeparator();
      menu.addAction(exportSchedule);
    }
  }
  menu.exec(at);
}

void TPmtScheduleForm::FollowOwnerWidth() {
  const int width = owner_->width();
  setMinimumWidth(width);
  setMaximumWidth(width);
}

bool TPmtScheduleForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == owner_ && event->type() == QEvent::Resize) FollowOwnerWidth();
  return TKSCustForm::eventFilter(watched, event);
}

void TPmtScheduleForm::changeEvent(QEvent* event) {
  TKSCustForm::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) setWindowTitle(tr("Payment Schedule"));
}

void TPmtScheduleForm::FormShow() {
  TKSCustForm::FormShow();
  emit VisibilityChanged(true);
}

void TPmtScheduleForm::FormHide() {
  TKSCustForm::FormHide();
  emit VisibilityChanged(false);
}

}  // namespace ozmira
