/*
 * Changes items as they are thrown at the overlay's cell, either by rewriting the effect action in
 * its pre phase or by replacing the placed item in the post phase. The kinds that are used up set
 * a flag at once and leave their removal to a volley queued under the action they heard.
 */
#include "runlogic/rules/overlays/item_overlays.h"

#include "engine/core/text.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell_item.h"
#include "runlogic/board/die/die.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/rule_utils.h"

namespace pebblor {
namespace {

/// Lets the player see the item land before it turns.
constexpr float kTarDelay = 1.0f;

}  // namespace

bool CellOverlayKind03::AcceptsPre(Ref<GameAction> action) {
  const Ref<EffectAction> effect = HeardOnCell<EffectAction>(action);
  return effect && !effect->spent && !effect->reserveForOccupant;
}

FloatCoroutine CellOverlayKind03::PreReact(Ref<GameAction> action) {
  Pulse();
  action.As<EffectAction>()->kind = RandomCommonKind();
  co_return;
}

// The flag covers the time until RunOut has run: of two ordinary items thrown in quick succession,
// the first sets it and the second is refused here, although the overlay still lies on the cell.
bool CellOverlayKind06::AcceptsPre(Ref<GameAction> action) {
  const Ref<EffectAction> effect = HeardOnCell<EffectAction>(action);
  return !disabled && effect && effect->BringsOrdinaryItem();
}

FloatCoroutine CellOverlayKind06::PreReact(Ref<GameAction> action) {
  disabled = true;
  const Ref<EffectAction> effect = action.As<EffectAction>();
  effect->timed = true;
  effect->persistent = false;
  QueueVolley({this, &CellOverlayKind06::RunOut}, nullptr, effect, effect);
  co_return;
}

void CellOverlayKind06::RunOut(Ref<VolleyAction>) {
  Pulse();
  UseUp();
}

// HeardOnCell has made sure that the cell is set, so a die that is off the board, with no cell,
// cannot match. A die on another cell that throws here leaves its item unchanged.
bool CellOverlayKind09::AcceptsPre(Ref<GameAction> action) {
  const Ref<EffectAction> effect = HeardOnCell<EffectAction>(action);
  return effect && effect->sourceDie && effect->sourceDie->cell == cell;
}

FloatCoroutine CellOverlayKind09::PreReact(Ref<GameAction> action) {
  Pulse();
  action.As<EffectAction>()->kind = StatusKind::Spark;
  co_return;
}

void CellOverlayKind10::OnAttached() {
  ReactingOverlay::OnAttached();
  itemKind = RandomCommonKind();
}

// This waits for the post phase because it judges the item that was really placed; an effect that
// placed none is ignored.
bool CellOverlayKind10::AcceptsPost(Ref<GameAction> action) {
  const Ref<EffectAction> effect = HeardOnCell<EffectAction>(action);
  const Ref<CellItem> item = effect ? effect->placedItem : nullptr;
  return !disabled && item && !item->reserved && item->IsKind(itemKind);
}

FloatCoroutine CellOverlayKind10::PostReact(Ref<GameAction> action) {
  disabled = true;
  QueueVolley({this, &CellOverlayKind10::TarItem}, nullptr, action, action);
  co_return;
}

// The trigger is the effect that was heard, and through it the step finds the placed item again.
void CellOverlayKind10::TarItem(Ref<VolleyAction> step) {
  Pulse();
  const Ref<EffectAction> effect = step->trigger.As<EffectAction>();
  if (board)
    board->QueueCellItemChange(effect->placedItem, {.kind = StatusKind::Tar, .trigger = true}, effect, kTarDelay);
  UseUp();
}

std::string CellOverlayKind10::GetText() { return FormatText(CellOverlay::GetText(), GameUtils::GetTypeTag(itemKind)); }

}  // namespace pebblor
