// The languages as entries of a window's menu. The window creates one
// TBabelFish (owned by itself) and gives it the menu to fill: one radio
// entry per offered language, with its flag, English first. The menu is
// shown only while there is more than one language to choose.
//
// The fish takes part in every switch of the program's TLangManager: its
// OnChanging may veto one, OnChange follows each, and OnInit follows a
// later Init that rebuilt the entries.
#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>

namespace ozmira {

class TLangManager;

class TBabelFish : public QObject {
  Q_OBJECT

 public:
  using InitEvent = std::function<void(TBabelFish& sender)>;
  using ChangingEvent =
      std::function<void(TBabelFish& sender, std::uint32_t newLCID, bool& allowChange)>;
  using ChangeEvent = std::function<void(TBabelFish& sender, std::uint32_t newLCID)>;

  // Joins the program's manager (LangManager()).
  explicit TBabelFish(QObject* owner);
  // Takes its entries out of its menu and leaves the manager.
  ~TBabelFish() override;
  TBabelFish(const TBabelFish&) = delete;
  TBabelFish& operator=(const TBabelFish&) = delete;

  QMenu* MenuItem() const { return menuItem_; }
  // Runs the manager's first Init when it has not run, takes the entries
  // out of the present menu and puts them into the new one (nullptr: none).
  void SetMenuItem(QMenu* menuItem);

  void SetOnInit(InitEvent handler) { onInit_ = std::move(handler); }
  void SetOnChanging(ChangingEvent handler) { onChanging_ = std::move(handler); }
  void SetOnChange(ChangeEvent handler) { onChange_ = std::move(handler); }

 private:
  friend class TLangManager;
  void RemoveEntries(QMenu* menu);
  void AddEntries(QMenu* menu);

  TLangManager* manager_;
  QPointer<QMenu> menuItem_;
  InitEvent onInit_;
  ChangingEvent onChanging_;
  ChangeEvent onChange_;
};

}  // namespace ozmira
