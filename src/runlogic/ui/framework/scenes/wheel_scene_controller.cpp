/*
 * Builds the scene's legend and wheel and keeps both in step with the run's type cycle. Setup
 * subscribes to the managers first; then it either starts afresh, where the wheel waits for
 * definitionEffectsApplied, or restores a saved state and attaches the wheel at once. From then on
 * the handlers answer encounter and run events: they refresh the legend, raise the run phase or
 * upgrade the scene's die. SaveState and RestoreState carry the spin counts and visited stops
 * across a save, and RestoreTurns plays the spins again.
 */
#include "runlogic/ui/framework/scenes/wheel_scene_controller.h"

#include <algorithm>

#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "runlogic/board/board.h"
#include "runlogic/content/dice/foes/partner_die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/encounters/path_tables.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/encounter/scene_objects.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/presentation/props/cycle_wheel_prop.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/type_cycle.h"
#include "runlogic/save/save_record.h"
#include "runlogic/ui/framework/scenes/scene_keys.h"
#include "runlogic/ui/framework/scenes/scene_variant.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"
#include "runlogic/ui/screens/path_track/path_track.h"
#include "runlogic/ui/screens/scene_adapters/scene_panel_adapters.h"

namespace pebblor {
namespace {

constexpr int kWheelSteps = 3;

RunManager& Run() { return *RunManager::Instance(); }

}  // namespace

// A restore needs pathTrack to be set beforehand, through SetPathTrack.
void SceneControllerB::Setup(Ref<RecordSet> savedState) {
  Subscribe();
  codexLauncher = FindObjectOfType<CodexLauncher>();
  if (codexLauncher) codexLauncher->SetStopHandler({this, &SceneControllerB::OnStopPicked});
  SeedSceneVariant();
  // RestoreTurns replays the saved spins on top of this reset, so the reset has to come before it.
  TypeCycle::ResetCycle();
  AttachKeyedList();
  if (!savedState) {
    Run().SetIntVariable(scene_keys::kMilestoneCountVariable, 0);
    if (codexLauncher) codexLauncher->SetPendingCategory(CodexCategory::Briefing);
    return;
  }
  // The order matters: RestoreState fills the fields that MarkVisited and RestoreTurns read, and
  // RestoreTurns turns the wheel, which must be attached by then.
  RestoreState(savedState);
  AttachWheel();
  pathTrack->MarkVisited(visitedStops);
  RestoreTurns();
}

// Spins in opposite directions cancel out, and kWheelSteps turns come full circle, so only the
// remainder is replayed. With 5 forward and 1 backward, turns is 4 and one forward turn is made;
// with 1 forward and 3 backward it is -2 and two backward turns are made. The cycle and the wheel
// turn in pairs, so that they show the same order.
void SceneControllerB::RestoreTurns() {
  const int turns = forwardSpins - backwardSpins;
  if (turns == 0) return;
  for (int i = 0; i < std::abs(turns) % kWheelSteps; ++i) {
    if (turns > 0) {
      TypeCycle::RotateForward();
      wheel->TurnForwardNow();
    } else {
      TypeCycle::RotateBackward();
      wheel->TurnBackwardNow();
    }
  }
  wheel->RefreshKinds();
  keyedList->Refresh();
}

// The flag keeps a second call from adding each handler twice. Each Add here needs its matching
// Remove in Unsubscribe.
void SceneControllerB::Subscribe() {
  if (subscribed) return;
  subscribed = true;
  if (EncounterController::HasInstance()) {
    const auto encounter = EncounterController::Instance();
    encounter->definitionEffectsApplied.Add({this, &SceneControllerB::OnDefinitionEffectsApplied});
    encounter->diePlaced.Add({this, &SceneControllerB::OnDiePlaced});
    encounter->boardChanged.Add({this, &SceneControllerB::OnBoardChanged});
    encounter->encounterStarted.Add({this, &SceneControllerB::OnEncounterStarted});
  }
  if (RunManager::HasInstance()) Run().variableChanged.Add({this, &SceneControllerB::OnVariableChanged});
}

// OnDestroy calls this too, so each manager is asked for only if it still exists.
void SceneControllerB::Unsubscribe() {
  subscribed = false;
  if (EncounterController::HasInstance()) {
    const auto encounter = EncounterController::Instance();
    encounter->definitionEffectsApplied.Remove({this, &SceneControllerB::OnDefinitionEffectsApplied});
    encounter->diePlaced.Remove({this, &SceneControllerB::OnDiePlaced});
    encounter->boardChanged.Remove({this, &SceneControllerB::OnBoardChanged});
    encounter->encounterStarted.Remove({this, &SceneControllerB::OnEncounterStarted});
  }
  if (RunManager::HasInstance()) Run().variableChanged.Remove({this, &SceneControllerB::OnVariableChanged});
}

void SceneControllerB::AttachKeyedList() {
  keyedList =
      InstantiateAtAnchor(scene_keys::kKeyedListPrefab, scene_keys::kPanelAnchorName)->GetComponent<KeyedListAdapter>();
  keyedList->Show();
  keyedList->SetClickAction({this, &SceneControllerB::OpenScenePage});
}

void SceneControllerB::AttachWheel() {
  // A restore and OnDefinitionEffectsApplied both lead here; the check keeps the scene to one
  // wheel.
  if (wheel) return;
  wheel = InstantiateAtAnchor(scene_keys::kWheelPrefab, scene_keys::kPropAnchorName)->GetComponent<CycleWheelProp>();
  wheel->Setup();
  wheel->SetHandlers({this, &SceneControllerB::OnLeverHighlight}, {this, &SceneControllerB::OpenPropPage});
}

void SceneControllerB::OpenPathTrack() { pathTrack->Open(); }

// Null until the wheel is attached, so callers have to allow for that.
Ref<SelectionGroup> SceneControllerB::GetPropSelection() { return wheel ? wheel->Selection() : nullptr; }

// Going from stop 2 to stop 4 leaves previousStop at 2 and currentStop at 4, and adds 4 to the
// visited stops.
void SceneControllerB::OnStopPicked(Ref<PathStopButton> stop) {
  previousStop = currentStop;
  currentStop = stop->step->order;
  visitedStops.Add(currentStop);
}

// RestoreState must read each value from the same slot: counterA is the current stop, counterB the
// previous one. The two spin counts are saved apart, not as their difference.
Ref<RecordSet> SceneControllerB::SaveState() const {
  const auto state = New<RecordSet>();
  state->numbers = visitedStops;
  state->counterA = currentStop;
  state->counterB = previousStop;
  auto& entries = state->record->entries;
  entries.Set(scene_keys::kForwardSpinsKey, forwardSpins);
  entries.Set(scene_keys::kBackwardSpinsKey, backwardSpins);
  const std::string dismissed = Run().GetVariable(run_variables::kDismissedDie);
  // The run variable is matched against the roster, but the definition's name is what gets saved,
  // since RestoreState looks the die up by that. If the roster has no match, no entry is written.
  if (const Ref<Die> die = DiceInventory::Instance()->FindInRosterByName(dismissed)) {
    entries.Set(scene_keys::kDismissedDieKey, die->definition->name);
  }
  return state;
}

void SceneControllerB::RestoreState(Ref<RecordSet> state) {
  visitedStops = state->numbers;
  currentStop = state->counterA;
  previousStop = state->counterB;
  const auto& entries = state->record->entries;
  // An entry that is absent leaves its count as it was, which is 0 in a new controller.
  if (const Json* saved = entries.Find(scene_keys::kForwardSpinsKey)) forwardSpins = saved->AsInt();
  if (const Json* saved = entries.Find(scene_keys::kBackwardSpinsKey)) backwardSpins = saved->AsInt();
  const Json* dismissed = entries.Find(scene_keys::kDismissedDieKey);
  if (!dismissed) return;
  const auto dice = DiceInventory::Instance();
  const Ref<Die> die = dice->FindByDefinitionName(dismissed->AsText());
  // A die that the inventory cannot find is passed over, and the rest of the state stays restored.
  if (!die) return;
  dice->DismissDie(die);
  // Put down, as a die that was out of the party when the run was saved.
  die->OnSelectedChanged(false);
}

void SceneControllerB::OpenPropPage() {
  codexLauncher->Open();
  codexLauncher->SelectCategory(CodexCategory::Foe);
}

void SceneControllerB::OpenScenePage() {
  codexLauncher->Open();
  codexLauncher->SelectCategory(CodexCategory::Briefing);
}

void SceneControllerB::OnLeverHighlight(bool isForward, bool highlighted) {
  // The legend's result lines preview a forward and a backward pull.
  highlighted ? keyedList->ShowResult(isForward) : keyedList->ShowIntro();
}

// In a fresh scene this is where the wheel first appears; after a restore it is already there and
// nothing happens.
void SceneControllerB::OnDefinitionEffectsApplied() {
  if (!wheel) AttachWheel();
}

// The die is kept for OnVariableChanged, which does nothing until one has been placed. A later die
// of the same kind takes its place.
void SceneControllerB::OnDiePlaced(Ref<Die> die) {
  if (die.Is<DieKind025>()) specialDie = die;
}

void SceneControllerB::OnBoardChanged() { keyedList->Refresh(); }

void SceneControllerB::OnEncounterStarted(Ref<EncounterRecord> record) {
  const std::string_view name = record->definition->id;
  // The two checks are independent, so an encounter that matches both raises the phase and gets
  // the decoration.
  if (std::ranges::count(scene_keys::kPhaseNineEncounterNames, name) > 0)
    Run().RaiseRunPhaseChanged(RunPhase::SceneBFinale);
  if (name == scene_keys::kDecorationEncounterName) SpawnBoardDecoration();
}

void SceneControllerB::SpawnBoardDecoration() {
  const Ref<Transform> root = EncounterController::Instance()->board->GetTransform();
  const Ref<GameObject> decoration = Instantiate(AssetLibrary::Instance()->GetPrefabC(scene_keys::kDecorationPrefab));
  decoration->GetTransform()->SetParent(root, false);
  // Position and rotation are relative to the parent, so they are set once the board is the
  // parent; this puts the decoration at the board's own origin.
  decoration->GetTransform()->SetLocalPosition({});
  decoration->GetTransform()->SetLocalRotation(kIdentity);
}

// The number passed with the event is ignored and the variable is read again as true or false. The
// upgrade therefore goes back to 0 when the variable stops being true.
void SceneControllerB::OnVariableChanged(const std::string& key, int) {
  if (!specialDie || key != DieKind025::kUpgradeVariable) return;
  specialDie->ApplyUpgrade(Run().IsVariableTrue(key) ? 1 : 0);
}

}  // namespace pebblor
