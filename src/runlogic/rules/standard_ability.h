#pragma once

#include "runlogic/actions/handler_actions.h"
#include "runlogic/board/action_options.h"
#include "runlogic/rules/ability.h"

namespace pebblor {

/// When the work of a face is done, and how often.
struct FireOptions {
  /// Seconds that the step waits when its turn comes.
  float delay = 0.0f;
  /// A die of level 1 does the work twice.
  bool twiceAtLevelOne = false;
};

/// The shape of nearly every face. When it fires, it queues a step under the roll; when the queue gets there, `Act`
/// queues what the face does under that step.
///
///   void ThrowKind2OwnAbility::Act(Ref<GameAction> step) { ThrowItems(OwnCell(), StatusKind::Dew, 1, step); }
class StandardAbility : public Ability {
 public:
  explicit StandardAbility(FireOptions fire = {}) : fire(fire) {}

  void OnRolled(Ref<RollRecord> record) override;

 protected:
  /// `step` is the running `AbilityEffectAction`.
  virtual void Act(Ref<GameAction> step) = 0;

  /// Queues a further handler of this face on the body that was rolled.
  void QueueStep(AbilityEffectHandler handler, Ref<GameAction> parent, float delay = 0.0f);
  /// The cell that the owner stands on; empty if it has left the board since the roll.
  Ref<Cell> OwnCell() const;
  /// Has the owner throw items. `None` draws a common kind for each, and no target a cell that has room.
  void ThrowItems(Ref<Cell> target, StatusKind kind, int count, Ref<GameAction> parent,
                  const EffectOptions& options = {});
  /// The same for one item of each of these kinds, in order.
  void ThrowKinds(Ref<Cell> target, const List<StatusKind>& kinds, Ref<GameAction> parent,
                  const EffectOptions& options = {});

 private:
  FireOptions fire;
};

}  // namespace pebblor
