#include "language/BabelFish.h"

#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <algorithm>

#include "language/LangManager.h"

namespace ozmira {

TBabelFish::TBabelFish(QObject* owner) : QObject(owner), manager_(LangManager()) {
  if (manager_ != nullptr) manager_->AddFish(this);
}

TBabelFish::~TBabelFish() {
  if (menuItem_ != nullptr) RemoveEntries(menuItem_);
  if (manager_ != nullptr) manager_->RemoveFish(this);
}

void TBabelFish::SetMenuItem(QMenu* menuItem) {
  if (menuItem == menuItem_) return;
  if (manager_ != nullptr && !manager_->Initialized()) manager_->Init();
  if (menuItem_ != nullptr) RemoveEntries(menuItem_);
  menuItem_ = menuItem;
  if (menuItem_ != nullptr) AddEntries(menuItem_);
}

void TBabelFish::RemoveEntries(QMenu* menu) {
  if (manager_ != nullptr) {
    const std::vector<TLangAction*>& languages = manager_->Actions();
    for (QAction* entry : menu->actions()) {
      if (std::find(languages.begin(), languages.end(), entry) != languages.end())
        menu->removeAction(entry);
    }
    if (menu->style() == manager_->EntryStyle()) menu->setStyle(nullptr);
  }
  // Nothing to choose from: the item goes out of sight.
  if (menu->actions().size() <= 1) menu->menuAction()->setVisible(false);
}

void TBabelFish::AddEntries(QMenu* menu) {
  if (manager_ == nullptr || manager_->Actions().empty()) {
    menu->menuAction()->setVisible(menu->actions().size() > 1);
    return;
  }
  for (TLangAction* action : manager_->Actions()) menu->addAction(action);
  menu->menuAction()->setVisible(menu->actions().size() > 1);
  // The entries are drawn with their flags in a box, as the manager draws
  // them; a menu without a style of its own takes the manager's.
  if (menu->style() == QApplication::style()) menu->setStyle(manager_->EntryStyle());
}

}  // namespace ozmira
