/*
 * Connects a die's body to the player, the lineup and the action queue. Setup subscribes to the
 * queue and binds the state flags, so that a change of flag can hide or dim the body. A tap goes
 * from OnTapped either to a cell or to OnTappedWith, which toggles the lift and reports through
 * the stored callbacks. Removal is deferred: the flags mark the body, and OnQueueDrained acts on
 * the mark. Markers, lifting and tint use the die unchecked, so it has to be set first.
 */
#include "runlogic/board/actor/die_actor.h"

#include "engine/animation/animator.h"
#include "engine/animation/feedback_player.h"
#include "engine/core/random.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/actor/animator_bridge.h"
#include "runlogic/board/actor/renderer_group.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/config/actor_animation_config.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/effects/feedback_loop.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/dice/die_badge_panel.h"
#include "runlogic/ui/screens/dice/face_choice_panel.h"
#include "runlogic/ui/screens/map/run_map_screen.h"

namespace pebblor {
namespace {

constexpr float kDimmedBrightness = 0.2f;

void PlayUpgradedPickUp(DieClass dieClass) {
  if (dieClass == DieClass::Geode) {
    PlayEffect(sounds::kLiftGeode, 0.7f);
  } else {
    PlayEffect(sounds::kLiftUpgraded, 0.8f);
  }
}

}  // namespace

void DieActor::Setup() {
  // The flag is set before the work starts, so the queue is subscribed to once and OnQueueDrained
  // is not bound twice.
  if (std::exchange(isSetUp, true)) return;
  SubscribeQueue();
  CharacterModel::Setup();
  BindFlagCallbacks();
  ShowSealedMarkers({});
  blockedMarkers->HideAll();
  rollPanel->Init();
  SetToggleObject(false);
  // Comes last, so that the die finds the body fully bound.
  if (die) die->OnActorReady();
}

void DieActor::BindFlagCallbacks() {
  stateFlags.SetCallbacks({Weakly(this), [this](bool hidden) { SetVisible(!hidden); }},
                          {Weakly(this), &DieActor::RefreshDim});
}

void DieActor::SubscribeQueue() {
  if (ActionQueue::HasInstance()) ActionQueue::Instance()->SubscribeDrained({this, &DieActor::OnQueueDrained});
}

void DieActor::UnsubscribeQueue() {
  if (ActionQueue::HasInstance()) ActionQueue::Instance()->UnsubscribeDrained({this, &DieActor::OnQueueDrained});
}

void DieActor::OnQueueDrained() {
  // This runs whenever the queue drains and goes on only for a body marked as removed, so the die
  // stays until the queued actions are done.
  if (!stateFlags.removed) return;
  // A party die that leaves the board for good leaves the party too; the lineup then lets go of its body. The
  // companion only ever loses its body.
  const auto inventory = DiceInventory::Instance();
  if (inventory->party.Contains(die) && !IsCompanion(die)) {
    inventory->RemoveDie(die);
  } else {
    die->DestroyDie();
  }
}

void DieActor::Destroy() {
  UnsubscribeQueue();
  // The qualified name reaches the free function; plain `Destroy` would find this member.
  // Unsubscribing comes first, so that the queue does not call back into a destroyed body.
  if (Ref<DieActor>(this)) pebblor::Destroy(CachedGameObject());
}

void DieActor::SetLineupCallbacks(ActorCallback tapped, ActorCallback stateChanged) {
  onTapped = tapped;
  onStateChanged = stateChanged;
}

bool DieActor::IsActiveKind() const { return die->IsActiveKind(); }

bool DieActor::HasCategoryFlag() const { return die->HasCategoryFlag(); }

Ref<Animator> DieActor::GetAnimator() const { return animatorBridge->animator; }

Ref<ActorAnimationConfig> DieActor::GetAnimationConfig() {
  if (!animationConfig) animationConfig = ConfigAssetRegistry::ActorAnimationConfig();
  return animationConfig;
}

void DieActor::OnTurnEnding() {
  if (die) die->OnTurnEnding();
}

void DieActor::OnTurnClosing() {
  if (die) die->OnTurnClosing();
}

void DieActor::OnTurnStarted() {
  if (stateFlags.IsHidden()) stateFlags.SetHidden(false);
  stateFlags.SetCanRollThisTurn(true);
}

void DieActor::ResetStateFlags() {
  if (stateFlags.GetKeptHidden()) stateFlags.SetKeptHidden(false);
  stateFlags.SetUnblocked(true);
  OnTurnStarted();
}

// Unlike ResetStateFlags, this also sets the lineup and enabled flags, and it sets each flag
// without looking at its old value.
void DieActor::RestoreStateFlags() {
  stateFlags.SetUnblocked(true);
  stateFlags.SetCanRollThisTurn(true);
  stateFlags.SetInLineup(true);
  stateFlags.SetEnabled(true);
  stateFlags.SetHidden(false);
  stateFlags.SetKeptHidden(false);
}

void DieActor::ShowFaces(const CharacterFaceDisplayData& data) {
  CharacterModel::ShowFaces(data);
  // Display data of another type carries no die; then only the face quads change.
  const auto* display = dynamic_cast<const FaceDisplayData*>(&data);
  if (!display) return;
  // The exchange stores the new die and compares the old one with it, so the callback fires only
  // on a change: for dice A, A, B it runs at the first A and at B. The markers below read the die,
  // so they come after.
  if (std::exchange(die, display->die) != display->die) onDieBound(die);
  badge->SetDie(die);
  ShowBlockedMarkers();
  ShowForcedMarkers();
}

void DieActor::ShowSealedMarkers(const List<int>& faceNumbers) {
  sealedMarkers->ShowOnly(faceNumbers);
  badge->SetSealedIndicator(!faceNumbers.IsEmpty());
}

void DieActor::ShowBlockedMarkers() { blockedMarkers->ShowOnly(die->FacesShowingBlockedRow()); }

void DieActor::ShowForcedMarkers() { forcedMarkers->ShowOnly(die->FacesShowingForcedRow()); }

bool DieActor::HasBlockedFaces() const { return !die->FacesShowingBlockedRow().IsEmpty(); }

bool DieActor::HasForcedFaces() const { return !die->FacesShowingForcedRow().IsEmpty(); }

void DieActor::PlaySealEffect() { sealParticles->Play(); }

void DieActor::PlayUnsealEffect() { unsealParticles->Play(); }

void DieActor::SetLevelTint(bool upgraded) {
  const Ref<ColorPalette> palette = GameUtils::GetColorPalette();
  // Only the upgraded colour depends on the kind; without the upgrade a geode gets the same base
  // colour as the others.
  const Color upgradedColor =
      die->kind == DieClass::Geode ? palette->dieUpgradedSpecialColor : palette->dieUpgradedColor;
  levelTint->color = upgraded ? upgradedColor : palette->dieBaseColor;
}

void DieActor::SetLifted(bool value) {
  CharacterModel::SetLifted(value);
  die->OnSelectedChanged(value);
  // Putting a die down plays no sound here, and neither does lifting one of level 0.
  if (value && die->level > 0) PlayUpgradedPickUp(die->kind);
}

void DieActor::OnTapped(PointerEvent& event) {
  if (event.IsLeft() && IsAimedPast()) {
    // The player aimed at the cell behind this body, and that cell answers: with the throw that the aim showed, or
    // with its refusal while the fight still works out what came before. Only a body over its own cell is tapped.
    const Ref<Cell> behind = Board::CellAtScreenPoint(event.position);
    const bool heldBack = !GameManager::Instance()->CanInteract();
    // While interaction is held back, a cell answers in any case: the one behind, or else the
    // body's own, which IsAimedPast has checked for. Otherwise only a different cell answers: for
    // a body on A, a point over B submits B, while a point over A, or over no cell, goes on as a
    // tap on the body.
    if (heldBack || (behind && behind != cell)) return (behind ? behind : cell)->Submit(true);
  }
  OnTappedWith(event.IsLeft());
}

bool DieActor::IsAimedPast() const {
  // The bodies on the board land, dash, are knocked about and walk under the pointer, while the fight works out a
  // throw and after. One that a click meant for a cell met would otherwise be taken up in place of the die in hand.
  const Ref<DieActor> inHand = lineup ? lineup->heldActor : nullptr;
  return cell && inHand && inHand != this && inHand->selected && !inHand->cell;
}

void DieActor::OnTappedWith(bool pressed) {
  const Ref<GameManager> game = GameManager::Instance();
  if (!pressed || game->dialogueShowing) return;
  const Ref<WorldMarker> marker = game->tutorialTarget;
  const bool marked = marker && marker->expectedElement == CachedGameObject();
  // On the map a tap on a lineup die only shows its sheet, as it does outside the guided runs: the map's lessons,
  // which point at its stops, let it through and are none the worse for it.
  const bool onlyALook = !marked && !cell && OnTheMap();
  if (!onlyALook && !game->IsTutorialTarget(CachedGameObject())) return;
  PlayTapFeedback();
  // Lifting comes first, so that the lineup hears the new state: a tap on an unselected body with
  // a marker reports true.
  SetLifted(!selected);
  onTapped(this, die, selected);
}

bool DieActor::OnTheMap() {
  // Searched for until found, then kept. OnTappedWith tests the map last, so the search runs only
  // for an unmarked body off the board.
  if (!hud) hud = FindObjectOfType<HudNavigator>();
  return hud && hud->runMapScreen && hud->CurrentScreen() == Ref<UiScreen>(hud->runMapScreen);
}

void DieActor::PlayTapFeedback() {
  PlayVariedEffect(sounds::kTap);
  tapFeedback->Play();
}

void DieActor::SetVisible(bool visible) {
  modelRoot->SetActive(visible);
  bodyRenderer->SetEnabled(visible);
  // Without its collider a hidden body does not catch the pointer. Showing the body turns the
  // collider back on, so a SetSelectable(false) that is meant to last has to come after it.
  bodyCollider->SetEnabled(visible);
  for (const Ref<ObjectGroup>& markers : {sealedMarkers, blockedMarkers, forcedMarkers}) {
    markers->SetActiveIfChanged(visible);
  }
  spareReference->GetGameObject()->SetActive(visible);
  badge->SetActiveIfChanged(visible);
}

void DieActor::SetSelectable(bool selectable) {
  bodyCollider->SetEnabled(selectable);
  // Stays false while the renderer is off, whatever the caller asks, so visibility has to be
  // settled first.
  stateFlags.selectable = selectable && bodyRenderer->IsEnabled();
}

// Bound in BindFlagCallbacks, so it follows the flags. Only the face quads dim, to 0.2 of their
// full brightness.
void DieActor::RefreshDim() { faceQuads->SetBrightness(stateFlags.GetInLineup() ? 1 : kDimmedBrightness); }

void DieActor::SetToggleObject(bool on) {
  toggleObject->SetActive(on);
  onStateChanged(this, die, on);
}

void DieActor::SetAlertMarker(bool on) { alertMarker->SetActive(on); }

void DieActor::SetBadgeState(bool shown) { badge->SetShown(shown); }

void DieActor::HideRollPanel() { rollPanel->SetActiveIfChanged(false); }

void DieActor::StopThrowPresenter() {
  // Cancels an open panel only; HideRollPanel hides it without cancelling.
  if (rollPanel->CachedGameObject()->ActiveSelf()) rollPanel->Cancel();
}

void DieActor::SetAnimatorFlag(bool ready) { GetAnimator()->SetBool(body_animator::kReadyFlag, ready); }

void DieActor::PlayExitTrigger(Callback<void()> callback) {
  // Set before the trigger, so that the callback is in place when the clip ends.
  FindCallbackRelay()->SetCallback(callback, false);
  GetAnimator()->SetTrigger(body_animator::kExitTrigger);
}

// The mode is handed on unchanged and defaults to 1 in both calls, so a caller that starts another
// mode has to name it again to stop it.
void DieActor::StartCollectFeedback(int mode) { collectFeedback->Begin(mode); }

void DieActor::StopCollectFeedback(int mode) { collectFeedback->End(mode); }

}  // namespace pebblor
