/*
 * Moves the dice on either side of a thrown die, pushing them outward or sending them across it.
 * `AnswerRoll` reads the side cells and queues projectiles under the throw's step. The pushing
 * dice do so only for a throw from the lineup, so an extra roll does not push again. A neighbour
 * of a stomping die that has no room gets a short tween outside the queue instead. The crossing
 * die uses one test, `CanJuggleAt`, both to accept a throw and to answer it.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "runlogic/board/actor/animator_bridge.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/lessons/lesson_dice.h"
#include "runlogic/content/dice/reacting_die.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/framework/json_lookup_table.h"
#include "runlogic/tutorial/encounter_tutorial.h"

namespace pebblor {
namespace {

constexpr Side kBothSides[] = {Side::Left, Side::Right};

// `IsTaken` and `IsFree` are both false for a missing cell, so neither is the opposite of the
// other. The tests below rely on this at the edge of the board.
bool IsTaken(Ref<Cell> cell) { return cell && !cell->IsEmpty(); }

bool IsFree(Ref<Cell> cell) { return cell && cell->IsEmpty(); }

/// When thrown, pushes the dice to its left and right one cell outward, where there is room.
class DieKind104 final : public ReactingDie<> {
  static constexpr float kPushSeconds = 0.2f;

  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    if (!cell || !lastRoll || !lastRoll->lineupThrow) return;
    for (Side side : kBothSides) {
      const Ref<Cell> beside = cell->GetNeighbour(side);
      // Each side is judged alone, so a blocked die on the left does not stop the push on the
      // right. A die moves only into a cell that exists and is empty.
      if (!IsTaken(beside) || !IsFree(beside->GetNeighbour(side))) continue;
      beside->occupant->QueueProjectile(beside->GetNeighbour(side), kPushSeconds, step);
    }
  }
};

/// Lands with a stomp that shoves the dice to its left and right one cell outward, or jostles those that have no room.
class StompingDie : public ReactingDie<> {
 protected:
  // Called in place of any shove when neither side holds a die. A missing side cell counts as
  // holding none.
  virtual void OnLandedAlone() {}

 private:
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }

  void OnFaceShown(Ref<Animator> animator, Ref<RollRecord> record) override {
    if (record && record->lineupThrow) animator->SetTrigger(body_animator::kFlourishTrigger);
  }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    if (!cell || !lastRoll || !lastRoll->lineupThrow) return;
    if (!IsTaken(cell->leftCell) && !IsTaken(cell->rightCell)) return OnLandedAlone();
    for (Side side : kBothSides) {
      if (const Ref<Cell> beside = cell->GetNeighbour(side); IsTaken(beside)) Shove(beside, side, step);
    }
  }

  static void Shove(Ref<Cell> from, Side side, Ref<GameAction> step) {
    const Ref<Cell> beyond = from->GetNeighbour(side);
    // A missing cell and an occupied one both end in a jostle, so the path below has two real
    // ends.
    if (!IsFree(beyond)) return Jostle(from, side);
    from->occupant->QueueProjectile(beyond, 0, step, {.path = PathBetween(ProjectilePathType::Dash, from, beyond)});
  }

  // These tweens start at once and nothing in the action queue waits for them.
  static void Jostle(Ref<Cell> place, Side side) {
    constexpr std::string_view kCurve = "Jostle";
    constexpr float kDistance = 0.07f;
    constexpr float kMoveSeconds = 0.2f;
    constexpr float kTiltDegrees = 30;
    constexpr float kTiltSeconds = 0.3f;

    const std::optional<Curve> thereAndBack = JsonLookupTable::Instance()->Get(kCurve);
    // The tweens aim at the shifted place and the tilted angle, and no second tween undoes them.
    // Without the curve the body is therefore not moved at all.
    if (!thereAndBack) return;
    const Vec3 outward = side == Side::Left ? kLeft : kRight;
    const Ref<Transform> body = place->occupant->CachedTransform();
    // Measured from the cell's stand point and not from the body's present position, so repeated
    // jostles do not add up to a drift.
    Tweens::Move(body, place->standPoint->Position() + outward * kDistance, kMoveSeconds)->SetEase(*thereAndBack);
    // The tilt follows the side: an `outward.x` of -1 gives +30 degrees, and 1 gives -30.
    Tweens::Rotate(body, Vec3(0, 0, -outward.x * kTiltDegrees), kTiltSeconds)->SetEase(*thereAndBack);
  }
};

/// Shoves its side neighbours outward.
class DieKind158 final : public StompingDie {};

/// The same in the first run, whose guide steps in when the player keeps throwing it where it shoves nobody.
class DieKind164 final : public StompingDie {
  // Counts before it reports, so the first lone landing sends 1. A landing that does shove
  // somebody leaves the count as it is, which makes it a total and not a streak.
  void OnLandedAlone() override { EncounterTutorial::Instance()->NotifyCountB(++loneLandings); }
  void OnFacesRefreshed() override { TintBodyOf(*this); }

  int loneLandings = 0;
};

/// Thrown between two dice, has them change places and roll. At level 1 a single die crosses over too.
class DieKind129 final : public ReactingDie<DieCategory4> {
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll) && CanJuggleAt(cell); }

  // Both side cells must exist even at level 1, because a single die needs the opposite cell to
  // land on. With a die on the left only, level 1 passes and the other levels do not.
  bool CanJuggleAt(Ref<Cell> middle) const {
    if (!middle || !middle->leftCell || !middle->rightCell) return false;
    const bool left = IsTaken(middle->leftCell);
    const bool right = IsTaken(middle->rightCell);
    return level == 1 ? left || right : left && right;
  }

  static MoveOptions Arc(Ref<Cell> from, Ref<Cell> to) {
    return {.onArrived = &RollOnArrival, .path = PathBetween(ProjectilePathType::Arc, from, to)};
  }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    // Asked again here, since a neighbour may have left after the throw was accepted. From here on
    // both side cells exist, and at most one of them is empty.
    if (!CanJuggleAt(cell)) return;
    const Ref<Cell> left = cell->leftCell;
    const Ref<Cell> right = cell->rightCell;
    if (left->IsEmpty()) {
      right->occupant->QueueProjectile(left, 0, step, Arc(right, left));
    } else if (right->IsEmpty()) {
      left->occupant->QueueProjectile(right, 0, step, Arc(left, right));
    } else {
      // The two moves travel as one action. Queued one after the other, the first die would head
      // for a cell that the second still holds.
      const Ref<GroupSignalAction> swap = New<GroupSignalAction>();
      swap->projectiles = {left->occupant->CreateProjectile(right, 0, Arc(left, right)),
                           right->occupant->CreateProjectile(left, 0, Arc(right, left))};
      step->EnqueueChild(swap);
    }
  }

  /// The side cells on which nobody would move.
  Cells GetAimCells(Ref<Cell> target) override {
    if (!target) return {};
    const Cells moving = GetAimCellsAlt(target);
    // At the end of a row nobody can cross, so the one side cell that exists is listed whoever
    // stands on it.
    const bool atRowEnd = !target->leftCell || !target->rightCell;
    return Cells{target->rightCell, target->leftCell}.Where(
        [&](Ref<Cell> side) { return side && (atRowEnd || !moving.Contains(side)); });
  }

  Cells GetAimCellsAlt(Ref<Cell> target) override {
    if (!target || (level != 1 && !CanJuggleAt(target))) return {};
    // `IsTaken` also drops the null entries.
    return Cells{target->leftCell ? target->rightCell : nullptr, target->leftCell}.Where(IsTaken);
  }
};

}  // namespace

void AddPushingDice(DieTable& table) {
  table.Add<DieKind104>("DieKind104");
  table.Add<DieKind129>("DieKind129");
  table.Add<DieKind158>("DieKind158");
  table.Add<DieKind164>("DieKind164");
}

}  // namespace pebblor
