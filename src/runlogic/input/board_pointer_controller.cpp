#include "runlogic/input/board_pointer_controller.h"

#include "engine/core/enum_names.h"
#include "engine/input/input.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/board.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/texts/codex_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/following.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/input/arc_preview.h"
#include "runlogic/map/challenges/entry_view_list.h"
#include "runlogic/map/relics/relic_view_list.h"
#include "runlogic/presentation/props/counter_prop.h"
#include "runlogic/run/hud_screen_id.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_phase.h"
#include "runlogic/run/type_cycle.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/content_unlocks.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/hud_screen.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/screens/codex/codex_category.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/scene_adapters/board_info_adapters.h"
#include "runlogic/ui/screens/scene_adapters/encounter_reward_adapter.h"

namespace pebblor {
namespace {

constexpr float kBoardViewSeconds = 0.2f;
constexpr float kLineupViewSeconds = 0.15f;

/// A place's reward entries are its two choices, whose keys end in their category's name.
bool IsSecondChoice(Ref<CodexEntry> entry) {
  return entry && entry->key.ends_with(EnumName(CodexCategory::SecondChoice));
}

}  // namespace

void BoardPointerController::Init() {
  lineup->Init();
  lineup->board = board;
  // Before the first fight the lineup already reports here, so that a click on a die shows its sheet.
  InstallLineupHandlers();
  lightColours->Reset();
  if (const auto hud = Hud()) dieInfo = hud->infoOverlay;
  board->SetCellCallback({this, &BoardPointerController::OnCellSubmitted});
  entryList->Build();
  statusPanel->Init();
  statusPanel->ClearToPlaceholder();
  rewardPreview->Init();
  rewardPreview->SetCarouselCallback({this, &BoardPointerController::OnRewardEntryChosen});
  rewardPreview->SetNavigateOutHandler({this, &BoardPointerController::OnRewardsNavigateOut});
  statusPanel->SetSelectionHandler({this, &BoardPointerController::OnStatusNavigateOut});
  encounterObject->SetActive(false);
  endTurnProp->Init();
  EncounterController::Instance()->SetBoard(board);
  board->lineup = lineup;
  Follow(true);
  arc->SetActiveIfChanged(false);
  relicRow->Init();
  entryList->ExitSelectMode();
  if (codex) {
    codex->SetActiveIfChanged(true);
    codex->Init();
  }
  CreateExtraProp();
}

// A service that is missing as the screen starts to follow is left out, rather than made here.
void BoardPointerController::Follow(bool follow) {
  using Self = BoardPointerController;
  if (EncounterController::HasInstance()) {
    const Ref<EncounterController> encounter = EncounterController::Instance();
    SetFollowing(encounter->encounterFinished, follow, {this, &Self::OnEncounterFinished});
    SetFollowing(encounter->turnStarted, follow, {this, &Self::OnTurnStarted});
    SetFollowing(encounter->turnClosing, follow, {this, &Self::OnTurnClosing});
    SetFollowing(encounter->valuesChanged, follow, {endTurnProp, &CounterProp::RefreshTurnPanel});
    SetFollowing(encounter->roundChanged, follow, {this, &Self::OnRoundChanged});
    SetFollowing(encounter->pendingCoinsChanged, follow, {rewardPreview, &EncounterRewardAdapter::ShowCount});
    SetFollowing(encounter->rewardsPending, follow, {this, &Self::OnRewardsPending});
    SetFollowing(encounter->diePanelRequest, follow, {this, &Self::OnChallengeCompleted});
    SetFollowing(encounter->selectionMade, follow, {this, &Self::OnCardShown});
    SetFollowing(encounter->modeChanged, follow, {this, &Self::OnModeChanged});
    SetFollowing(encounter->selectionListMade, follow, {rewardPreview, &EncounterRewardAdapter::SetAllowedDice});
    // The title names the stage that the fight is in, which the encounter announces to this screen.
    SetFollowing(encounter->stageCleared, follow, {titlePanel, &TitledTextAdapter::ShowStage});
  }
  if (RunManager::HasInstance()) {
    const Ref<RunManager> run = RunManager::Instance();
    SetFollowing(run->coinsChanged, follow, {endTurnProp, &CounterProp::IncreaseCounter});
    SetFollowing(run->coinsSpent, follow, {endTurnProp, &CounterProp::DecreaseCounter});
    SetFollowing(run->runLost, follow, {this, &Self::OnRunEnded});
    SetFollowing(run->runWon, follow, {this, &Self::OnRunEnded});
  }
  if (!ActionQueue::HasInstance()) return;
  if (follow) {
    ActionQueue::Instance()->SubscribeIdle({this, &Self::OnQueueIdle});
  } else {
    ActionQueue::Instance()->UnsubscribeIdle({this, &Self::OnQueueIdle});
  }
}

void BoardPointerController::CreateExtraProp() {
  if (!GameManager::Instance()->currentSave->contentUnlocks->IsTopLevel()) return;
  const Ref<Prefab> prefab = AssetLibrary::Instance()->GetFixedPrefabA();
  if (!prefab) return;
  extraProp = Instantiate<SpriteCycleProp>(prefab, extraPropParent);
  extraProp->Setup();
  extraProp->Begin();
}

void BoardPointerController::Setup(Ref<ScreenRequest> newRequest) {
  arc->SetActiveIfChanged(false);
  definitionEffectsApplied = false;
  cardClaimed = false;
  entryList->Show();
  statusPanel->SetActiveIfChanged(true);
  statusPanel->Clear();
  encounterObject->SetActive(true);
  InstallHandlers();
  ReparentLineup();
  for (Group group : {lineup->selection, board->cellSelection, entryList->group}) group->ForgetSelection();
  pointerEnabled = true;
  lineup->Relayout(true, false);
  if (const auto encounterRequest = newRequest.As<BoardScreenRequest>()) {
    request = encounterRequest;
    ShowEncounter(request->record);
  }
  lineup->RefreshDieStates();
}

void BoardPointerController::InstallLineupHandlers() {
  using Self = BoardPointerController;
  lineup->SetHandlers({this, &Self::OnLineupDieSubmitted}, {this, &Self::OnLineupDieFocused},
                      {this, &Self::OnLineupNavigateOut}, {this, &Self::OnGroupSelectionChanged});
}

void BoardPointerController::InstallHandlers() {
  using Self = BoardPointerController;
  const SelectionChangedHandler selectionChanged = {this, &Self::OnGroupSelectionChanged};
  InstallLineupHandlers();
  board->SetPointerCallbacks({
      .cellSignal = {this, &Self::OnBoardObjectReleased},
      .reactiveObjectClicked = {this, &Self::OnBoardObjectSelected},
      .spriteObjectActivated = {this, &Self::OnConsumableSelected},
      .spriteObjectFocus = {this, &Self::OnConsumableHovered},
      .spriteObjectUnfocus = {this, &Self::OnConsumableUnhovered},
      .cellOverlayHighlight = {statusPanel, &StatusPanelAdapter::ShowCell},
      .cellItemSelected = {statusPanel, &StatusPanelAdapter::ShowCellItem},
      .cellHighlight = {this, &Self::HighlightCell},
      .cellRefused = {this, &Self::OnCellRefused},
      .cellNavigateOut = {this, &Self::OnCellsNavigateOut},
      .objectNavigateOut = {this, &Self::OnConsumablesNavigateOut},
      .selectionChanged = selectionChanged,
  });
  entryList->SetHandlers({this, &Self::OnEntriesNavigateOut}, {this, &Self::OnEntryListChanged});
  relicRow->group->SetHandlers({this, &Self::OnRelicsNavigateOut}, nullptr);
}

void BoardPointerController::ShowEncounter(Ref<EncounterRecord> record) {
  ReleasePinnedSheet();
  TypeCycle::ShuffleAssignment();
  entryList->ShowEntries(record->definition->challengeSlots);
  endTurnProp->SetCount(record->resumed ? record->savedTurn : 1);
  if (record->definition->endsOnNextTurn) {
    endTurnProp->ShowWarning();
  } else {
    endTurnProp->ShowNormal();
  }
  titlePanel->Show(record);
  rewardPreview->Show(record);
  lightColours->Show(record);
  lineup->ResetAll();
}

void BoardPointerController::ReparentLineup() {
  lineup->GetTransform()->SetParent(lineupParent, false);
  lineup->SetParent(lineupParent, false);
  // A screen that borrowed the lineup has let it go, and it reports here again.
  InstallLineupHandlers();
}

void BoardPointerController::ShowBoardView() {
  Navigator()->MoveCursor(boardViewTarget, kBoardViewSeconds);
  Navigator()->SetAllowedDirections({NavDirection::Up});
  RunManager::Instance()->RaiseScreenChanged(HudScreenId::Board);
  ApplyDefinitionEffectsOnce();
  boardViewActive = true;
}

void BoardPointerController::ApplyDefinitionEffectsOnce() {
  if (definitionEffectsApplied) return;
  definitionEffectsApplied = true;
  EncounterController::Instance()->ApplyDefinitionEffects();
}

void BoardPointerController::ShowLineupView() {
  Navigator()->SetAllowedDirections({NavDirection::Down});
  Navigator()->MoveCursor(FocusTarget(), kLineupViewSeconds);
  RunManager::Instance()->RaiseScreenChanged(HudScreenId::Lineup);
  DropHeld();
  DeselectConsumable();
  boardViewActive = false;
}

void BoardPointerController::OnShown() {
  SetShownState(true);
  restingPointer = Input::MousePosition();
  pointerResting = true;
  dieUnderRestingPointer = nullptr;
  boardViewActive = false;
  if (!request) {
    ShowBoardView();
  } else {
    // The board lies in sight from the lineup view as well, so a fight's opening items and relics must not wait for
    // the player's first move there: that move would be spent on releasing them and its click lost. They come on the
    // next frame, once the fight has finished setting up. The lessons keep them back until they turn to the board.
    openingPending = !RunManager::Instance()->isTutorial;
  }
  lineup->SetPromptIconEnabled(true);
  SetPromptsEnabled(true);
}

void BoardPointerController::Hide() {
  SetShownState(false);
  openingPending = false;
  board->ShowActorHints(false);
  ClearFocus();
  for (Group group : {board->cellSelection, lineup->selection, entryList->group, board->objectSelection}) {
    group->ForgetSelection();
  }
  focusGroup = nullptr;
  SetPromptsEnabled(false);
  CloseDieInfoNow();
  HideWaitNote();
  keptThrowCell = nullptr;
}

void BoardPointerController::Deactivate() {
  RunManager::Instance()->RaiseRunPhaseChanged(RunPhase::Travel);
  board->ResetCells();
  lineup->ResetAll();
  lineup->Relayout(false, true);
  lineup->ClearAnimatorFlags();
  pointerEnabled = false;
  ShowCellsWaiting(false);
  HideWaitNote();
  entryList->Hide();
  lightColours->Reset();
  CloseDieInfoNow();
  lineup->ReleaseHeld();
  DropHeld();
  titlePanel->SetActiveIfChanged(false);
  rewardPreview->Reset();
  encounterObject->SetActive(false);
  statusPanel->ClearToPlaceholder();
  ReleaseBoardObject();
  ReleaseConsumable();
  arc->SetActiveIfChanged(false);
}

void BoardPointerController::CloseDieInfo() { dieInfo->Close(); }

void BoardPointerController::CloseDieInfoNow() {
  // The sheet shows a die of this fight and goes with its screen, also while a lesson refuses the player's own presses
  // on the cross: otherwise a sheet that a throw left under the pointer stands over the next screen.
  dieInfo->CloseNow();
}

void BoardPointerController::SetShownState(bool shown) {
  HudScreen::SetShownState(shown);
  // The prop may end a turn exactly while the screen is shown: nothing switches this screen on or off apart from
  // showing it, so its enabled state and its shown state are one, and there is no separate switch to keep in step.
  endTurnProp->pressEnabled = shown;
}

void BoardPointerController::SetPromptsEnabled(bool enable) {
  entryList->SetPromptIconEnabled(enable);
  if (codex) codex->SetPromptIconEnabled(enable);
  endTurnProp->SetPromptIconEnabled(enable);
  SetBoardPromptEnabled(enable);
}

void BoardPointerController::SetLineupPromptsEnabled(bool enable) {
  lineup->SetPromptIconEnabled(enable);
  entryList->SetPromptIconEnabled(enable);
}

void BoardPointerController::SetBoardPromptEnabled(bool enable) { board->SetPromptIconEnabled(enable); }

void BoardPointerController::SetRelicSubmitHandler(Callback<void()> handler) {
  relicSubmitHandler = handler;
  relicRow->SetSubmitHandler(handler);
}

void BoardPointerController::RefreshCodexPlace() {
  const Ref<RunManager> run = RunManager::Instance();
  if (codex) codex->ShowPageFor(run->GetNextMapEnd(), run->GetCurrentPlaceKind());
}

void BoardPointerController::EnterChallengeSelect() { entryList->EnterSelectMode(); }

void BoardPointerController::OnRewardsPending() { entryList->ExitSelectMode(); }

void BoardPointerController::OpenDieInfo(Ref<Die> die) {
  sheetFollowsPointer = false;
  sheetAwaitsPointer = false;
  dieInfo->ShowDie(die);
  dieInfo->Open(true);
  ShowBoardView();
}

void BoardPointerController::OpenDieInfoFromPanel(Ref<Die> die) {
  ClearFocus();
  DropHeld();
  DeselectConsumable();
  OpenDieInfo(die);
}

void BoardPointerController::CloseAll() {
  ClearFocus();
  DropHeld();
  DeselectConsumable();
  CloseDieInfo();
}

void BoardPointerController::OnRewardEntryChosen(Ref<SubjectCarousel> carousel, bool stepped) {
  if (carousel->Mode() == CarouselMode::Entries && codex) {
    codex->Open();
    codex->SelectCategory(IsSecondChoice(carousel->CurrentEntry()) ? CodexCategory::SecondChoice
                                                                   : CodexCategory::FirstChoice);
  }
  const Ref<Die> die = carousel->CurrentDie();
  if (!die || (stepped && !dieInfo->IsOpen())) return;
  LowerHeldDie();
  ReleaseBoardObject();
  ReleaseConsumable();
  statusPanel->Show(nullptr);
  if (dieInfo->IsOpen() && !stepped && dieInfo->CurrentDie() == die) {
    CloseDieInfo();
  } else {
    OpenDieInfo(die);
  }
}

void BoardPointerController::OnEncounterFinished(Ref<ChallengeDefinition>) {
  SetShownState(false);
  ClearFocus();
  // The screen stays current past its fight, and a sheet left open in the fight would stand over the pages after it.
  CloseDieInfoNow();
}

void BoardPointerController::OnTurnStarted(int turn) {
  DropHeld();
  endTurnProp->SetCount(turn);
}

void BoardPointerController::OnModeChanged(int mode, int turn) {
  endTurnProp->SetCount(turn);
  endTurnProp->SetWarning(mode != 0 || (request && request->record->definition->endsOnNextTurn));
}

// Raised before the claim's effects run, so that the prize names the die that this card wins as it joins.
void BoardPointerController::OnChallengeCompleted(Ref<ChallengeDefinition> completed, bool automatic) {
  cardClaimed = true;
  rewardPreview->ShowClaimedOffer(completed);
  if (!automatic) DropHeld();
}

// A card that a claim brings up in its place, such as the invitation that follows a met "Impress" card, wins the die
// that it names, so the prize shows that die at once rather than at the last claim. The cards that open a fight leave
// the prize on the first offer.
void BoardPointerController::OnCardShown(Ref<ChallengeDefinition> shown) {
  if (cardClaimed) rewardPreview->ShowClaimedOffer(shown);
}

void BoardPointerController::OnRunEnded() {
  Deactivate();
  request = nullptr;
  board->ClearObjects();
  if (codex) codex->Close();
}

void BoardPointerController::OnQueueIdle() {
  entryList->RefreshAll();
  lineup->RefreshDieStates();
}

}  // namespace pebblor
