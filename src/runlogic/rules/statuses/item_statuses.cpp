/*
 * Lets statuses act on effects, throws and turn ends as these pass through the action queue. An
 * accepting test picks the action by type, and the matching coroutine then casts it again and
 * relies on that test. The two statuses for a single throw accept both the throw group, which arms
 * them, and the effects that follow; their shared base ends them when the queue runs empty. The
 * turn end statuses queue new effects under the turn action.
 */
#include "runlogic/rules/statuses/item_statuses.h"

#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/actions/flow_actions.h"
#include "runlogic/actions/roll_actions.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/board/die/die.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/rules/rule_utils.h"

namespace pebblor {

bool EffectLabelStatus::AcceptsPost(Ref<GameAction> action) {
  const Ref<EffectAction> effect = Heard<EffectAction>(action);
  // The item has to be there already, since PostReact reaches for its view without a further test.
  return effect && !effect->Cancelled() && effect->HasPlacedItem();
}

FloatCoroutine EffectLabelStatus::PostReact(Ref<GameAction> action) {
  action.As<EffectAction>()->placedItem->view->SetLabelState(true);
  co_return;
}

void EffectLabelStatus::OnRemoved() {
  StatusEffect::OnRemoved();
  // Items that were dimmed earlier are still on the board, so they are restored here.
  DimAllItems(false);
}

bool RandomKindStatus::Accepts(Ref<GameAction> action) {
  const Ref<EffectAction> effect = Heard<EffectAction>(action);
  return effect && !effect->Cancelled() && effect->BringsOrdinaryItem();
}

FloatCoroutine RandomKindStatus::React(Ref<GameAction> action) {
  action.As<EffectAction>()->kind = RandomCommonKind();
  co_return;
}

void OneChainStatus::OnAdded() {
  StatusEffect::OnAdded();
  ActionQueue::Instance()->SubscribeIdle({this, &OneChainStatus::OnQueueIdle});
}

void OneChainStatus::OnRemoved() {
  StatusEffect::OnRemoved();
  ActionQueue::Instance()->UnsubscribeIdle({this, &OneChainStatus::OnQueueIdle});
}

void OneChainStatus::OnQueueIdle() {
  // The queue can run empty before the next throw, and the status has to survive that. Once a
  // throw has armed it, the following idle ends it.
  if (!armed) return;
  armed = false;
  RemoveSelf();
}

bool MirrorEffectStatus::Accepts(Ref<GameAction> action) {
  // Effects count only once armed, so those that were under way before the throw are left alone.
  return (armed && Heard<EffectAction>(action)) || HeardThrowGroup(action);
}

FloatCoroutine MirrorEffectStatus::React(Ref<GameAction> action) {
  const Ref<EffectAction> effect = action.As<EffectAction>();
  // Accepts lets two types through, so an action that is no effect must be the throw group.
  if (!effect) {
    armed = true;
    co_return;
  }
  const Ref<Die> die = effect->sourceDie;
  // The target is tested for null first because a die that has left the board has no cell, and two
  // empty cells would compare equal. The copy queued below aims at the facing cell, not the die's
  // own, so it fails this test and is not mirrored in turn.
  if (!die || !effect->targetCell || effect->targetCell != die->cell || !effect->placedItem) co_return;
  die->QueueEffects(die->cell->facingCell, effect->kind, 1, effect,
                    {.persistent = effect->persistent, .timed = effect->timed, .duration = effect->duration});
  PlayEffect(sounds::kSwap);
}

bool EffectKindSwapStatus::AcceptsPre(Ref<GameAction> action) {
  return (armed && Heard<EffectAction>(action)) || HeardThrowGroup(action);
}

FloatCoroutine EffectKindSwapStatus::PreReact(Ref<GameAction> action) {
  const Ref<EffectAction> effect = action.As<EffectAction>();
  if (!effect) {
    armed = true;
    co_return;
  }
  // Before the effect's own phase: a die on the board carries its effects out ahead of the statuses, and an item
  // that has landed keeps its kind.
  if (effect->kind == StatusKind::Dew) effect->kind = StatusKind::Ember;
  PlayEffect(sounds::kSwap);
}

bool NextTurnBoardStatus::Accepts(Ref<GameAction> action) { return Heard<TurnAction>(action) != nullptr; }

FloatCoroutine NextTurnBoardStatus::React(Ref<GameAction> action) {
  // Stacks is read before RemoveSelf. With three stacks, three items of the kind are queued, and
  // the null target leaves the choice of cells open.
  EncounterBoard()->QueueEffects(nullptr, kind, Stacks(), action);
  RemoveSelf();
  co_return;
}

void TurnBoardEffectsStatus::ApplyParameters(const std::string& parameters) {
  counts = GameUtils::GetTaggedList<int>(parameters, EffectParam::kCounts);
  // Each name gives one kind, so the index still matches the one in counts.
  kinds = GameUtils::GetTaggedList<std::string>(parameters, EffectParam::kKinds).Map(ReadKind);
}

bool TurnBoardEffectsStatus::Accepts(Ref<GameAction> action) { return Heard<TurnAction>(action) != nullptr; }

FloatCoroutine TurnBoardEffectsStatus::React(Ref<GameAction> action) {
  // Stops at the end of the shorter list: kinds Ember, Dew with counts 2, 1, 3 queue two Embers
  // and one Dew. The status stays, so this happens again next turn.
  for (int i = 0; kinds.HasIndex(i) && counts.HasIndex(i); ++i) {
    EncounterBoard()->QueueEffects(nullptr, kinds[i], counts[i], action);
  }
  co_return;
}

}  // namespace pebblor
