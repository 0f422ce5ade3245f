/*
 * Uses a consumable on a die or a cell: the use becomes a queued action, the object jumps to its
 * target, and the effect runs on landing while the object bounces away and fades. Use does the
 * checks and the queueing, and HandleOwnAction plays the jump and holds the action until the
 * landed flag is set. Subclasses replace the landing point, the effect or what follows the fade.
 */
#include "runlogic/presentation/props/jump_consumables.h"

#include "engine/animation/tween.h"
#include "engine/animation/tweens.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "runlogic/actions/game_action.h"
#include "runlogic/actions/handler_actions.h"
#include "runlogic/actions/item_actions.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/config/board_configs.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/rules/overlays/cell_overlay.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"

namespace pebblor {
namespace {

constexpr float kEffectLinger = 0.2f;

}  // namespace

bool JumpConsumable::TryUseOnDie(Ref<DieActor> actor, Callback<void()> extra, Ref<GameAction> parent) {
  return actor && Use(actor->cell, actor, extra, parent);
}

bool JumpConsumable::Use(Ref<Cell> cell, Ref<DieActor> actor, Callback<void()> extra, Ref<GameAction> parent) {
  // A refusal comes before anything is changed, so the entry stays in the inventory and the object
  // can be tried on another target.
  if (used || !cell || (cell->overlay && !cell->overlay->AllowsDiePick())) return false;
  // Set before the queue runs, so a further call made while the action is handled is refused.
  used = true;
  QueueAction({this, &JumpConsumable::TakeEffect}, cell, actor, extra, parent);
  RunQueue();
  ConsumableInventory::Instance()->Remove(entry);
  onRemoving(this);
  return true;
}

FloatCoroutine JumpConsumable::HandleOwnAction(Ref<BoardSpriteAction> action) {
  MarkRemoved();
  // The jump runs as a tween beside this coroutine, so the wait is what keeps the handler from
  // running before the object reaches its target.
  Jump(LandingPoint(action));
  while (!landed) co_yield CoroutineScheduler::kWaitForOneFrame;
  action->handler(action);
  action->extra();
}

void JumpConsumable::Jump(Vec3 destination) {
  const Ref<BoardObjectAnimationConfig> config = GetAnimationConfig();
  const Ref<Transform> body = GetTransform();
  const Vec3 direction = Normalized(destination - body->Position());
  // The resting point lies back along the way it came: from x = 0 to x = 10 with a drawn distance
  // of 2, it rests at x = 8.
  const Vec3 rest = destination - direction * Random::Range(config->bounceDistanceMin, config->bounceDistanceMax);
  const float bouncePower = Random::Range(config->bouncePowerMin, config->bouncePowerMax);

  // The fade is joined to the bounce, so both start at landing, when the effect is released too.
  // The end of the fade, not of the bounce, calls OnFaded.
  Tweens::NewSequence()
      ->Append(Tweens::Jump(body, destination, config->consumableJumpPower, 1, config->jumpDuration)
                   ->SetEase(config->jumpCurve)
                   ->OnComplete({this, [this] { landed = true; }}))
      ->Append(Tweens::Jump(body, rest, bouncePower, 1, config->bounceDuration)->SetEase(config->bounceCurve))
      ->Join(Tweens::Float(fade, 0, config->fadeDuration, {this, &JumpConsumable::SetFade})
                 ->SetEase(config->fadeCurve)
                 ->OnComplete({this, &JumpConsumable::OnFaded}));
}

Vec3 JumpConsumable::LandingPoint(Ref<BoardSpriteAction> action) const { return action->cell->standPoint->Position(); }

void JumpConsumable::TakeEffect(Ref<BoardSpriteAction> action) {
  // Without a list of actors the action's single actor is used. Null entries are skipped.
  for (Ref<DieActor> actor : action->actors.IsEmpty() ? List<Ref<DieActor>>{action->actor} : action->actors) {
    if (actor) Affect(actor->die, action);
  }
}

void DieValueConsumable::Affect(Ref<Die> die, Ref<BoardSpriteAction> action) {
  RelicInventory::Instance()->NotifyDieValue(die, action);
  die->QueueDieValue(action);
}

Vec3 DieCheckConsumable::LandingPoint(Ref<BoardSpriteAction> action) const {
  // The actor is read without a check; TryUseOnDie has already turned a null one away.
  return action->actor->GetTransform()->Position();
}

void DieCheckConsumable::Affect(Ref<Die> die, Ref<BoardSpriteAction>) { die->UnsealAllFaces(); }

void RerollConsumable::Affect(Ref<Die> die, Ref<BoardSpriteAction> action) { die->QueueRoll(action); }

bool CellEffectConsumable::TryUseOnDie(Ref<DieActor> actor, Callback<void()> extra, Ref<GameAction> parent) {
  return actor && TryUseOnCell(actor->cell, extra, parent);
}

bool CellEffectConsumable::TryUseOnCell(Ref<Cell> cell, Callback<void()> extra, Ref<GameAction> parent) {
  // No actor is passed on, so the action is about the cell even when the player picked the die on
  // it.
  return Use(cell, nullptr, extra, parent);
}

void CellEffectConsumable::TakeEffect(Ref<BoardSpriteAction> action) {
  const List<Ref<Cell>> cells = action->cells.IsEmpty() ? List<Ref<Cell>>{action->cell} : action->cells;
  // Only the last cell's effect carries the callback, so FinishEffect runs for one effect however
  // many there are: with three cells, the first two are queued without it. The single-cell
  // fallback above keeps Last from meeting an empty list.
  for (int i = 0; i < cells.Count() - 1; ++i) QueueEffect(cells[i], action, effectKind);
  QueueEffect(cells.Last(), action, effectKind, {this, &CellEffectConsumable::FinishEffect});
}

FloatCoroutine CellEffectConsumable::FinishEffect(Ref<EffectAction>) {
  co_yield CoroutineScheduler::WaitForSeconds(kEffectLinger);
  effectDone = true;
  // The fade and the effect may end in either order. Each sets its own flag and then looks at the
  // other's, so the later one removes the object.
  if (faded) Remove(true);
}

void CellEffectConsumable::OnFaded() {
  faded = true;
  if (effectDone) Remove(true);
}

}  // namespace pebblor
