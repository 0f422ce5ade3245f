/*
 * Leads from the start clip through the story to the side panel, if there is one. Each step sets
 * an animator trigger and leaves the next step as the relay's callback: PlayClose leads to
 * BeginStory, and OnStorySkipped to ShowSidePanel. SetOpen comes first, since it prepares the
 * story and decides whether the player may finish it early.
 */
#include "runlogic/ui/screens/story/panel_switch.h"

#include <utility>

#include "engine/animation/animator.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/ui/screens/story/animated_panel.h"
#include "runlogic/ui/screens/story/story_panel.h"

namespace pebblor {

void PanelSwitch::SetOpen(bool firstPageFixed) {
  storyPanel->Init(firstPageFixed);
  finishable = !firstPageFixed;
  if (!sidePanel) return;
  sidePanel->BeginListening();
  sidePanel->SetActiveIfChanged(false);
}

// With a side panel, the callback goes to that panel's relay and onFinished stays unset, so
// RunFinished serves only a switch without one.
void PanelSwitch::SetOnFinished(Callback<void()> callback) {
  if (sidePanel) {
    sidePanel->SetOnFinished(callback);
  } else {
    onFinished = callback;
  }
}

void PanelSwitch::PlayClose() {
  relay->animator->SetTrigger(kStartTrigger);
  relay->SetCallback({this, &PanelSwitch::BeginStory}, /*checkNow=*/true);
}

void PanelSwitch::BeginStory() {
  storyPanel->SetSkipCallback({this, &PanelSwitch::OnStorySkipped});
  storyPanel->Begin();
}

void PanelSwitch::OnStorySkipped() {
  PlayCloseTrigger();
  relay->SetCallback({this, &PanelSwitch::ShowSidePanel}, /*checkNow=*/true);
}

void PanelSwitch::ShowSidePanel() {
  storyObject->SetActive(false);
  if (!sidePanel) return;
  sidePanel->SetActiveIfChanged(true);
  sidePanel->PlayAdvance();
}

void PanelSwitch::PlayCloseTrigger() { relay->animator->SetTrigger(kCloseTrigger); }

void PanelSwitch::AdvanceStory() { storyPanel->Advance(/*manual=*/true); }

void PanelSwitch::OnSkyClicked() {
  // Reads and clears the flag that OnInput set, so one finished line holds back one click and the
  // next click advances.
  if (!std::exchange(pressFinishedLine, false)) AdvanceStory();
}

void PanelSwitch::PlayStoryMusic() { storyPanel->PlayMusicLong(); }

void PanelSwitch::FadeStoryMusic() {
  if (finishable) storyPanel->FadeMusicOut();
}

bool PanelSwitch::OnInput(InputActionId id) {
  switch (id) {
    case InputActionId::Back:
    case InputActionId::Confirm:
      // With a fixed first page the press does nothing, yet it still returns true.
      if (finishable) storyPanel->Finish();
      break;
    case InputActionId::Click:
    case InputActionId::Continue:
    case InputActionId::ContactStart:
    case InputActionId::Submit:
      // A press while a line is typed shows the line whole and turns no page: the player reads it first.
      pressFinishedLine = storyPanel->FinishTyping();
      if (!pressFinishedLine) storyPanel->Advance(/*manual=*/false);
      break;
    default: break;
  }
  return true;
}

}  // namespace pebblor
