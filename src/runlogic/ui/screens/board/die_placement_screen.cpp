#include "runlogic/ui/screens/board/die_placement_screen.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/board_layers.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/input/arc_preview.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/challenges/entry_view_list.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/props/counter_prop.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/tutorial/encounter_tutorial.h"
#include "runlogic/tutorial/placement_navigator.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/die_info/die_pages.h"
#include "runlogic/ui/screens/die_info/die_sheet_panel.h"
#include "runlogic/ui/screens/scene_adapters/board_info_adapters.h"

namespace pebblor {
namespace {

std::optional<RaycastHit> PointerHit(int mask) {
  return Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::MousePosition()), DiePlacementScreen::kRayLength,
                          mask);
}

}  // namespace

void DiePlacementScreen::Init() {
  lineup->Init();
  lineup->board = board;
  if (const auto navigator = Navigator().As<PlacementNavigator>()) infoOverlay = navigator->infoOverlay;
  board->SetCellCallback({this, &DiePlacementScreen::OnCellClicked});
  challenges->Build();
  encounterInfo->Clear();
  EncounterController::Instance()->SetBoard(board);
  board->lineup = lineup;
  lineup->SetHandlers({this, &DiePlacementScreen::OnDieClicked}, {}, {this, &DiePlacementScreen::OnLineupNavigateOut});
  FollowCellFocus();
  Subscribe();
  if (idleObject) idleObject->SetActive(true);
  if (infoOverlay) infoOverlay->PinKeywords();
}

void DiePlacementScreen::SetBoard(Ref<Board> newBoard) {
  board = newBoard;
  lineup->board = board;
  board->SetCellCallback({this, &DiePlacementScreen::OnCellClicked});
  FollowCellFocus();
  board->lineup = lineup;
  EncounterController::Instance()->SetBoard(board);
}

void DiePlacementScreen::FollowCellFocus() {
  // A board that has not started yet has no focus to follow; the tutorial hands it over again once it has.
  if (board->cellSelection) board->cellSelection->SetHandlers({this, &DiePlacementScreen::OnCellsNavigateOut}, {});
}

void DiePlacementScreen::Subscribe() {
  const auto encounter = EncounterController::Instance();
  encounter->encounterStarted.Add({this, &DiePlacementScreen::OnEncounterStarted});
  encounter->turnStarted.Add({this, &DiePlacementScreen::OnTurnStarted});
  encounter->rewardsPending.Add({this, &DiePlacementScreen::OnRewardsPending});
  encounter->diePanelRequest.Add({this, &DiePlacementScreen::OnDiePanelRequest});
  ActionQueue::Instance()->SubscribeIdle({this, &DiePlacementScreen::OnQueueIdle});
  DiceInventory::Instance()->capacityChanged.Add({this, &DiePlacementScreen::OnCapacityChanged});
  // The corner's coins follow the run's, as on the fight's own screen: the cards that a claim pays speak of them.
  if (RunManager::HasInstance() && turnCounter) {
    const auto run = RunManager::Instance();
    run->coinsChanged.Add({turnCounter, &CounterProp::IncreaseCounter});
    run->coinsSpent.Add({turnCounter, &CounterProp::DecreaseCounter});
  }
}

void DiePlacementScreen::Unsubscribe() {
  if (EncounterController::HasInstance()) {
    const auto encounter = EncounterController::Instance();
    encounter->encounterStarted.Remove({this, &DiePlacementScreen::OnEncounterStarted});
    encounter->turnStarted.Remove({this, &DiePlacementScreen::OnTurnStarted});
    encounter->rewardsPending.Remove({this, &DiePlacementScreen::OnRewardsPending});
    encounter->diePanelRequest.Remove({this, &DiePlacementScreen::OnDiePanelRequest});
  }
  if (ActionQueue::HasInstance()) ActionQueue::Instance()->UnsubscribeIdle({this, &DiePlacementScreen::OnQueueIdle});
  if (DiceInventory::HasInstance()) {
    DiceInventory::Instance()->capacityChanged.Remove({this, &DiePlacementScreen::OnCapacityChanged});
  }
  if (RunManager::HasInstance() && turnCounter) {
    const auto run = RunManager::Instance();
    run->coinsChanged.Remove({turnCounter, &CounterProp::IncreaseCounter});
    run->coinsSpent.Remove({turnCounter, &CounterProp::DecreaseCounter});
  }
}

void DiePlacementScreen::Setup(Ref<ScreenRequest> newRequest) {
  challenges->Show();
  if (const auto boardRequest = newRequest.As<BoardScreenRequest>(); boardRequest && boardRequest->record) {
    request = boardRequest;
    OnEncounterStarted(boardRequest->record);
  }
  lineup->RefreshDieStates();
  turnCounter->pressEnabled = true;
}

void DiePlacementScreen::OnEncounterStarted(Ref<EncounterRecord> record) {
  challenges->ShowEntries(record->definition->challengeSlots);
  challenges->EnterSelectMode();
  turnCounter->SetCount(1);
  const std::string& intro = record->definition->thirdText;
  if (!intro.empty() && !record->resumed && !GameManager::Instance()->dialoguesDisabled) {
    DialogueManager::Instance()->Enqueue(New<SpeechRequest>(intro));
  }
  encounterInfo->Show(record);
}

void DiePlacementScreen::OnTurnStarted(int turn) {
  // The first turn only counts; from the second on a turn puts the held die down.
  if (turnSeen) DropHeld();
  turnSeen = true;
  turnCounter->SetCount(turn);
}

void DiePlacementScreen::OnRewardsPending() { challenges->ExitSelectMode(); }

void DiePlacementScreen::OnQueueIdle() {
  challenges->RefreshAll();
  lineup->RefreshDieStates();
}

void DiePlacementScreen::OnCapacityChanged() { CoroutineScheduler::RunCoroutine(RefreshStatesNextFrame()); }

FloatCoroutine DiePlacementScreen::RefreshStatesNextFrame() {
  co_yield CoroutineScheduler::kWaitForOneFrame;
  if (lineup) lineup->RefreshDieStates();
}

void DiePlacementScreen::OnDieClicked(Ref<Die> die, Ref<DieActor> actor) {
  if (!die) {
    DropHeld();
    if (infoOverlay) infoOverlay->CloseNow();
    if (idleObject) idleObject->SetActive(true);
    return;
  }
  if (!actor) return;
  if (actor == heldActor) return DropHeld();
  if (heldActor) heldActor->SetLifted(false);
  heldActor = actor;
  actor->SetLifted(true);
  if (infoOverlay) {
    infoOverlay->Open(true);
    infoOverlay->ShowDie(die);
    infoOverlay->PinKeywords();
    TypeTrait(die);
  }
  if (idleObject) idleObject->SetActive(false);
  if (focusGroup) MoveFocusTo(board->cellSelection);
}

void DiePlacementScreen::TypeTrait(Ref<Die> die) {
  const Ref<DieSheetPanel> sheet = infoOverlay->detailPanel ? infoOverlay->detailPanel->contents : nullptr;
  const auto header = sheet ? sheet->header.As<TutorialDieSheetHeader>() : nullptr;
  if (!header || !die->trait || !EncounterTutorial::HasInstance()) return;
  CoroutineScheduler::RunCoroutine(
      header->TypeTrait(die, {EncounterTutorial::Instance(), &EncounterTutorial::EnablePartyDice}));
}

void DiePlacementScreen::OnCellClicked(Ref<Cell> cell) {
  if (!heldActor || !cell->IsEmpty() || !heldActor->stateFlags.IsInteractive()) return;
  lineup->RequestRoundAdvance();
  heldActor->TryMoveToCell(cell);
  DropHeld();
}

bool DiePlacementScreen::ThrowsAt(Vec2 screenPoint) const {
  if (!heldActor || heldActor->cell || !heldActor->stateFlags.IsInteractive()) return false;
  if (!GameManager::Instance()->CanInteract()) return false;
  // Only a press that reaches a cell: one on a sheet or a panel over the board is theirs.
  const Ref<GameObject> picked = EventSystem::Pick(screenPoint);
  if (!picked || !picked->GetComponentInParent<Cell>()) return false;
  const Ref<Cell> cell = Board::CellAtScreenPoint(screenPoint);
  return cell && cell->IsEmpty();
}

void DiePlacementScreen::DropHeld() {
  if (!heldActor || GameManager::Instance()->tutorialRestricted) return;
  heldActor->SetLifted(false);
  heldActor = nullptr;
  if (infoOverlay) infoOverlay->CloseNow();
  if (idleObject) idleObject->SetActive(true);
  if (focusGroup) MoveFocusTo(lineup->selection);
}

void DiePlacementScreen::Update() {
  if (!heldActor || heldActor->cell) {
    arc->SetActiveIfChanged(false);
    return;
  }
  if (!IsPointerOverBoard()) return;
  AimAtPointer();
}

bool DiePlacementScreen::IsPointerOverBoard() {
  const bool over = PointerHit(board_layers::kBoardSurfaceMask).has_value();
  arc->SetActiveIfChanged(over);
  return over;
}

void DiePlacementScreen::AimAtPointer() {
  const Vec3 from = heldActor->GetTransform()->Position();
  const auto hit = PointerHit(board_layers::kCellsMask);
  const Ref<GameObject> hitObject = hit ? hit->collider->GetGameObject() : nullptr;
  if (hitObject && hitObject->tag == board_layers::kCellTag) {
    if (!hoveredCell || hoveredCell->GetGameObject() != hitObject) hoveredCell = hitObject->GetComponent<Cell>();
    // Red only where a click throws: a lesson's arrow at another cell turns the click away.
    arc->valid = hoveredCell && hoveredCell->IsEmpty() && heldActor->stateFlags.IsInteractive() &&
                 GameManager::Instance()->CanInteract() && GameManager::Instance()->LetsThrowOnto(hitObject);
    arc->SetPoints(from, hitObject->GetTransform()->Position());
    return;
  }
  arc->valid = false;
  const Vec2 mouse = Input::MousePosition();
  arc->SetPoints(from, Camera::Main()->ScreenToWorldPoint({mouse.x, mouse.y, kPointerDepth}));
}

bool DiePlacementScreen::OnInput(InputActionId id, Vec2, bool pressed, float) {
  using enum InputActionId;
  if (!pressed) return false;
  // The pointer needs only the right click, which puts the held die down. A pad has no pointer, so the rest are its
  // way through the fight: it steers the focus over the lineup, the cells and the challenges, picks and places with
  // Submit, puts down with Cancel, and ends the turn with Confirm, as the counter lies in no focus group.
  switch (id) {
    case Confirm: return turnCounter->Press();
    case RightClick:
    case Cancel: DropHeld(); return true;
    case FocusLineup: MoveFocusTo(lineup->selection); return true;
    case FocusSection: MoveFocusTo(challenges->group); return true;
    case Up:
    case Down:
    case Left:
    case Right: return Steer(id);
    case Submit: SubmitFocused(); return true;
    default: return false;
  }
}

bool DiePlacementScreen::Steer(InputActionId id) {
  if (!focusGroup) {
    // Once every die is on the board, the dice there are all that the focus can go to.
    const bool onBoard = heldActor || lineup->selection->Count() == 0;
    MoveFocusTo(onBoard ? board->cellSelection : lineup->selection);
    return true;
  }
  focusGroup->Navigate(DirectionOf(id));
  return true;
}

void DiePlacementScreen::SubmitFocused() {
  if (!focusGroup) return;
  // A die that stands on the board is reached through its cell, as the pointer reaches it by a click on the die, so
  // that a lesson that points at a thrown die can be followed on a pad too.
  const auto cell = focusGroup == board->cellSelection ? focusGroup->GetCurrent().As<Cell>() : nullptr;
  if (cell && cell->occupant) return cell->occupant->OnTappedWith(true);
  focusGroup->Submit(true);
}

void DiePlacementScreen::OnLineupNavigateOut(Ref<SelectionGroup>, NavDirection direction) {
  if (direction == NavDirection::Up) MoveFocusTo(board->cellSelection);
}

void DiePlacementScreen::OnCellsNavigateOut(Ref<SelectionGroup>, NavDirection direction) {
  if (direction == NavDirection::Down && lineup->selection->Count() > 0) MoveFocusTo(lineup->selection);
}

void DiePlacementScreen::MoveFocusTo(Ref<SelectionGroup> group) {
  if (focusGroup) focusGroup->ClearSelection();
  focusGroup = group;
  if (focusGroup && !focusGroup->Select(0)) focusGroup = nullptr;
}

void DiePlacementScreen::CloseScreen() {
  encounterInfo->SetActiveIfChanged(false);
  // The tutorial's last step destroys the board before the screen closes.
  if (board) board->SetActiveIfChanged(false);
  lineup->SetActiveIfChanged(false);
  turnCounter->SetActiveIfChanged(false);
  arc->SetActiveIfChanged(false);
  challenges->Hide();
  if (decorationA) decorationA->SetActive(false);
  if (decorationB) decorationB->SetActive(false);
  if (particles) particles->Stop(true);
  DiceInventory::Instance()->ClearAll();
}

}  // namespace pebblor
