/*
 * Gives the turns of the quota scene their targets and mirrors targets, points and tokens on the
 * meter and the props. Coming targets wait in a queue of size codes; a new turn drops the front
 * code, tops up the queue and publishes the new target as a run variable. Additions to the points
 * go to a run variable, pass AdjustDelta and return through OnVariableChanged, which updates
 * currentPoints and the meter. In decay mode turns leave the queue alone and the points carry
 * over, shrinking unless held. SetPathTrack has to come before a Setup with saved state, which
 * uses pathTrack at once.
 */
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "runlogic/board/board.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/dice/party/linked_dice.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/encounters/path_tables.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/encounter/scene_objects.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/props/selectable_scene_props.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_record.h"
#include "runlogic/ui/framework/scenes/scene_variant.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"
#include "runlogic/ui/screens/path_track/path_track.h"
#include "runlogic/ui/screens/scene_adapters/scene_panel_adapters.h"

namespace pebblor {
namespace {

/// The kind of die that the party is turned into.
constexpr std::string_view kTransformedKind = DieKind074::kName;
constexpr float kTransformStartPause = 0.5f;
constexpr float kTransformStepPause = 0.2f;
constexpr float kTransformLookPause = 1.0f;

// Kept outside the controller so that the static SetMultiplier and Multiplier need no instance.
int scoreMultiplier = 1;
const OnReset resetMultiplier([] { scoreMultiplier = 1; });

template <std::size_t N>
bool IsAmong(const std::string_view (&names)[N], std::string_view name) {
  return std::ranges::count(names, name) > 0;
}

// SaveState stores a list as JSON text inside the entry, so that text is parsed once more here.
// Without the entry the list keeps what it had.
void ReadList(Ref<SaveRecord> record, std::string_view key, List<int>& numbers) {
  const Json* saved = record->entries.Find(key);
  if (!saved) return;
  numbers.Clear();
  const Json parsed = Json::Parse(saved->AsText());
  for (const Json& number : parsed.Items()) numbers.Add(number.AsInt());
}

RunManager& Run() { return *RunManager::Instance(); }

// Run variables are read as text; one that does not parse as a number counts as 0, so the token
// checks then find none.
int IntVariable(std::string_view key) { return TryParseInt(Run().GetVariable(key)).value_or(0); }

}  // namespace

void SceneControllerA::AddToTrackedVariable(int amount) { Run().AddToVariable(kQuotaPointsVariable, amount); }

void SceneControllerA::SetMultiplier(int factor) { scoreMultiplier = factor; }

int SceneControllerA::Multiplier() { return scoreMultiplier; }

// Codes 1, 2 and 3 stand for base targets of 5, 10 and 20. Each pattern holds three 1s, three 2s
// and two 3s, so without a bonus its eight targets add up to 15 + 30 + 40 = 85, whichever is
// picked. The first gives 5, 20, 10, 10, 5, 5, 20, 10.
SceneControllerA::SceneControllerA()
    : patterns{{1, 3, 2, 2, 1, 1, 3, 2}, {1, 2, 3, 1, 1, 2, 3, 2}, {1, 1, 3, 1, 2, 3, 2, 2}, {1, 3, 2, 1, 2, 2, 1, 3}} {
  baseTargets.Set(1, 5);
  baseTargets.Set(2, 10);
  baseTargets.Set(3, 20);
}

// The meter is attached before Subscribe because the handlers use it without a check. Saved state
// is restored before the props, since it tells which of them were shown, and before the last
// RefreshTargets, which builds the targets from the restored queue and bonus.
void SceneControllerA::Setup(Ref<RecordSet> savedState) {
  SeedSceneVariant();
  codexLauncher = FindObjectOfType<CodexLauncher>();
  if (codexLauncher) codexLauncher->SetStopHandler({this, &SceneControllerA::OnStopPicked});
  AttachMeter();
  Subscribe();
  Run().SetIntVariable(scene_keys::kQuotaPointsVariable, 0);
  Run().SetIntVariable(scene_keys::kQuotaTargetVariable, 0);
  if (!savedState) {
    RefreshTargets(0);
    if (codexLauncher) codexLauncher->SetPendingCategory(CodexCategory::Briefing);
    return;
  }
  RestoreState(savedState);
  pathTrack->MarkVisited(visitedStops);
  if (propBShown) {
    AttachTokenPropB();
    propB->SetCountLabel(IntVariable(scene_keys::kTokenBVariable));
    propB->SetSecondCountLabel(bonus);
  }
  if (propAShown) {
    AttachTokenPropA();
    propA->SetCountLabel(IntVariable(scene_keys::kTokenAVariable));
  }
  RefreshTargets(0);
}

// The flag keeps handlers from being added twice. A doubled turn handler would use up two queue
// entries for one event, and a doubled filter would turn 4 points at a factor of 3 into 36 instead
// of 12.
void SceneControllerA::Subscribe() {
  if (subscribed) return;
  subscribed = true;
  if (EncounterController::HasInstance()) {
    const auto encounter = EncounterController::Instance();
    encounter->encounterFinished.Add({this, &SceneControllerA::OnEncounterFinished});
    encounter->encounterStarting.Add({this, &SceneControllerA::OnEncounterStarting});
    encounter->encounterStarted.Add({this, &SceneControllerA::OnEncounterStarted});
    encounter->turnStarted.Add({this, &SceneControllerA::OnTurnStarted});
  }
  if (RunManager::HasInstance()) {
    Run().variableChanged.Add({this, &SceneControllerA::OnVariableChanged});
    Run().variableDeltaFilter.Add({this, &SceneControllerA::AdjustDelta});
  }
}

// Has to match Subscribe entry for entry, or a manager would keep a handler of a controller that
// is being destroyed.
void SceneControllerA::Unsubscribe() {
  subscribed = false;
  if (EncounterController::HasInstance()) {
    const auto encounter = EncounterController::Instance();
    encounter->encounterFinished.Remove({this, &SceneControllerA::OnEncounterFinished});
    encounter->encounterStarting.Remove({this, &SceneControllerA::OnEncounterStarting});
    encounter->encounterStarted.Remove({this, &SceneControllerA::OnEncounterStarted});
    encounter->turnStarted.Remove({this, &SceneControllerA::OnTurnStarted});
  }
  if (RunManager::HasInstance()) {
    Run().variableChanged.Remove({this, &SceneControllerA::OnVariableChanged});
    Run().variableDeltaFilter.Remove({this, &SceneControllerA::AdjustDelta});
  }
}

void SceneControllerA::AttachMeter() {
  meter =
      InstantiateAtAnchor(scene_keys::kMeterPrefab, scene_keys::kPanelAnchorName)->GetComponent<MeterPanelAdapter>();
  meter->ResetMeters();
  meter->SetClickAction({this, &SceneControllerA::OpenPropPage});
}

// Keeps an existing prop, so both Setup and OnTokenChanged may ask for it. The shown flag goes
// into the saved state and makes a later Setup attach the prop again.
void SceneControllerA::AttachTokenPropA() {
  if (propA) return;
  const Ref<GameObject> prop = InstantiateAtAnchor(scene_keys::kTokenPropAPrefab, scene_keys::kPropAnchorName);
  propAShown = true;
  propA = prop->GetComponent<SelectableScenePropA>();
  propA->Setup();
  propA->SetPressHandler({this, &SceneControllerA::OpenPropPage});
  propA->SetCountLabel(IntVariable(scene_keys::kTokenAVariable));
}

void SceneControllerA::AttachTokenPropB() {
  if (propB) return;
  const Ref<GameObject> prop = InstantiateAtAnchor(scene_keys::kTokenPropBPrefab, scene_keys::kPropAnchorName);
  propBShown = true;
  propB = prop->GetComponent<SelectableScenePropB>();
  propB->Setup();
  propB->SetCountLabel(IntVariable(scene_keys::kTokenBVariable));
  propB->SetSecondCountLabel(bonus);
  propB->SetPressHandler({this, &SceneControllerA::OpenPropPage});
}

void SceneControllerA::OpenPathTrack() { decayMode ? Run().EndRunLost() : pathTrack->Open(); }

// Prop B wins when both props are attached.
Ref<SelectionGroup> SceneControllerA::GetPropSelection() {
  if (propB) return propB->Selection();
  if (propA) return propA->Selection();
  return nullptr;
}

void SceneControllerA::OnStopPicked(Ref<PathStopButton> stop) {
  // Taken before currentStop is overwritten: a pick of order 5 while at 3 leaves previousStop at 3
  // and currentStop at 5.
  previousStop = currentStop;
  currentStop = stop->step->order;
  visitedStops.Add(currentStop);
}

// Token counts and points are not stored here. Setup reads the counts from the run variables and
// starts the points at 0.
Ref<RecordSet> SceneControllerA::SaveState() const {
  const auto state = New<RecordSet>();
  state->numbers = visitedStops;
  state->counterA = currentStop;
  state->counterB = previousStop;
  auto& entries = state->record->entries;
  entries.Set(scene_keys::kQueueKey, Json::ArrayOf(queue).Dump());
  entries.Set(scene_keys::kTargetsKey, Json::ArrayOf(targets).Dump());
  entries.Set(scene_keys::kBonusKey, bonus);
  entries.Set(scene_keys::kPropBShownKey, propBShown);
  entries.Set(scene_keys::kPropAShownKey, propAShown);
  return state;
}

void SceneControllerA::RestoreState(Ref<RecordSet> state) {
  visitedStops = state->numbers;
  currentStop = state->counterA;
  previousStop = state->counterB;
  const Ref<SaveRecord> record = state->record;
  ReadList(record, scene_keys::kQueueKey, queue);
  ReadList(record, scene_keys::kTargetsKey, targets);
  if (const Json* saved = record->entries.Find(scene_keys::kBonusKey)) bonus = saved->AsInt();
  if (const Json* saved = record->entries.Find(scene_keys::kPropBShownKey)) propBShown = saved->AsBool();
  if (const Json* saved = record->entries.Find(scene_keys::kPropAShownKey)) propAShown = saved->AsBool();
}

// The key is ignored, so every variable whose change passes this filter is scaled, losses as well
// as gains: at a factor of 3, 4 becomes 12 and -4 becomes -12.
int SceneControllerA::AdjustDelta(const std::string&, int delta) { return delta * scoreMultiplier; }

bool SceneControllerA::HasTokenA() const { return IntVariable(scene_keys::kTokenAVariable) > 0; }

bool SceneControllerA::HasTokenB() const { return IntVariable(scene_keys::kTokenBVariable) > 0; }

// Raises only the target of the current turn, for example from 5 to 105. The rise lives in the
// targets list and not in the queue or the bonus, so it lasts until RefreshTargets next rebuilds
// that list.
bool SceneControllerA::SpendTokenA() {
  if (IntVariable(scene_keys::kTokenAVariable) <= 0) return false;
  Run().AddToVariable(scene_keys::kTokenAVariable, -1);
  targets[0] += kTokenATargetRise;
  currentTarget = targets[0];
  PublishPointsAndTarget();
  meter->ShowValues(targets, false);
  meter->SetFirstFill(currentPoints);
  return true;
}

// The bonus is part of every target built from now on: one token turns 5, 10 and 20 into 7, 12 and
// 22. Passing currentPoints on keeps what the turn has scored so far.
bool SceneControllerA::SpendTokenB() {
  if (IntVariable(scene_keys::kTokenBVariable) < 1) return false;
  Run().AddToVariable(scene_keys::kTokenBVariable, -1);
  bonus += kTokenBBonus;
  if (propB) propB->SetSecondCountLabel(bonus);
  RefreshTargets(currentPoints);
  return true;
}

// Works without prop B as well: the bonus counts at once, and AttachTokenPropB shows it when the
// prop comes later.
void SceneControllerA::AddTargetBonus(int amount) {
  bonus += amount;
  if (propB) propB->SetSecondCountLabel(bonus);
  RefreshTargets(currentPoints);
}

// Replaces the whole queue, where RefreshTargets only tops it up, and leaves the run variables as
// they are.
void SceneControllerA::ResetQueue() {
  queue.Clear();
  queue.AddRange(PickPattern());
  targets = BuildTargets();
  currentTarget = targets[0];
  currentPoints = 0;
  meter->ShowValues(targets, false);
}

// Keeps at least eight codes in the queue, so targets[0] exists and the meter can show the turns
// ahead. An empty queue grows to 8; when a turn takes it down to 7, another pattern makes it 15,
// and it then shrinks by one per turn until it reaches 7 again.
void SceneControllerA::RefreshTargets(int points) {
  if (queue.Count() < kPatternLength) queue.AddRange(PickPattern());
  targets = BuildTargets();
  currentTarget = targets[0];
  currentPoints = points;
  PublishPointsAndTarget();
  meter->ShowValues(targets, currentPoints <= 0);
}

List<int> SceneControllerA::PickPattern() const { return patterns[Random::Range(0, patterns.Count())]; }

// Targets follow the queue one to one, so both lists have the same length and index 0 is the
// current turn in each.
List<int> SceneControllerA::BuildTargets() const {
  return queue.Map([this](int value) { return bonus + baseTargets.At(value); });
}

void SceneControllerA::PublishPointsAndTarget() {
  Run().SetIntVariable(scene_keys::kQuotaPointsVariable, currentPoints);
  Run().SetIntVariable(scene_keys::kQuotaTargetVariable, currentTarget);
}

// Reached from both encounterStarting and turnStarted, so outside decay mode each of these events
// uses up one queue entry and clears the points.
void SceneControllerA::OnTurnBegins() {
  ResetMultiplier();
  AdvanceTurn();
}

void SceneControllerA::AdvanceTurn() {
  if (!decayMode) {
    if (!queue.IsEmpty()) queue.RemoveAt(0);
    RefreshTargets(0);
  } else if (decayHold) {
    // A hold covers a single turn; it is used up here and the points stay as they are.
    decayHold = false;
  } else {
    // With a decay of 30, 50 points become 20 and then 0, as the points stop at zero.
    currentPoints = std::max(0, currentPoints - decayPerTurn);
    Run().SetIntVariable(scene_keys::kQuotaPointsVariable, currentPoints);
    meter->SetTotal(currentPoints);
  }
}

void SceneControllerA::OnEncounterStarted(Ref<EncounterRecord> record) {
  ResetMultiplier();
  rememberedCell = nullptr;
  const std::string_view name = record->definition->id;
  // Only the sound service that runs is set: asking for one where there is none would make one without a mixer.
  const auto setLayers = [](float level) {
    if (AudioManager::HasInstance() || FindObjectOfType<AudioManager>()) {
      AudioManager::Instance()->SetMusicLayerLevels(level, level);
    }
  };
  if (IsAmong(scene_keys::kLayersOffEncounterNames, name)) {
    record->runPhase = RunPhase::SceneAFinale;
    setLayers(AudioManager::kLayerOff);
  } else if (IsAmong(scene_keys::kLayersOnEncounterNames, name)) {
    record->runPhase = RunPhase::SceneAFinale;
    setLayers(AudioManager::kLayerOn);
  } else if (IsAmong(scene_keys::kKindFiveEncounterNames, name)) {
    record->runPhase = RunPhase::SceneAClimax;
  } else if (name == scene_keys::kKindFiveLayersOnEncounterName) {
    record->runPhase = RunPhase::SceneAClimax;
    setLayers(AudioManager::kLayerOn);
  }
  // The decaying encounter is also among the layers-off names, so it has its phase and music set
  // above before it gets here. Nothing in this class lowers decayMode again, so later turns and
  // OpenPathTrack keep following it.
  if (name != scene_keys::kDecayEncounterName) return;
  decayMode = true;
  meter->ShowValue();
  Run().SetIntVariable(scene_keys::kQuotaPointsVariable, 0);
  meter->SetDelta(decayPerTurn);
}

void SceneControllerA::OnEncounterFinished(Ref<ChallengeDefinition>) {
  ResetMultiplier();
  rememberedCell = nullptr;
}

// The target variable is not handled, since only this controller's own publishing is meant to set
// currentTarget. For points the value is left out and the total is read afresh; for tokens its
// sign matters.
void SceneControllerA::OnVariableChanged(const std::string& key, int value) {
  if (key == scene_keys::kQuotaPointsVariable) return OnPointsChanged();
  if (key == scene_keys::kTokenAVariable || key == scene_keys::kTokenBVariable) OnTokenChanged(key, value);
}

void SceneControllerA::OnPointsChanged() {
  // The old total is needed to choose the sound: 12 to 7 plays the fall, while a rise or an
  // unchanged total plays the other.
  const int old = currentPoints;
  currentPoints = IntVariable(scene_keys::kQuotaPointsVariable);
  decayMode ? meter->SetTotal(currentPoints) : meter->SetFirstFill(currentPoints);
  PlayPointsSound(currentPoints < old);
}

void SceneControllerA::PlayPointsSound(bool fell) {
  const std::string_view name = fell ? scene_keys::kPointsFallSound : scene_keys::kPointsRiseSound;
  AudioManager::Instance()->PlaySound(AudioChannel::Effects, AssetLibrary::Instance()->GetRandomSound(name));
}

// The value is the change in tokens. A loss plays out on the prop that is there; a gain, or a
// change of 0, attaches a missing prop and makes its codex page the pending one. The label shows
// the variable's total, not the change.
void SceneControllerA::OnTokenChanged(std::string_view key, int value) {
  const bool isB = key == scene_keys::kTokenBVariable;
  if (isB) {
    if (value < 0 && propB) propB->OnButtonAnimationDone();
    if (value >= 0 && !propB) {
      AttachTokenPropB();
      if (codexLauncher) codexLauncher->SetPendingCategory(CodexCategory::Foe);
    }
    if (propB) propB->SetCountLabel(IntVariable(key));
    return;
  }
  if (value < 0 && propA) propA->OnButtonAnimationDone();
  if (value >= 0 && !propA) {
    AttachTokenPropA();
    if (codexLauncher) codexLauncher->SetPendingCategory(CodexCategory::Foe);
  }
  if (propA) propA->SetCountLabel(IntVariable(key));
}

void SceneControllerA::OpenPropPage() {
  codexLauncher->Open();
  codexLauncher->SelectCategory(CodexCategory::Foe);
}

void SceneControllerA::OpenScenePage() {
  codexLauncher->Open();
  codexLauncher->SelectCategory(CodexCategory::Briefing);
}

FloatCoroutine SceneControllerA::TransformPartyRoutine() {
  co_yield CoroutineScheduler::WaitForSeconds(kTransformStartPause);
  const auto dice = DiceInventory::Instance();
  const Ref<DiceLineup> lineup = EncounterController::Instance()->board->lineup;
  const List<Ref<Die>> collected = dice->party.Where([](const Ref<Die>& die) { return die->IsActiveKind(); });
  lineup->ResetLists();
  for (const Ref<Die>& die : collected) {
    dice->BenchDie(die);
    co_yield CoroutineScheduler::WaitForSeconds(kTransformStepPause);
  }
  const Ref<DieDefinition> definition = DieCatalogue::GetByName(kTransformedKind);
  co_yield CoroutineScheduler::WaitForSeconds(kTransformLookPause);
  lineup->AddPartyBodies();
  for (const Ref<Die>& die : collected) {
    // Each stand-in gives its place back to the die it replaced once it is thrown.
    const Ref<Die> standIn = dice->AddDieByName(definition->name, {.force = true});
    if (const auto understudy = standIn.As<DieKind074>()) understudy->SetLinkedDie(die);
    co_yield CoroutineScheduler::WaitForSeconds(kTransformStepPause);
  }
  lineup->ResetLists();
  lineup->Relayout(true, false);
  co_yield 0;
}

}  // namespace pebblor
