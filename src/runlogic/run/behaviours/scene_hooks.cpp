/*
 * Small components that scene objects use to pass a request on: to an animator, to panels, to the
 * scene transition, to a navigator or to a physics ray. They keep hardly any state of their own
 * and rely on their references being set beforehand.
 */
#include "runlogic/run/behaviours/scene_hooks.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/framework/screen_navigator.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

void AnimatorTriggerHandle::PlayTrigger() { relay->animator->SetTrigger(kTrigger); }

void AnimatorTriggerHandle::OnFinished(Callback<void()> callback) { relay->SetCallback(callback); }

void SinglePanelSwitch::Apply(PanelSwitchState state) {
  // A value outside the enum leaves the panel as it was. Alone is accepted, and hides it.
  if (state < PanelSwitchState::First || state > PanelSwitchState::Alone) return;
  panel->SetShown(state == PanelSwitchState::Last);
}

void TriplePanelSwitch::Apply(PanelSwitchState state) {
  // Alone is turned away here, unlike in the single switch, so the three panels keep their last
  // state. Middle shows all three.
  if (state < PanelSwitchState::First || state > PanelSwitchState::Last) return;
  first->SetShown(state != PanelSwitchState::Last);
  second->SetShown(true);
  third->SetShown(state != PanelSwitchState::First);
}

void SceneChangeButton::Go() {
  // The label is reloaded before the transition to the menu is requested.
  GameManager::Instance()->ReloadLanguageLabel();
  SceneTransition::Go({.sceneName = std::string(scene_names::kMainMenu), .showTips = true});
}

void ScreenRefreshHook::Refresh() {
  navigator->Refresh();
  navigator->ResetState();
}

bool PointerProbe::Probe(Vec2 screenPoint) {
  const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(screenPoint));
  // Only the first collider that the ray meets counts: a target behind another collider is not
  // found, and a ray that meets nothing gives false.
  return hit && hit->collider->GetComponent<PointerProbeTarget>();
}

void PointerProbe::Register() { InputManager::Instance()->AddListener(this); }

bool PointerProbe::OnInput(InputActionId id, Vec2 value, bool pressed, float) {
  // Releases are dropped, so a click probes once and not twice.
  if (!pressed) return false;
  if (id == InputActionId::Click || id == InputActionId::RightClick) Probe(value);
  if (id == InputActionId::Number1) mode = 1;
  if (id == InputActionId::Number2) mode = 3;
  if (id == InputActionId::Number3) mode = 2;
  if (id == InputActionId::Number4) mode = 4;
  return false;
}

}  // namespace pebblor
