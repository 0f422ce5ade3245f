/*
 * Runs the goal props of a fight and a small press button. An event reaches the card only if Takes
 * finds that the holder's goal is of that kind, and AfterCheck stores the card's answer in met. A
 * met goal then activates at once if its definition has flagA, or else waits for a click or
 * TryActivate. Show has to come first, because it sets the holder and clears met and activated.
 * GoalPropB wraps such a prop as a slot with its own click action.
 */
#include "runlogic/ui/screens/goals/goal_props.h"

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/data/items/modifier_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/rules/modifier.h"
#include "runlogic/ui/screens/goals/goal_card.h"

namespace pebblor {
namespace {

// Outside a restricted tutorial every target passes; within one, only the target that the tutorial
// names.
bool MayClick(Ref<Object> target) {
  const Ref<GameManager> game = GameManager::Instance();
  return !game->tutorialRestricted || game->IsTutorialTarget(target);
}

}  // namespace

void GoalProp::Show(Ref<Modifier> shown) {
  SetActiveIfChanged(true);
  met = false;
  holder = shown;
  activated = false;
  card->ShowGoalHolder(holder);
  PlaceIcons(holder->definition);
}

void GoalProp::Hide() {
  holder = nullptr;
  SetActiveIfChanged(false);
}

// Unlike Hide, this also puts the card's frame, colours and detail back. Neither touches met or
// activated, which keep their values until the next Show.
void GoalProp::Reset() {
  card->SetFrameVisible(false);
  holder = nullptr;
  SetActiveIfChanged(false);
  card->ApplyColours();
  card->HideDetail();
}

void GoalProp::SetCallbacks(GoalActivationHandler activation, Callback<void()> second) {
  activationCallback = activation;
  secondCallback = second;
}

void GoalProp::SetFrameVisible(bool visible) { card->SetFrameVisible(visible); }

// The definition's value is the number of icons, so the icons list must hold at least that many. A
// value of 2 shows icons 0 and 1 and moves them to the two pair anchors.
void GoalProp::PlaceIcons(Ref<ModifierDefinition> definition) {
  const int count = definition->value;
  // Icons left from an earlier definition with a higher value would otherwise stay visible.
  HideIcons();
  for (int i = 0; i < count; ++i) icons[i]->SetActive(true);
  const auto place = [this](const List<Ref<Transform>>& anchors) {
    for (int i = 0; i < anchors.Count(); ++i) {
      icons[i]->GetTransform()->SetPositionAndRotation(anchors[i]->Position(), anchors[i]->Rotation());
    }
  };
  if (count == 1) place({singleAnchor});
  if (count == 2) place(pairAnchors);
  if (count == 3) place(tripleAnchors);
}

void GoalProp::HideIcons() {
  for (const auto& icon : icons) icon->SetActive(false);
}

// Hands on the card's answer without storing it; met changes only in Show and AfterCheck.
bool GoalProp::UpdateGoalMet() { return card->UpdateGoalMet(); }

bool GoalProp::Takes(int kind) const {
  if (!holder) return false;
  const Ref<GoalDefinition> goal = holder->definition->goal;
  if (!goal || static_cast<int>(goal->kind) != kind) return false;
  // A pattern goal without pattern text counts as nothing to check, so CheckPattern leaves met
  // alone.
  return goal->kind != GoalKind::Pattern || !goal->patternText.empty();
}

void GoalProp::AfterCheck(bool isMet) {
  // The latest answer replaces the earlier one, so a goal that was met and is still waiting for
  // its click can become unmet again.
  met = isMet;
  if (met && holder->definition->flagA && !activated) Activate(holder);
}

void GoalProp::CheckPattern() {
  if (Takes(static_cast<int>(GoalKind::Pattern))) AfterCheck(card->CheckPattern());
}

void GoalProp::AdvanceCounter(StatusKind eventCode) {
  if (Takes(static_cast<int>(GoalKind::Counter))) AfterCheck(card->AdvanceCounter(eventCode));
}

// The number passed in is ignored: the card advances once per call, whatever it is.
void GoalProp::AdvanceProgress(int) {
  if (Takes(static_cast<int>(GoalKind::Progress))) AfterCheck(card->AdvanceProgress());
}

void GoalProp::CheckCondition(std::string_view conditionKey) {
  if (Takes(static_cast<int>(GoalKind::Condition))) AfterCheck(card->CheckCondition(conditionKey));
}

void GoalProp::TryActivate(Ref<Modifier> goalHolder) {
  if (!activated && met) Activate(goalHolder);
}

void GoalProp::Activate(Ref<Modifier> goalHolder) {
  // Returning before activated is set leaves the prop free to activate later with a real holder.
  if (!goalHolder) return;
  PlayEffect(kActivationSound);
  // Set before the callback runs, so that a TryActivate made from inside it does not activate the
  // prop a second time.
  activated = true;
  activationCallback(goalHolder, GetTransform());
}

void GoalProp::OnPointerClick(PointerEvent& event) {
  if (!event.IsLeft() || !GameManager::Instance()->CanInteract() || !MayClick(this)) return;
  if (!activated && met) Activate(holder);
}

void GoalProp::RefreshDescription() { card->RefreshDescription(); }

void GoalPropB::Show(Ref<Modifier> holder) {
  if (!holder) return prop->Hide();
  prop->Show(holder);
  prop->SetFrameVisible(true);
}

void GoalPropB::Hide() { prop->Hide(); }

void GoalPropB::Reset() {
  prop->Hide();
  prop->Reset();
  // Has to come last, because the prop's own Reset turns the frame off and an empty slot still
  // shows it.
  prop->SetFrameVisible(true);
}

void GoalPropB::HideFrame() { prop->SetFrameVisible(false); }

void GoalPropB::ShowHighlight() {
  if (highlight) highlight->SetActive(true);
}

void GoalPropB::HideHighlight() {
  if (highlight) highlight->SetActive(false);
}

void GoalPropB::RefreshDescription() { prop->RefreshDescription(); }

void GoalPropB::OnPointerClick(PointerEvent& event) {
  // The tutorial check is made against the slot itself, not the prop inside it.
  if (!event.IsLeft() || !MayClick(this)) return;
  clickAction();
}

void PropPressButton::ResetAnimation() {
  if (!animator) return;
  // The opposite trigger is cleared first, so that a press and a rest are not both pending.
  animator->ResetTrigger(kPressTrigger);
  animator->SetTrigger(kRestTrigger);
}

void PropPressButton::PlayAnimation() {
  animator->ResetTrigger(kRestTrigger);
  animator->SetTrigger(kPressTrigger);
}

void PropPressButton::Press() {
  if (!GameManager::Instance()->CanInteract()) return;
  PlayEffect(kPressSound);
  pressAction();
}

void PropPressButton::OnPointerClick(PointerEvent& event) {
  if (!event.IsLeft()) return;
  // The animation answers each left click, while Press drops the sound and the action when the
  // game does not allow interaction.
  PlayAnimation();
  Press();
}

}  // namespace pebblor
