/*
 * Turns a die's own throw, or a face that calls `QueuePush`, into knocks, blasts and shoves on the
 * cells around it. `AnswerRoll` picks the cells and queues actions under the step it is given, and
 * the results come back later through callbacks such as `OnHit`, `PlayAt` and `OnShoved`. Since
 * the board can change in between, deferred code tests cells and moves again before it uses them.
 * The aim methods sort the cells in reach by whether a die stands there.
 */
#include "runlogic/content/dice/moves/knocking_dice.h"

#include "engine/animation/animator.h"
#include "runlogic/board/actor/animator_bridge.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/presentation/audio/sound_names.h"

namespace pebblor {
namespace {

/// When thrown, knocks against the die that it faces, or at one of its levels against all its neighbours.
template <class Base, int kWideLevel>
class LandingKnocker : public KnockingDie<Base> {
 protected:
  // Runs when the knock's signal finishes. The step is the one that the knock was queued under, so
  // an answer can queue more work beside it.
  virtual void OnHit(Ref<Die> struck, Ref<GameAction> step) = 0;

 private:
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return this->IsOwnThrow(roll); }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    // The struck die is looked up while queuing, so `OnHit` gets the die that stood there at that
    // moment.
    for (Ref<Cell> target : OccupiedOf(ReachFrom(this->cell))) {
      this->StrikeCell(step, target, {this, [this, struck = target->OccupantDie(), step] { OnHit(struck, step); }});
    }
  }

  // A die without a cell reaches nothing, so its throw ends without a knock. With `kWideLevel` 1,
  // as for `DieKind028`, level 1 covers all of `groupCells`, while levels 0 and 2 cover just the
  // faced cell.
  Cells ReachFrom(Ref<Cell> from) const {
    if (!from) return {};
    return this->level == kWideLevel ? from->groupCells : Cells{from->facingCell};
  }

  // Both aim methods measure from the cell they are asked about, not from the die's own, so they
  // also answer for a cell where it does not stand yet.
  Cells GetAimCells(Ref<Cell> target) override { return EmptyOf(ReachFrom(target)); }
  Cells GetAimCellsAlt(Ref<Cell> target) override { return OccupiedOf(ReachFrom(target)); }
};

/// The die that it knocks will not roll the same face next; at level 2 it will roll just that.
class DieKind028 final : public LandingKnocker<DieCategory4, 1> {
  void OnHit(Ref<Die> struck, Ref<GameAction>) override {
    if (level >= 2) {
      struck->SetForcedFace(struck->GetCurrentFace());
    } else {
      struck->SetBlockedFace(struck->GetCurrentFace());
    }
  }
};

/// The die that it knocks rolls again; at level 1 it will not land on that new face next.
class DieKind036 final : public LandingKnocker<DieCategory5, 2> {
  void OnHit(Ref<Die> struck, Ref<GameAction> step) override {
    const Ref<RollAction> roll = struck->QueueRoll(step);
    // The new face is known only once this roll is done. Blocking here in `OnHit` would block the
    // face that the die is about to leave.
    if (level == 1) roll->completion = {this, &DieKind036::BlockAfterRoll};
  }

  void BlockAfterRoll(Ref<RollAction> roll) {
    constexpr float kPauseAfter = 0.2f;
    roll->sourceDie->SetBlockedFace(roll->sourceDie->GetCurrentFace());
    // The cue has no callback and only adds its pause after the roll.
    QueueCue(this, {}, roll, kPauseAfter);
  }
};

}  // namespace

void DieKind041::OnActorSpawned() { effect = SpawnParticles(die_effects::kBlast, GetTransform()); }

void DieKind041::AnswerRoll(Ref<GameAction> step, Ref<RollAction>) {
  if (!cell) return;
  if (level == 1 && !cell->facingCell->IsEmpty()) QueueBlast(cell->facingCell, step);
  // The second roll goes beside the throw, not under it. A blast under the throw would come first and cancel it.
  QueueBlast(cell, level == 2 ? QueueRoll(step)->parent.Lock() : step);
}

// Each blast holds its die off the board until the next turn, and `PlayAt` shows it at the place
// that the action passes in.
void DieKind041::QueueBlast(Ref<Cell> target, Ref<GameAction> parent) {
  QueueDieToDieAction(target, parent,
                      {.releaseMode = ReleaseMode::UntilNextTurn, .callback = {this, &DieKind041::PlayAt}});
}

void DieKind041::PlayAt(Ref<Transform> place) {
  ReplayUprightAt(effect, place);
  for (std::string_view sound : {sounds::kBurst, sounds::kFire}) PlayDieSound(sound, Random::Range(0.9f, 1.1f));
}

Cells DieKind041::GetAimCells(Ref<Cell> target) {
  return level == 1 && target && !HoldsOrdinaryDie(target->facingCell) ? Cells{target->facingCell} : Cells();
}

Cells DieKind041::GetAimCellsAlt(Ref<Cell> target) {
  return level == 1 && target && HoldsOrdinaryDie(target->facingCell) ? Cells{target->facingCell} : Cells();
}

void DieKind050::QueuePush(Ref<ProjectilePath> path, Ref<Cell> neighbour, Ref<Cell> landing, Ref<GameAction> parent,
                           ProjectileCallback onArrived) {
  // The checks sit in a queued step because both dice may have moved or gone by then. `StrikeCell`
  // reads this die's own cell, so that cell must still exist. The knock is queued before the
  // projectile, which puts the hit ahead of the flight.
  QueueStep(parent, [=, this](Ref<GameAction>) {
    if (!cell || neighbour->IsEmpty()) return;
    StrikeCell(parent, neighbour);
    neighbour->occupant->QueueProjectile(landing, 0, parent, {.onArrived = onArrived, .path = path});
  });
}

Cells DieKind050::GetAimCells(Ref<Cell> target) { return EmptyOf(SideCellsOf(target)); }

Cells DieKind050::GetAimCellsAlt(Ref<Cell> target) { return OccupiedOf(SideCellsOf(target)); }

void DieKind057::OnActorSpawned() {
  // Dust and sound wait for the animator's stomp event, so their timing follows the animation and
  // not the action queue.
  actor->animatorBridge->RegisterNamedCallback(body_animator::kStompEvent, {this, &DieKind057::OnStomp});
  effect = SpawnParticles(die_effects::kDust, actor->effectPointA);
}

void DieKind057::OnStomp() {
  if (effect) effect->Play();
  actor->PlaySoundCueA();
}

void DieKind057::OnFaceShown(Ref<Animator> animator, Ref<RollRecord> record) {
  if (record && record->lineupThrow) animator->SetTrigger(body_animator::kFlourishTrigger);
}

void DieKind057::AnswerRoll(Ref<GameAction> step, Ref<RollAction>) {
  // Only a throw from the lineup shoves. A later extra roll leaves the neighbours where they are.
  if (!cell || !lastRoll || !lastRoll->lineupThrow) return;
  Shove(Side::Left, step);
  Shove(Side::Right, step);
  // No still signal closes the shove: one with nothing to play would change nothing, and a die queues none.
}

// For `Side::Left`, `from` is the left neighbour and `beyond` the cell to the left of that one.
// Past the edge `beyond` is null, and the projectile is then queued without a path, since a path
// needs both ends.
void DieKind057::Shove(Side side, Ref<GameAction> step) {
  const Ref<Cell> from = cell->GetNeighbour(side);
  if (!from || from->IsEmpty()) return;
  const Ref<Cell> beyond = from->GetNeighbour(side);
  MoveOptions options{.side = side};
  if (beyond) options.path = PathBetween(ProjectilePathType::Dash, from, beyond);
  if (level == 1) options.onArrived = {this, &DieKind057::OnShoved};
  from->occupant->QueueProjectile(beyond, 0, step, options);
}

void DieKind057::OnShoved(Ref<GameAction> parent, Ref<Cell>, Ref<Cell>, Ref<DieActor> shoved, Ref<GameAction> move) {
  // Whether the move was cancelled is read when this step runs, not at arrival. A die that no
  // longer has a cell does not roll.
  QueueStep(parent, [shoved, move](Ref<GameAction> step) {
    if (!move->Cancelled() && shoved && shoved->die->cell) shoved->die->QueueRoll(step);
  });
}

void DieKind057::QueueScriptedFaces() {
  scriptedFaces.Add({PlainFaceOf(StatusKind::Dew), DieFaceTable::Get(die_faces::kEmberAndDew)});
}

// Takes the oldest entry, so scripted rolls come in the order they were laid down, one entry for
// each call. Two entries thus cover the next two requests for allowed faces.
List<int> DieKind057::TakeScriptedFaces() {
  if (scriptedFaces.IsEmpty()) return {};
  List<int> faceNumbers;
  for (Ref<DieFace> row : scriptedFaces.RemoveAt(0)) faceNumbers.AddRange(FacesShowing(row));
  return Unsealed(*this, faceNumbers);
}

// An entry is used up even when it yields no unsealed face, and the normal rules then decide.
// Otherwise the scripted faces replace those rules entirely.
List<int> DieKind057::GetAllowedFaces(Ref<RollRecord> record) {
  const List<int> scripted = TakeScriptedFaces();
  return scripted.IsEmpty() ? Die::GetAllowedFaces(record) : scripted;
}

Cells DieKind057::GetAimCells(Ref<Cell> target) { return EmptyOf(SideCellsOf(target)); }

Cells DieKind057::GetAimCellsAlt(Ref<Cell> target) { return OccupiedOf(SideCellsOf(target)); }

// `DieKind028` and `DieKind036` are local to this file, so other code can reach them only through
// this table.
void AddKnockingDice(DieTable& table) {
  table.Add<DieKind028>("DieKind028");
  table.Add<DieKind036>("DieKind036");
  table.Add<DieKind041>("DieKind041");
  table.Add<DieKind050>("DieKind050");
  table.Add<DieKind057>("DieKind057");
}

}  // namespace pebblor
