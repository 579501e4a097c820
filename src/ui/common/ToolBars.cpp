#include "ui/common/ToolBars.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "ui/common/Images.h"

namespace ozmira {

namespace {
// The bar makes the button for the action, so the button follows the bar's
// style (captions, icon size) like the bar's other buttons.
QToolButton* AddToolButton(QToolBar* bar, QAction* action, QAction* before,
                           const QString& imageName, bool keepAccelerators) {
  // The bar shows the icon text, which Qt derives from the caption without
  // its "&"; an explicit icon text keeps them.
  if (keepAccelerators) action->setIconText(action->text());
  bar->insertAction(before, action);
  auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
  if (button == nullptr) return nullptr;
  button->setAutoRaise(true);
  if (action->menu() != nullptr) button->setPopupMode(QToolButton::InstantPopup);
  if (!imageName.isEmpty()) SetToolButtonImage(button, imageName);
  return button;
}

QAction* FirstAction(QToolBar* bar) {
  const QList<QAction*> actions = bar->actions();
  return actions.isEmpty() ? nullptr : actions.first();
}
}  // namespace

QToolButton* AppendToolButton(QToolBar* bar, QAction* action, const QString& imageName,
                              bool keepAccelerators) {
  return AddToolButton(bar, action, nullptr, imageName, keepAccelerators);
}

QToolButton* InsertToolButton(QToolBar* bar, QAction* action, const QString& imageName,
                              bool keepAccelerators) {
  return AddToolButton(bar, action, FirstAction(bar), imageName, keepAccelerators);
}

QToolButton* InsertToolButtonBefore(QToolBar* bar, QAction* before, QAction* action,
                                    const QString& imageName) {
  return AddToolButton(bar, action, before, imageName, false);
}

QToolButton* AppendToolButton(QToolBar* bar, QMenu* menu, const QString& imageName,
                              bool keepAccelerators) {
  return AppendToolButton(bar, menu->menuAction(), imageName, keepAccelerators);
}

QToolButton* InsertToolButton(QToolBar* bar, QMenu* menu, const QString& imageName,
                              bool keepAccelerators) {
  return InsertToolButton(bar, menu->menuAction(), imageName, keepAccelerators);
}

QAction* AppendSeparator(QToolBar* bar) {
  return bar->addSeparator();
}

QAction* InsertSeparator(QToolBar* bar) {
  return bar->insertSeparator(FirstAction(bar));
}

}  // namespace ozmira
