#pragma once

#include "runlogic/actions/action_reactor.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/rules/item_placement.h"

namespace pebblor {

class RollAction;
class StageDefinition;

/// A rule for the whole board during one encounter: it marks cells, puts items down, answers throws or brings dice of
/// its own. The encounter holds at most one, and never uses one twice. The base neither registers nor reacts.
class Stage : public CachedBehaviour, public IActionReactor {
 public:
  int Priority() override { return kLatePriority; }

  /// The encounter, with the stage that this one replaces, if any, before that is disposed of. Nothing by default.
  virtual void TakeOver(Ref<Stage> previous) {}
  /// The encounter, once `definition` is set.
  virtual void Begin() { ApplyGlobalStatuses(); }
  /// The encounter, when it replaces, clears or closes the stage.
  virtual void Dispose() { RemoveAndDestroy(); }
  /// A kind binds these three to the encounter's events itself. Nothing by default.
  virtual void OnTurnStarted(int turn) {}
  virtual void FillBoard() {}
  virtual void RefillBoard() {}

  Ref<StageDefinition> definition;

 protected:
  /// Adds the statuses of the definition, the first time only.
  void ApplyGlobalStatuses();
  /// Removes the statuses of the definition and destroys the stage's object.
  void RemoveAndDestroy();

  /// Queues effects that the stage has to carry out itself, with `RunEffect`.
  void QueueEffects(Ref<Cell> targetCell, StatusKind kind, int count, Ref<GameAction> parent,
                    const PlacementOptions& options = {});
  FloatCoroutine RunEffect(Ref<EffectAction> effect);

 private:
  FloatCoroutine PlaceEffectItem(Ref<EffectAction> effect);

  bool statusesApplied = false;
};

/// A stage that is registered with the queue from `Begin` to `Dispose`. It carries out the effects that it queues, and
/// may answer throws after they have landed.
class ReactingStage : public Stage {
 public:
  void Begin() override;
  void Dispose() override;

  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;
  bool AcceptsPost(Ref<GameAction> action) override;
  FloatCoroutine PostReact(Ref<GameAction> action) override;

 protected:
  /// Also binds `OnTurnStarted`, for the kinds that follow the turns.
  virtual void Register();
  virtual void Unregister();
  virtual bool FollowsTurns() const { return false; }

  /// Asked in the post phase of each roll that is not cancelled; true leads to `HandleThrow`.
  virtual bool IsCountedThrow(Ref<RollAction> roll) { return false; }
  virtual void HandleThrow(Ref<RollAction> roll) {}

  /// The action as the kind that a test asks for; empty if it is cancelled. The queue goes on asking a reactor until it
  /// drains, so it is also empty once the stage has been disposed of.
  template <class Kind>
  Ref<Kind> Heard(Ref<GameAction> action) const {
    return disposed || action->Cancelled() ? nullptr : action.As<Kind>();
  }

 private:
  bool disposed = false;
};

}  // namespace pebblor
