// Tool buttons over QToolBar: a button per action (or per menu, which it
// drops down when pressed), with the image named, at the right or the left
// end of the bar. The bar shows the action's caption without its "&"
// accelerators unless they are kept (the menu-bar buttons keep them).
#pragma once

#include <QString>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;

namespace ozmira {

QToolButton* AppendToolButton(QToolBar* bar, QAction* action, const QString& imageName = {},
                              bool keepAccelerators = false);
QToolButton* InsertToolButton(QToolBar* bar, QAction* action, const QString& imageName = {},
                              bool keepAccelerators = false);
// The same placed just before the button of another action of the bar.
QToolButton* InsertToolButtonBefore(QToolBar* bar, QAction* before, QAction* action,
                                    const QString& imageName = {});
// A button that drops down the menu's items when pressed.
QToolButton* AppendToolButton(QToolBar* bar, QMenu* menu, const QString& imageName = {},
                              bool keepAccelerators = false);
QToolButton* InsertToolButton(QToolBar* bar, QMenu* menu, const QString& imageName = {},
                              bool keepAccelerators = false);

// A separator at the right or the left end; answers its action.
QAction* AppendSeparator(QToolBar* bar);
QAction* InsertSeparator(QToolBar* bar);

}  // namespace ozmira
