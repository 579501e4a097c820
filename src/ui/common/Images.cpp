#include "ui/common/Images.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QToolButton>

#include "common/ErrorDisplay.h"
#include "common/Exceptions.h"
#include "ui/common/ActionListEx.h"

namespace ozmira {

namespace {
// The sizes an icon is prepared in: menus, tool bars, large buttons.
constexpr int kIconSizes[] = {16, 20, 24, 32, 48};

EProgramError MissingImage(const QString& name) {
  return EProgramError(
      QCoreApplication::translate("Images", "Program error: the image \"%1\" is missing.")
          .arg(name)
          .toStdString());
}

// The image drawn at size (an SVG scales, a bitmap is scaled), or at its
// own size when size is empty.
QPixmap Render(const QString& path, QSize size) {
  if (!path.endsWith(QLatin1String(".svg"))) {
    QPixmap pixmap(path);
    if (!size.isEmpty() && pixmap.size() != size)
      pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pixmap;
  }
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return {};
  if (size.isEmpty()) size = renderer.defaultSize();
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return pixmap;
}

// Adds the image in every prepared size; false when it is missing.
bool AddToIcon(QIcon& icon, const QString& name, QIcon::Mode mode, QIcon::State state) {
  const QString path = ImageResourcePath(name);
  if (path.isEmpty()) return false;
  for (int size : kIconSizes) icon.addPixmap(Render(path, QSize(size, size)), mode, state);
  return true;
}
}  // namespace

QString ImageResourcePath(const QString& name) {
  for (const char* extension : {".svg", ".png"}) {
    QString path = QStringLiteral(":/icons/") + name + QLatin1String(extension);
    if (QFile::exists(path)) return path;
  }
  return {};
}

bool HasImageResource(const QString& name) {
  return !ImageResourcePath(name).isEmpty();
}

QPixmap LoadBitmapResource(const QString& name, QSize size) {
  const QString path = ImageResourcePath(name);
  QPixmap pixmap = path.isEmpty() ? QPixmap() : Render(path, size);
  if (pixmap.isNull()) ShowException(MissingImage(name));
  return pixmap;
}

bool LoadImageResource(QLabel* label, const QString& name, QSize size) {
  QPixmap pixmap = LoadBitmapResource(name, size);
  if (pixmap.isNull()) return false;
  label->setPixmap(pixmap);
  return true;
}

QIcon ImageFromResource(const QString& name) {
  QIcon icon;
  if (!AddToIcon(icon, name, QIcon::Normal, QIcon::Off)) ShowException(MissingImage(name));
  return icon;
}

QIcon ImageSet(const QString& name) {
  QIcon icon = ImageFromResource(name);
  if (icon.isNull()) return icon;
  // Without a hot image the normal one stands in: Qt does that for Active.
  AddToIcon(icon, name + QLatin1String("HOT"), QIcon::Active, QIcon::Off);
  // Without a disabled image Qt greys the normal one.
  AddToIcon(icon, name + QLatin1String("DIS"), QIcon::Disabled, QIcon::Off);
  return icon;
}

bool SetActionImage(QAction* action, const QString& name) {
  QIcon icon = TActionListEx::ListOf(action) != nullptr ? ImageSet(name) : ImageFromResource(name);
  if (icon.isNull()) return false;
  action->setIcon(icon);
  return true;
}

bool SetToolButtonImage(QToolButton* button, const QString& name) {
  QIcon icon = ImageSet(name);
  if (icon.isNull()) return false;
  if (QAction* action = button->defaultAction()) {
    action->setIcon(icon);
  } else {
    button->setIcon(icon);
  }
  return true;
}

bool SetTabImage(QWidget* tabSheet, const QString& name) {
  // A page stands in the tab widget's page stack, not in the tab widget
  // itself.
  for (QWidget* ancestor = tabSheet->parentWidget(); ancestor != nullptr;
       ancestor = ancestor->parentWidget()) {
    auto* tabs = qobject_cast<QTabWidget*>(ancestor);
    if (tabs == nullptr) continue;
    const int index = tabs->indexOf(tabSheet);
    if (index < 0) return false;
    QIcon icon = ImageFromResource(name);
    if (icon.isNull()) return false;
    tabs->setTabIcon(index, icon);
    return true;
  }
  return false;
}

QIcon SpeedButtonIcon(const QString& name) {
  QIcon icon;
  if (!AddToIcon(icon, name, QIcon::Normal, QIcon::Off)) throw MissingImage(name);
  AddToIcon(icon, name + QLatin1String("DIS"), QIcon::Disabled, QIcon::Off);
  const QString down =
      HasImageResource(name + QLatin1String("HOT")) ? name + QLatin1String("HOT") : name;
  AddToIcon(icon, down, QIcon::Normal, QIcon::On);
  AddToIcon(icon, down, QIcon::Active, QIcon::On);
  return icon;
}

void BuildSpeedButtonGlyph(QAbstractButton* button, const QString& name) {
  button->setIcon(SpeedButtonIcon(name));
}

}  // namespace ozmira
