#include "charts/ChartsCommand.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "charts/ChartsForm.h"
#include "settings/ProductInformation.h"
#include "settings/RegIniFileKS.h"
#include "ui/LoanCalcShowForm.h"
#include "ui/common/AppProduct.h"
#include "ui/common/Images.h"
#include "ui/common/MessageBoxes.h"

namespace ozmira {

namespace {
constexpr const char* kViewChartsValue = "ViewCharts";
}  // namespace

ChartsCommand::ChartsCommand(TLoanCalcShowForm& window) : QObject(&window), window_(window) {
  setObjectName(QStringLiteral("ChartsCommand"));
  action_ = new QAction(&window);
  action_->setObjectName(QStringLiteral("ChartsAction"));
  action_->setCheckable(true);
  action_->setIcon(ImageSet(QStringLiteral("CHARTS")));
  connect(action_, &QAction::triggered, this, [this] {
    RunGuarded([this] {
      const bool visible = !IsChartsVisible();
      SetChartsVisible(visible);
      Remember(visible);
    });
  });
  window.addAction(action_);

  // Right after View Schedule, in the menu and on the tool bar.
  auto* viewSchedule = window.findChild<QAction*>(QStringLiteral("ViewScheduleAction"));
  auto* dueMode = window.findChild<QAction*>(QStringLiteral("DueModeAction"));
  if (auto* options = window.findChild<QMenu*>(QStringLiteral("OptionsMenu"))) {
    const QList<QAction*> items = options->actions();
    const qsizetype at = items.indexOf(viewSchedule);
    options->insertAction(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, action_);
  }
  if (auto* bar = window.findChild<QToolBar*>(QStringLiteral("MainToolBar"))) {
    const QList<QAction*> items = bar->actions();
    bar->insertAction(items.contains(dueMode) ? dueMode : nullptr, action_);
    button_ = qobject_cast<QToolButton*>(bar->widgetForAction(action_));
    if (button_ != nullptr) {
      button_->setObjectName(QStringLiteral("ChartsButton"));
      button_->setAutoRaise(true);
    }
  }
  RetranslateUi();
  window.installEventFilter(this);
}

bool ChartsCommand::IsChartsVisible() const {
  return form_ != nullptr && !form_->isHidden();
}

void ChartsCommand::SetChartsVisible(bool visible) {
  if (visible == IsChartsVisible()) return;
  if (form_ == nullptr) {
    form_ = new ChartsForm(&window_);
    form_->installEventFilter(this);
    connect(form_, &ChartsForm::VisibilityChanged, action_, &QAction::setChecked);
    connect(form_, &QObject::destroyed, this, [this] {
      form_ = nullptr;
      action_->setChecked(false);
    });
  }
  form_->setVisible(visible);
  action_->setChecked(IsChartsVisible());
}

void ChartsCommand::Remember(bool visible) {
  if (TProductInformation* product = ApplicationProduct()) {
    product->ProductKey().WriteBool(window_.SettingsClassName(), kViewChartsValue, visible);
  }
}

bool ChartsCommand::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    if (event->type() == QEvent::Show && !restored_) {
      // Shown again as the user left it; the window's section is known
      // once it is loaded, which its first show does.
      restored_ = true;
      RunGuarded([this] {
        if (TProductInformation* product = ApplicationProduct()) {
          if (product->ProductKey().ReadBool(window_.SettingsClassName(), kViewChartsValue, false))
            SetChartsVisible(true);
        }
      });
    } else if (event->type() == QEvent::LanguageChange) {
      RetranslateUi();
    }
  } else if (watched == form_ && event->type() == QEvent::Close) {
    // The charts window's own close box hides it.
    RunGuarded([this] { Remember(false); });
  }
  return QObject::eventFilter(watched, event);
}

void ChartsCommand::RetranslateUi() {
  action_->setText(tr("&Charts"));
  action_->setToolTip(tr("Show the charts of the loan"));
  action_->setStatusTip(action_->toolTip());
}

ChartsCommand* InstallChartsWindow(TLoanCalcShowForm& window) {
  if (ChartsCommand* command = ChartsCommandOf(window)) return command;
  return new ChartsCommand(window);
}

ChartsCommand* ChartsCommandOf(const TLoanCalcShowForm& window) {
  return window.findChild<ChartsCommand*>(QStringLiteral("ChartsCommand"),
                                          Qt::FindDirectChildrenOnly);
}

}  // namespace ozmira
