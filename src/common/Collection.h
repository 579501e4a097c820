// A collection of items: an ordered list that owns its items and reports
// every change (of an item, or of the list itself) through Update, held back
// between BeginUpdate and EndUpdate.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/Persistent.h"

namespace ozmira {

class TCollection;

class TCollectionItem : public TPersistent {
 public:
  TCollectionItem() = default;
  ~TCollectionItem() override = default;

  TCollection* Collection() const { return collection_; }
  int Index() const;
  // Moves the item to another position of its collection.
  void SetIndex(int index);

 protected:
  // Reports a change of this item (allItems: of the whole list).
  void Changed(bool allItems);

 private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
};

class TCollection : public TPersistent {
 public:
  TCollection() = default;
  ~TCollection() override;

  int Count() const { return static_cast<int>(items_.size()); }
  TCollectionItem* Items(int index) const;

  // Appends a new item made by CreateItem and reports the change.
  virtual TCollectionItem* Add();
  void Delete(int index);
  // Deletes count items from index on (as many Deletes would) with one
  // change report; a schedule drops thousands of rows at once this way.
  void DeleteRange(int index, int count);
  void Clear();
  // Moves the item at from to index to.
  void Move(int from, int to);

  virtual void BeginUpdate();
  virtual void EndUpdate();

  // Changes whenever an item is added, deleted or moved, also inside an
  // update, when no report goes out: what indexes the items can tell by it
  // that they are out of date.
  std::uint64_t Generation() const { return generation_; }

 protected:
  virtual std::unique_ptr<TCollectionItem> CreateItem() = 0;
  // Told of every change: item is the changed item, or nullptr when the list
  // itself changed (added, deleted, moved, cleared).
  virtual void Update(TCollectionItem* item);
  // Reports a change of the list unless an update is under way.
  void Changed();

 private:
  friend class TCollectionItem;
  void ItemChanged(TCollectionItem* item);

  std::vector<std::unique_ptr<TCollectionItem>> items_;
  int updateCount_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace ozmira
