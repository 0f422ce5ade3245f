#pragma once

#include "runlogic/actions/action_reactor.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/rules/item_placement.h"

namespace pebblor {

class Board;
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

}  // namespace pebblor
