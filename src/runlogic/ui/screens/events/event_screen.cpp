/*
 * Takes a visit to a place with events from the request to the next step of the run. Setup fills
 * the panel with the place's pools, the panel hands back the event taken, and Resolve applies it,
 * at once or after its result line has been spoken. Resolve then either advances the command queue
 * or starts a fight. It reads the place from the request that Setup stored, so Setup has to come
 * first.
 */
#include "runlogic/ui/screens/events/event_screen.h"

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/actions/effects/effect_engine.h"
#include "runlogic/data/events/run_event_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/presentation/props/panel_adapters.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_phase.h"
#include "runlogic/run/text_cast.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/die_statistics.h"
#include "runlogic/ui/screens/events/run_event_panel.h"

namespace pebblor {

void EventScreen::Init() {
  ChoiceScreen::Init();
  panel->Rebuild();
  panel->SetActiveIfChanged(false);
}

void EventScreen::Setup(Ref<ScreenRequest> given) {
  const auto event = given.As<EventRequest>();
  // A request of another kind leaves the panel and the stored request as they were.
  if (!event) return;
  const List<Ref<RunEventPool>> pools = RunEventTable::ListPoolsForPlace(event->eventSource);
  TextCast::Shuffle();
  request = event;
  questionOpen = true;
  panel->Show(request->eventSource, pools);
  panel->SetChosenHandler({this, &EventScreen::OnChoice});
  panel->SetActiveIfChanged(true);
  RunManager::Instance()->RaiseRunPhaseChanged(RunPhase::Results);
  const Ref<DieStatistics> statistics = GameManager::Instance()->currentSave->dieStatistics;
  // The visit counts for each pool on offer, whichever event is taken later.
  for (const Ref<RunEventPool>& pool : pools) statistics->CountEventPoolVisit(pool);
}

void EventScreen::Hide() {
  panel->SetActiveIfChanged(false);
  RunManager::Instance()->RaiseRunPhaseChanged(RunPhase::Travel);
}

void EventScreen::OnChoice(Ref<RunEvent> event) {
  if (event->resultText.empty() || GameManager::Instance()->dialoguesDisabled) {
    Resolve(event);
    return;
  }
  const auto speech = New<SpeechRequest>(event->resultText);
  // The callback holds the event itself, so Resolve gets the one chosen when the speech was
  // queued.
  speech->completionCallback = {this, [this, event] { Resolve(event); }};
  DialogueManager::Instance()->Enqueue(speech);
}

void EventScreen::Resolve(Ref<RunEvent> event) {
  // Only the panel goes: the screen's own close, with its travel music, follows when the next screen takes over.
  questionOpen = false;
  panel->SetActiveIfChanged(false);
  // The event's own actions run first, then its outcomes in list order, and only after both does
  // the run go on or the fight begin.
  event->RunActions();
  for (const Ref<RunEventOutcome>& outcome : event->outcomes) {
    EffectEngine::Execute(outcome->code, outcome->params, {.runEvent = event});
  }
  if (!event->startsEncounter) {
    CommandQueue::Advance();
    return;
  }
  const auto record = New<EncounterRecord>();
  record->definition = event->encounter;
  record->origin = CommandType::EventNode;
  record->runPhase = RunPhase::Fight;
  // Place number 3 is formatted as "3" and parsed as a RunPhase. A text that does not parse, like
  // a number of 0 or less, leaves the phase at Fight.
  if (const int number = request->eventSource->number; number > 0) {
    const std::string name = FormatText(kEncounterPhaseFormat, number);
    record->runPhase = TryParseEnum<RunPhase>(name).value_or(RunPhase::Fight);
  }
  EncounterController::Instance()->SetRecordAndStart(record);
}

void EventScreen::FinishWithoutChoice() { CommandQueue::Advance(); }

Ref<UiPanel> EventScreen::InputPanel() const { return panel->panel; }

void EventScreen::Resume() { panel->SetActiveIfChanged(true); }

}  // namespace pebblor
