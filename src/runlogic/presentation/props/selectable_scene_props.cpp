/*
 * Runs three clickable props, two of which spend tokens kept by the scene controller. A press on a
 * token prop's button passes the gates, triggers the button's animation and leaves the rest to the
 * relay's callback. The first prop then plays its body's animation and spends in a second
 * callback, while the second prop spends in the first one. The third is its own button and starts
 * the encounter sequence at once. Setup makes each prop's selection group, so it has to run before
 * Selection is used.
 */
#include "runlogic/presentation/props/selectable_scene_props.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text_label.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"

namespace pebblor {
namespace {

// Interaction has to be allowed in every case. The tutorial bars an element only when the caller
// asks about it, a restriction is on and the element is not its target. The token buttons pass
// false, while the props pass themselves and true.
bool MayPress(Ref<Object> element, bool askTutorial) {
  const Ref<GameManager> game = GameManager::Instance();
  if (!game->CanInteract()) return false;
  return !askTutorial || !game->tutorialRestricted || game->IsTutorialTarget(element);
}

void ShowPromptAction(Ref<GamepadPrompt> prompt) {
  if (prompt) prompt->SetAction(InputActionId::FocusScene);
}

void SetPromptShown(Ref<GamepadPrompt> prompt, bool shown) {
  if (prompt) prompt->SetIconEnabled(shown);
}

}  // namespace

void scene_props::PlayPropSound(std::string_view name) {
  AudioManager::Instance()->PlaySound(AudioChannel::Effects, AssetLibrary::Instance()->GetRandomSound(name));
}

Ref<SelectionGroup> scene_props::SingleItemGroup(Ref<ISelectableItem> item) {
  const auto group = New<SelectionGroup>();
  group->Configure({.horizontal = true, .secondFlag = false, .wrap = false, .columns = 0, .snapToShortLine = true});
  group->SetItems({item});
  return group;
}

void PropButtonA::Start() {
  outline->SetEnabled(false);
  highlight->SetActive(false);
}

void PropButtonA::OnPointerClick(PointerEvent& event) {
  if (!event.dragging) Activate();
}

void PropButtonA::Activate() {
  // The token is only looked for here, not spent. Without one the press does nothing at all, not
  // even a sound.
  if (!MayPress(this, false) || !SceneControllerA::Instance()->HasTokenA()) return;
  // onPressed arms the body's relay, so it runs before the animation that leads to the body's own.
  onPressed();
  relay->SetCallback(onActivated, false);
  relay->animator->SetTrigger(scene_props::kPropPressTrigger);
  PlayClickSound();
}

void PropButtonA::ShowOutline() { outline->SetEnabled(true); }

void PropButtonA::HideOutline() { outline->SetEnabled(false); }

void PropButtonA::SetSelected(bool selected) {
  outline->SetEnabled(selected);
  highlight->SetActive(selected);
}

void PropButtonA::PlayClickSound() { scene_props::PlayPropSound(scene_props::kPropClickSound); }

void SelectableScenePropA::Setup() {
  ArmBody();
  button->outline->SetEnabled(false);
  button->highlight->SetActive(false);
  button->onActivated = {this, &SelectableScenePropA::OnButtonAnimationDone};
  // Each press that passes the button's gates arms the body again, or only the first press would spend.
  button->onPressed = {this, &SelectableScenePropA::ArmBody};
  selection = scene_props::SingleItemGroup(button);
  selection->ReplaceHandlers({}, {this, &SelectableScenePropA::OnSelectionChanged});
  ShowPromptAction(prompt);
}

void SelectableScenePropA::ArmBody() { bodyRelay->SetCallback({this, &SelectableScenePropA::OnBodyAnimationDone}); }

// The prompt invites the player to focus the prop, so it gives way once the button is selected.
void SelectableScenePropA::OnSelectionChanged(Ref<SelectionGroup>, bool hasSelection) {
  SetPromptShown(prompt, !hasSelection);
}

void SelectableScenePropA::SetCountLabel(int count) {
  countLabel->SetText(std::string(scene_props::kCountLabelPrefix) + ToText(count));
}

// The token is looked for again because an earlier press may have spent it while this animation
// ran. With one token and two quick presses, both can pass the button's gate.
void SelectableScenePropA::OnButtonAnimationDone() {
  if (!SceneControllerA::Instance()->HasTokenA()) return;
  scene_props::PlayPropSound(scene_props::kPropABodySound);
  bodyRelay->animator->SetTrigger(scene_props::kPropPressTrigger);
}

void SelectableScenePropA::OnBodyAnimationDone() {
  // The spending itself is the last check: if it fails, neither the sound nor the burst plays.
  if (!SceneControllerA::Instance()->SpendTokenA()) return;
  scene_props::PlayPropSound(scene_props::kPropASpendSound);
  burst->Play();
}

// A click on the prop itself goes to the handler from SetPressHandler. It asks for no token and
// does not start the button's animation.
void SelectableScenePropA::OnPointerClick(PointerEvent& event) {
  if (!event.dragging && MayPress(this, true)) onPressed();
}

// This button has no Start of its own, so its highlight is switched off here, when Setup hands
// over the handler.
void PropButtonB::SetActivationHandler(Callback<void()> handler) {
  onActivated = handler;
  highlight->SetActive(false);
}

void PropButtonB::OnPointerClick(PointerEvent& event) {
  if (!event.dragging) Activate();
}

void PropButtonB::Activate() {
  if (!MayPress(this, false) || !SceneControllerA::Instance()->HasTokenB()) return;
  relay->SetCallback(onActivated, false);
  relay->animator->SetTrigger(scene_props::kPropPressTrigger);
  PlayClickSound();
}

void PropButtonB::SetSelected(bool selected) { highlight->SetActive(selected); }

void PropButtonB::PlayClickSound() { scene_props::PlayPropSound(scene_props::kPropClickSound); }

void SelectableScenePropB::Setup() {
  button->SetActivationHandler({this, &SelectableScenePropB::OnButtonAnimationDone});
  selection = scene_props::SingleItemGroup(button);
  selection->ReplaceHandlers({}, {this, &SelectableScenePropB::OnSelectionChanged});
  ShowPromptAction(prompt);
}

void SelectableScenePropB::OnSelectionChanged(Ref<SelectionGroup>, bool hasSelection) {
  SetPromptShown(prompt, !hasSelection);
}

void SelectableScenePropB::SetCountLabel(int count) {
  countLabel->SetText(std::string(scene_props::kCountLabelPrefix) + ToText(count));
}

void SelectableScenePropB::SetSecondCountLabel(int count) {
  secondLabel->SetText(std::string(scene_props::kSecondCountLabelPrefix) + ToText(count));
}

void SelectableScenePropB::OnButtonAnimationDone() {
  const Ref<SceneControllerA> scene = SceneControllerA::Instance();
  // This check guards the trigger, the burst and the sound as well as the spending, so a press
  // whose token has gone in the meantime shows nothing.
  if (!scene->HasTokenB()) return;
  animator->SetTrigger(scene_props::kPropPressTrigger);
  burst->Play();
  scene->SpendTokenB();
  scene_props::PlayPropSound(scene_props::kPropBSpendSound);
}

void SelectableScenePropB::OnPointerClick(PointerEvent& event) {
  if (!event.dragging && MayPress(this, true)) onPressed();
}

// The prop itself is the group's item, so SetSelected takes care of both the highlight and the
// prompt, and no selection handler is needed.
void SelectableScenePropC::Setup() {
  selection = scene_props::SingleItemGroup(this);
  ShowPromptAction(prompt);
  highlight->SetActive(false);
}

void SelectableScenePropC::OnPointerClick(PointerEvent& event) {
  if (!event.dragging) Activate();
}

void SelectableScenePropC::Activate() {
  // pressEnabled starts out false, so clicks and gamepad presses are ignored until
  // SetPressEnabled(true).
  if (!pressEnabled || !MayPress(this, true)) return;
  animator->SetTrigger(scene_props::kPropActivateTrigger);
  // The sequence starts along with the trigger and does not wait for the animation to end, unlike
  // the token props' spending.
  EncounterController::Instance()->StartSequence();
  PlayClickSound();
}

void SelectableScenePropC::PlayClickSound() { scene_props::PlayPropSound(scene_props::kPropClickSound); }

void SelectableScenePropC::SetSelected(bool selected) {
  highlight->SetActive(selected);
  SetPromptShown(prompt, !selected);
}

}  // namespace pebblor
