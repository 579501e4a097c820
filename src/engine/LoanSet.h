// The root of every loan object: batches of changes, recomputation after a
// change, and the observers (loan sources) that are told when the loan has
// new results.
//
// Every property write of every loan level ends in Changed. Outside a batch
// that recomputes at once (DataChanged: each level first brings its derived
// data up to date, then the base tells the sources), so a single write is
// visible immediately and a batch recomputes once, at its end.
//
// Two counters keep this in check:
//   - the update depth (BeginUpdate / EndUpdate) postpones recomputation;
//   - the notification hold (DisableNotify / EnableNotify) lets the loan
//     recompute on every write but keeps the sources uninformed until the
//     hold is released. Windows take it around one user edit, solvers around
//     their trials, so observers see the final result once.
// While the loan is being loaded (component loading state) neither happens;
// Loaded notifies once. InBatch and HoldingNotify (at the end of this file)
// open and close them around a piece of work, also when it fails.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/Component.h"
#include "common/ScopeGuard.h"

namespace ozmira {

class TCustomFileType;
class TLoanSource;
class TLoanSet;

// A loan event raised with the loan as sender. The top-level loan raises its
// calculation events (start and end of a solve) with it; they are independent
// of the sources and of the notification hold.
using TLoanEvent = std::function<void(TLoanSet& sender)>;

class TLoanSet : public TComponent {
 public:
  explicit TLoanSet(TComponent* owner = nullptr);
  // Recomputes nothing any more; each source is told one last time, with no
  // loan, and left attached to nothing. Sources are not destroyed.
  ~TLoanSet() override;

  // Batches nest; the outermost EndUpdate recomputes.
  void BeginUpdate();
  void EndUpdate();
  int UpdateDepth() const { return updateDepth_; }

  // Recomputes (DataChanged) unless a batch is open or the loan is loading.
  void Changed();

  void DisableNotify();
  // Releasing the last hold tells the sources (unless loading).
  void EnableNotify();
  int NotifyHold() const { return notifyHold_; }

  // Tells every source in attach order, unless the hold is taken; first
  // lets the loan finish what it computes only when it is told
  // (BeforeNotify).
  void NotifySources();

  // Appends the source, points it at this loan and tells it.
  void AddSource(TLoanSource* source);
  // Points the source at no loan, removes it and tells it.
  void RemoveSource(TLoanSource* source);
  int SourceCount() const { return static_cast<int>(sources_.size()); }
  TLoanSource* Sources(int index) const { return sources_.at(static_cast<size_t>(index)); }

  // Ends the loading state, then tells the sources once.
  void Loaded() override;

  // The virtual operations, in the order every level keeps.
 protected:
  // Brings derived data up to date; each level recomputes what it marked
  // stale and then calls the level below. The base tells the sources.
  virtual void DataChanged();
  // Runs when the sources are about to be told (also with no source
  // attached): a level that leaves a result pending while a hold covers its
  // changes computes it here. The sources are told also when it fails; the
  // error then propagates. The base has nothing pending.
  virtual void BeforeNotify();

 public:
  // Resets the loan's data to a new loan's values; the base has none.
  virtual void Clear();
  // The levels' stored properties; the base has none.
  virtual void LoadFromFile(TCustomFileType& file, const std::string& section);
  virtual void SaveToFile(TCustomFileType& file, const std::string& section);

 protected:
  // Lowers the update depth without recomputing: for a level that runs a
  // batch from inside its own DataChanged and recomputes right after it.
  void EndUpdateWithoutChange();

 private:
  std::vector<TLoanSource*> sources_;
  int updateDepth_ = 0;
  int notifyHold_ = 0;
};

// Runs body inside a batch of the loan (BeginUpdate / EndUpdate), so that
// the loan recomputes once, at the end. Ending the batch recomputes and may
// fail, so it is no destructor's work: when body fails the batch is ended
// all the same and body's error propagates (see RunThenEnd). Answers what
// body answers.
template <class Body>
decltype(auto) InBatch(TLoanSet& loan, Body&& body) {
  loan.BeginUpdate();
  return RunThenEnd(std::forward<Body>(body), [&loan] { loan.EndUpdate(); });
}

// Runs body with the loan's notifications held (DisableNotify /
// EnableNotify): the loan recomputes on every write but tells its sources
// once, when the hold is released, also after body failed.
template <class Body>
decltype(auto) HoldingNotify(TLoanSet& loan, Body&& body) {
  loan.DisableNotify();
  return RunThenEnd(std::forward<Body>(body), [&loan] { loan.EnableNotify(); });
}

}  // namespace ozmira
