// Images of the program by name. Each image is a resource
// ":/icons/<NAME>.svg" (or .png) named in capitals; a hot (hover) variant has
// the suffix "HOT", a disabled variant "DIS".
//
// Qt's icon modes stand in for the classic image lists: the normal image is
// QIcon::Normal, the hot one QIcon::Active, the disabled one QIcon::Disabled.
// The fallbacks are those of the lists: a missing hot variant repeats the
// normal image; a missing disabled variant lets Qt grey the normal image.
//
// A missing normal image is shown once in the standard error display
// ("Program error: ...") and gives a null pixmap or icon, so the control is
// shown without an image; only SpeedButtonIcon raises instead.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QAbstractButton;
class QAction;
class QLabel;
class QToolButton;
class QWidget;

namespace ozmira {

// Whether the resource exists.
bool HasImageResource(const QString& name);
// The path of the resource (":/icons/NAME.svg"), empty when there is none.
QString ImageResourcePath(const QString& name);

// The image at its natural size (for an SVG, at size); a null pixmap and the
// error shown when it is missing.
QPixmap LoadBitmapResource(const QString& name, QSize size = QSize());
// The image shown in a label (the group icons); false when it is missing.
bool LoadImageResource(QLabel* label, const QString& name, QSize size = QSize(16, 16));

// The normal image only, as an icon; null and the error shown when missing.
QIcon ImageFromResource(const QString& name);
// Normal image plus its HOT and DIS variants (fallbacks above); null and the
// error shown when the normal image is missing.
QIcon ImageSet(const QString& name);

// The icon of an action: ImageSet when the action belongs to a
// TActionListEx, else the normal image alone. False when it is missing.
bool SetActionImage(QAction* action, const QString& name);
// The icon of a tool button (ImageSet): on a tool button that shows an
// action it becomes the action's icon, so menu and button agree.
bool SetToolButtonImage(QToolButton* button, const QString& name);

// The icon of a page's tab (the normal image alone). False when the page
// stands in no tab widget (nothing shown) or the image is missing.
bool SetTabImage(QWidget* tabSheet, const QString& name);

// The icon of a flat toggle button, from its four classic frames: up (name),
// disabled (name + "DIS", else Qt's grey), pressed and latched down
// (name + "HOT", else the up image). The up image is required: raises
// EProgramError when it is missing.
QIcon SpeedButtonIcon(const QString& name);
void BuildSpeedButtonGlyph(QAbstractButton* button, const QString& name);

}  // namespace ozmira
