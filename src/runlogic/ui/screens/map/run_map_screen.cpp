#include "runlogic/ui/screens/map/run_map_screen.h"

#include "engine/core/coroutine.h"
#include "engine/core/math.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/following.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/screen_navigator.h"
#include "runlogic/framework/tip_director.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/map/model/run_map.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/presentation/planet/planet_settings.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/tutorial/run_tutorial.h"
#include "runlogic/ui/framework/widgets/localized_label.h"

namespace pebblor {
namespace {

constexpr float kLineupSeconds = 0.2f;
constexpr float kTravelFocusSeconds = 0.3f;
/// The tutorial keeps the heading hidden up to this step.
constexpr int kLastBareTutorialStep = 4;

/// Whether the map goes without its heading, as the early tutorial wants.
bool IsBare() {
  return RunManager::Instance()->isTutorial && RunTutorial::HasInstance() &&
         RunTutorial::Instance()->Stage() <= kLastBareTutorialStep;
}

/// Whether the manager is there, known already or standing in the scene: asking for one that is not would make one.
template <class Manager>
bool IsThere() {
  return Manager::HasInstance() || FindObjectOfType<Manager>();
}

}  // namespace

void RunMapHeaderPanel::Hide() {
  HideStepTexts();
  SetActiveIfChanged(false);
}

void RunMapHeaderPanel::SetTitle(Ref<PlaceDefinition> place) {
  titleLabel->SetKeyFormat(place->kind == PlaceKind::Gateway ? "MapTitleGateway" : "MapTitle", place->title);
}

void RunMapHeaderPanel::SetHintKey(Ref<PlaceDefinition> place, bool shown) {
  // The run's hint names a place, so one text that takes its title stands for a text of its own for each place.
  hintLabel->SetActiveIfChanged(place && shown);
  if (place) hintLabel->SetKeyFormat("MapHintPlace", place->title);
}

void RunMapHeaderPanel::SetHintText(Ref<UiText> text, bool shown) {
  hintLabel->SetActiveIfChanged(shown);
  if (text) hintLabel->SetText(text->text);
}

void RunMapHeaderPanel::RefreshStepCounter() {
  const int steps = RunScriptTable::CountStepsToNext(CommandType::Checkpoint, RunManager::Instance()->scriptIndex);
  SetStepTextsShown(steps >= 0);
  if (steps >= 0) stepCounter->SetText(std::to_string(steps + 1));
}

void RunMapHeaderPanel::SetStepTextsShown(bool shown) {
  stepCaption->SetEnabled(shown);
  stepCounter->SetEnabled(shown);
}

void RunMapScreen::Init() {
  Follow(true);
  mapView->Bind();
  mapView->restored = {this, &RunMapScreen::RefreshTip};
  labels->Hide();
  travel->SpawnPlanet();
  Deactivate();
}

void RunMapScreen::Follow(bool follow) {
  if (IsThere<RunManager>()) {
    const Ref<RunManager> run = RunManager::Instance();
    SetFollowing(run->mapChanged, follow, {this, &RunMapScreen::OnMapChanged});
    SetFollowing(run->nodeEntered, follow, {this, &RunMapScreen::OnNodeEntered});
    SetFollowing(run->runWon, follow, {this, &RunMapScreen::OnRunEnded});
    SetFollowing(run->runLost, follow, {this, &RunMapScreen::OnRunEnded});
  }
  if (IsThere<EncounterController>()) {
    const Ref<EncounterController> encounter = EncounterController::Instance();
    SetFollowing(encounter->encounterStarted, follow, {this, &RunMapScreen::OnEncounterStarted});
    SetFollowing(encounter->encounterFinished, follow, {this, &RunMapScreen::OnEncounterFinished});
  }
}

void RunMapScreen::Setup(Ref<ScreenRequest> request) {
  if (request.Is<RunMapRequest>()) mapView->SyncPositionNode();
  lineup->SetPromptIconEnabled(false);
  lineup->GlideTo(lineupAnchor, kLineupSeconds);
  const bool bare = IsBare();
  labels->SetActiveIfChanged(!bare);
  if (!bare) mapView->MarkPositionWaiting();
  // The navigator shows the map before it hands the request over, so the stops were drawn for the stop left
  // behind: they are drawn again for the party where it now stands.
  if (request.Is<RunMapRequest>() && IsCurrent()) mapView->RefreshNodeStates();
}

void RunMapScreen::OnShown() {
  // The heading went away when the map gave way, and a return from the home screen sets nothing up.
  labels->SetActiveIfChanged(!IsBare());
  mapView->ConfirmMove(true);
  mapView->interactionEnabled = true;
  mapView->RefreshNodeStates();
  mapView->BuildSelectionGroups();
  busy = false;
  RefreshTip();
}

void RunMapScreen::Hide() {
  labels->SetActiveIfChanged(false);
  // The planets stay in the world while another screen is open, so their focus goes when the map gives way.
  mapView->ClearAllSelections();
  // Once a node is entered, the side panel tells of the encounter there instead, over the screens that follow.
  if (!busy) mapView->HideSidePanels();
}

void RunMapScreen::Deactivate() {
  mapView->ConfirmMove(false);
  mapView->HideSidePanels();
  Hide();
}

bool RunMapScreen::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  if (!GameManager::Instance()->CanInteract()) return false;
  GoHomeOnBack(id, pressed);
  return !busy && mapView->HandleInput(id, value, pressed, amount);
}

void RunMapScreen::RefreshTip() {
  const RunHint hint = TipDirector::Instance()->FindRunHint().value_or(RunHint{});
  mapView->ShowTargetMarkers(hint.place);
  if (hint.text && !hint.place) {
    labels->SetHintText(hint.text, true);
  } else {
    labels->SetHintKey(hint.place, hint.place && mapView->HasOpenType30NodeAt(hint.place));
  }
}

void RunMapScreen::ShowMapObjects() { mapView->SetObjectsActive(true); }

void RunMapScreen::HideMapObjects() { mapView->SetObjectsActive(false); }

bool RunMapScreen::ShowLabelsIfCurrent() {
  const bool isCurrent = IsCurrent();
  if (isCurrent) labels->SetActiveIfChanged(true);
  return isCurrent;
}

void RunMapScreen::FocusTravelTarget() { Navigator()->MoveCursor(travelFocusTarget, kTravelFocusSeconds); }

void RunMapScreen::OnMapChanged(Ref<RunMap> map) { labels->SetTitle(map->endPlace); }

void RunMapScreen::OnNodeEntered(Ref<RunMapNode> previous, Ref<RunMapNode> node, Ref<CommandTemplate> content,
                                 Callback<void(bool)> continuation) {
  busy = true;
  FocusTravelTarget();
  travel->Arrive({previous, node, content, continuation});
  mapView->HideInfo();
}

void RunMapScreen::OnEncounterStarted(Ref<EncounterRecord> record) {
  mapView->OnEncounterStarted(record);
  // The hint to pick a planet means nothing over a fight.
  if (!IsCurrent()) mapView->idleHint->SetActive(false);
}

void RunMapScreen::OnEncounterFinished(Ref<ChallengeDefinition>) {
  if (!IsCurrent()) mapView->HideSidePanels();
}

bool RunMapScreen::IsCurrent() const { return Navigator()->CurrentScreen().Get() == this; }

void RunMapScreen::OnRunEnded() {
  Deactivate();
  travel->Stop();
}

}  // namespace pebblor
