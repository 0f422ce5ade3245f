#pragma once

#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/foes/foe_die.h"

namespace pebblor {

/// A foe with a stock of Tar, which rolls and hops after every throw. An effect can stun it, and it then cannot roll.
class DieKind023 final : public FoeDie<> {
 public:
  /// A count below 1 never runs out.
  void Stun(int rounds);
  bool HasStock() const { return stock != 0; }
  void TakeStock(int amount) { stock -= amount; }

  /// The shows that its faces ask for: swallowing items, spraying Tar, and fouling its cell.
  void QueueGestureSignal(Ref<GameAction> parent);
  void QueueReleaseSignal(Ref<GameAction> parent);
  void QueueMarkSignal(Ref<GameAction> parent);
  void QueueStunnedSignal(Ref<GameAction> parent) { QueueMotion(this, ActorMotion::Shake, parent); }

  void OnActorSpawned() override;
  void DespawnActor() override;
  void OnRoundChanged(int round) override;
  bool AcceptsDieToDie(Ref<GameAction> action) override { return false; }
  bool CanPreReactToRoll(Ref<RollAction> roll) override { return stunned && roll->sourceDie == this; }
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return SeesThrow(roll); }
  /// Fills in the stock.
  std::string FormatDescription(const std::string& text) override;

  int stock = 50;
  bool stunned = false;
  int stunRounds = 0;

 private:
  void BeforeRoll(Ref<RollAction> roll) override;
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override { RerollAndLaunch(step); }
  void SetStunned(bool value);
  void PlayGestureEffect();
  void PlayReleaseEffect();
  void MarkCell();

  Ref<ParticleSystem> releaseEffect;
  Ref<ParticleSystem> gestureEffect;
};

}  // namespace pebblor
