#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {
namespace {

/// When thrown, takes the Sparks of every other cell (upgraded: of its neighbours), and sends the dice that it took
/// them from back to the lineup.
class DieKind065 final : public ReactingDie<DieCategory3> {
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    if (!cell) return;
    const Cells targets = level == 0 ? CellsExcept(EncounterBoard()->cells, cell) : cell->groupCells;
    QueueMultiTargetKind5(nullptr, StatusKind::Spark, {this, &DieKind065::RecallRobbedDice}, step,
                          {.alwaysReport = true, .targets = targets});
  }

  void RecallRobbedDice(Ref<MultiTargetAction> collect, List<StatusKind>) {
    for (const auto& [robbed, taken] : collect->results) {
      const Ref<Die> die = robbed->OccupantDie();
      if (die && die != this && die->IsActiveKind() && !taken.IsEmpty()) die->QueueDieValue(collect->parent.Lock());
    }
  }
};

/// Swallows every item of the board when thrown first or last (upgraded: whenever thrown), but keeps what is left from
/// vanishing when the turn ends.
class DieKind068 final : public ReactingDie<DieCategory3> {
  void OnActorSpawned() override { effect = SpawnParticles(die_effects::kVortex, CachedTransform()); }

  bool CanPostReactToRoll(Ref<RollAction> roll) override {
    return IsOwnThrow(roll) && (level != 0 || roll->isFirstThrow || roll->isLastThrow);
  }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    OnActionSignal(step);
    QueueMultiTarget(nullptr, {}, step, {.alwaysReport = true, .targets = EncounterBoard()->cells});
  }

  void OnActionSignal(Ref<GameAction> parent) override {
    QueueCue(this, {this, [this] { ReplayUprightAt(effect, actor->defaultAnchor); }}, parent);
  }

  void OnTurnEnding() override {
    QueueStep(nullptr, [this](Ref<GameAction>) {
      Say();
      for (Ref<Cell> each : ownerExtra->cells) each->SkipNextItemExpiry();
    });
  }

  Ref<ParticleSystem> effect;
};

/// When thrown, eats the items of its cell and its neighbours, and rolls once more for each.
class DieKind090 final : public ReactingDie<DieCategory1> {
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll) && cell; }

  void AfterRoll(Ref<RollAction> roll) override {
    QueueMultiTarget(nullptr, {this, &DieKind090::RollForEach}, roll,
                     {.alwaysReport = true, .targets = cell->linkedCells});
  }

  void RollForEach(Ref<MultiTargetAction> collect, List<StatusKind> eaten) {
    for (int i = 0; i < eaten.Count(); ++i) QueueRoll(collect->parent.Lock());
  }

  Cells GetAimCells(Ref<Cell> target) override { return target ? target->linkedCells : Cells(); }
};

/// Thrown onto a Spark, clears its cell and drops one of each common kind there; at level 1 also scatters one of each.
class DieKind133 final : public ReactingDie<DieCategory2> {
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    if (!cell || !cell->HasItem(StatusKind::Spark)) return;
    QueueMultiTarget(cell, {}, step, {.alwaysReport = true});
    ThrowOneOfEachKind(this, cell, step);
    if (level == 1) ThrowOneOfEachKind(this, nullptr, step);
  }
};

}  // namespace

void AddGatheringDice(DieTable& table) {
  table.Add<DieKind065>("DieKind065");
  table.Add<DieKind068>("DieKind068");
  table.Add<DieKind090>("DieKind090");
  table.Add<DieKind133>("DieKind133");
}

}  // namespace pebblor
