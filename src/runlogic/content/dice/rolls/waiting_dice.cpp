#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/reacting_die.h"
#include "runlogic/encounter/encounter_controller.h"

namespace pebblor {
namespace {

/// Sleeps, and cannot be thrown, until six items have landed in the turn; twelve once it is upgraded. At level 1 the
/// count runs over the whole fight.
class DieKind040 final : public ReactingDie<DieCategory1> {
  static constexpr std::string_view kCounterLabel = "DieItemsHeard";
  static constexpr int kItemsToWake = 6;
  static constexpr int kItemsToWakeUpgraded = 12;

  int Limit() const { return level == 1 || level == 2 ? kItemsToWakeUpgraded : kItemsToWake; }

  std::string ExtraDescription() override { return CounterText(UiTextOf(kCounterLabel), effectCount, Limit()); }

  bool CanPostReactToEffect(Ref<EffectAction> effect) override {
    return !isSpent && !effect->Cancelled() && !effect->detached;
  }

  void AnswerEffect(Ref<GameAction> step, Ref<EffectAction>) override {
    if (++effectCount >= Limit()) QueueCelebration(step);
  }

  void QueueCelebration(Ref<GameAction> parent) {
    QueueMotion(this, ActorMotion::SpinHop, parent,
                {.onStart = Saying(this), .onFinish = {this, [this] { SetSpent(true); }}});
  }

  void SetSpent(bool value) {
    isSpent = value;
    if (actor) actor->stateFlags.SetEnabled(value);
  }

  void Restart(bool awake) {
    effectCount = 0;
    SetSpent(awake);
  }

  void ClearFaceOverrides() override {
    Die::ClearFaceOverrides();
    Restart(true);
  }

  void OnEncounterEntered(Ref<EncounterRecord> record) override {
    Die::OnEncounterEntered(record);
    Restart(false);
  }

  void OnTurnStarted() override {
    if (level != 1) Restart(false);
  }

  bool isSpent = false;  ///< The count is over, and the die awake.
  int effectCount = 0;
};

/// Its first throw of a fight also drops an Ember and a Moss, at level 2 a Dew too. At level 1 it refills in turn 4.
class DieKind055 final : public ReactingDie<DieCategory3> {
  static constexpr int kRechargeTurn = 4;

  void OnActorSpawned() override {
    effect = SpawnParticles(die_effects::kRecharge, actor->defaultAnchor);
    if (effect) effect->Stop();
  }

  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll) && !charged; }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    charged = true;
    if (effect) effect->Stop();
    for (StatusKind gift : kCommonKinds) {
      if (gift != StatusKind::Dew || level == 2) QueueEffects(cell, gift, 1, step);
    }
  }

  void OnTurnStarted() override {
    if (level == 1 && EncounterController::Instance()->turn == kRechargeTurn) QueueRecharge(nullptr);
  }

  void OnActionSignal(Ref<GameAction> action) override { QueueRecharge(action); }

  void QueueRecharge(Ref<GameAction> parent) {
    QueueMotion(this, ActorMotion::Hop, parent,
                {.delayBefore = 0.3f, .onStart = Saying(this), .onFinish = {this, &DieKind055::Recharge}});
  }

  void Recharge() {
    charged = false;
    if (effect) effect->Play();
  }

  void OnEncounterEntered(Ref<EncounterRecord> record) override {
    Die::OnEncounterEntered(record);
    Recharge();
  }

  void ClearFaceOverrides() override {
    Die::ClearFaceOverrides();
    charged = false;
    if (effect) effect->Stop();
  }

  bool charged = false;  ///< Its gift has been given.
  Ref<ParticleSystem> effect;
};

}  // namespace

void AddWaitingDice(DieTable& table) {
  table.Add<DieKind040>("DieKind040");
  table.Add<DieKind055>("DieKind055");
}

}  // namespace pebblor
