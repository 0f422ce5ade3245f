/*
 * Takes a held consumable from its activation to its removal. A press passes the checks in
 * `Activate` and calls `onActivated`. Work queued through `QueueAction` and `QueueEffect` names
 * this object as its origin, by which `Accepts` knows it again, and `React` then calls the handler
 * or flies an item to its cell. `Init` registers the reactor and `Remove` unregisters it, and the
 * callbacks have to be set before the first input arrives.
 */
#include "runlogic/rules/objects/sprite_board_object.h"

#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/data/config/board_configs.h"
#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/framework/coroutines/run_and_wait.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/rules/item_placement.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {
namespace {

constexpr float kShadowlessBelow = 0.7f;

// Maps the object's animation settings to those of a flight. The spill values feed the bounce and
// the rebound, which an item needs when the cell has no room for it.
ItemFlightConfig FlightOf(const BoardObjectAnimationConfig& config) {
  ItemFlightConfig flight;
  flight.jumpPower = config.jumpPower;
  flight.landingDuration = config.flightDuration;
  // An item thrown from beside the board fades in as long as a used consumable fades out.
  flight.fadeInDuration = config.fadeDuration;
  flight.bounceDuration = config.spillJumpDuration;
  flight.reboundDistanceMin = config.spillDistanceMin;
  flight.reboundDistanceMax = config.spillDistanceMax;
  flight.reboundPowerMin = config.spillJumpPowerMin;
  flight.reboundPowerMax = config.spillJumpPowerMax;
  flight.reboundDuration = config.spillBounceDuration;
  flight.fadeOutDuration = config.fadeOutDuration;
  return flight;
}

}  // namespace

SpriteBoardObject::SpriteBoardObject() : fadeProperty(property::kOpacity) {}

void SpriteBoardObject::Init(Ref<RowTextPair> heldEntry) {
  entry = heldEntry;
  ActionQueue::Instance()->RegisterReactor(this);
}

void SpriteBoardObject::SetCallbacks(Handler activated, Handler removing, Handler focus, Handler unfocus) {
  onActivated = activated;
  onRemoving = removing;
  onFocus = focus;
  onUnfocus = unfocus;
}

// When `removed` is already set, the removal has to be forced, since that flag makes a plain
// `Remove` return at once.
void SpriteBoardObject::MarkUsed() {
  used = true;
  if (removed) Remove(true);
}

void SpriteBoardObject::Remove(bool force) {
  if (finished || (removed && !force)) return;
  // Set before the callbacks, so that a second `Remove`, even a forced one or one made from a
  // callback, does nothing.
  finished = true;
  onRemoving(this);
  onUnfocus(this);
  ConsumableInventory::Instance()->Remove(entry);
  ActionQueue::Instance()->UnregisterReactor(this);
  PlayEffect(sounds::kRemoval);
  Destroy(GetGameObject());
}

// Fetched on first use and kept for later calls.
Ref<BoardObjectAnimationConfig> SpriteBoardObject::GetAnimationConfig() {
  if (!animationConfig) animationConfig = ConfigAssetRegistry::BoardObjectAnimationConfig();
  return animationConfig;
}

// The value is stored even when the renderer or the shadow is absent. With both present, 0.8 sets
// only the two opacities, while 0.6 also stops the body from casting a shadow.
void SpriteBoardObject::SetFade(float value) {
  fade = value;
  if (!bodyRenderer || !shadowSprite) return;
  if (value < kShadowlessBelow) bodyRenderer->castsShadows = false;
  bodyRenderer->GetMaterial()->SetFloat(fadeProperty, value);
  shadowSprite->color.a = value;
}

void SpriteBoardObject::SetExtraObjectActive(bool on) { extraObject->SetActive(on); }

// Raises the same focus callbacks as the pointer does, so the listener need not tell the two
// apart.
void SpriteBoardObject::SetSelected(bool on) {
  selectionMarker->SetActive(on);
  (on ? onFocus : onUnfocus)(this);
}

void SpriteBoardObject::Submit(bool pressed) {
  if (pressed) Activate();
}

// An event that is already marked as used is left alone, so that one press does not act twice.
void SpriteBoardObject::OnPointerDown(PointerEvent& event) {
  if (!event.used) Activate();
}

void SpriteBoardObject::OnPointerEnter(PointerEvent&) { onFocus(this); }

void SpriteBoardObject::OnPointerExit(PointerEvent&) { onUnfocus(this); }

void SpriteBoardObject::Activate() {
  const Ref<GameManager> game = GameManager::Instance();
  // A press counts only in a running encounter while the player may interact, and under a tutorial
  // restriction only on the tutorial's target. A refused press makes no sound and calls nothing.
  if (RunManager::Instance()->encounterState != EncounterState::Running || !game->CanInteract()) return;
  if (game->tutorialRestricted && !game->IsTutorialTarget(GetGameObject())) return;
  PlayEffect(sounds::kActivate);
  onActivated(this);
}

bool SpriteBoardObject::Accepts(Ref<GameAction> action) {
  return (action.Is<BoardSpriteAction>() || action.Is<EffectAction>()) && action->origin == this;
}

FloatCoroutine SpriteBoardObject::React(Ref<GameAction> action) {
  if (const auto own = action.As<BoardSpriteAction>()) {
    co_yield RunAndWait(HandleOwnAction(own));
  } else if (const auto effect = action.As<EffectAction>()) {
    co_yield RunAndWait(FlyItem(effect));
    // This also runs after `FlyItem` has given up or spilled the item, so a follow-up that needs
    // the item must look at the effect's state first.
    if (effect->followUp) co_yield RunAndWait(effect->followUp(effect));
  }
}

FloatCoroutine SpriteBoardObject::HandleOwnAction(Ref<BoardSpriteAction> action) {
  action->handler(action);
  co_return;
}

FloatCoroutine SpriteBoardObject::FlyItem(Ref<EffectAction> effect) {
  if (effect->Cancelled() || effect->IsPrevented()) co_return;
  // Read before the item is added, as in `PlaceOwnEffectItem`.
  const Vec3 landing = effect->targetCell->GetNextItemAnchor()->Position();
  const Ref<CellItem> item = AddEffectItem(effect, CachedTransform());
  item->Trigger(effect->persistent, effect->timed, effect->duration, false);

  const ItemFlightConfig flight = FlightOf(*GetAnimationConfig());
  effect->detached = item->detached;
  if (item->detached) {
    // A loose item spills from this object, where `AddEffectItem` spawned it; the effect's source
    // matters only for an item that stays.
    SpillItem(item->view, effect->targetCell, flight);
    effect->SetCancelled(true);
    co_return;
  }
  effect->placedItem = item;
  // With a source, the item seems to come from there. The move has to precede `FlyItemIn`, which
  // takes the view's current position as the start.
  if (effect->source) item->view->GetTransform()->SetPosition(effect->source->GetTransform()->Position());
  FlyItemIn(item->view, landing, flight);
  // Raised when the flight has been started and `placedItem` is set; a stopped or spilled effect
  // does not get here.
  effect->placed.Raise(effect);
}

// `cell`, `actor` and `extra` are only carried along for the handler, which receives the whole
// action.
void SpriteBoardObject::QueueAction(BoardSpriteHandler handler, Ref<Cell> cell, Ref<DieActor> actor,
                                    Callback<void()> extra, Ref<GameAction> parent) {
  const auto action = New<BoardSpriteAction>();
  action->origin = this;
  action->object = this;
  action->handler = handler;
  action->cell = cell;
  action->actor = actor;
  action->extra = extra;
  QueueUnder(parent, action);
}

// `followUp` may be empty, as `React` tests it before running it.
void SpriteBoardObject::QueueEffect(Ref<Cell> cell, Ref<GameAction> parent, StatusKind kind,
                                    Callback<FloatCoroutine(Ref<EffectAction>)> followUp) {
  const auto effect = New<EffectAction>();
  effect->origin = this;
  effect->kind = kind;
  effect->targetCell = cell;
  effect->followUp = followUp;
  QueueUnder(parent, effect);
}

}  // namespace pebblor
