// Menu helpers over QAction trees: a QAction with a QMenu holds sub-items; a
// menu bar or a pop-up menu holds its items as its actions.
#pragma once

class QAction;
class QWidget;

namespace ozmira {

// An item without a help topic takes topic; then each sub-item is treated
// the same with the item's (possibly new) topic. The widget form treats
// every item of a menu bar or menu so.
void SetMenuHelpContexts(QAction* item, int topic);
void SetMenuHelpContexts(QWidget* menu, int topic);

// Walks the visible sub-items in order (a sub-item with sub-items is first
// shown or hidden by this same function): a separator is hidden when nothing
// visible stands before it, when the previous visible item is a separator,
// or when it ends the list. Answers true when a visible item other than a
// separator remains, or when the item has no sub-items and is visible. The
// widget form walks the items of a menu bar or menu.
bool HideRedundantSeparators(QAction* item);
bool HideRedundantSeparators(QWidget* menu);

}  // namespace ozmira
