#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"

namespace pebblor {

/// The unit of play in a fight. Whatever should happen is made into an action and queued, as a root or as the child of
/// another action; the `ActionQueue` runs the tree depth-first and lets every reactor answer each action.
///
/// An idle queue begins an action inside the call that queues it, so fill in the fields first.
class GameAction : public Object {
 public:
  /// Marks the action done and lets the queue go on. The runner calls it; others may, to finish an action early.
  virtual void Complete();
  /// Queues `child` as the last child of this action, or as the first.
  virtual void EnqueueChild(Ref<GameAction> child, bool front = false);
  /// Called once by the runner before the reactors are asked. An action that cancels itself here is skipped.
  virtual void Begin() {}
  /// One line for the log and the queue inspector.
  virtual std::string Describe() const = 0;

  bool Cancelled() const { return cancelled; }
  /// The runner looks at the flag only once, after `Begin`. From then on it is up to the reactors to respect it.
  void SetCancelled(bool value);

  bool HasTag(std::string_view tag) const;
  void AddTag(std::string_view tag);
  /// Removes the first such tag, and tells whether there was one.
  bool RemoveTag(std::string_view tag);

  /// This action or its nearest ancestor of the given kind; empty when there is none.
  template <typename Kind>
  Ref<Kind> FindAncestor() {
    for (Ref<GameAction> action = this; action; action = action->parent.Lock()) {
      if (Ref<Kind> found = action.As<Kind>()) return found;
    }
    return nullptr;
  }

  bool done = false;
  WeakRef<GameAction> parent;
  /// Seconds to wait before and after the action's work, for the kinds whose reactor honours them. These are the
  /// action's two general arguments: every kind that sets them, relics, statuses, gear and item changes, gives them
  /// as pauses, so they are kept in seconds rather than as bare whole numbers.
  float preDelay = 0.0f;
  float postDelay = 0.0f;
  /// In running order. Add to them through `EnqueueChild` only.
  List<Ref<GameAction>> children;
  /// The stage, overlay or board object that queued the action, by which it knows its own.
  Ref<Object> origin;
  List<std::string> tags;

 protected:
  /// Called when the queue forgets the action. Children often carry their parent as a payload, so the tree is full of
  /// cycles that have to be cut.
  virtual void DropLinks() { children.Clear(); }

 private:
  friend class ActionQueue;

  bool cancelled = false;
  /// Where the action was last seen among its siblings; it saves the queue a search.
  int slot = 0;
};

/// A coroutine that is run and awaited on behalf of an action.
using ActionRoutineCallback = Callback<FloatCoroutine(Ref<GameAction>)>;

/// Queues `action` under `parent`, or at the end of the queue when there is no parent.
void QueueUnder(Ref<GameAction> parent, Ref<GameAction> action, bool front = false);

}  // namespace pebblor
