/*
 * Takes a die's body through a throw, from drawing the face to landing and reporting the result,
 * and moves it on and off its cells. Roll draws a face and lands the die directly, or opens the
 * choice panel first and lands from its callback. The animation hooks then report to the die
 * through currentRoll, which ShowRolledFace sets for them. Throws only queue a roll group, so the
 * roll itself comes later from the queue.
 */
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/framework/coroutines/run_and_wait.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/steam_achievements.h"
#include "runlogic/ui/screens/dice/face_choice_panel.h"

namespace pebblor {

void DieActor::Roll(Ref<ThrowGesture> gesture) {
  const Ref<RollRecord> record = gesture.As<RollRecord>();
  if (!record) return;
  record->die = die;
  DrawFace(record);
  // With a face to choose, the die lands on the chosen face and fires that one, not the face drawn for it: the
  // player's pick would otherwise change only what is shown.
  if (record->animatedThrow) {
    // Holds the cell while the player chooses, since Land takes it only after the choice.
    record->targetCell->occupant = this;
    rollPanel->Open(this, record, {this, &DieActor::ApplyAndLand});
  } else {
    ApplyAndLand(record);
  }
}

void DieActor::DrawFace(Ref<RollRecord> record) {
  // A reference into the record, so each filter below changes the record's own list.
  List<int>& allowed = record->allowedFaces;
  allowed = die->GetAllowedFaces(record);
  for (int blocked : die->FacesShowingBlockedRow()) allowed.Remove(blocked);
  // A forced row replaces the list, including what the blocked rows took out. Relics come after it
  // and can still change the result.
  if (record->forcedFaceRow) allowed = die->FacesShowing(record->forcedFaceRow);
  allowed = RelicInventory::Instance()->AdjustAllowedFaces(record, allowed);
  die->ResetFaceOverrides();
  // Guards the draw below against an empty list. With faces 1, 2 and 3 allowed and 2 blocked, two
  // are left to draw from; with nothing left, all faces are back in.
  if (allowed.IsEmpty()) allowed = AllFaceNumbers();
  record->value = allowed[Random::Range(0, allowed.Count())];
}

void DieActor::ApplyAndLand(Ref<RollRecord> record) {
  if (!record->noFaceEffect) die->OnRolled(record);
  if (record->lineupThrow) die->OnRollRecordFlagged(record);
  Land(record);
}

void DieActor::Land(Ref<RollRecord> record) {
  // A roll without face effect only shows its face: the body stays in hand and takes no cell.
  if (!record->noFaceEffect) {
    stateFlags.inHand = false;
    cell = record->targetCell;
    cell->occupant = this;
  }
  ShowRolledFace(record->value, record);
  SetLifted(false);
}

void DieActor::ShowRolledFace(int value, Ref<ThrowGesture> gesture) {
  // Set before the base class shows the face, because the hooks below read it. A gesture that is
  // no RollRecord makes it null, and they then skip the die.
  currentRoll = gesture.As<RollRecord>();
  CharacterModel::ShowRolledFace(value, gesture);
  die->OnFaceShown(GetAnimator(), currentRoll);
}

bool DieActor::IsChoosingFace() const { return currentRoll && currentRoll->animatedThrow; }

void DieActor::OnRollValueShown() {
  CharacterModel::OnRollValueShown();
  // A face that is shown at once, as in the lineup, belongs to no roll, though the last one is still remembered.
  if (currentRoll && currentGesture && !IsChoosingFace()) die->ShowRolledAbility(currentRoll);
}

void DieActor::OnRollAnimationEnded() {
  // While a face is being chosen, the end of an animation doesn't settle the body, so a roll
  // waiting for the landing goes on waiting.
  if (IsChoosingFace()) return;
  CharacterModel::OnRollAnimationEnded();
  FinishRollShow();
}

void DieActor::FinishRollShow() {
  MarkSettled();
  // Placement also ends here, possibly without any roll to report.
  if (currentRoll) die->OnRollShown(currentRoll);
}

void DieActor::TurnToSide(Side side) {
  // Euler angles by side, from Down to Up, and by face.
  static constexpr Vec3 kAngles[][kFaceCount] = {
      {{90, 180, -90}, {-180, 180, -90}, {-180, 270, 0}, {0, 90, 0}, {-90, 0, 90}, {180, 0, 90}},
      {{90, 180, -180}, {-180, 270, -90}, {-180, 0, 0}, {0, 180, 0}, {-90, 0, 180}, {180, 90, 90}},
      {{90, 180, 90}, {-180, 0, -90}, {-180, 90, 0}, {0, -90, 0}, {-90, 0, -90}, {180, -180, 90}}};
  // Keeps both indices within the table; a side such as None leaves the body as it is. Side::Down
  // with face 3 reads row 0, column 2: (-180, 270, 0).
  if (side < Side::Down || side > Side::Up || shownValue < 1 || shownValue > kFaceCount) return;
  body->SetLocalEulerAngles(kAngles[static_cast<int>(side) - static_cast<int>(Side::Down)][shownValue - 1]);
}

void DieActor::TrackStreak(Ref<DieFace> row) {
  const int timesShown = row ? die->CountActiveUsableFaceRows().Get(row) : 0;
  // A null row, or one no usable face shows, leaves the streak untouched, while a row on several
  // faces breaks it.
  if (timesShown == 0) return;
  if (timesShown != 1) {
    streakFace = nullptr;
    streakCount = 0;
  } else if (row != streakFace) {
    streakFace = row;
    streakCount = 1;
  } else {
    // Only repeats are reported: the first showing sets the count to 1, and the same row again
    // reports 2.
    SteamAchievements::Instance()->OnFaceRepeat(++streakCount);
  }
}

void DieActor::TryMoveToCell(Ref<Cell> target) {
  if (target->IsEmpty()) Throw(target, {}, nullptr, false);
}

void DieActor::RequestThrow(const List<Ref<Cell>>& candidates, Ref<GameAction> parent, bool animate) {
  Throw(nullptr, candidates, parent, animate);
}

void DieActor::Throw(Ref<Cell> target, const List<Ref<Cell>>& candidates, Ref<GameAction> parent, bool animate) {
  // A body that can't be played now is put down and nothing is queued.
  if (!stateFlags.IsInteractive()) return SetLifted(false);
  SetAnimatorFlag(false);
  lineup->QueueRollGroup(this, die, {.target = target, .candidates = candidates, .parent = parent, .animate = animate});
}

void DieActor::VacateCell() {
  // The cell may already hold another body, which must keep its place.
  if (cell && cell->occupant == this) cell->occupant = nullptr;
}

bool DieActor::MoveToCell(Ref<Cell> target) {
  // The die can refuse before anything has changed. After that, the old cell is vacated first,
  // because VacateCell works on the cell the body still points to.
  if (!die->QueryHook(target)) return false;
  VacateCell();
  cell = target;
  die->PlaceOnCell(target);
  return true;
}

void DieActor::ReturnToLineup(bool inHand, bool forceLeave) {
  stateFlags.inHand = inHand;
  SetLifted(false);
  // Otherwise the die keeps its cell, and only the hand state, the lift and the marker change.
  if (forceLeave || die->LeavesCellOnReturn()) {
    die->PlaceOnCell(nullptr);
    ClearCell();
  }
  if (alertMarker) SetAlertMarker(false);
}

FloatCoroutine DieActor::LeaveCellRoutine(Ref<GameAction> action) {
  // Waits a single frame at most; the die then leaves without being asked again.
  if (!die->CanLeaveCellNow(action)) co_yield CoroutineScheduler::kWaitForOneFrame;
  co_yield RunAndWait(lineup->ReturnToLineup(this));
}

}  // namespace pebblor
