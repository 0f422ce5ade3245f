/*
 * Sends dice from the board back to the lineup, mostly in answer to a throw, by queueing
 * QueueDieValue. Since a reaction and its queued step are apart in time, several kinds repeat
 * their test before they act. Those limited to one return per turn or per fight set a flag before
 * queueing it, and ClearFaceOverrides resets that flag. DieKind095 also remembers the cells it has
 * visited, refuses them as targets and marks them on the board.
 */
#include "runlogic/content/dice/rolls/recalling_dice.h"

#include "engine/core/text.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/rules/ability.h"

namespace pebblor {
namespace {

constexpr float kPauseBeforeReturn = 0.5f;

/// When thrown, sends every other die on the board back to the lineup; at level 1 only those with a sealed face.
class DieKind062 final : public ReactingDie<DieCategory3> {
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    if (!lastRoll) return;
    // Leaving out its own cell keeps the thrown die on the board.
    for (Ref<Die> other : Board::OrdinaryDiceOn(CellsExcept(lastRoll->board->cells, cell))) {
      if (level != 1 || other->HasSealedFaces()) other->QueueDieValue(step);
    }
  }
};

/// Runs back to the lineup when a die is thrown next to it; at level 2 also from a seal, which then misses.
class DieKind100 final : public ReactingDie<DieCategory5> {
  static constexpr std::string_view kShieldLine = "Shield";

  // Tested when the roll happens and again when the queued step runs, as the roll may be cancelled
  // or the die gone by then. Whether the roll was next to the die is tested only the first time.
  bool IsStartledBy(Ref<RollAction> roll) { return !roll->Cancelled() && cell && IsOthersThrow(roll); }
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsStartledBy(roll) && IsBeside(roll->targetCell); }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override {
    if (IsStartledBy(roll)) Flee(step, {});
  }

  bool CanPreReactToDieRow(Ref<DieRowAction> seal) override { return cell && level == 2 && seal->targetDie == this; }

  // Cancels the seal at once, before it can take effect, and queues the flight under it. The step
  // repeats the targeting test, which does not look at cancellation, so cancelling the seal here
  // does not stop the flight.
  void BeforeSeal(Ref<DieRowAction> seal) override {
    seal->SetCancelled(true);
    QueueStep(seal, [this, seal](Ref<GameAction> step) {
      if (CanPreReactToDieRow(seal)) Flee(step, kShieldLine);
    });
  }

  // The shake is queued ahead of the return, so it plays while the die is still on its cell. The
  // line is kept as a view and read later, so pass only text that outlives the queue, such as a
  // constant.
  void Flee(Ref<GameAction> step, std::string_view line) {
    actor->QueueAnimatedSignal(ActorMotion::Shake, step)->onStart = {this, [this, line] { Say(line); }};
    QueueDieValue(step);
  }
};

/// Comes back to the lineup after its first throw of each turn.
class ReturningDie : public ReactingDie<> {
  bool CanPreReactToRollGroup(Ref<RollGroupAction> group) override { return IsOwnGroup(group) && !usedThisTurn; }

  void BeforeThrow(Ref<RollGroupAction>) override {
    // Set in the pre-reaction to the throw, so a second throw in the same turn fails the test and
    // the die stays on the board.
    usedThisTurn = true;
    QueueDieValue(nullptr);
  }

  void ClearFaceOverrides() override {
    Die::ClearFaceOverrides();
    usedThisTurn = false;
  }

  void OnTurnStarted() override { usedThisTurn = false; }

  bool usedThisTurn = false;
};

/// Comes back once a turn. It lands on 1 in the first throw of a fight, and on 6 in the second.
class DieKind147 final : public ReturningDie {
  List<int> GetAllowedFaces(Ref<RollRecord>) override { return OpeningFaces(1, 6); }
};

/// These two come back once a turn, and differ by their faces.
class DieKind150 final : public ReturningDie {};
class DieKind156 final : public ReturningDie {};

}  // namespace

void DieKind095::OnActorSpawned() {
  cellMarkers = MarkEveryCell<ParticleSystem>(die_effects::kFootprint);
  // visitedCells can outlast a body, so the new markers must be matched to it straight away.
  RefreshMarkers();
}

void DieKind095::DespawnActor() {
  Die::DespawnActor();
  DestroyMarkers(cellMarkers);
}

void DieKind095::ClearFaceOverrides() {
  Die::ClearFaceOverrides();
  ClearMarks();
}

void DieKind095::OnEncounterEntered(Ref<EncounterRecord> record) {
  Die::OnEncounterEntered(record);
  ClearMarks();
}

// Playing and being active are separate: selection starts or stops every marker, while
// RefreshMarkers activates just those of visited cells. Together they show the visited cells while
// the die is selected.
void DieKind095::OnSelectedChanged(bool selected) {
  Die::OnSelectedChanged(selected);
  for (Ref<ParticleSystem> marker : cellMarkers) {
    if (!marker) continue;
    if (selected) {
      marker->Play();
    } else {
      marker->Stop(true, ParticleStop::StopEmittingAndClear);
    }
  }
}

bool DieKind095::CanTargetCell(Ref<Cell> target) {
  return !visitedCells.Contains(target) && Die::CanTargetCell(target);
}

void DieKind095::AnswerRoll(Ref<GameAction>, Ref<RollAction> roll) {
  if (!cell) return;
  // AddUnique reports whether the cell was new, so landing on a known cell skips the refresh.
  if (visitedCells.AddUnique(cell)) RefreshMarkers();
  // Queued under the roll's parent, beside the roll and not inside it.
  if (roll->isFirstThrow) QueueDieValue(roll->parent.Lock());
}

void DieKind095::ClearMarks() {
  visitedCells.Clear();
  RefreshMarkers();
}

// Marker i stands for the cell with index i, so the markers must stay in cell order. If only cell
// 2 was visited, marker 2 is active and the others are not.
void DieKind095::RefreshMarkers() {
  for (int i = 0; i < cellMarkers.Count(); ++i) {
    const bool visited = visitedCells.Any([i](Ref<Cell> each) { return each->index == i; });
    if (cellMarkers[i]) cellMarkers[i]->GetGameObject()->SetActive(visited);
  }
}

bool DieKind110::CanPostReactToRoll(Ref<RollAction> roll) {
  return IsOwnThrow(roll) && roll->isFirstThrow && !bonusUsed;
}

// Replaces the whole reaction of the base, so the AfterRoll and AnswerRoll hooks are not reached
// from here.
FloatCoroutine DieKind110::PostReact(Ref<GameAction> action) {
  const auto roll = action.As<RollAction>();
  co_yield CoroutineScheduler::WaitForSeconds(kPauseBeforeReturn);
  // The die may have been used or reset during the pause, so the test is repeated before the bonus
  // is spent.
  if (!CanPostReactToRoll(roll)) co_return;
  bonusUsed = true;
  QueueDieValue(roll->parent.Lock());
  // At level 1 the die comes back with the face it has just rolled forced on it; a roll that
  // produced no ability forces nothing.
  if (level == 1 && roll->rolledAbility) SetForcedFace(roll->rolledAbility->face);
}

void DieKind110::StartHalving() {
  halving = true;
  // Announces the change so that listeners can update values that depend on halving.
  EncounterController::Instance()->RaiseValuesChanged();
}

// Just the Moss counter face gets a text: with a Moss count of 4 it reads (4). Other faces give an
// empty string.
std::string DieKind110::GetFaceInfoText(Ref<DieFace> face) {
  if (!IsFace(face, die_faces::kMossCounter)) return {};
  return fmt::format("({})", EncounterController::Instance()->statCounts.Get(StatusKind::Moss));
}

void DieKind110::ClearFaceOverrides() {
  Die::ClearFaceOverrides();
  ResetBonus();
}

void DieKind110::ResetBonus() {
  bonusUsed = false;
  halving = false;
  useCount = 0;
}

void AddRecallingDice(DieTable& table) {
  table.Add<DieKind062>("DieKind062");
  table.Add<DieKind095>("DieKind095");
  table.Add<DieKind100>("DieKind100");
  table.Add<DieKind110>("DieKind110");
  table.Add<DieKind147>("DieKind147");
  table.Add<DieKind150>("DieKind150");
  table.Add<DieKind156>("DieKind156");
}

}  // namespace pebblor
