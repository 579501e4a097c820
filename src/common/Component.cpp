#include "common/Component.h"

#include <algorithm>

namespace ozmira {

namespace {
void Erase(std::vector<TComponent*>& list, TComponent* component) {
  list.erase(std::remove(list.begin(), list.end(), component), list.end());
}
}  // namespace

TComponent::TComponent(TComponent* owner) {
  if (owner != nullptr) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  Destroying();
  // Tell everyone who watches us, then forget them; they forget us in turn.
  std::vector<TComponent*> watchers;
  watchers.swap(freeNotifies_);
  for (TComponent* watcher : watchers) {
    Erase(watcher->freeNotifies_, this);
    if (!watcher->IsDestroying()) watcher->Notification(this, Operation::Remove);
  }
  // Owned components go last-created first.
  while (!components_.empty()) delete components_.back();
  if (owner_ != nullptr) owner_->RemoveComponent(this);
}

void TComponent::Loaded() {
  loading_ = false;
}

void TComponent::Destroying() {
  if (destroying_) return;
  destroying_ = true;
  for (TComponent* component : components_) component->Destroying();
}

void TComponent::FreeNotification(TComponent* other) {
  if (other == nullptr || other == this) return;
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), other) == freeNotifies_.end()) {
    freeNotifies_.push_back(other);
    other->freeNotifies_.push_back(this);
  }
}

void TComponent::RemoveFreeNotification(TComponent* other) {
  if (other == nullptr) return;
  Erase(freeNotifies_, other);
  Erase(other->freeNotifies_, this);
}

void TComponent::Notification(TComponent* /*component*/, Operation /*operation*/) {}

void TComponent::InsertComponent(TComponent* component) {
  components_.push_back(component);
  component->owner_ = this;
  Notification(component, Operation::Insert);
}

void TComponent::RemoveComponent(TComponent* component) {
  Erase(components_, component);
  component->owner_ = nullptr;
  if (!IsDestroying()) Notification(component, Operation::Remove);
}

}  // namespace ozmira
