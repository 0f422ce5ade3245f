#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/coroutine.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/board_layers.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/screen_navigator.h"
#include "runlogic/input/arc_preview.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/rules/objects/board_footprint_tile.h"
#include "runlogic/rules/objects/reactive_board_object.h"
#include "runlogic/rules/objects/sprite_board_object.h"
#include "runlogic/rules/overlays/cell_overlay.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/scene_adapters/board_info_adapters.h"

namespace pebblor {
namespace {

/// How far from the camera the pointer is taken to be when it is over nothing.
constexpr float kPointerDepth = 2;
constexpr float kRayLength = 5;
/// No arc is drawn to a pointer this close to what it starts from.
constexpr float kLeastAimDistance = 0.1f;
/// How long the pointer may pause on its way from a die to the die's sheet before the sheet goes.
constexpr float kSheetApproachPause = 0.25f;
/// How far, in the sheet's units, a way to the sheet may aim beside it: a hand's path is not straight.
constexpr float kSheetApproachSlack = 60;
/// A pointer that has moved less than this since it left the die has not yet shown where it goes.
constexpr float kLeastSheetApproach = 4;
/// How long the wait note stands at the least, in seconds: a click refused in the very last moment of the fight's
/// working out would otherwise see its note go before it is drawn, where frames come slowly.
constexpr float kLeastWaitNoteSight = 1.5f;

/// Whether a way from `from` along `way`, straight on, passes through `area`.
bool AimsAt(Vec2 from, Vec2 way, const Rect& area) {
  float nearest = 0;
  float farthest = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 2; ++axis) {
    const float low = area.Min()[axis] - from[axis];
    const float high = area.Max()[axis] - from[axis];
    if (std::abs(way[axis]) < 1e-6f) {
      if (low > 0 || high < 0) return false;
      continue;
    }
    const float first = low / way[axis];
    const float second = high / way[axis];
    nearest = std::max(nearest, std::min(first, second));
    farthest = std::min(farthest, std::max(first, second));
  }
  return nearest <= farthest;
}

float DistanceOutside(const Rect& area, Vec2 point) {
  return glm::length(glm::max(glm::max(area.Min() - point, point - area.Max()), Vec2(0)));
}

Vec3 PointerPoint() {
  const Vec2 mouse = Input::MousePosition();
  return Camera::Main()->ScreenToWorldPoint({mouse.x, mouse.y, kPointerDepth});
}

template <class T>
Ref<T> UnderPointer(int mask, std::string_view tag) {
  const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::MousePosition()), kRayLength, mask);
  return hit && hit->collider->GetGameObject()->tag == tag ? hit->collider->GetComponent<T>() : nullptr;
}

Ref<Cell> CellUnderPointer() { return Board::CellAtScreenPoint(Input::MousePosition()); }

bool TakesConsumables(Ref<Cell> cell) { return !cell || !cell->overlay || cell->overlay->AllowsDiePick(); }

/// Whether a click on the cell uses the item in hand there now: the fight takes clicks, and a lesson's arrow, if one
/// is out, marks this cell.
bool ConsumableGoesOnto(Ref<Cell> cell) {
  const Ref<GameManager> game = GameManager::Instance();
  return TakesConsumables(cell) && game->CanInteract() && game->GateLetsBy(cell->GetGameObject());
}

Vec3 PositionOf(Ref<Component> thing) { return thing->GetTransform()->Position(); }

/// Whether a lesson holds the player, as a guided run does between its lessons no more than an ordinary run.
bool IsHeldByLesson() { return GameManager::Instance()->tutorialRestricted; }

/// Whether a lesson lets a click on the cell by: the lesson's gate is open, its arrow marks the cell, or a message
/// that came amid play lets throws by.
bool LessonLetsThrowOnto(Ref<Cell> cell) { return GameManager::Instance()->LetsThrowOnto(cell->GetGameObject()); }

/// While the fight still works out what came before, such as the knocks and extra throws that follow a throw, nothing
/// can be thrown onto the board yet.
bool IsInputHeldBack() { return !GameManager::Instance()->CanInteract(); }

}  // namespace

void BoardPointerController::Update() {
  if (std::exchange(openingPending, false)) ApplyDefinitionEffectsOnce();
  WakeRestingPointer();
  FollowAwaitingSheet();
  FollowWaitNote();
  if (!pointerEnabled) return;
  CarryOutKeptThrow();
  ShowCellsWaiting(IsAimingAtCells() && IsInputHeldBack());
  if (Time::Scale() < 1 || InputManager::Instance()->GamepadMode()) return;
  if (IsAimingDie() && keptThrowCell) {
    // The aim stays on the cell that the kept throw goes to, wherever the pointer goes meanwhile.
    AimHeldDieAt(keptThrowCell);
  } else if (IsAimingDie()) {
    if (IsPointerAwayFrom(heldDie)) AimHeldDieAtPointer();
  } else if (selectedConsumable && !selectedConsumable->used) {
    if (IsPointerAwayFrom(selectedConsumable)) AimConsumableAtPointer();
  } else {
    ClearHover();
  }
}

bool BoardPointerController::ThrowsAt(Vec2 screenPoint) const {
  if (!shownState || !pointerEnabled || !IsAimingDie() || IsInputHeldBack()) return false;
  // Only a press that reaches the board: one on a sheet or a panel over it is theirs.
  const Ref<GameObject> picked = EventSystem::Pick(screenPoint);
  if (!picked || !(picked->GetComponentInParent<Cell>() || picked->GetComponentInParent<DieActor>())) return false;
  const Ref<Cell> cell = Board::CellAtScreenPoint(screenPoint);
  return cell && CanPlaceHeldDie(cell);
}

bool BoardPointerController::IsAimingDie() const { return heldDie && !heldDie->cell; }

bool BoardPointerController::IsAimingAtCells() const {
  return IsAimingDie() || (selectedConsumable && !selectedConsumable->used && !selectedConsumable->TargetsDice());
}

void BoardPointerController::ShowCellsWaiting(bool waiting) {
  if (waiting == cellsWaiting) return;
  cellsWaiting = waiting;
  for (Ref<Cell> cell : board->cells) cell->SetWaiting(waiting);
  // The pad's aim stands still on its cell, and takes the change only from here.
  if (hoveredCell && InputManager::Instance()->GamepadMode()) HighlightCell(hoveredCell, true);
}

void BoardPointerController::OnCellRefused(Ref<Cell> cell) {
  // A click that would have done something is answered, so that the player knows to try again once the cells light up.
  if (!heldDie && !HasSelectedObject() && cell->IsEmpty()) return;
  // A throw onto a free cell waits for the board instead: where the fight's work after a throw lasts longer than a
  // player waits, every throw that followed it was lost.
  if (IsAimingDie() && CanPlaceHeldDie(cell)) {
    keptThrowCell = cell;
    keptThrowFreeFrame = -1;
  } else {
    PlayEffect(sounds::kRefusal);
  }
  ShowWaitNote();
}

void BoardPointerController::ShowWaitNote() {
  if (!waitNote) return;
  waitNote->GetGameObject()->SetActive(true);
  waitNoteShownAt = Time::UnscaledNow();
  FollowWaitNote();
}

void BoardPointerController::CarryOutKeptThrow() {
  if (!keptThrowCell) return;
  if (!shownState || IsInputHeldBack()) {
    keptThrowFreeFrame = -1;
    return;
  }
  if (keptThrowFreeFrame < 0) keptThrowFreeFrame = Time::FrameCount();
  if (Time::FrameCount() == keptThrowFreeFrame) return;
  const Ref<Cell> cell = std::exchange(keptThrowCell, nullptr);
  if (!IsAimingDie() || !CanPlaceHeldDie(cell)) {
    // What the fight did meanwhile took the cell, or the die: the die stays in hand, and the player is told.
    PlayEffect(sounds::kRefusal);
    ShowWaitNote();
    return;
  }
  // A message that came amid play lets a throw by with its gate shut, as it does a click on the cell: the kept throw
  // goes by it too, rather than be refused for a gate that the player's own click would have passed.
  const bool fightTakesIt = RunManager::Instance()->encounterState == EncounterState::Running && cell->clickable;
  if (GameManager::Instance()->HoldsClicksBack() && fightTakesIt && LessonLetsThrowOnto(cell)) {
    return OnCellSubmitted(cell);
  }
  // The same way as a click now, through the lesson's gate.
  cell->Submit(true);
}

void BoardPointerController::FollowWaitNote() {
  // How far the note stands above the pointer's tip, in the canvas's units, so as to leave the aimed cell in sight.
  constexpr Vec2 kAbovePointer{0, 48};
  if (!waitNote || !waitNote->GetGameObject()->ActiveSelf()) return;
  const bool read = Time::UnscaledNow() - waitNoteShownAt >= kLeastWaitNoteSight;
  if (!shownState || (!IsInputHeldBack() && !keptThrowCell && read)) return HideWaitNote();
  // A pad aims from the cell in focus, where no pointer stands.
  const bool onFocus = InputManager::Instance()->GamepadMode() && hoveredCell;
  const Vec2 aim = onFocus ? Vec2(Camera::Main()->WorldToScreenPoint(PositionOf(hoveredCell))) : Input::MousePosition();
  const auto parent = waitNote->Parent().As<RectTransform>();
  const std::optional<Vec2> at = parent ? parent->ScreenToLocal(aim) : std::nullopt;
  if (at) waitNote->SetLocalPosition(Vec3(*at + kAbovePointer, 0));
}

void BoardPointerController::HideWaitNote() {
  if (waitNote) waitNote->GetGameObject()->SetActive(false);
}

bool BoardPointerController::IsPointerAwayFrom(Ref<Component> target) {
  const Vec3 offset = PositionOf(target) - PointerPoint();
  const bool away = std::hypot(offset.x, offset.z) > kLeastAimDistance;
  arc->SetActiveIfChanged(away);
  return away;
}

void BoardPointerController::AimHeldDieAtPointer() {
  if (const Ref<Cell> cell = CellUnderPointer()) {
    AimHeldDieAt(cell);
    return;
  }
  ForgetHoveredCell();
  AimArc(heldDie, PointerPoint(), false);
  board->ClearMarks();
  board->ClearAltMarks();
}

void BoardPointerController::AimHeldDieAt(Ref<Cell> cell) {
  if (cell != hoveredCell) {
    ForgetHoveredCell();
    hoveredCell = cell;
    cell->SetPointerParticles(true);
    board->ShowMarks(heldDie->die->GetAimCells(cell));
    board->ShowAltMarks(heldDie->die->GetAimCellsAlt(cell));
  }
  // Red only where a click throws now: not while the fight holds input back, when a throw waits for the board, nor
  // where a lesson turns it away.
  AimArc(heldDie, PositionOf(cell), CanPlaceHeldDie(cell) && !IsInputHeldBack() && LessonLetsThrowOnto(cell));
}

void BoardPointerController::AimConsumableAtPointer() {
  if (selectedConsumable->TargetsDice()) {
    const auto actor = UnderPointer<DieActor>(board_layers::kDiceMask, board_layers::kDieTag);
    hoveredDie = actor;
    if (actor && (actor->cell || selectedConsumable->CanTargetLineupDice())) {
      AimArc(selectedConsumable, PositionOf(actor), TakesConsumables(actor->cell));
      return;
    }
  } else if (const Ref<Cell> cell = CellUnderPointer()) {
    hoveredCell = cell;
    AimArc(selectedConsumable, PositionOf(cell), ConsumableGoesOnto(cell));
    return;
  }
  ForgetHoveredCell();
  AimArc(selectedConsumable, PointerPoint(), false);
}

void BoardPointerController::AimArc(Ref<Component> from, Vec3 to, bool valid) {
  arc->SetActiveIfChanged(true);
  arc->valid = valid;
  arc->SetPoints(PositionOf(from), to);
}

bool BoardPointerController::CanPlaceHeldDie(Ref<Cell> cell) const {
  const Ref<Die> die = heldDie->die;
  return cell->IsEmpty() && die->tags.Contains(cell->zone) && heldDie->stateFlags.IsInteractive() &&
         (!cell->overlay || cell->overlay->AllowsDie(die)) && die->CanTargetCell(cell);
}

void BoardPointerController::HighlightCell(Ref<Cell> cell, bool focused) {
  if (focused && IsAimingDie()) {
    AimHeldDieAt(cell);
  } else if (focused && selectedConsumable) {
    const bool lacksDie = selectedConsumable->TargetsDice() && cell->IsEmpty();
    AimArc(selectedConsumable, PositionOf(cell), !lacksDie && ConsumableGoesOnto(cell));
  } else {
    ClearHover();
  }
}

void BoardPointerController::ForgetHoveredCell() {
  if (hoveredCell) hoveredCell->SetPointerParticles(false);
  hoveredCell = nullptr;
}

void BoardPointerController::ClearHover() {
  arc->SetActiveIfChanged(false);
  ForgetHoveredCell();
  hoveredDie = nullptr;
  board->ClearMarks();
  board->ClearAltMarks();
}

void BoardPointerController::Hold(Ref<DieActor> actor) {
  if (heldDie != actor) LowerHeldDie();
  heldDie = actor;
  actor->SetLifted(true);
}

void BoardPointerController::LowerHeldDie() {
  if (heldDie) heldDie->SetLifted(false);
  heldDie = nullptr;
  keptThrowCell = nullptr;
}

void BoardPointerController::DropHeld() {
  if (!heldDie) return;
  LowerHeldDie();
  dieInfo->Close();
  ClearHover();
}

void BoardPointerController::PutHeldDown() {
  if (heldDie) ++heldDiePutDown;
  DropHeld();
}

void BoardPointerController::ReleaseBoardObject() {
  if (selectedBoardObject) selectedBoardObject->SetHighlight(false);
  selectedBoardObject = nullptr;
  if (board) board->ShowFreeFootprints(false);
}

void BoardPointerController::OnBoardObjectReleased(Ref<Object> source) {
  const Ref<BoardFootprintTile> tile = source.As<BoardFootprintTile>();
  // A taken tile blocks the release, and the object stays in hand.
  if (!selectedBoardObject || !tile || tile->occupied) return;
  const Ref<ReactiveBoardObject> object = selectedBoardObject;
  ReleaseBoardObject();
  // The release is where an object in hand comes down: nothing else stands it on the board.
  object->PlaceOn({tile});
}

void BoardPointerController::ReleaseConsumable() {
  if (selectedConsumable) selectedConsumable->SetSelected(false);
  selectedConsumable = nullptr;
}

void BoardPointerController::DeselectConsumable() {
  ReleaseConsumable();
  statusPanel->Show(nullptr);
  ClearHover();
}

void BoardPointerController::OnCellSubmitted(Ref<Cell> cell) {
  if (selectedBoardObject && !heldDie && !selectedConsumable) {
    // The tile lies beside the cell, so a click or a press on the cell stands for one on its tile.
    if (const Ref<BoardFootprintTile> tile = board->FootprintTileOf(cell)) tile->OnClicked();
  } else if (selectedConsumable && !heldDie) {
    const bool used = selectedConsumable->TargetsDice() ? selectedConsumable->TryUseOnDie(cell->occupant)
                                                        : selectedConsumable->TryUseOnCell(cell);
    if (!used) return;
    HideWaitNote();
    ReleaseConsumable();
    ClearHover();
    FocusBoardIfGamepad();
  } else if (!cell->IsEmpty()) {
    cell->occupant->OnTappedWith(true);
    ClearHover();
  } else if (heldDie && CanPlaceHeldDie(cell)) {
    lineup->RequestRoundAdvance();
    heldDie->TryMoveToCell(cell);
    HideWaitNote();
    DropHeld();
    // The sheet of a die on its way says nothing of what is in hand. It goes even while a lesson keeps the cross from
    // being pressed, for it is the game and not the player that puts it away here.
    dieInfo->CloseNow();
    if (focusGroup) focusGroup->DeselectAll();
    focusGroup = nullptr;
  }
}

void BoardPointerController::ReleaseOnDieCell(Ref<DieActor> actor) {
  // A die hides most of its cell, so a press on it stands for one on the spot beside it, and it stays put.
  actor->SetLifted(false);
  if (const Ref<BoardFootprintTile> tile = board->FootprintTileOf(actor->cell)) tile->OnClicked();
}

void BoardPointerController::OnLineupDieSubmitted(Ref<Die> die, Ref<DieActor> actor) {
  // Before the first fight the scene tutorial has the player open the companion's sheet from the lineup, and a die
  // that cannot be thrown there should still say what it is, so outside a fight a click shows the sheet.
  if (RunManager::Instance()->encounterState != EncounterState::Running) return ToggleSheetOutsideFight(die);
  if (!die) {
    arc->SetActiveIfChanged(false);
    DropHeld();
    return;
  }
  if (!actor) return;
  if (selectedBoardObject && actor->cell) return ReleaseOnDieCell(actor);

  if (selectedConsumable) {
    const bool used = selectedConsumable->TryUseOnDie(actor);
    DeselectConsumable();
    if (used) actor->SetLifted(false);
    FocusBoardIfGamepad();
    if (used) return;
  }
  ReleaseBoardObject();
  Hold(actor);
  if (IsAimingDie()) FocusCellForAiming(kCellAboveLineup);
  OpenDieInfo(die);
}

void BoardPointerController::ToggleSheetOutsideFight(Ref<Die> die) {
  // The body stays in its slot.
  lineup->ReleaseHeld();
  if (!die) return;
  if (IsSheetPinned() && dieInfo->CurrentDie() == die) {
    dieInfo->Close();
    return;
  }
  pinnedDie = die;
  sheetFollowsPointer = false;
  dieInfo->ShowDie(die);
  dieInfo->Open(true);
  // A lesson that still holds the player back let the tap through for a look only (see `DieActor::OnTappedWith`).
  dieInfo->closesFreely = GameManager::Instance()->tutorialRestricted;
}

void BoardPointerController::ReleasePinnedSheet() {
  // A sheet clicked open before the fight would otherwise stay over the board, where a click picks dice up.
  if (IsSheetPinned()) dieInfo->CloseNow();
  pinnedDie = nullptr;
}

bool BoardPointerController::IsSheetPinned() const {
  return pinnedDie && dieInfo->IsOpen() && dieInfo->CurrentDie() == pinnedDie;
}

void BoardPointerController::OnLineupDieFocused(Ref<Die> die, Ref<DieActor> actor) {
  // The lineup also stands on the map and beside other screens, where a hovered die must not pull the camera to the
  // board.
  if (const auto navigator = Navigator(); navigator && navigator->CurrentScreen() != Ref<UiScreen>(this)) return;
  // A sheet that a click opened stays while the pointer passes on.
  if (!die) {
    dieUnderRestingPointer = nullptr;
    if (IsSheetPinned()) return;
    // Closed at once, the sheet could never be used by mouse: its buttons and its icons' tooltips lie beyond the die.
    // It waits for the pointer instead, in a guided run too, except while a lesson holds the player: its own arrow
    // then points at the sheet's buttons where it wants them.
    if (dieInfo->IsOpen() && !IsHeldByLesson() && !InputManager::Instance()->GamepadMode()) {
      sheetAwaitsPointer = true;
      pointerReachedSheet = IsPointerOnSheet();
      lastApproachTime = Time::UnscaledNow();
      return;
    }
    // A sheet that the pointer brought up goes with it, also while a lesson refuses the player's own presses on the
    // cross: otherwise a die that lands under the pointer after its throw leaves its sheet open for the rest of the
    // lesson. A sheet that a pick-up or a lesson opened obeys the lesson as before.
    if (sheetFollowsPointer) {
      dieInfo->CloseNow();
    } else {
      dieInfo->Close();
    }
    return;
  }
  sheetAwaitsPointer = false;
  // The screen stays current under the fight's result, where its dice are still in view but its sheet has closed.
  if (!shownState) return;
  if (IsSheetPinned() && dieInfo->CurrentDie() == die) return;
  if (pointerResting && !InputManager::Instance()->GamepadMode()) {
    dieUnderRestingPointer = actor;
    return;
  }
  const bool wasOpen = dieInfo->IsOpen();
  OpenDieInfo(die);
  sheetFollowsPointer = !wasOpen;
  if (!selectedConsumable) return;
  AimArc(selectedConsumable, PositionOf(actor),
         selectedConsumable->TargetsDice() && selectedConsumable->CanTargetLineupDice());
}

void BoardPointerController::FollowAwaitingSheet() {
  if (!sheetAwaitsPointer) {
    // Taken while the pointer is still on the die, so that the way it goes from there can be told.
    if (dieInfo->IsOpen()) NoteWhereThePointerLeavesFrom();
    return;
  }
  if (!dieInfo->IsOpen()) {
    sheetAwaitsPointer = false;
    return;
  }
  // A lesson that comes up meanwhile takes the sheet away, as it would have gone with the pointer.
  if (IsHeldByLesson()) {
    sheetAwaitsPointer = false;
    dieInfo->CloseNow();
    return;
  }
  if (IsPointerOnSheet()) {
    pointerReachedSheet = true;
    return;
  }
  const bool pressedElsewhere =
      Input::GetMouseButtonDown(MouseButton::Left) || Input::GetMouseButtonDown(MouseButton::Right);
  // The sheet of the die in hand stays while it is aimed, until the throw.
  const bool aimingShownDie = IsAimingDie() && heldDie->die == dieInfo->CurrentDie();
  if (!pointerReachedSheet && !pressedElsewhere && (aimingShownDie || IsHeadingForSheet())) return;
  sheetAwaitsPointer = false;
  dieInfo->Close();
}

void BoardPointerController::NoteWhereThePointerLeavesFrom() {
  const std::optional<Vec2> pointer = PointerOnSheetPlane();
  if (!pointer) return;
  leftDieAt = *pointer;
  nearestToSheet = DistanceOutside(RectTransform::Of(dieInfo)->GetRect(), *pointer);
}

bool BoardPointerController::IsHeadingForSheet() {
  const std::optional<Vec2> pointer = PointerOnSheetPlane();
  if (!pointer) return false;
  const Rect sheet = RectTransform::Of(dieInfo)->GetRect();
  const Vec2 slack(kSheetApproachSlack);
  const Vec2 way = *pointer - leftDieAt;
  if (glm::length(way) >= kLeastSheetApproach &&
      !AimsAt(leftDieAt, way, Rect::FromMinMax(sheet.Min() - slack, sheet.Max() + slack))) {
    return false;
  }
  const float now = Time::UnscaledNow();
  const float distance = DistanceOutside(sheet, *pointer);
  if (distance < nearestToSheet) {
    nearestToSheet = distance;
    lastApproachTime = now;
  }
  return now - lastApproachTime <= kSheetApproachPause;
}

std::optional<Vec2> BoardPointerController::PointerOnSheetPlane() const {
  return RectTransform::Of(dieInfo)->ScreenToLocal(Input::MousePosition());
}

bool BoardPointerController::IsPointerOnSheet() const {
  const auto hit = Canvas::HitTestAll(Input::MousePosition());
  return hit && hit->element->IsChildOf(dieInfo->GetTransform());
}

void BoardPointerController::WakeRestingPointer() {
  // How far, in screen pixels, the pointer moves before it counts as the player's own.
  constexpr float kRestingReach = 3;
  if (!pointerResting || glm::length(Input::MousePosition() - restingPointer) <= kRestingReach) return;
  pointerResting = false;
  const Ref<DieActor> actor = std::exchange(dieUnderRestingPointer, nullptr);
  if (actor && actor->die) OnLineupDieFocused(actor->die, actor);
}

void BoardPointerController::OnBoardObjectSelected(Ref<ReactiveBoardObject> object) {
  dieInfo->Close();
  if (!object) return;
  ReleaseConsumable();
  LowerHeldDie();
  const bool wasSelected = object == selectedBoardObject;
  ReleaseBoardObject();
  if (wasSelected) return;
  selectedBoardObject = object;
  object->SetHighlight(true);
  board->ShowFreeFootprints(true);
}

void BoardPointerController::OnConsumableSelected(Ref<SpriteBoardObject> consumable) {
  dieInfo->Close();
  if (!consumable || consumable->used) return;
  ReleaseBoardObject();
  LowerHeldDie();
  const bool wasSelected = consumable == selectedConsumable;
  ReleaseConsumable();
  if (wasSelected) {
    statusPanel->Show(nullptr);
    return;
  }
  selectedConsumable = consumable;
  consumable->SetSelected(true);
  statusPanel->Show(consumable);
  FocusCellForAiming(kCellBesidePotions);
}

void BoardPointerController::OnConsumableHovered(Ref<SpriteBoardObject> consumable) {
  if (!HasSelectedObject() && !consumable->used) statusPanel->Show(consumable);
}

void BoardPointerController::OnConsumableUnhovered(Ref<SpriteBoardObject>) {
  if (!selectedConsumable) statusPanel->Show(nullptr);
}

}  // namespace pebblor
