/*
 * Keeps the tutorial destination's gauge in step with the run variables and starts the encounter
 * sequence again when it runs dry. Setup attaches the display before it subscribes, because
 * OnVariableChanged uses healthDisplay without a check. From then on encounter events refill the
 * gauge and bring in prop C, while variable events move the gauge and its marker. The start of the
 * gauge's own encounter raises flags that later handlers test, so the prop does not appear before
 * it.
 */
#include "runlogic/ui/framework/scenes/gauge_scene_controller.h"

#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/encounter/scene_objects.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/props/selectable_scene_props.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/scenes/scene_keys.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"
#include "runlogic/ui/screens/path_track/path_track.h"
#include "runlogic/ui/screens/scene_adapters/scene_panel_adapters.h"

namespace pebblor {
namespace {

RunManager& Run() { return *RunManager::Instance(); }

}  // namespace

void SceneControllerC::Setup() {
  codexLauncher = FindObjectOfType<CodexLauncher>();
  AttachHealthDisplay();
  Subscribe();
  ResetSceneVariables();
}

void SceneControllerC::ResetSceneVariables() {
  Run().SetVariable(scene_keys::kResetOnSetupVariableA, scene_keys::kResetOnSetupText);
  Run().SetVariable(scene_keys::kResetOnSetupVariableB, scene_keys::kResetOnSetupText);
}

// A second call does nothing, so no handler is added twice. A manager that does not exist yet is
// passed over, and later calls do not catch up until Unsubscribe has cleared the flag.
void SceneControllerC::Subscribe() {
  if (subscribed) return;
  subscribed = true;
  if (EncounterController::HasInstance()) {
    const auto encounter = EncounterController::Instance();
    encounter->encounterStarted.Add({this, &SceneControllerC::OnEncounterStarted});
    encounter->encounterFinished.Add({this, &SceneControllerC::OnEncounterFinished});
    encounter->definitionEffectsApplied.Add({this, &SceneControllerC::OnDefinitionEffectsApplied});
  }
  if (RunManager::HasInstance()) Run().variableChanged.Add({this, &SceneControllerC::OnVariableChanged});
}

// Also runs from OnDestroy, when a manager may already be gone, hence the checks. Each Remove has
// to name the same object and method as its Add in Subscribe.
void SceneControllerC::Unsubscribe() {
  subscribed = false;
  if (EncounterController::HasInstance()) {
    const auto encounter = EncounterController::Instance();
    encounter->encounterStarted.Remove({this, &SceneControllerC::OnEncounterStarted});
    encounter->encounterFinished.Remove({this, &SceneControllerC::OnEncounterFinished});
    encounter->definitionEffectsApplied.Remove({this, &SceneControllerC::OnDefinitionEffectsApplied});
  }
  if (RunManager::HasInstance()) Run().variableChanged.Remove({this, &SceneControllerC::OnVariableChanged});
}

void SceneControllerC::AttachHealthDisplay() {
  healthDisplay = InstantiateAtAnchor(scene_keys::kHealthDisplayPrefab, scene_keys::kPanelAnchorName)
                      ->GetComponent<HealthDisplayAdapter>();
  healthDisplay->Reset();
  healthDisplay->SetClickAction({this, &SceneControllerC::OnHealthDisplayPressed});
}

void SceneControllerC::AttachPropC() {
  if (propCAttached) return;
  propCAttached = true;
  propC =
      InstantiateAtAnchor(scene_keys::kPropCPrefab, scene_keys::kPropAnchorName)->GetComponent<SelectableScenePropC>();
  propC->Setup();
  if (codexLauncher) codexLauncher->SetPendingCategory(CodexCategory::Foe);
}

void SceneControllerC::OpenPathTrack() { pathTrack->Open(); }

void SceneControllerC::ReturnToPreviousStop() { pathTrack->ReturnToPrevious(); }

Ref<SelectionGroup> SceneControllerC::GetPropSelection() { return propC ? propC->Selection() : nullptr; }

void SceneControllerC::Refill() {
  current = maximum;
  healthDisplay->SetValues(maximum, maximum);
  healthDisplay->ShowGauge();
}

void SceneControllerC::OnEncounterStarted(Ref<EncounterRecord> record) {
  if (record->definition->id != scene_keys::kHealthEncounterName) return;
  healthEncounterSeen = true;
  // Set before RefreshPage, so that code asking IsPropPageReady during the refresh already gets
  // true.
  propPageReady = true;
  if (codexLauncher) codexLauncher->RefreshPage();
  Refill();
}

// AttachPropC goes before SetPressEnabled so that propC is set by then; it attaches only once.
// Nothing here lowers the flag, so the effects of later encounters enable the prop again after
// OnEncounterFinished has disabled it.
void SceneControllerC::OnDefinitionEffectsApplied() {
  if (!healthEncounterSeen) return;
  AttachPropC();
  propC->SetPressEnabled(true);
}

void SceneControllerC::OnEncounterFinished(Ref<ChallengeDefinition>) {
  if (propC) propC->SetPressEnabled(false);
}

void SceneControllerC::OnVariableChanged(const std::string& key, int value) {
  if (key == scene_keys::kHealthMaxVariable) {
    // The value is the change, not the new total: a maximum of 20 and a value of 5 give 25.
    maximum += value;
    healthDisplay->SetValues(maximum, current);
  } else if (key == scene_keys::kHealthCurrentVariable) {
    current += value;
    healthDisplay->SetValues(maximum, current);
    // Zero does not count as empty: 3 with a change of -3 stays at 0 and starts nothing, while a
    // further -1 gives -1 and starts the routine. The flag holds back a second routine while the
    // first is waiting.
    if (!depleting && current < 0) CoroutineScheduler::RunCoroutine(DepletionRoutine());
  } else if (key == scene_keys::kMarkerColumnVariable) {
    column = value;
    healthDisplay->MoveGauge(column, row);
  } else if (key == scene_keys::kMarkerRowVariable) {
    row = value;
    healthDisplay->MoveGauge(column, row);
  }
}

void SceneControllerC::OnHealthDisplayPressed() {
  codexLauncher->Open();
  codexLauncher->SelectCategory(propPageReady ? CodexCategory::Foe : CodexCategory::Briefing);
}

// The gauge is not refilled here; Refill does that when the gauge's encounter starts.
FloatCoroutine SceneControllerC::DepletionRoutine() {
  depleting = true;
  DialogueManager::Instance()->SayLine(DialogueTable::GetTutorialText(scene_keys::kDepletionLineKey));
  while (GameManager::Instance()->CanInteract()) co_yield CoroutineScheduler::kWaitForOneFrame;
  EncounterController::Instance()->StartSequence();
  depleting = false;
}

}  // namespace pebblor
