/*
 * Passes events of the encounter, the action queue and the event hub on to the goal props and to
 * two animators. Rolls, die values and an idle queue become condition checks on the main goal
 * prop, while the closing of a turn advances its progress and renews the texts. The celebrated
 * flag limits the celebration to one until the next turn or encounter starts. Start subscribes,
 * and Unsubscribe takes back the same set of handlers.
 */
#include "runlogic/presentation/props/game_event_animator.h"

#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/following.h"
#include "runlogic/run/aux_event_hub.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/goals/goal_card.h"
#include "runlogic/ui/screens/goals/goal_condition_section.h"
#include "runlogic/ui/screens/goals/goal_props.h"

namespace pebblor {

void GameEventAnimator::Start() {
  Subscribe();
  ResetProp(goalProp, false);
  // The main prop gets a callback that does nothing, so its calls have no effect here.
  goalProp->SetCallbacks(Unowned([](Ref<Modifier>, Ref<Transform>) {}), nullptr);
  // The prop animator and the secondary prop belong together: where the first is set, the second
  // is used without a test of its own.
  if (propAnimator) ResetProp(secondaryProp->prop, true);
}

void GameEventAnimator::ResetProp(Ref<GoalProp> prop, bool frameShown) {
  prop->Reset();
  prop->SetFrameVisible(frameShown);
}

void GameEventAnimator::Subscribe() {
  // The flag keeps a repeated call from adding the handlers twice. A source without an instance is
  // passed over, and is looked for again only after an Unsubscribe.
  if (subscribed) return;
  subscribed = true;
  if (EncounterController::HasInstance()) {
    const Ref<EncounterController> encounter = EncounterController::Instance();
    encounter->encounterStarted.Add({this, &GameEventAnimator::OnEncounterStarted});
    encounter->encounterFinished.Add({this, &GameEventAnimator::OnEncounterFinished});
    encounter->encounterUpdated.Add({this, &GameEventAnimator::OnEncounterUpdated});
    encounter->turnStarted.Add({this, &GameEventAnimator::OnTurnStarted});
    encounter->turnClosing.Add({this, &GameEventAnimator::OnTurnClosing});
    encounter->rollResolved.Add({this, &GameEventAnimator::OnRollResolved});
    encounter->dieValueResolved.Add({this, &GameEventAnimator::OnDieValueResolved});
  }
  if (ActionQueue::HasInstance()) ActionQueue::Instance()->SubscribeIdle({this, &GameEventAnimator::OnQueueIdle});
  if (AuxEventHub::HasInstance()) {
    const Ref<AuxEventHub> hub = AuxEventHub::Instance();
    hub->objectSignal1.Add({this, &GameEventAnimator::IgnoreObject});
    hub->signal1.Add({this, &GameEventAnimator::OnAlert});
    hub->signal2.Add({this, &GameEventAnimator::Ignore});
    hub->signal3.Add({this, &GameEventAnimator::OnActivate});
  }
}

void GameEventAnimator::Unsubscribe() {
  // Each handler added in Subscribe needs its Remove here, or the source would keep calling this
  // object.
  if (!subscribed) return;
  subscribed = false;
  if (EncounterController::HasInstance()) {
    const Ref<EncounterController> encounter = EncounterController::Instance();
    encounter->encounterStarted.Remove({this, &GameEventAnimator::OnEncounterStarted});
    encounter->encounterFinished.Remove({this, &GameEventAnimator::OnEncounterFinished});
    encounter->encounterUpdated.Remove({this, &GameEventAnimator::OnEncounterUpdated});
    encounter->turnStarted.Remove({this, &GameEventAnimator::OnTurnStarted});
    encounter->turnClosing.Remove({this, &GameEventAnimator::OnTurnClosing});
    encounter->rollResolved.Remove({this, &GameEventAnimator::OnRollResolved});
    encounter->dieValueResolved.Remove({this, &GameEventAnimator::OnDieValueResolved});
  }
  if (ActionQueue::HasInstance()) ActionQueue::Instance()->UnsubscribeIdle({this, &GameEventAnimator::OnQueueIdle});
  if (AuxEventHub::HasInstance()) {
    const Ref<AuxEventHub> hub = AuxEventHub::Instance();
    hub->objectSignal1.Remove({this, &GameEventAnimator::IgnoreObject});
    hub->signal1.Remove({this, &GameEventAnimator::OnAlert});
    hub->signal2.Remove({this, &GameEventAnimator::Ignore});
    hub->signal3.Remove({this, &GameEventAnimator::OnActivate});
  }
}

void GameEventAnimator::OnEncounterStarted(Ref<EncounterRecord>) {
  celebrated = false;
  BackToIdle();
  // An alert that has not yet been played would otherwise pull the animator out of idle right
  // after the Play below.
  animator->ResetTrigger(kAlertTrigger);
  animator->Play(kIdleState);
}

void GameEventAnimator::OnEncounterUpdated() { goalProp->CheckPattern(); }

void GameEventAnimator::OnTurnStarted(int) {
  celebrated = false;
  BackToIdle();
}

void GameEventAnimator::OnTurnClosing(int turn) {
  // The progress moves first, so that the description refreshed next can show the new state.
  goalProp->AdvanceProgress(turn);
  goalProp->RefreshDescription();
  if (secondaryProp) secondaryProp->RefreshDescription();
  // The third prop is optional and need not carry a GoalProp; both cases give null and are
  // skipped.
  if (const auto third = thirdProp ? thirdProp->GetComponent<GoalProp>() : nullptr) third->RefreshDescription();
}

void GameEventAnimator::OnRollResolved(Ref<GameAction>, Ref<Die> die) {
  // One roll is checked under three events: as any roll, as a roll of its die's class, whose event
  // is the prefix followed by the class name, and as a counted roll. A goal can so wait for any
  // die or for one class only.
  goalProp->CheckCondition(goal_events::kRoll);
  goalProp->CheckCondition(std::string(goal_events::kRollOfClassPrefix) + EnumName(die->definition->dieClass));
  goalProp->CheckCondition(goal_events::kRollCounted);
}

void GameEventAnimator::OnDieValueResolved(Ref<Die>) { goalProp->CheckCondition(goal_events::kStrike); }

// No event name is passed here: the check is about the state reached once the queue has run out,
// not about a single event.
void GameEventAnimator::OnQueueIdle() { goalProp->CheckCondition({}); }

void GameEventAnimator::OnAlert() { animator->SetTrigger(kAlertTrigger); }

void GameEventAnimator::OnActivate() {
  // The prop is activated with the holder it already has.
  if (goalProp) goalProp->Activate(goalProp->Holder());
}

void GameEventAnimator::HideAll() {
  goalProp->SetActiveIfChanged(false);
  if (thirdProp) thirdProp->SetActiveIfChanged(false);
  if (propAnimator) propAnimator->GetGameObject()->SetActive(false);
  if (secondaryProp) secondaryProp->SetActiveIfChanged(false);
}

void GameEventAnimator::SetSecondaryTarget(int value) { secondaryProp->target = value; }

void GameEventAnimator::MarkGoalPropHandled() {
  // Marks the main goal as activated without going through Activate, and takes the frame off the
  // secondary prop.
  goalProp->SetActivated(true);
  secondaryProp->HideFrame();
}

void GameEventAnimator::PlayIdle() {
  // Jumps straight to the idle state, whereas BackToIdle sets a trigger on the other animator.
  animator->Play(kIdleState);
  if (thirdProp) thirdProp->SetActiveIfChanged(false);
}

bool GameEventAnimator::IsSecondaryGoalMet() const { return secondaryProp->prop->card->IsMet(); }

void GameEventAnimator::Celebrate() {
  // Without a holder the flag stays unset, so a later call in the same turn can still celebrate.
  if (celebrated || !goalProp->Holder()) return;
  celebrated = true;
  // A trigger stays set until a transition uses it, so a waiting idle trigger could cut the
  // celebration short. BackToIdle clears the opposite one for the same reason.
  propAnimator->ResetTrigger(kIdleTrigger);
  propAnimator->SetTrigger(kCelebrateTrigger);
}

void GameEventAnimator::BackToIdle() {
  // The prop animator is optional here because each start of a turn or encounter comes this way.
  if (!propAnimator) return;
  propAnimator->ResetTrigger(kCelebrateTrigger);
  propAnimator->SetTrigger(kIdleTrigger);
}

}  // namespace pebblor
