// The component base: an owner that destroys what it owns, a loading state
// ended by Loaded, a destroying state, and removal notices to components
// that asked for them.
//
// A component created with an owner belongs to it and must live on the heap;
// deleting the owner deletes it. A component may also be deleted early; it
// then leaves its owner's list.
#pragma once

#include <vector>

#include "common/Persistent.h"

namespace ozmira {

class TComponent : public TPersistent {
 public:
  enum class Operation { Insert, Remove };

  explicit TComponent(TComponent* owner = nullptr);
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(static_cast<size_t>(index)); }

  bool IsLoading() const { return loading_; }
  bool IsDestroying() const { return destroying_; }

  // Enters the loading state (a document being read, say); Loaded ends it.
  void BeginLoading() { loading_ = true; }
  virtual void Loaded();

  // Marks this component and everything it owns as being destroyed. The
  // destructor does it too; a derived destructor calls it first when its
  // own teardown must already see the state.
  void Destroying();

  // Asks for a removal notice (Notification with Operation::Remove) when
  // other is destroyed; the interest is mutual, as each may go first.
  void FreeNotification(TComponent* other);
  void RemoveFreeNotification(TComponent* other);

 protected:
  // Told when a component this one owns or watches is inserted or removed.
  virtual void Notification(TComponent* component, Operation operation);

 private:
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);

  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
  bool loading_ = false;
  bool destroying_ = false;
};

// The component itself when it is a T, else the nearest owner that is;
// nullptr when the chain ends.
template <class T>
T* FindOwnerOfClass(TComponent* component) {
  for (; component != nullptr; component = component->Owner()) {
    if (auto* found = dynamic_cast<T*>(component)) return found;
  }
  return nullptr;
}

}  // namespace ozmira
