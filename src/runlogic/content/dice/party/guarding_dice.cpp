#include "engine/animation/tweens.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/reacting_die.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/presentation/audio/audio_manager.h"

namespace pebblor {
namespace {

/// When thrown, unseals the die that it faces; at level 2 that die also gets an Ember. Level 1 leaves it to the faces.
class DieKind030 final : public ReactingDie<DieCategory2> {
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    if (!cell || level == 1 || !HoldsOrdinaryDie(cell->facingCell)) return;
    const Ref<Die> patient = cell->facingCell->OccupantDie();
    const bool cured = patient->HasSealedFaces() && patient->UnsealAllFaces();
    if (cured && level == 2) QueueEffects(patient->cell, StatusKind::Ember, 1, step);
  }

  Cells ReachFrom(Ref<Cell> target) const {
    if (!target) return {};
    return level == 1 ? target->groupCells : Cells{target->facingCell};
  }

  Cells GetAimCells(Ref<Cell> target) override {
    return ReachFrom(target).Where([](Ref<Cell> each) { return !HoldsOrdinaryDie(each); });
  }
  Cells GetAimCellsAlt(Ref<Cell> target) override { return ReachFrom(target).Where(HoldsOrdinaryDie); }
};

/// When thrown, unseals a random die that is still waiting in the lineup; two at level 1.
class DieKind042 final : public ReactingDie<DieCategory4> {
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }

  void AnswerRoll(Ref<GameAction>, Ref<RollAction>) override {
    if (!lastRoll) return;
    auto sealed = lastRoll->ReadyDice().Where([](Ref<DieActor> body) { return body->die->HasSealedFaces(); });
    for (int left = level == 1 ? 2 : 1; left > 0 && !sealed.IsEmpty(); --left) {
      sealed.RemoveAt(Random::Range(0, sealed.Count()))->die->UnsealAllFaces();
    }
  }
};

/// Cannot be sealed. At level 1 it also shields the die that it faces, and at level 2 all its neighbours.
class DieKind048 final : public ReactingDie<DieCategory5> {
  void OnActorSpawned() override { effect = SpawnParticles(die_effects::kShield, actor->defaultAnchor); }

  bool CanPreReactToDieRow(Ref<DieRowAction> seal) override {
    return seal->targetDie == this || Board::OrdinaryDiceOn(ShieldedCells()).Contains(seal->targetDie);
  }

  Cells ShieldedCells() const {
    if (!cell) return {};
    if (level == 1) return {cell->facingCell};
    return level == 2 ? cell->groupCells : Cells();
  }

  FloatCoroutine PreReact(Ref<GameAction> action) override {
    const auto seal = action.As<DieRowAction>();
    if (!seal) co_return;
    seal->SetCancelled(true);
    const Ref<Sequence> block = BuildBlock(seal->targetDie);
    block->Play();
    while (block->IsActive()) co_yield CoroutineScheduler::kWaitForOneFrame;
  }

  /// For another die, it leaps in front of that die and back.
  Ref<Sequence> BuildBlock(Ref<Die> target) {
    constexpr float kHoldSeconds = 0.3f;
    const bool leaps = cell && target != this;
    const MotionOptions toward{.side = leaps ? cell->GetSideOf(target->cell) : Side::None, .targetCell = cell};
    const Ref<Sequence> block = Tweens::NewSequence();
    if (leaps) block->Append(actor->BuildActionTween(ActorMotion::LeapOut, toward));
    block->AppendCallback({this, &DieKind048::RaiseShield})->AppendInterval(kHoldSeconds);
    if (leaps) block->Append(actor->BuildActionTween(ActorMotion::LeapIn, toward));
    return block;
  }

  void RaiseShield() {
    constexpr float kVolume = 0.8f;
    if (!actor) return;
    Say();
    ReplayAt(effect, actor->defaultAnchor);
    PlayEffect(sounds::kWard, kVolume);
  }

  Ref<ParticleSystem> effect;
};

/// At level 1 it avoids its sealed faces when it is thrown first. At level 2 it unseals itself in turn 5.
class DieKind051 final : public DieCategory5 {
  static constexpr int kUnsealTurn = 5;

  List<int> GetAllowedFaces(Ref<RollRecord> record) override {
    if (level != 1 || !record->lineupThrow || !record->isFirstRoll || !HasSealedFaces()) {
      return Die::GetAllowedFaces(record);
    }
    return Unsealed(*this, forcedFace ? FacesShowingForcedRow() : AllFaceNumbers());
  }

  void OnTurnStarted() override {
    if (level != 2 || EncounterController::Instance()->turn != kUnsealTurn) return;
    Say();
    UnsealAllFaces();
  }
};

}  // namespace

void AddGuardingDice(DieTable& table) {
  table.Add<DieKind030>("DieKind030");
  table.Add<DieKind042>("DieKind042");
  table.Add<DieKind048>("DieKind048");
  table.Add<DieKind051>("DieKind051");
}

}  // namespace pebblor
