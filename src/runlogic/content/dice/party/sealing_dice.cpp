/*
 * Four dice that deal with sealed faces: two look after their neighbours, two seal other dice.
 * Their Can methods pick the actions that a die answers, and the matching answer then queues the
 * lunges, seals, returns and rolls that follow, so the order of those calls matters. DieKind099
 * and DieKind111 are local to this code and reach the game through AddSealingDice alone.
 * DieKind139 also keeps a flag in step with a status in the run's list, and SetAura is where both
 * change.
 */
#include "runlogic/content/dice/party/sealing_dice.h"

#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/rules/statuses/status_effect_factory.h"
#include "runlogic/rules/statuses/status_keys.h"
#include "runlogic/run/run_status_list.h"

namespace pebblor {
namespace {

/// Takes the seals that are meant for its neighbours upon itself; at level 2 it also sends them to safety. At level 1
/// a sealed face still drops a Moss.
class DieKind099 final : public ReactingDie<DieCategory2> {
  void OnActorSpawned() override { guardEffect = SpawnParticles(die_effects::kKnock, CachedTransform()); }

  void AfterRolledFace(Ref<RollRecord> record) override {
    if (record->faceSealed && level == 1) QueueEffects(cell, StatusKind::Moss, 1, record->action.Lock());
  }

  bool CanPreReactToDieRow(Ref<DieRowAction> seal) override {
    // Two guards side by side would pass a seal back and forth for ever.
    const Ref<Die> ward = seal->targetDie;
    // Ruling out its own kind covers the guard itself too: the seal that BeforeSeal queues for it
    // has a DieKind099 as target and is not taken over again.
    return !seal->Cancelled() && IsBeside(ward->cell) && ward->IsActiveKind() && !ward.Is<DieKind099>();
  }

  void BeforeSeal(Ref<DieRowAction> seal) override {
    // Cancelling comes first: a second guard beside the same ward that is asked afterwards fails
    // the Cancelled test, so the seal is taken over once.
    seal->SetCancelled(true);
    // Worked out now and captured by value, because the knock plays later, when the ward may have
    // left its cell.
    const Side side = cell->GetSideOf(seal->targetDie->cell);
    const auto knock = [this, side] { ShowKnock(guardEffect, actor, side); };
    const Ref<DieSignalAction> signal = actor->QueueAnimatedSignal(
        ActorMotion::Hit, seal, {.side = side, .callback = {this, knock}, .secondActor = seal->actor});
    signal->filter = {this, [this](Ref<DieSignalAction>) { return cell.Exists(); }};
    Say();
    // The ward's return is queued ahead of the guard's own seal.
    if (level == 2) seal->targetDie->QueueDieValue(seal);
    QueueDieCommand(seal);
  }

  Ref<ParticleSystem> guardEffect;
};

/// A neighbour that lands on a sealed face rolls again. At level 1 it is unsealed first; at level 2 it gets a Dew and
/// goes back to the lineup.
class DieKind111 final : public ReactingDie<DieCategory2> {
  bool CanPostReactToRoll(Ref<RollAction> roll) override {
    const Ref<Die> patient = roll->sourceDie;
    // A die with all kFaceCount faces sealed is left alone, at level 1 too. Otherwise a roll could
    // only land on another sealed face and call for the next one.
    return IsBeside(roll->targetCell) && patient->IsCurrentFaceSealed() && patient->sealedFaces.Count() < kFaceCount &&
           patient->IsActiveKind();
  }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override {
    const Ref<Die> patient = roll->sourceDie;
    // Asked again because the face may have been unsealed since the roll was accepted, for
    // instance by another DieKind111 on its other side. Then no second roll is due.
    if (!patient->IsCurrentFaceSealed()) return;
    if (level == 1) patient->UnsealAllFaces();
    if (level == 2) {
      QueueEffects(roll->targetCell, StatusKind::Dew, 1, step);
      patient->QueueDieValue(step);
    }
    patient->QueueRoll(roll->parent.Lock());
  }
};

}  // namespace

void DieKind132::Init() {
  Die::Init();
  decoration = SpawnEffect(die_effects::kRegalia, CachedTransform());
}

bool DieKind132::StrikeToward(Ref<Cell> target, Ref<GameAction> parent) {
  if (!cell) return false;
  actor->QueueAnimatedSignal(ActorMotion::Strike, parent, {.side = cell->GetSideOf(target), .targetCell = target});
  return true;
}

void DieKind132::AnswerRoll(Ref<GameAction> step, Ref<RollAction>) {
  // The step may run after this die has lost its cell, hence the empty list as a fallback.
  for (Ref<Die> neighbour : Board::DiceOn(cell ? cell->groupCells : Cells())) {
    if (!neighbour->HasCategoryFlag()) continue;
    // The lunge is queued before the seal, so with two matching neighbours the order is lunge,
    // seal, lunge, seal.
    StrikeToward(neighbour->cell, step);
    neighbour->QueueDieCommand(step);
  }
}

void DieKind132::OnTurnLimitCharged(int share) {
  Die::OnTurnLimitCharged(share);
  if (actor) Say();
}

// Neither branch looks at the former state, so callers may disarm a die that was not armed, as
// OnTurnStarted does.
void DieKind139::SetAura(bool on) {
  armed = on;
  if (on) {
    RunStatusList::Instance()->Add(StatusEffectFactory::CreateWithRow(StatusKey::kDieKindFlag));
  } else {
    RunStatusList::Instance()->RemoveById(StatusKey::kDieKindFlag);
  }
}

void DieKind139::ClearFaceOverrides() {
  Die::ClearFaceOverrides();
  SetAura(false);
}

bool DieKind139::CanPostReactToRollGroup(Ref<RollGroupAction> group) {
  // The actor test keeps the throw that armed this die from setting it off. A sealed face only
  // mutes it: armed stays true meanwhile.
  return cell && armed && !IsCurrentFaceSealed() && group->actor != actor && group->die->IsActiveKind();
}

void DieKind139::AfterOther(Ref<GameAction> action) {
  const auto group = action.As<RollGroupAction>();
  // Disarmed before the step is queued, not inside it, so that another throw arriving in between
  // is refused and one arming pays for one die.
  SetAura(false);
  QueueStep(group, [this, group](Ref<GameAction>) {
    group->die->QueueDieCommand(group, {.allFaces = true, .completion = {this, &DieKind139::ScatterForSeals}});
  });
}

void DieKind139::ScatterForSeals(Ref<DieRowAction> seal) {
  // The item count comes from the finished seal: a sealedCount of 4 asks for 4 items, and a seal
  // that changed nothing queues none.
  if (seal->somethingSealed) QueueEffects(nullptr, StatusKind::None, seal->sealedCount, seal);
}

void AddSealingDice(DieTable& table) {
  table.Add<DieKind099>("DieKind099");
  table.Add<DieKind111>("DieKind111");
  table.Add<DieKind132>("DieKind132");
  table.Add<DieKind139>("DieKind139");
}

}  // namespace pebblor
