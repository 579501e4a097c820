#include "ui/common/ActionListEx.h"

#include <QAction>
#include <QPointer>
#include <QVariant>

namespace ozmira {

namespace {
constexpr const char* kListProperty = "ozmiraActionList";
}

TActionListEx::TActionListEx(QObject* parent) : QObject(parent) {}

QAction* TActionListEx::Add(QAction* action, const QString& category, UpdateHandler onUpdate) {
  if (action->parent() == nullptr) action->setParent(this);
  if (!actions_.contains(action)) {
    actions_.append(action);
    connect(action, &QObject::destroyed, this, &TActionListEx::Forget);
  }
  action->setProperty(kListProperty, QVariant::fromValue(QPointer<QObject>(this)));
  categories_[action] = category;
  if (onUpdate) {
    updates_[action] = std::move(onUpdate);
  } else {
    updates_.erase(action);
  }
  return action;
}

QAction* TActionListEx::Add(const QString& caption, const QString& category,
                            UpdateHandler onUpdate) {
  return Add(new QAction(caption, this), category, std::move(onUpdate));
}

QList<QAction*> TActionListEx::ActionsInCategory(const QString& category) const {
  QList<QAction*> found;
  for (QAction* action : actions_) {
    if (Category(action) == category) found.append(action);
  }
  return found;
}

QString TActionListEx::Category(const QAction* action) const {
  auto it = categories_.find(action);
  return it != categories_.end() ? it->second : QString();
}

void TActionListEx::UpdateActions() {
  // A rule may not add or remove actions; iterate over a copy all the same.
  const QList<QAction*> actions = actions_;
  for (QAction* action : actions) {
    auto it = updates_.find(action);
    if (it != updates_.end()) it->second(*action);
  }
}

TActionListEx* TActionListEx::ListOf(const QAction* action) {
  if (action == nullptr) return nullptr;
  auto list = action->property(kListProperty).value<QPointer<QObject>>();
  return qobject_cast<TActionListEx*>(list.data());
}

void TActionListEx::Forget(QObject* action) {
  // The action is already half destroyed (only its QObject part is left), so
  // it is found by address alone: casting it back to QAction would be wrong.
  const void* gone = action;
  const auto same = [gone](const QAction* held) { return static_cast<const void*>(held) == gone; };
  actions_.removeIf(same);
  std::erase_if(categories_, [&](const auto& entry) { return same(entry.first); });
  std::erase_if(updates_, [&](const auto& entry) { return same(entry.first); });
}

}  // namespace ozmira
