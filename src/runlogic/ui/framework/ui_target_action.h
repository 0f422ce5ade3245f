#pragma once

#include <string>

#include "runlogic/actions/action_reactor.h"
#include "runlogic/actions/game_action.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

/// A scene object that does its work in turn with the fight's other actions. A subclass registers itself with the
/// queue, queues a UiTargetAction aimed at itself, does the work in React, and then dismisses itself.
class UiTargetActionHandler : public CachedBehaviour, public IActionReactor {
 public:
  int Priority() override { return kLatePriority; }
  /// Only an action aimed at this very handler.
  bool Accepts(Ref<GameAction> action) override;

  /// Called by whoever creates the object, once it is in the scene and before it is started.
  /// Of the base's empty hooks only this one has a caller: nothing in the game asks for the other two.
  virtual void Activate() {}

  /// Leaves the queue's reactors and destroys the object.
  void Dismiss();

 protected:
  virtual void BeforeDismiss() {}
};

/// The turn of one UiTargetActionHandler.
class UiTargetAction : public GameAction {
 public:
  /// Queues one as the parent's last child or, without a parent, at the end of the queue.
  static Ref<UiTargetAction> Create(Ref<UiTargetActionHandler> target, Ref<GameAction> parent);

  std::string Describe() const override { return "Scene object's turn"; }

  Ref<UiTargetActionHandler> target;
};

}  // namespace pebblor
