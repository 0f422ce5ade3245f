/*
 * Shows the turn and the counter's value, and turns a press into the end of the turn. Each new
 * count or warning call works out the warning flag afresh, and that flag later picks the press
 * animation. Clicks and direct calls both go through Press, which holds all the checks. The
 * tutorial's prop adds an attention flag, particles and its own press sound to the same path.
 */
#include "runlogic/presentation/props/counter_prop.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_system.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/screens/scene_adapters/counter_fade_adapter.h"
#include "runlogic/ui/screens/scene_adapters/counter_panels.h"

namespace pebblor {
namespace {

constexpr float kCooldownSeconds = 0.3f;

}  // namespace

void CounterProp::Init() {
  warning = false;
  if (warningAnimator) warningAnimator->SetBool(kWarningParameter, false);
  counter->Init();
  prompt->SetAction(InputActionId::Confirm);
}

void CounterProp::SetCount(int turn) {
  turnPanel->SetCount(turn);
  // Drops a forced warning, so that from here the warning follows the turn limit alone.
  UpdateWarning(false);
}

void CounterProp::SetWarning(bool on) {
  UpdateWarning(on);
  if (on) {
    turnPanel->ShowAlternative();
  } else {
    ShowNormal();
  }
}

void CounterProp::ShowNormal() { turnPanel->ShowBonusLabel(); }

void CounterProp::ShowWarning() { SetWarning(true); }

// The turn's price tells whether the coins held pay it, so it follows them.
void CounterProp::IncreaseCounter(int value) {
  counter->ShowValue(value);
  if (turnPanel) turnPanel->Refresh();
}

void CounterProp::DecreaseCounter(int value) {
  counter->ShowValueSpent(value);
  if (turnPanel) turnPanel->Refresh();
}

void CounterProp::RefreshTurnPanel() { turnPanel->Refresh(); }

void CounterProp::SetPromptIconEnabled(bool enable) { prompt->SetIconEnabled(enable); }

void CounterProp::UpdateWarning(bool force) {
  // Once the turn limit is reached, the warning stays on even when SetWarning(false) asks for it
  // to go.
  warning = force || EncounterController::Instance()->IsTurnLimitReached();
  if (warningAnimator) warningAnimator->SetBool(kWarningParameter, warning);
}

bool CounterProp::Press() {
  const Ref<GameManager> game = GameManager::Instance();
  if (!pressEnabled || locked || !game->CanInteract()) return false;
  // While the tutorial restricts input, only the prop it points at may be pressed. A press during
  // the cooldown is refused without sound or animation.
  if ((game->tutorialRestricted && !game->IsTutorialTarget(this)) || cooling) return false;

  if (pressAnimator) pressAnimator->SetTrigger(warning ? kWarningPressTrigger : kPressTrigger);
  PlayPressSound();
  EncounterController::Instance()->NextTurn();
  // An accepted press closes the prop for 0.3 seconds, so a quick second click cannot end the next
  // turn as well.
  StartCooldown();
  return true;
}

void CounterProp::StartCooldown() {
  cooling = true;
  Invoke({this, &CounterProp::ClearCooldown}, kCooldownSeconds);
}

void CounterProp::OnPointerClick(PointerEvent& event) {
  // The release that ends a drag does not count as a press.
  if (event.IsLeft() && !event.dragging) Press();
}

void CounterProp::PlayPressSound() { PlayEffect(sounds::kEndTurn); }

void HighlightEffect::StartHighlight() {
  attentionAnimator->SetBool(kAttentionParameter, true);
  Pulse();
}

void HighlightEffect::StopHighlight() {
  attentionAnimator->SetBool(kAttentionParameter, false);
  attentionParticles->Stop();
}

// Can be called again to repeat the alert without touching the animator's attention flag.
void HighlightEffect::Pulse() {
  attentionParticles->Play();
  PlayEffect(sounds::kAlert);
}

void HighlightEffect::PlayPressSound() { PlayEffect(sounds::kPropPress); }

}  // namespace pebblor
