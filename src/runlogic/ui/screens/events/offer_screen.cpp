/*
 * Connects a story's panel to the run. Setup opens the story, OnChoice runs the chosen actions and
 * decides whether a follow-up is shown, and OnDone, called when the panel closes, settles the
 * screen and goes on to the next command or to a fight. A fight is noted in hasEncounter and
 * encounter when the choice is made, but starts only after the player has closed the follow-up.
 */
#include "runlogic/ui/screens/events/offer_screen.h"

#include "engine/core/log.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/events/story_event_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/run/generation_helper.h"
#include "runlogic/ui/screens/events/offer_flow_panel.h"

namespace pebblor {

void OfferScreen::Init() {
  ChoiceScreen::Init();
  panel->Init();
  panel->SetActiveIfChanged(false);
}

void OfferScreen::Setup(Ref<ScreenRequest> given) {
  const auto offer = given.As<OfferRequest>();
  // A request to keep the story returns before anything is touched, so text, rows and pending
  // fight stay.
  if (!offer || offer->keep) return;
  if (!offer->pool) {
    // The draw found no story for this level; the node has nothing to tell.
    Log::Warning("A story node without a story");
    CommandQueue::Advance();
    return;
  }
  request = offer;
  questionOpen = true;
  panel->SetActiveIfChanged(true);
  panel->Open(request);
  // Marked only once the story is really shown. A request that is refused or has no pool marks
  // nothing.
  GenerationHelper::Instance()->MarkUsed(request->pool);
  panel->SetHandlers({this, &OfferScreen::OnChoice}, {this, &OfferScreen::OnDone});
}

// The story stays as it was, for a look at the home screen brings it back without a new request.
void OfferScreen::Hide() { panel->SetActiveIfChanged(false); }

void OfferScreen::OnArrow(NavDirection direction) {
  if (GameManager::Instance()->tutorialRestricted) return;
  ChoiceScreen::OnArrow(direction);
}

void OfferScreen::OnChoice(Ref<StoryEvent> choice) {
  // The actions run first, so the result key and the encounter below are read as the actions leave
  // them.
  choice->RunActions();
  hasEncounter = false;
  encounter = nullptr;
  const Ref<StoryEventText> entry = request->pool->FindEntry(choice->resultKey);
  if (choice->leadsToEncounter) {
    hasEncounter = true;
    ShowChoice(entry, choice);
    encounter = choice->encounter;
  } else if (!choice->repeatable) {
    ShowChoice(entry, choice);
  }
}

void OfferScreen::ShowChoice(Ref<StoryEventText> entry, Ref<StoryEvent> choice) { panel->ShowFollowUp(entry, choice); }

void OfferScreen::OnDone() {
  Settle();
  if (hasEncounter) {
    StartEncounter();
  } else {
    CommandQueue::Advance();
  }
}

void OfferScreen::StartEncounter() {
  // Called without a pending fight, this still moves the run on instead of starting an empty
  // encounter.
  if (!hasEncounter) {
    Settle();
    CommandQueue::Advance();
    return;
  }
  const auto record = New<EncounterRecord>();
  record->definition = encounter;
  record->origin = CommandType::StoryNode;
  EncounterController::Instance()->SetRecordAndStart(record);
}

Ref<UiPanel> OfferScreen::InputPanel() const { return panel; }

void OfferScreen::Resume() { panel->SetActiveIfChanged(true); }

}  // namespace pebblor
