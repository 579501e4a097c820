// A list of the actions of a window, by category, with update rules run on
// demand (UpdateActions, after every refresh of the window) rather than on
// idle. Actions put into the list get their hot and disabled images as well
// (SetActionImage): QIcon's modes hold them, so the list needs no image
// lists of its own.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <map>

class QAction;

namespace ozmira {

class TActionListEx : public QObject {
  Q_OBJECT

 public:
  using UpdateHandler = std::function<void(QAction& action)>;

  explicit TActionListEx(QObject* parent = nullptr);

  // Adds an action (the list becomes its parent when it has none) in a
  // category, with an optional update rule; answers the action.
  QAction* Add(QAction* action, const QString& category, UpdateHandler onUpdate = {});
  // A new action with the caption, owned by the list.
  QAction* Add(const QString& caption, const QString& category, UpdateHandler onUpdate = {});

  const QList<QAction*>& Actions() const { return actions_; }
  QList<QAction*> ActionsInCategory(const QString& category) const;
  QString Category(const QAction* action) const;

  // Runs every update rule, in the order the actions were added.
  void UpdateActions();

  // The list that holds the action, or nullptr.
  static TActionListEx* ListOf(const QAction* action);

 private:
  void Forget(QObject* action);

  QList<QAction*> actions_;
  std::map<const QAction*, QString> categories_;
  std::map<const QAction*, UpdateHandler> updates_;
};

}  // namespace ozmira
