#include "ui/common/Menus.h"

#include <QAction>
#include <QMenu>

#include "ui/common/HelpContext.h"

namespace ozmira {

namespace {
bool HasSubItems(const QAction* item) {
  return item->menu() != nullptr && !item->menu()->actions().isEmpty();
}
}  // namespace

void SetMenuHelpContexts(QAction* item, int topic) {
  if (HelpContextOf(item) == 0) SetHelpContextOf(item, topic);
  if (QMenu* menu = item->menu()) {
    const int own = HelpContextOf(item);
    for (QAction* sub : menu->actions()) SetMenuHelpContexts(sub, own);
  }
}

void SetMenuHelpContexts(QWidget* menu, int topic) {
  for (QAction* item : menu->actions()) SetMenuHelpContexts(item, topic);
}

bool HideRedundantSeparators(QAction* item) {
  if (!HasSubItems(item)) return item->isVisible();
  return HideRedundantSeparators(item->menu());
}

bool HideRedundantSeparators(QWidget* menu) {
  QAction* previous = nullptr;  // the last visible item so far
  bool anyItem = false;
  for (QAction* sub : menu->actions()) {
    if (HasSubItems(sub)) sub->setVisible(HideRedundantSeparators(sub));
    if (!sub->isVisible()) continue;
    if (sub->isSeparator()) {
      if (previous == nullptr || previous->isSeparator()) {
        sub->setVisible(false);
        continue;
      }
    } else {
      anyItem = true;
    }
    previous = sub;
  }
  if (previous != nullptr && previous->isSeparator()) previous->setVisible(false);
  return anyItem;
}

}  // namespace ozmira
