#include "runlogic/encounter/battle_scene_controller.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "runlogic/board/actor/battle_character.h"
#include "runlogic/board/board.h"
#include "runlogic/board/die/strike_die.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/encounters/path_tables.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/encounter/battle_scene_keys.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/scene_objects.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/presentation/props/character_slot.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_record.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"
#include "runlogic/ui/screens/path_track/path_track.h"
#include "runlogic/ui/screens/scene_adapters/step_checklist_adapter.h"

namespace pebblor {
namespace {

constexpr int kVariantCount = 2;

/// At this turn, a fight of this level gives way to the next level.
struct Milestone {
  int turn;
  int level;
  std::string_view textKey;
};
constexpr Milestone kMilestones[] = {{15, 7, battle_keys::kFirstMilestoneText},
                                     {20, 8, battle_keys::kSecondMilestoneText}};

/// The entries of the saved state, besides the points.
constexpr std::string_view kDoneStepsEntry = "doneSteps";
constexpr std::string_view kActiveStepsEntry = "activeSteps";
constexpr std::string_view kPendingSealsEntry = "pendingSeals";
constexpr std::string_view kTurnCountEntry = "turnCount";

void ReadEntry(Ref<SaveRecord> record, std::string_view key, int& number) {
  if (const Json* saved = record->entries.Find(key)) number = saved->AsInt();
}

void ReadEntry(Ref<SaveRecord> record, std::string_view key, List<int>& numbers) {
  const Json* saved = record->entries.Find(key);
  if (!saved) return;
  numbers.Clear();
  for (const Json& number : saved->Items()) numbers.Add(number.AsInt());
}

CharacterFaceDisplayData CharacterFaces() {
  CharacterFaceDisplayData display;
  display.firstShow = true;
  for (std::string_view id : battle_keys::kCharacterFaces) {
    const Ref<DieFace> face = DieFaceTable::faces.At(id);
    display.faces.Add(face);
    display.icons.Add(AssetLibrary::Instance()->GetSpriteTexture(face->iconName));
  }
  return display;
}

bool IsLosingEncounter(Ref<EncounterDefinition> definition) {
  return std::ranges::count(battle_keys::kLosingEncounters, definition->id) > 0;
}

}  // namespace

void BattleSceneController::StartScene(Ref<RecordSet> savedState) {
  // The controller subscribes only here, so no handler of the turns or milestones runs before the set-up, and no flag
  // has to say that it was done.
  Subscribe();
  codexLauncher = FindObjectOfType<CodexLauncher>();
  if (codexLauncher) codexLauncher->SetStopHandler({this, &BattleSceneController::OnStopClicked});
  FindSceneObjects();

  const auto run = RunManager::Instance();
  if (!run->HasVariable(run_variables::kSceneVariant)) {
    run->SetVariable(run_variables::kSceneVariant, ToText(Random::Range(1, kVariantCount + 1)));
  }
  if (savedState) {
    RestoreState(savedState);
    ShowRestoredState();
  } else {
    // The character is built once the board is shown.
    run->SetIntVariable(battle_keys::kPoints, 0);
    if (codexLauncher) codexLauncher->SetPendingCategory(CodexCategory::Briefing);
  }
}

void BattleSceneController::Subscribe() {
  Unsubscribe();
  if (EncounterController::HasInstance()) {
    const auto encounter = EncounterController::Instance();
    encounter->encounterFinished.Add({this, &BattleSceneController::OnEncounterFinished});
    encounter->encounterStarted.Add({this, &BattleSceneController::OnEncounterStarted});
    encounter->turnStarted.Add({this, &BattleSceneController::OnTurnStarted});
    encounter->turnClosing.Add({this, &BattleSceneController::OnTurnClosing});
    encounter->diePlaced.Add({this, &BattleSceneController::OnDiePlaced});
    encounter->definitionEffectsApplied.Add({this, &BattleSceneController::OnDefinitionEffectsApplied});
  }
  if (RunManager::HasInstance()) {
    const auto run = RunManager::Instance();
    run->variableChanged.Add({this, &BattleSceneController::OnVariableChanged});
  }
}

void BattleSceneController::Unsubscribe() {
  if (EncounterController::HasInstance()) {
    const auto encounter = EncounterController::Instance();
    encounter->encounterFinished.Remove({this, &BattleSceneController::OnEncounterFinished});
    encounter->encounterStarted.Remove({this, &BattleSceneController::OnEncounterStarted});
    encounter->turnStarted.Remove({this, &BattleSceneController::OnTurnStarted});
    encounter->turnClosing.Remove({this, &BattleSceneController::OnTurnClosing});
    encounter->diePlaced.Remove({this, &BattleSceneController::OnDiePlaced});
    encounter->definitionEffectsApplied.Remove({this, &BattleSceneController::OnDefinitionEffectsApplied});
  }
  if (RunManager::HasInstance()) {
    RunManager::Instance()->variableChanged.Remove({this, &BattleSceneController::OnVariableChanged});
  }
}

void BattleSceneController::FindSceneObjects() {
  checklist = InstantiateAtAnchor(battle_keys::kChecklistPrefab, battle_keys::kChecklistAnchor)
                  ->GetComponent<StepChecklistAdapter>();
  checklist->Reset();
  checklist->SetClickAction({this, &BattleSceneController::OpenCodexAt8});
}

void BattleSceneController::ShowRestoredState() {
  pathTrack->MarkVisited(visitedStops);
  BuildCharacter();
  PublishPoints();
  checklist->SetCount(points);
  for (int step : doneSteps) checklist->MarkDone(step);
  ShowPassedSteps();
  ShowMilestone();
}

void BattleSceneController::BuildCharacter() {
  const auto body = InstantiateAtAnchor(battle_keys::kCharacterPrefab, battle_keys::kCharacterAnchor)
                        ->GetComponentInChildren<BattleCharacter>();
  RunManager::Instance()->SetIntVariable(battle_keys::kTurns, 0);
  body->SetFaces(CharacterFaces());
  body->ShowRandomFace();
  character = body.As<BattleCharacterC>();
  if (!character) return;
  character->onClicked = {this, &BattleSceneController::OpenCodexAt8};
  character->Setup();
  EncounterController::Instance()->board->auxReference->Attach(character);
}

void BattleSceneController::ReleaseCharacter() {
  if (character) EncounterController::Instance()->board->auxReference->Detach(character);
  character = nullptr;
}

void BattleSceneController::OpenPathTrack() { losesRun ? RunManager::Instance()->EndRunLost() : pathTrack->Open(); }

void BattleSceneController::ReturnPathTrack() {
  losesRun ? RunManager::Instance()->EndRunLost() : pathTrack->ReturnToPrevious();
}

Ref<RecordSet> BattleSceneController::SaveState() const {
  const auto state = New<RecordSet>();
  state->numbers = visitedStops;
  state->counterA = currentStop;
  state->counterB = previousStop;
  auto& entries = state->record->entries;
  entries.Set(battle_keys::kPoints, points);
  entries.Set(kDoneStepsEntry, Json::ArrayOf(doneSteps));
  entries.Set(kActiveStepsEntry, Json::ArrayOf(activeSteps));
  entries.Set(kPendingSealsEntry, pendingSeals);
  entries.Set(kTurnCountEntry, turnCount);
  return state;
}

void BattleSceneController::RestoreState(Ref<RecordSet> state) {
  visitedStops = state->numbers;
  currentStop = state->counterA;
  previousStop = state->counterB;
  ReadEntry(state->record, battle_keys::kPoints, points);
  ReadEntry(state->record, kDoneStepsEntry, doneSteps);
  ReadEntry(state->record, kActiveStepsEntry, activeSteps);
  ReadEntry(state->record, kPendingSealsEntry, pendingSeals);
  ReadEntry(state->record, kTurnCountEntry, turnCount);
}

int BattleSceneController::FaceToStep(int face) {
  static const List<int> kStepsFromFaceTwo = {2, 5, 6, 1, 4};
  return kStepsFromFaceTwo.HasIndex(face - 2) ? kStepsFromFaceTwo[face - 2] : kNoStep;
}

int BattleSceneController::AddPointsForFace(int amount, int face) {
  if (face == 1) return 0;
  const int step = FaceToStep(face);
  if (step == kNoStep) return face - 1;
  const bool counts = !doneSteps.Contains(step) && !activeSteps.Contains(step);
  if (counts) {
    points += amount;
    PublishPoints();
  }
  checklist->SendTokens(step, amount, counts);
  return step;
}

void BattleSceneController::AddPendingCost(int amount) {
  pendingCost += amount;
  PublishPoints();
  ShowPoints();
}

void BattleSceneController::PublishPoints() { RunManager::Instance()->SetIntVariable(battle_keys::kPoints, points); }

void BattleSceneController::ShowPoints() { checklist->SetCount(points - pendingCost); }

void BattleSceneController::MarkStepDone(int step) { checklist->MarkDone(step); }

void BattleSceneController::MarkCurrentDone() {
  if (doneSteps.AddUnique(currentStop)) checklist->MarkDone(currentStop);
}

void BattleSceneController::MarkCurrentActive() {
  if (activeSteps.AddUnique(currentStop)) checklist->MarkActive(currentStop);
}

void BattleSceneController::ClearActiveSteps() {
  for (int step : activeSteps) checklist->ClearStep(step);
  activeSteps.Clear();
}

void BattleSceneController::CompleteActiveSteps() {
  for (int step : activeSteps) {
    if (doneSteps.AddUnique(step)) checklist->MarkDone(step);
  }
}

void BattleSceneController::OpenCodexAt8() {
  codexLauncher->Open();
  codexLauncher->SelectCategory(CodexCategory::Foe);
}

void BattleSceneController::OpenCodexAt7() {
  codexLauncher->Open();
  codexLauncher->SelectCategory(CodexCategory::Briefing);
}

void BattleSceneController::CountTurn() {
  RunManager::Instance()->AddToVariable(battle_keys::kTurns, 1);
  ++turnCount;
  ShowMilestone();
}

void BattleSceneController::ShowMilestone() {
  for (const Milestone& milestone : kMilestones) {
    if (turnCount >= milestone.turn) continue;
    return checklist->ShowMessage(UiTextTable::Get(milestone.textKey), milestone.turn - turnCount);
  }
  checklist->ShowMessage(UiTextTable::Get(battle_keys::kLastMilestoneText), 0);
}

void BattleSceneController::CheckMilestones() {
  for (const Milestone& milestone : kMilestones) {
    if (turnCount == milestone.turn && pathTrack->level->number == milestone.level) AdvanceToLevel(milestone.level + 1);
  }
}

void BattleSceneController::AdvanceToLevel(int number) {
  pathTrack->level = pathTrack->current->step->GetLevel(number);
  EncounterController::Instance()->OfferChain(pathTrack->level->encounters, CommandType::BattleNode);
}

void BattleSceneController::OnStopClicked(Ref<PathStopButton> stop) {
  previousStop = currentStop;
  currentStop = stop->step->order;
  visitedStops.Add(currentStop);
  ShowPassedSteps();
}

void BattleSceneController::ShowPassedSteps() {
  if (currentStop == 0) return;
  // Every way on counts as open, since some open only later: a step is passed by once no way at all leads there.
  List<int> reachable = {currentStop};
  for (int next = 0; next < reachable.Count(); ++next) {
    for (const Ref<PathLink>& link : PathTable3::Rows().links.Rows()) {
      if (link->from && link->to && link->from->order == reachable[next]) reachable.AddUnique(link->to->order);
    }
  }
  for (const Ref<PathStep>& step : PathTable3::Rows().steps.Rows()) {
    if (!reachable.Contains(step->order) && !visitedStops.Contains(step->order)) checklist->MarkPassed(step->order);
  }
}

void BattleSceneController::OnEncounterStarted(Ref<EncounterRecord> record) {
  if (IsLosingEncounter(record->definition)) {
    RunManager::Instance()->RaiseRunPhaseChanged(RunPhase::BattleFinale);
    points -= pendingCost;
    pendingCost = 0;
    losesRun = true;
    PublishPoints();
    RunManager::Instance()->SetIntVariable(battle_keys::kCost, 0);
  }
  CountTurn();
  CheckMilestones();
}

void BattleSceneController::OnEncounterFinished(Ref<ChallengeDefinition>) {
  spawnedKind015Dice.RemoveIf([this](Ref<Die> die) { return spawnedStrikeDice.Contains(die); });
  ActStrikeDice(false);
}

void BattleSceneController::OnTurnStarted(int) { CountTurn(); }

void BattleSceneController::OnTurnClosing(int) { CheckMilestones(); }

void BattleSceneController::OnDefinitionEffectsApplied() {
  if (!character) BuildCharacter();
}

void BattleSceneController::OnVariableChanged(const std::string& key, int value) {
  if (key == battle_keys::kEnraged) {
    if (character) character->rollTwice = RunManager::Instance()->IsVariableTrue(key);
  } else if (key == battle_keys::kPoints && value <= 0) {
    // A positive value is only the echo of PublishPoints.
    points = value == 0 ? 0 : std::max(0, points + value);
    ShowPoints();
  } else if (key == battle_keys::kCost) {
    AddPendingCost(value);
  }
}

}  // namespace pebblor
