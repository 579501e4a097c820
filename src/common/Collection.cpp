#include "common/Collection.h"

#include <iterator>
#include <utility>

#include "common/Exceptions.h"
#include "common/Format.h"
#include "common/Translate.h"

namespace ozmira {

int TCollectionItem::Index() const {
  if (collection_ == nullptr) return -1;
  for (int i = 0; i < collection_->Count(); ++i) {
    if (collection_->items_[static_cast<size_t>(i)].get() == this) return i;
  }
  return -1;
}

void TCollectionItem::SetIndex(int index) {
  int current = Index();
  if (current >= 0 && current != index) collection_->Move(current, index);
}

void TCollectionItem::Changed(bool allItems) {
  if (collection_ == nullptr) return;
  if (allItems) {
    collection_->Changed();
  } else {
    collection_->ItemChanged(this);
  }
}

TCollection::~TCollection() {
  // Items go without reports: nobody is left to tell.
  items_.clear();
}

TCollectionItem* TCollection::Items(int index) const {
  if (index < 0 || index >= Count()) {
    throw ERangeError(Format(translate("Common", "List index out of bounds (%d)"), index));
  }
  return items_[static_cast<size_t>(index)].get();
}

TCollectionItem* TCollection::Add() {
  std::unique_ptr<TCollectionItem> item = CreateItem();
  item->collection_ = this;
  items_.push_back(std::move(item));
  ++generation_;
  Changed();
  return items_.back().get();
}

void TCollection::Delete(int index) {
  Items(index);  // range check
  std::unique_ptr<TCollectionItem> item = std::move(items_[static_cast<size_t>(index)]);
  items_.erase(items_.begin() + index);
  ++generation_;
  item->collection_ = nullptr;
  item.reset();
  Changed();
}

void TCollection::DeleteRange(int index, int count) {
  if (count <= 0) return;
  Items(index);  // range checks
  Items(index + count - 1);
  const auto first = items_.begin() + index;
  std::vector<std::unique_ptr<TCollectionItem>> removed(std::make_move_iterator(first),
                                                        std::make_move_iterator(first + count));
  items_.erase(first, first + count);
  ++generation_;
  for (auto& item : removed) item->collection_ = nullptr;
  removed.clear();
  Changed();
}

void TCollection::Clear() {
  if (items_.empty()) return;
  BeginUpdate();
  try {
    while (!items_.empty()) Delete(Count() - 1);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TCollection::Move(int from, int to) {
  Items(from);
  Items(to);
  if (from == to) return;
  std::unique_ptr<TCollectionItem> item = std::move(items_[static_cast<size_t>(from)]);
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, std::move(item));
  ++generation_;
  Changed();
}

void TCollection::BeginUpdate() {
  ++updateCount_;
}

void TCollection::EndUpdate() {
  if (updateCount_ > 0) --updateCount_;
  Changed();
}

void TCollection::Update(TCollectionItem* /*item*/) {}

void TCollection::Changed() {
  if (updateCount_ == 0) Update(nullptr);
}

void TCollection::ItemChanged(TCollectionItem* item) {
  if (updateCount_ == 0) Update(item);
}

}  // namespace ozmira
