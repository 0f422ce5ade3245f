/*
 * Turns lever pulls into paid steps of the type cycle and shows each step on the wheel. A pull
 * goes from the lever's press handler to Spin, which charges the coin, closes the wheel to further
 * pulls and queues an action on the board. That action carries two callbacks: one rotates the
 * cycle and recolours the segments, the other starts the coroutine that turns the wheel and opens
 * it again. Setup must come before any lever is used, since it installs the handlers that the
 * levers call without a check.
 */
#include "runlogic/presentation/props/cycle_wheel_prop.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "runlogic/board/board.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/props/selectable_scene_props.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/type_cycle.h"
#include "runlogic/ui/framework/scenes/wheel_scene_controller.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"

namespace pebblor {

void CycleWheelLever::SetHighlightHandler(LeverHighlightHandler handler) {
  onHighlight = handler;
  // The mark starts hidden and from then on follows SetSelected.
  highlight->SetActive(false);
}

void CycleWheelLever::OnPointerClick(PointerEvent& event) {
  if (!event.dragging) onPress(false);
}

void CycleWheelLever::SetSelected(bool selected) {
  onHighlight(isForward, selected);
  highlight->SetActive(selected);
}

void CycleWheelLever::PlayPullAnimation() { animator->SetTrigger(kLeverPullTrigger); }

void CycleWheelProp::Setup() {
  forwardLever->SetPressHandler({this, &CycleWheelProp::SpinForward});
  backwardLever->SetPressHandler({this, &CycleWheelProp::SpinBackward});
  forwardLever->SetForward(true);
  backwardLever->SetForward(false);
  // One handler serves both levers, because each passes its own direction along with the
  // highlight.
  for (const Ref<CycleWheelLever>& lever : {forwardLever, backwardLever}) {
    lever->SetHighlightHandler({this, &CycleWheelProp::ForwardHighlight});
  }
  wheel->SetLocalEulerAngles({0, 0, kStepDegrees});
  RefreshKinds();
  selection = New<SelectionGroup>();
  selection->Configure({.horizontal = true, .secondFlag = true, .wrap = true, .columns = 0, .snapToShortLine = true});
  selection->ReplaceHandlers({}, {this, &CycleWheelProp::OnSelectionChanged});
  // The order is the order of selection: backward first, then forward.
  selection->SetItems({backwardLever, forwardLever});
  if (prompt) prompt->SetAction(InputActionId::FocusScene);
}

void CycleWheelProp::SetHandlers(LeverHighlightHandler highlight, Callback<void()> pressed) {
  onLeverHighlight = highlight;
  onPressed = pressed;
}

void CycleWheelProp::OnSelectionChanged(Ref<SelectionGroup>, bool hasSelection) {
  // The prompt offers to move the focus here, so it is hidden while a lever already has it.
  if (prompt) prompt->SetIconEnabled(!hasSelection);
}

void CycleWheelProp::Spin(bool forward, bool force) {
  // Pulls made while the wheel still turns are dropped before any coin is taken. Force skips only
  // the coin test below, not this one.
  if (!ready) return;
  const Ref<RunManager> run = RunManager::Instance();
  if (run->coins <= 0 && !force) return;
  run->SpendCoins(1, false);
  // Stays false until Turn has finished, which keeps a second action from being queued for the
  // same wheel.
  ready = false;
  (forward ? forwardLever : backwardLever)->PlayPullAnimation();
  scene_props::PlayPropSound(kLeverSound);
  const Ref<SceneControllerB> scene = SceneControllerB::Instance();
  forward ? scene->CountForwardSpin() : scene->CountBackwardSpin();
  const Ref<Board> board = EncounterController::Instance()->board;
  if (forward) {
    board->QueueCoroutineAndRun({this, &CycleWheelProp::RotateCycleForward}, {},
                                {this, &CycleWheelProp::StartTurningForward});
  } else {
    board->QueueCoroutineAndRun({this, &CycleWheelProp::RotateCycleBackward}, {},
                                {this, &CycleWheelProp::StartTurningBackward});
  }
}

void CycleWheelProp::RotateCycleForward(Ref<CoroutineAction>) {
  EncounterController::Instance()->board->RotateTypeCycleForward();
  // RefreshKinds reads the cycle as it stands, so it has to follow the rotation.
  RefreshKinds();
}

void CycleWheelProp::RotateCycleBackward(Ref<CoroutineAction>) {
  EncounterController::Instance()->board->RotateTypeCycleBackward();
  RefreshKinds();
}

void CycleWheelProp::StartTurningForward() { CoroutineScheduler::RunCoroutine(Turn(-kStepDegrees)); }

void CycleWheelProp::StartTurningBackward() { CoroutineScheduler::RunCoroutine(Turn(kStepDegrees)); }

FloatCoroutine CycleWheelProp::Turn(float degrees) {
  scene_props::PlayPropSound(kWheelTurnSound);
  Vec3 angles = wheel->LocalEulerAngles();
  // Forward steps are negative: from the 120 degrees that Setup gives, a forward pull aims at 0
  // and a backward one at 240. A step is less than half a turn, so the shortest way round is also
  // the wanted direction.
  angles.z += degrees;
  // Cleared before the tween starts, since the loop below waits for the tween's completion to set
  // it.
  turned = false;
  Tweens::NewSequence()
      ->Append(Tweens::LocalRotate(wheel, angles, kTurnSeconds, RotateMode::Shortest))
      ->OnComplete({this, [this] { turned = true; }});
  while (!turned) co_yield CoroutineScheduler::kWaitForOneFrame;
  scene_props::PlayPropSound(kWheelStopSound);
  ready = true;
}

// Turns the wheel by one step at once, with no coin, sound or change to the cycle.
void CycleWheelProp::TurnForwardNow() { wheel->Rotate({0, 0, -kStepDegrees}); }

void CycleWheelProp::TurnBackwardNow() { wheel->Rotate({0, 0, kStepDegrees}); }

void CycleWheelProp::RefreshKinds() {
  const List<StatusKind> kinds = TypeCycle::CycleCodes();
  for (int i = 0; i < segmentsA.Count(); ++i) {
    // Kinds count from 1 and the colour lists from 0, so kind 1 takes colour 0 and kind 3 takes
    // colour 2. Both lists need a colour for each kind, and segmentsB must be at least as long as
    // segmentsA.
    const int index = static_cast<int>(kinds[i]) - 1;
    segmentsA[i]->color = coloursA[index];
    segmentsB[i]->color = coloursB[index];
  }
}

void CycleWheelProp::OnPointerClick(PointerEvent& event) {
  const Ref<GameManager> game = GameManager::Instance();
  if (event.dragging || !game->CanInteract()) return;
  if (game->tutorialRestricted && !game->IsTutorialTarget(this)) return;
  // A click on the wheel itself does not spin it; it is only passed on to the handler given to
  // SetHandlers.
  onPressed();
}

}  // namespace pebblor
