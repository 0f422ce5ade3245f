/*
 * Answers throws with bonuses, fines and queued effects: Accepts picks out the action, and React
 * does the work or puts it off. Statuses that answer a RollGroupAction raise extraRolls on the
 * group, while those that answer a RollAction use the die or the target cell of the main roll.
 * One-shot statuses call RemoveSelf once they have fired, and the others stay. The classes built
 * on AfterThrowStatus queue an action of their own and do their work when that action comes back
 * to React.
 */
#include "runlogic/rules/statuses/roll_statuses.h"

#include "engine/core/text.h"
#include "runlogic/actions/flow_actions.h"
#include "runlogic/actions/roll_actions.h"
#include "runlogic/board/board.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/rules/statuses/status_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_status_list.h"
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"

namespace pebblor {

FloatCoroutine NextRollStatus::React(Ref<GameAction> action) {
  const Ref<RollAction> roll = action.As<RollAction>();
  // A cancelled roll does not use the status up: it keeps its stacks for the next throw.
  if (roll->Cancelled()) co_return;
  for (const Ref<IActionReactor> source : sources) source->StatusTriggered(roll, std::string(StatusKindName(kind)));
  roll->sourceDie->QueueEffects(roll->targetCell, kind, Stacks(), roll);
  RemoveSelf();
}

FloatCoroutine RollEffectStatus::React(Ref<GameAction> action) {
  // The amount is 1 and not Stacks(), so stacking this status does not make a throw drop more.
  EncounterBoard()->QueueEffects(action.As<RollAction>()->targetCell, kind, 1, action);
  co_return;
}

FloatCoroutine RollMultiTargetStatus::React(Ref<GameAction> action) {
  const Ref<Die> die = action.As<RollAction>()->sourceDie;
  die->QueueMultiTarget(die->cell, {}, action, {.alwaysReport = true});
  RemoveSelf();
  co_return;
}

void MatchingRollStatus::OnTurnStarted() {
  // The first turn start arms the status and the second removes it. Added during turn 3, it is
  // armed at the start of turn 4 and, if no throw matched, leaves at the start of turn 5.
  if (active) return RemoveSelf();
  active = true;
  definition = StatusEffectTable::Get(StatusKey::kMatchingRollActive);
  RunStatusList::Instance()->FlushRefresh();
}

bool MatchingRollStatus::Accepts(Ref<GameAction> action) {
  const Ref<RollAction> roll = HeardThrow(action);
  return active && roll && roll->round == number;
}

FloatCoroutine MatchingRollStatus::React(Ref<GameAction> action) {
  action.As<RollAction>()->sourceDie->QueueDieCommand(action);
  active = false;
  RemoveSelf();
  co_return;
}

std::string MatchingRollStatus::Description() { return FormatText(definition->text, number); }

FloatCoroutine ExtraRollStatus::React(Ref<GameAction> action) {
  ++action.As<RollGroupAction>()->extraRolls;
  RemoveSelf();
  co_return;
}

bool KindOneBonusStatus::Accepts(Ref<GameAction> action) {
  const Ref<RollGroupAction> group = HeardThrowGroup(action);
  return group && group->die->kind == DieClass::Flint;
}

FloatCoroutine KindOneBonusStatus::React(Ref<GameAction> action) {
  action.As<RollGroupAction>()->extraRolls += Stacks();
  co_return;
}

FloatCoroutine TurnRollBonusStatus::React(Ref<GameAction> action) {
  ++action.As<RollGroupAction>()->extraRolls;
  co_return;
}

bool FlaggedRollBonusStatus::Accepts(Ref<GameAction> action) {
  const Ref<RollGroupAction> group = HeardThrowGroup(action);
  // A die with both flags still gets one extra roll, since the inherited React adds one per group.
  return group && (group->hadBlockedFace || group->hadForcedFace);
}

bool AfterThrowStatus::Accepts(Ref<GameAction> action) {
  return HeardThrowGroup(action) || StatusEffect::Accepts(action);
}

FloatCoroutine AfterThrowStatus::React(Ref<GameAction> action) {
  if (action.Is<RollGroupAction>()) {
    // The parent is null, so the action is not queued under the throw, which is handed over only
    // as the target.
    QueueStatusAction({this, [this](Ref<StatusEffectAction>) { AfterThrow(); }}, nullptr, action);
  }
  return StatusEffect::React(action);
}

void TrackedVariableStatus::AfterThrow() { SceneControllerA::AddToTrackedVariable(variant); }

void RollLimitStatus::AfterThrow() {
  // Throws 1 to 6 only raise the count. The seventh costs 4 coins and removes the status, so one
  // status fines once at most.
  if (++count <= kFreeThrows) return;
  RunManager::Instance()->SpendCoins(kFine);
  RemoveSelf();
}

void RollCounterStatus::OnAdded() {
  StatusEffect::OnAdded();
  // A status starts with one stack, which would pay out a Spark for a turn without throws.
  SetStacks(0);
}

bool RollCounterStatus::Accepts(Ref<GameAction> action) {
  return Heard<TurnAction>(action) || AfterThrowStatus::Accepts(action);
}

FloatCoroutine RollCounterStatus::React(Ref<GameAction> action) {
  return action.Is<TurnAction>() ? PayOut(action) : AfterThrowStatus::React(action);
}

// Adding a status that is already listed stacks it, so three throws take the count from 0 to 3.
void RollCounterStatus::AfterThrow() { RunStatusList::Instance()->Add(this); }

FloatCoroutine RollCounterStatus::PayOut(Ref<GameAction> turn) {
  // The stacks must be read before the reset below, which starts the count for the next turn.
  EncounterBoard()->QueueEffects(nullptr, StatusKind::Spark, Stacks(), turn);
  SetStacks(0);
  co_return;
}

}  // namespace pebblor
