/*
 * Routes the gamepad's and keyboard's actions on the board screen and keeps track of which group
 * of items has the focus. A press goes from OnInput through OnPress to a step of its own, or to
 * Steer, which lets the focused group move its selection. At the group's edge the matching
 * NavigateOut handler picks the neighbouring group. All of this shares focusGroup, which may be
 * null; most changes go through MoveFocusTo, so that the group left behind loses its highlight
 * before the next one takes its own. Presses without an answer go on to the die overlay.
 */
#include "engine/core/coroutine.h"
#include "engine/core/math.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/framework/screen_navigator.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/challenges/entry_view_list.h"
#include "runlogic/map/relics/relic_view_list.h"
#include "runlogic/presentation/challenges/entry_event_view.h"
#include "runlogic/presentation/props/counter_prop.h"
#include "runlogic/presentation/props/sprite_cycle_prop.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/scenes/place_scene_focus.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/scene_adapters/board_info_adapters.h"
#include "runlogic/ui/screens/scene_adapters/counter_panels.h"
#include "runlogic/ui/screens/scene_adapters/encounter_reward_adapter.h"

namespace pebblor {
namespace {

bool CanInteract() { return GameManager::Instance()->CanInteract(); }
bool InGamepadPlay() { return InputManager::Instance()->GamepadMode(); }

/// The kinds of destination whose scene sets out props that the gamepad can reach.
bool HasSceneProps(AssetKind kind) {
  return kind == AssetKind::SceneA || kind == AssetKind::SceneB || kind == AssetKind::SceneC;
}

}  // namespace

bool BoardPointerController::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  // Handled before presses and releases part ways, since the key works while held: the press shows
  // the hints and the release hides them through the same calls.
  if (id == InputActionId::ShowDetails) {
    board->ShowActorHints(pressed);
    // The pad cannot point at the fight's words: the same key explains their symbols.
    if (titlePanel) titlePanel->ExplainTerms(pressed);
    if (statusPanel) statusPanel->ExplainTerms(pressed);
    return true;
  }
  if (pressed) {
    // An answer of false ends the matter here as well: only an empty result lets the press reach
    // the die overlay below.
    if (const std::optional<bool> answer = OnPress(id, value, amount)) return *answer;
  } else if (id == InputActionId::SwipeUp && CanInteract()) {
    // Swipes act on release, and the other way round from the stick: a swipe up brings the board,
    // whereas StickUp brings the lineup.
    ShowBoardView();
  } else if (id == InputActionId::SwipeDown && CanInteract()) {
    ShowLineupView();
  }
  dieInfo->OnInput(id, value, pressed, amount);
  return false;
}

std::optional<bool> BoardPointerController::OnPress(InputActionId id, Vec2 value, float amount) {
  using enum InputActionId;
  switch (id) {
    case Up:
    case Down:
    case Left:
    case Right: return Steer(id, value, amount);
    // The reward preview's answer is final here, even when it is false, so the die overlay does
    // not see these two.
    case StickLeft:
    case StickRight: return rewardPreview->HandleInput(id, value, true, amount);
    // The using-declaration above brings in enumerators that hide the methods FocusScene and
    // Cancel, so both need this-> to be called.
    case InputActionId::FocusScene: return this->FocusScene();
    case RightClick:
      PutHeldDown();
      DeselectConsumable();
      break;
    case ViewLineup:
    case StickUp:
      // While interaction is barred, neither action changes the view and both go on to the die
      // overlay. Otherwise StickUp ends here, and ViewLineup still goes on.
      if (!CanInteract()) break;
      ShowLineupView();
      if (id == StickUp) return true;
      break;
    case ViewBoard:
      if (CanInteract()) ShowBoardView();
      break;
    case StickDown:
      if (!CanInteract()) break;
      ShowBoardView();
      FocusBoardIfGamepad();
      return true;
    case Submit:
      if (focusGroup) focusGroup->Submit(true);
      break;
    case InputActionId::Cancel: this->Cancel(); break;
    case Alternate:
      // With the focus already on the objects, moving it again would clear the selection and step
      // on from there, so a repeated press leaves it alone.
      if (board->spriteObjects.IsEmpty() || focusGroup == board->objectSelection) break;
      MoveFocusTo(board->objectSelection)->MoveNext();
      break;
    case FocusSection: FocusChallenges(); break;
    case FocusLineup:
      if (IsTutorialGated()) return true;
      PutHeldDown();
      DeselectConsumable();
      // The hand is emptied before this, so that LineupOrCells counts the dice with the held one
      // put back.
      MoveFocusTo(LineupOrCells())->Select(0);
      ShowBoardView();
      break;
    case Confirm: EndTurn(); break;
    case PokeProp:
      if (extraProp && boardViewActive) extraProp->Trigger();
      break;
    default: break;
  }
  return std::nullopt;
}

// Up and Down start from the lineup when nothing has the focus, even if it is empty. Left and
// Right have nothing to step through in an empty lineup, so they start from the cells instead:
// with no dice and the focus on the lineup, Right moves within the cells.
std::optional<bool> BoardPointerController::Steer(InputActionId id, Vec2 value, float amount) {
  if (id == InputActionId::Up || id == InputActionId::Down) {
    if (IsTutorialGated()) return true;
    if (!focusGroup) focusGroup = lineup->selection;
    // The reward group steers itself vertically; its sideways moves still go through Navigate.
    if (focusGroup == rewardPreview->group) return rewardPreview->HandleInput(id, value, true, amount);
  } else if (!focusGroup || (focusGroup == lineup->selection && focusGroup->Count() == 0)) {
    if (IsTutorialGated()) return true;
    focusGroup = LineupOrCells();
  }
  // The move may hand the focus to another group.
  Group(focusGroup)->Navigate(DirectionOf(id));
  return std::nullopt;
}

// With a place scene active, the press is always used up. Without one, it goes to the reward panel
// if that is up, and on to the die overlay in either case.
std::optional<bool> BoardPointerController::FocusScene() {
  const Ref<RunManager> run = RunManager::Instance();
  if (!run->placeSceneActive) {
    if (rewardPreview->IsPanelActive()) {
      MoveFocusTo(rewardPreview->group)->Select(0);
      ShowBoardView();
    }
    return std::nullopt;
  }
  const AssetKind kind = run->GetCurrentPlaceKind();
  // A place without props swallows the press and leaves the focus where it was.
  if (!HasSceneProps(kind)) return true;
  // A scene whose props offer no focus takes it away all the same.
  const Group scene = PlaceSceneFocusGroup(kind);
  // The action is a toggle: pressed again while the scene has the focus, it gives the focus up.
  if (!scene || focusGroup == scene) {
    MoveFocusTo(nullptr);
  } else {
    MoveFocusTo(scene)->Select(0);
    ShowBoardView();
  }
  return true;
}

// One press takes back one thing, the die before the consumable. An aimed die sends the focus back
// to the lineup, a die held without aiming leaves it in place, and a consumable returns it to the
// objects.
void BoardPointerController::Cancel() {
  if (IsAimingDie()) {
    if (focusGroup == board->cellSelection) ClearFocus();
    DropHeld();
    focusGroup = lineup->selection;
    focusGroup->Focus();
  } else if (heldDie) {
    DropHeld();
  } else if (selectedConsumable) {
    DeselectConsumable();
    MoveFocusTo(board->objectSelection)->Focus();
  }
}

void BoardPointerController::FocusChallenges() {
  const Group group = MoveFocusTo(entryList->group);
  if (group->SetCurrent(entryList->views[1])) {
    group->Focus();
  } else {
    group->Select(0);
  }
}

void BoardPointerController::EndTurn() {
  // The prop is pressed only in the board view, and it has the last word: if it refuses, the die
  // in hand, the consumable and the focus all stay as they are.
  if (!boardViewActive || !endTurnProp->Press()) return;
  DropHeld();
  DeselectConsumable();
  // Leaving no focus matters for what follows: FocusBoardIfGamepad and OnRoundChanged give the
  // gamepad a place only when focusGroup is null.
  MoveFocusTo(nullptr);
}

void BoardPointerController::OnArrow(NavDirection direction) {
  if (direction == NavDirection::Up && AllowsArrow(direction)) ShowLineupView();
  if (direction == NavDirection::Down && AllowsArrow(direction)) ShowBoardView();
}

// Holds from the set-up of a tutorial encounter until its board view comes up or its effects have
// run. Before any set-up definitionEffectsApplied is true, so nothing is gated.
bool BoardPointerController::IsTutorialGated() const {
  return RunManager::Instance()->isTutorial && !boardViewActive && !definitionEffectsApplied;
}

Ref<SelectionGroup> BoardPointerController::LineupOrCells() const {
  return lineup->selection->Count() > 0 ? lineup->selection : board->cellSelection;
}

void BoardPointerController::ClearFocus() {
  if (focusGroup) focusGroup->ClearSelection();
}

// The group may be null, which leaves nothing focused; such a caller must not chain a call on the
// result. Passing the current group is allowed, and clears its selection first.
Ref<SelectionGroup> BoardPointerController::MoveFocusTo(Group group) {
  ClearFocus();
  return focusGroup = group;
}

void BoardPointerController::FocusItemOf(Group group, Ref<ISelectableItem> item) {
  MoveFocusTo(group)->SetCurrent(item);
  group->Focus();
}

void BoardPointerController::FocusLineupItem(Ref<ISelectableItem> item) { FocusItemOf(lineup->selection, item); }

void BoardPointerController::FocusBoardCell(Ref<ISelectableItem> item) { FocusItemOf(board->cellSelection, item); }

void BoardPointerController::FocusEntry(Ref<ISelectableItem> item) { FocusItemOf(entryList->group, item); }

void BoardPointerController::FocusConsumable(Ref<ISelectableItem> item) { FocusItemOf(board->objectSelection, item); }

void BoardPointerController::FocusFirstCell() {
  focusGroup = board->cellSelection;
  focusGroup->Select(0);
}

// Does nothing in mouse play, where the pointer does the aiming.
void BoardPointerController::FocusCellForAiming(int index) {
  if (!InGamepadPlay()) return;
  if (focusGroup) focusGroup->DeselectAll();
  focusGroup = board->cellSelection;
  focusGroup->Select(index);
}

void BoardPointerController::FocusBoardIfGamepad() {
  // A group that already has the focus keeps it.
  if (InGamepadPlay() && !focusGroup) MoveFocusTo(board->cellSelection)->Focus();
}

void BoardPointerController::FocusStatusesOrLastEntry() {
  if (statusPanel->HasEntries()) {
    MoveFocusTo(statusPanel->GetSelectionGroup())->Select(0);
  } else {
    MoveFocusTo(entryList->group)->SelectLast();
  }
}

void BoardPointerController::FocusFirstConsumable() {
  if (board->objectSelection->Count() > 0) MoveFocusTo(board->objectSelection)->Select(0);
}

void BoardPointerController::OnLineupNavigateOut(Group, NavDirection direction) {
  if (direction == NavDirection::Up) MoveFocusTo(board->cellSelection)->Select(kCellAboveLineup);
}

void BoardPointerController::OnCellsNavigateOut(Group, NavDirection direction) {
  // The checks on Down and Up keep the focus from landing in an empty group, where no item could
  // be highlighted. Left has no neighbour, so the focus stays on the cells.
  if (direction == NavDirection::Down && lineup->selection->Count() > 0) MoveFocusTo(lineup->selection)->Focus();
  if (direction == NavDirection::Up && entryList->group->Count() > 0) MoveFocusTo(entryList->group)->MoveNext();
  if (direction == NavDirection::Right && relicRow->IsInScene()) MoveFocusTo(relicRow->group)->Focus();
}

void BoardPointerController::OnConsumablesNavigateOut(Group, NavDirection direction) {
  if (direction == NavDirection::Left) FocusStatusesOrLastEntry();
}

void BoardPointerController::OnEntriesNavigateOut(Group, NavDirection direction) {
  // While the tutorial is gated, the focus cannot leave the entries, as each way out could bring
  // up the board view too early.
  if (IsTutorialGated()) return;
  if (direction == NavDirection::Down) MoveFocusTo(board->cellSelection)->Select(1);
  if (direction == NavDirection::Left && rewardPreview->IsPanelActive()) MoveFocusTo(rewardPreview->group)->Focus();
  if (direction != NavDirection::Right) return;
  // Statuses come before consumables on the way right; with neither, the focus stays on the
  // entries.
  if (statusPanel->HasEntries()) {
    MoveFocusTo(statusPanel->GetSelectionGroup())->Select(0);
  } else {
    FocusFirstConsumable();
  }
}

void BoardPointerController::OnRelicsNavigateOut(Group, NavDirection direction) {
  if (direction == NavDirection::Left && relicRow->IsInScene()) MoveFocusTo(board->cellSelection)->Focus();
  if (direction == NavDirection::Right) FocusFirstConsumable();
  if (direction == NavDirection::Up) FocusStatusesOrLastEntry();
}

void BoardPointerController::OnStatusNavigateOut(Group, NavDirection direction) {
  if (direction == NavDirection::Right) {
    FocusFirstConsumable();
  } else if (direction == NavDirection::Down) {
    MoveFocusTo(board->cellSelection)->Select(kCellBesidePotions);
  } else {
    // Up and Left share this branch: both lead to the last entry.
    MoveFocusTo(entryList->group)->SelectLast();
  }
}

void BoardPointerController::OnRewardsNavigateOut(Group, NavDirection direction) {
  if (direction == NavDirection::Right) MoveFocusTo(entryList->group)->Select(0);
}

void BoardPointerController::OnGroupSelectionChanged(Group, bool hasSelection) {
  // The lineup is shared with the map, where hovering a die must leave the camera on the map.
  const auto navigator = Navigator();
  // Without a navigator this screen counts as the current one. Losing a selection does not change
  // the view.
  if (hasSelection && (!navigator || navigator->CurrentScreen() == Ref<UiScreen>(this))) ShowBoardView();
}

void BoardPointerController::OnEntryListChanged() {
  // Moving the focus to the group that has it clears the old selection and focuses the group
  // afresh, now that its entries have changed.
  if (InGamepadPlay() && focusGroup == entryList->group) MoveFocusTo(entryList->group)->Focus();
}

void BoardPointerController::OnRoundChanged(int round) {
  roundDisplay->SetValue(round);
  // Round 1 only sets the display. From round 2 on, a gamepad without focus gets the lineup, or
  // the cells if no dice are left.
  if (round >= 2 && InGamepadPlay() && !focusGroup) MoveFocusTo(LineupOrCells())->Focus();
}

}  // namespace pebblor
