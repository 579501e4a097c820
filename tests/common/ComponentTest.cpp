#include "common/Collection.h"
#include "common/Component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ErrorDisplay.h"
#include "common/Exceptions.h"

namespace ozmira {
namespace {

// Records its own destruction and the removal notices it receives.
class Probe : public TComponent {
 public:
  Probe(TComponent* owner, std::string name, std::vector<std::string>* log)
      : TComponent(owner), name_(std::move(name)), log_(log) {}
  ~Probe() override { log_->push_back("~" + name_); }
  TComponent* lastRemoved = nullptr;

 protected:
  // A removed component is already half destroyed: compare its address only.
  void Notification(TComponent* component, Operation operation) override {
    if (operation == Operation::Remove) {
      lastRemoved = component;
      log_->push_back(name_ + " told");
    }
  }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

class Container : public Probe {
 public:
  using Probe::Probe;
};

TEST(Component, OwnerDestroysWhatItOwnsAndWatchersAreTold) {
  std::vector<std::string> log;
  auto* owner = new Probe(nullptr, "owner", &log);
  auto* a = new Probe(owner, "a", &log);
  auto* b = new Probe(owner, "b", &log);
  Probe watcher(nullptr, "watcher", &log);
  watcher.FreeNotification(a);
  EXPECT_EQ(owner->ComponentCount(), 2);
  EXPECT_EQ(a->Owner(), owner);

  delete b;  // an early delete leaves the owner's list
  EXPECT_EQ(owner->ComponentCount(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"~b", "owner told"}));
  EXPECT_EQ(owner->lastRemoved, b);

  log.clear();
  delete owner;
  EXPECT_EQ(log, (std::vector<std::string>{"~owner", "~a", "watcher told"}));
  EXPECT_EQ(watcher.lastRemoved, a);
}

TEST(Component, LoadingAndDestroyingStates) {
  std::vector<std::string> log;
  Probe component(nullptr, "c", &log);
  EXPECT_FALSE(component.IsLoading());
  component.BeginLoading();
  EXPECT_TRUE(component.IsLoading());
  component.Loaded();
  EXPECT_FALSE(component.IsLoading());
  auto* child = new Probe(&component, "child", &log);
  component.Destroying();
  EXPECT_TRUE(child->IsDestroying());
}

TEST(Component, FindOwnerOfClassWalksUpTheChain) {
  std::vector<std::string> log;
  Container top(nullptr, "top", &log);
  auto* middle = new Probe(&top, "middle", &log);
  auto* leaf = new Probe(middle, "leaf", &log);
  EXPECT_EQ(FindOwnerOfClass<Container>(leaf), &top);
  EXPECT_EQ(FindOwnerOfClass<Probe>(leaf), leaf);
  EXPECT_EQ(FindOwnerOfClass<Container>(nullptr), nullptr);
}

TEST(Persistent, AssignFromAnUnhandledKindIsAnError) {
  std::vector<std::string> log;
  Probe a(nullptr, "a", &log);
  Container b(nullptr, "b", &log);
  try {
    a.Assign(b);
    FAIL() << "no error";
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "Cannot assign a Container to a Probe");
  }
}

class Item : public TCollectionItem {
 public:
  int value = 0;
  void SetValue(int v) {
    value = v;
    Changed(false);
  }
};

class ItemList : public TCollection {
 public:
  std::vector<int> reports;  // the changed item's value, or -1 for the list
  Item* At(int i) const { return static_cast<Item*>(TCollection::Items(i)); }

 protected:
  std::unique_ptr<TCollectionItem> CreateItem() override { return std::make_unique<Item>(); }
  void Update(TCollectionItem* item) override {
    reports.push_back(item ? static_cast<Item*>(item)->value : -1);
  }
};

TEST(Collection, ReportsChangesAndHoldsThemInAnUpdate) {
  ItemList items;
  auto* first = static_cast<Item*>(items.Add());
  first->SetValue(1);
  static_cast<Item*>(items.Add())->SetValue(2);
  static_cast<Item*>(items.Add())->SetValue(3);
  EXPECT_EQ(items.Count(), 3);
  EXPECT_EQ(items.reports, (std::vector<int>{-1, 1, -1, 2, -1, 3}));

  items.reports.clear();
  items.Move(0, 2);
  EXPECT_EQ(items.At(2), first);
  EXPECT_EQ(first->Index(), 2);
  first->SetIndex(0);
  EXPECT_EQ(items.At(0)->value, 1);
  EXPECT_EQ(items.reports, (std::vector<int>{-1, -1}));

  items.reports.clear();
  items.BeginUpdate();
  items.At(1)->SetValue(20);
  items.Delete(2);
  items.EndUpdate();
  EXPECT_EQ(items.reports, (std::vector<int>{-1}));
  EXPECT_EQ(items.Count(), 2);
  EXPECT_THROW(items.Items(2), ERangeError);

  items.Clear();
  EXPECT_EQ(items.Count(), 0);
}

TEST(Collection, DeleteRangeDropsItemsWithOneReport) {
  ItemList items;
  for (int v = 1; v <= 5; ++v) static_cast<Item*>(items.Add())->SetValue(v);
  items.reports.clear();
  items.DeleteRange(1, 3);
  EXPECT_EQ(items.Count(), 2);
  EXPECT_EQ(items.At(1)->value, 5);
  EXPECT_EQ(items.At(1)->Index(), 1);
  EXPECT_EQ(items.reports, (std::vector<int>{-1}));
  EXPECT_THROW(items.DeleteRange(1, 2), ERangeError);
  EXPECT_EQ(items.Count(), 2);
  items.DeleteRange(0, 0);
  EXPECT_EQ(items.reports.size(), 1u);
}

TEST(ErrorDisplay, ShowsMessagesButNotTheSilentAbort) {
  std::vector<std::string> shown;
  ErrorDisplayHook previous =
      SetErrorDisplayHook([&](const std::string& message, int) { shown.push_back(message); });
  ShowException(Exception("Boom"));
  ShowException(EAbort());
  try {
    throw std::runtime_error("plain");
  } catch (...) {
    ShowCurrentException();
  }
  SetErrorDisplayHook(previous);
  EXPECT_EQ(shown, (std::vector<std::string>{"Boom", "plain"}));
}

}  // namespace
}  // namespace ozmira
